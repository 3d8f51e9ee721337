/*
 * Gathers the form's measures, headings and check boxes and the genealogy's configuration into one
 * value set for the page furniture, and supplies the script conversion for headings. The surface
 * is not known at this point, so dpi and the two glyph measures keep their defaults, 600 and
 * functions returning 0, until someone with a surface sets them.
 */
#include "styles/su/SuFrameValues.h"

#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"

namespace {

// A heading in the book's script when the configuration asks for it.
QString Heading(const GenealogyData& tree, const QString& text) {
  // Converts only when the configuration value is exactly 1; otherwise the text passes unchanged.
  // The text is turned into UTF-8 first because that is what ToDisplayText is given.
  return tree.Config().m_nFan == 1 ? ToDisplayText(WideToUtf8(text)) : text;
}

}  // namespace

// Converts unconditionally, unlike Heading, so the caller decides whether conversion is wanted.
QString SuFrameValues::Script(const QString& text) { return ToDisplayText(WideToUtf8(text)); }

SuFrameValues SuFrameValuesOf(const SuOutputSettings& out, const SuLayoutSettings& run, const GenealogyData& tree) {
  const SuLayoutValues& l = out.layout;
  const PrintSettingsForm& form = out.form;
  SuFrameValues v;
  // The derived geometry rests on these five. With left 28, right 32 and width 435, FrontTextRight
  // is 418 and BackTextRight 392; with top 75 and hight 750, BandStep is 682 / 5, cut to 136.
  v.left = l.frontMargin;
  v.right = l.backMargin;
  v.top = l.topMargin;
  v.hight = l.pageHeight;
  v.width = l.textWidth;
  v.fishTailY = l.fishTailPos;
  v.hallNameY = l.hallNamePos;
  v.addressY = l.addressPos;
  v.bookNameOffset = l.bookNamePos;
  v.charsPerColumn = l.charsPerColumn;
  v.columnStep = l.columnSpacing;
  v.memberSpacing = l.memberSpacing;
  v.topTextGlyph = l.topTextFontSize;
  v.addressGlyph = l.addressFontSize;
  v.bodyGlyph = l.bodyFontSize;
  v.nameGlyph = l.nameFontSize;
  // PrintedPage combines this with frontFirst: from start page 1, counter 3 prints as 3 when the
  // front side comes first and as 2 otherwise.
  v.startPage = l.startPageNumber;
  v.frontFirst = l.frontSideFirst;
  v.pageNumberLeft = l.leftPageNumber == 1;
  // Taken from the run's own settings, while the style code below comes from the form.
  v.layoutChoice = run.layoutChoice;
  v.styleCode = out.printMode;
  v.firstGeneration = out.lowestGeneration;

  v.bookTitle = Heading(tree, form.Text(kSuBookName));
  v.volume = Heading(tree, form.Text(kSuVolume));
  v.hallName = Heading(tree, form.Text(kSuHallName));
  v.address = Heading(tree, form.Text(kSuAddress));
  v.frontDate = Heading(tree, form.Text(kSuFrontDate));
  v.backDate = Heading(tree, form.Text(kSuBackDate));
  v.fontFace = form.Text(kSuFontCombo);
  // Kept beside the converted headings for pages that print the text exactly as entered.
  v.bookTitleTyped = form.Text(kSuBookName);
  v.hallNameTyped = form.Text(kSuHallName);
  v.frontDateTyped = form.Text(kSuFrontDate);
  v.backDateTyped = form.Text(kSuBackDate);

  v.cancelLineage = form.Checked(kSuHideLineage);
  v.nameAlign = form.Checked(kSuAlignNames);
  v.topRank = form.Checked(kSuTopRank);
  v.topPageNumber = form.Checked(kSuTopPageNumber);

  v.lineOut = WToI(tree.Config().m_strLineOut);
  v.lineInter = WToI(tree.Config().m_strLineInter);
  v.geneWidth = WToI(tree.Config().m_strGeneWidth);
  v.geneHeight = WToI(tree.Config().m_strGeneHeight);
  v.geneFontWidth = WToI(tree.Config().m_strGeneFontWidth);
  v.bookNameGlyph = WToI(tree.Config().m_strBenameWidth);
  v.volumeGlyph = WToI(tree.Config().m_strJuanWidth);
  v.dateGlyph = WToI(tree.Config().m_strDateWidth);
  v.hallGlyph = WToI(tree.Config().m_strTangWidth);
  v.topShift = tree.Config().m_nTopPos;
  v.titleHeight = tree.Config().m_nSuTitleHeight;
  v.titleCount = tree.Config().m_nTitleCount;
  // Any text other than "0" turns this on, an empty one included; the page numerals below follow
  // the same rule, while the integer switches need exactly 1.
  v.doubleFish = tree.Config().m_strFish != u"0";
  v.chineseDigits = tree.Config().m_strPageNumerals != u"0";
  v.noPageNumber = tree.Config().m_nPrintDeletePage == 1;
  v.plainLabels = tree.Config().m_nPrintGene == 1;
  v.hideGenerations = tree.OpenOptions().m_nHideGeneration == 1;
  v.fan = tree.Config().m_nFan == 1;
  v.pdf = tree.Config().m_nPrintPdf == 1;
  v.noOuterFrame = tree.Config().m_nPrintKuang == 1;
  v.bookNameFont = tree.Config().m_strBookNameFont;
  v.captionFont = tree.Config().m_strTitleFont;
  v.dateFont = tree.Config().m_strDateFont;
  v.hallFont = tree.Config().m_strHallFont;
  return v;
}
