/*
 * Turns the print configuration's stored strings and flags into the values a book's base frame
 * takes, and brings texts into the configured script, with headings escaped on top of that.
 */
#include "pages/BookFrameSettings.h"

#include "booktext/PageDigits.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"

void FillBookFrameSettings(BookFrameValues& v, const PrintConfig& c) {
  v.lineOut = WToI(c.m_strLineOut);
  v.lineInter = WToI(c.m_strLineInter);
  v.bookNameGlyph = WToI(c.m_strBenameWidth);
  v.volumeGlyph = WToI(c.m_strJuanWidth);
  v.dateGlyph = WToI(c.m_strDateWidth);
  v.hallGlyph = WToI(c.m_strTangWidth);
  // Only exactly "0" turns the double fish off; an empty setting leaves it on.
  v.doubleFish = c.m_strFish != u"0";
  v.chineseDigits = PageDigitsOf(c.m_strPageNumerals) == PageDigits::Chinese;
  v.noPageNumber = c.m_nPrintDeletePage == 1;
  v.bookNameFont = c.m_strBookNameFont;
  v.dateFont = c.m_strDateFont;
  v.hallFont = c.m_strHallFont;
}

QString BookScriptText(const PrintConfig& c, const QString& text) {
  return c.m_nFan == 1 ? ToDisplayText(text) : text;
}

QString BookHeadingText(const PrintConfig& c, const QString& typed) {
  // Escaping comes last, so it also covers whatever characters the script conversion yields.
  return EscapeMarkupData(BookScriptText(c, typed));
}
