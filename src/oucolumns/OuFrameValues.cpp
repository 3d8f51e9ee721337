#include "oucolumns/OuFrameValues.h"

#include "booktext/BookText.h"
#include "pages/BookFrameSettings.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuLayoutValues.h"
#include "print/GlyphWalk.h"

OuFrameValues OuFrameValuesOf(const OuLayoutValues& l, const PrintConfig& config, bool hideGenerations,
                              const CPrintRX& rx) {
  return OuFrameValuesOf(l, config, hideGenerations, rx.dpi, rx.outputMode == 1);
}

OuFrameValues OuFrameValuesOf(const OuLayoutValues& l, const PrintConfig& config, bool hideGenerations, int dpi,
                              bool pdf) {
  OuFrameValues v;
  v.geometry = l.geometry;
  v.fishTailY = l.fishTailPos;
  v.hallNameY = l.hallNamePos;
  v.addressY = l.addressPos;
  v.bookNameOffset = l.bookNamePos;
  v.addressGlyph = l.addressFontSize;
  v.pageNumberLeft = l.leftPageNumber;
  v.topBandY = l.topBarPos;
  v.nameBandDepth = l.nameBarPos;

  v.bookTitle = BookHeadingText(config, l.bookName);
  v.volume = BookHeadingText(config, l.volumeNumber);
  v.hallName = BookHeadingText(config, l.hallName);
  v.address = BookHeadingText(config, l.address);
  v.frontDate = BookHeadingText(config, l.frontDate);
  v.backDate = BookHeadingText(config, l.backDate);
  // The date steps over the volume as typed, whatever its script makes of it.
  v.volumeGlyphs = int(GlyphCount(l.volumeNumber));

  FillBookFrameSettings(v, config);
  v.dpi = dpi;
  v.pdf = pdf;
  v.hideGenerations = hideGenerations;
  v.rangeGenerations = l.frameGeneration;
  v.startGeneration = l.startGeneration;
  // The Ou frames set the volume in the book title's face and rule the
  // top and name bands instead of a header rule.
  v.style.volumeInBookFont = true;
  v.style.headerRule = false;
  return v;
}

QString OuGenerationNumeral(const GenealogyData& tree, const PrintConfig& config, int generation) {
  const CBookText text(tree, config);
  const QString numeral = text.FormatNumeralCompact(generation);
  // Outside the numeral table the number is written as page numbers are.
  return numeral.isEmpty() ? text.FormatNumber(generation) : numeral;
}

QString OuGenerationWord(const PrintConfig& config) {
  return config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : config.m_strGenerationWord;
}

QString OuGenerationDateText(const GenealogyData& tree, const PrintConfig& config, const OuFrameValues& v,
                             int generation, bool front) {
  if (v.hideGenerations) return {};
  return QStringLiteral(" %1%2 %3")
      .arg(OuGenerationNumeral(tree, config, generation), OuGenerationWord(config), front ? v.frontDate : v.backDate);
}
