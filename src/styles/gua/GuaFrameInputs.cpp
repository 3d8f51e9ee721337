/*
 * Turns a form's layout values and the print configuration into the one set of inputs the page
 * frames read. Headings pass through BookHeadingText, while the two typed ones are only escaped.
 * The PDF flag and the layout boxes are carried along because GuaFrameBodyOf later chooses the
 * frame body from them.
 */
#include "styles/gua/GuaFrameInputs.h"

#include <memory>

#include "booktext/BookText.h"
#include "pages/BookFrameSettings.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "styles/gua/GuaLayoutValues.h"
#include "print/GlyphWalk.h"

GuaFrameInputs GuaFrameInputsOf(const GuaLayoutValues& l, const GenealogyData& tree, const PrintConfig& config,
                                int dpi) {
  GuaFrameInputs in;
  in.geometry = l.geometry;
  in.fishTailY = l.fishTailPos;
  in.hallNameY = l.hallNamePos;
  in.addressY = l.addressPos;
  in.bookNameOffset = l.bookNamePos;
  in.addressGlyph = l.addressFontSize;
  in.pageNumberLeft = l.leftPageNumber;

  in.bookTitle = BookHeadingText(config, l.bookName);
  in.volume = BookHeadingText(config, l.volume);
  in.hallName = BookHeadingText(config, l.hallName);
  in.address = BookHeadingText(config, l.address);
  in.frontDate = BookHeadingText(config, l.frontDate);
  in.backDate = BookHeadingText(config, l.backDate);
  // The date steps over the volume as typed.
  in.volumeGlyphs = int(GlyphCount(l.volume));
  // Unconverted, and never markup.
  in.hallNameTyped = EscapeMarkupData(l.hallName);
  in.frontDateTyped = EscapeMarkupData(l.frontDate);

  FillBookFrameSettings(in, config);
  in.dpi = dpi;
  in.bodyGlyph = l.bodyFontSize;
  in.topTextGlyph = l.topTextFontSize;
  in.headingGlyph = WToI(config.m_strGeneFontWidth);
  // An empty configured word leaves the struct's default 世 in place.
  if (!config.m_strGenerationWord.isEmpty()) in.generationWord = config.m_strGenerationWord;

  in.hideGenerations = tree.OpenOptions().m_nHideGeneration == 1;
  in.pdf = config.m_nPrintPdf == 1;
  in.simpleFrame = l.simpleFrame;
  in.memberPages = l.memberPages;
  in.generationNames = l.generationNames;
  in.fiveGenerations = l.fiveGenerations;
  in.colour = l.colour;
  // The masks keep each part within the 0 to 255 that QColor accepts: 300 becomes 44.
  in.lineColour = QColor(l.colorRed & 0xff, l.colorGreen & 0xff, l.colorBlue & 0xff);

  // The lookup owns a shared copy of the configuration, so copies of the inputs stay usable after
  // the caller's config is gone; the genealogy is held by bare pointer.
  const auto numerals = std::make_shared<const PrintConfig>(config);
  const GenealogyData* genealogy = &tree;
  in.compactNumeral = [numerals, genealogy](int g) { return CBookText(*genealogy, *numerals).FormatNumeralCompact(g); };
  in.generationName = [genealogy](int g) { return genealogy->GetCachedGenerationName(QString::number(g)); };
  return in;
}
