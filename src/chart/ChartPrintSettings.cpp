/*
 * Ties the chart's print settings to their stored texts and to the names a caller may set them by.
 * One key table, built on first use, serves reading, writing and setting by name, so a row added
 * there takes part in all three. Two small lists beside it cover the tick boxes and fonts that
 * have no row in the table; only Set reaches those, and neither Read nor Write carries them.
 */
#include "chart/ChartPrintSettings.h"

namespace {

using P = ChartPrintSettings;
using K = ChartKeyKind;

// Pairs a box's label with the int member it sets. The pointer to member lets one loop in Set
// serve every row, whichever settings object it runs on.
struct LabelBox {
  const char16_t* label;
  int P::*field;
};
const LabelBox kLabelBoxes[] = {{u"打印边框", &P::printFrame},      {u"横向边框", &P::frameHorizontal},
                                {u"配偶空格换行", &P::spouseSpaceBreak}, {u"排行自定义", &P::rankCustom},
                                {u"打印多页", &P::multiPage},        {u"A3版面", &P::a3},
                                {u"从右到左", &P::rightToLeft}};

struct LabelFont {
  const char16_t* label;
  QString P::*field;
};
const LabelFont kLabelFonts[] = {
    {u"字体", &P::fontFace}, {u"配偶字体", &P::spouseFontFace}, {u"排行字体", &P::rankFontFace}};

}  // namespace

// The function-local static is built once, at the first call, and every settings object then
// shares it. A field must have a row here to be stored; the texts in a row are what ties it to the
// key file.
const ChartKeyTable<ChartPrintSettings>& ChartPrintSettings::Table() {
  static const ChartKeyTable<P> table(
      QStringLiteral("GPRINT"),
      {
          {"WIDTH", u"65", K::Number, &P::fontSize},
          {"WIDTH_TITLE", u"65", K::Number, &P::titleFontSize},
          {"GENE_HIGHT", u"300", K::Number, &P::generationHeight},
          {"TANG_HIGHT", u"600", K::Number, &P::hallHeight},
          {"GENEC", u"10", K::Number, &P::generations},
          {"XWIDTH", u"65", K::Number, &P::xSpacing},
          {"YWIDTH", u"197", K::Number, &P::ySpacing},
          {"WIDTH_LEFT", u"250", K::Number, &P::marginLeft},
          {"WIDTH_TOP", u"250", K::Number, &P::marginTop},
          {"LEFT_PAGE", u"50", K::Number, &P::leftPage},
          {"TOP", u"55", K::Number, &P::top},
          {"WIDTH_GENE", u"480", K::Number, &P::generationWidth},
          {"HEIGHT_GENE", u"750", K::Number, &P::generationBlockHeight},
          {"GENE_PAGE", u"1", K::Number, &P::genePage},
          {"GENE_INTER", u"5", K::Number, &P::generationInterval},
          {"PAGE_GENES", u"0", K::Number, &P::pageGenerations},
          {"PAGE_WIDTH", u"4000", K::Number, &P::pageWidth},
          {"CHINESE", u"1", K::Flag, &P::chinese},
          {"WIDTH_NAME", u"0", K::Number, &P::nameDrop},
          {"WIDTH_WIFE", u"65", K::Number, &P::spouseFontSize},
          {"WIDTH_LISTNUM", u"65", K::Number, &P::rankFontSize},
          {"DIFFER_LISTNUM", u"0", K::Number, &P::rankOffset},
          {"WIDTH_NAME_2", u"0", K::Number, &P::nameBottomGap},
          {"WIDTH_NAME_3", u"0", K::Number, &P::nameShift},
          {"WIDTH_X_GENE", u"0", K::Number, &P::generationMargin},
          {"WIDTH_GENE2", u"50", K::Number, &P::generationFontSize},
          {"GENE_2", u"0", K::Flag, &P::generationFontBox},
          {"CHECK_WIFE", u"0", K::Flag, &P::printSpouses},
          {"CHECK_WIFE_LEFT", u"0", K::Flag, &P::spouseLeft},
          {"CHECK_LISTNUM", u"0", K::Flag, &P::printRank},
          {"CHECK_DIFFER", u"0", K::Flag, &P::compact, nullptr, 10},
          {"CHECK_WIFE_COLOR", u"0", K::Flag, &P::spouseRed, nullptr, 10},
          {"CHECK_HOR", u"0", K::FlagUnlessZero, &P::textDirection, nullptr, 10},
          {"CHECK_WIFE_PRE", u"0", K::Flag, &P::spousePrefix},
          {"DOUBLE", u"正面", K::Side, &P::front, nullptr, 20},
      });
  return table;
}

// Starts from a default-constructed object, so the fields without a table row keep their defaults
// whatever the key file holds.
ChartPrintSettings ChartPrintSettings::Read(const QString& keyIni) {
  ChartPrintSettings s;
  Table().AssignAll(s, Table().ReadTexts(keyIni));
  return s;
}

bool ChartPrintSettings::Write(const QString& keyIni) const { return Table().WriteTexts(Table().TextsOf(*this), keyIni); }

// Tries the key table first, then the boxes, then the fonts, and returns false with nothing
// changed when no name matches. True means only that the name was known. A box is ticked by
// exactly "1": "1" stores 1, while "0", "01" or an empty text stores 0. A font takes the text as
// given.
bool ChartPrintSettings::Set(const QString& keyOrLabel, const QString& value) {
  if (Table().Find(keyOrLabel)) return Table().Assign(*this, keyOrLabel, value), true;
  for (const LabelBox& b : kLabelBoxes)
    if (keyOrLabel == QString::fromUtf16(b.label)) return this->*b.field = value == u"1" ? 1 : 0, true;
  for (const LabelFont& f : kLabelFonts)
    if (keyOrLabel == QString::fromUtf16(f.label)) return this->*f.field = value, true;
  return false;
}
