/*
 * Moves the chart's settings between texts under string keys and the fields of ChartSettings. One
 * table ties each key to its default text, kind and field, and Read, Write and Set all go through
 * it. Set also accepts dialog labels, which reach fields that have no row in the table and so are
 * neither read nor written through it.
 */
#include "chart/ChartSettings.h"

namespace {

using S = ChartSettings;
using K = ChartKeyKind;

struct LabelBox {
  const char16_t* label;
  int S::*field;
};
// Pointers to members let one loop in Set serve these switches; a further label needs only a row
// here.
const LabelBox kLabelBoxes[] = {{u"左边配偶", &S::spouseLeft},
                                {u"打印图形", &S::portraits},
                                {u"从右浏览", &S::rightToLeft},
                                {u"隐藏女", &S::hideFemaleMark},
                                {u"文字横排", &S::horizontalText}};

}  // namespace

const ChartKeyTable<ChartSettings>& ChartSettings::Table() {
  // Built on the first call and shared from then on. Number and Flag rows name an int field; Text
  // rows leave that pointer null and name a QString field after it.
  static const ChartKeyTable<S> table(QStringLiteral("GPRINT2"),
                                      {
                                          {"WIDTH", u"2000", K::Number, &S::canvasWidth},
                                          {"HEIGHT", u"1000", K::Number, &S::canvasHeight},
                                          {"WIDTH_FONT", u"15", K::Number, &S::fontSize},
                                          {"XWIDTH", u"41", K::Number, &S::xSpacing},
                                          {"YWIDTH", u"150", K::Number, &S::ySpacing},
                                          {"WIDTH_NAME", u"0", K::Number, &S::nameDrop},
                                          {"WIDTH_NAME2", u"0", K::Number, &S::connectorShift},
                                          {"WIDTH_NAME_2", u"0", K::Number, &S::nameBottomGap},
                                          {"WIFE_2", u"15", K::Number, &S::spouseFontSize},
                                          {"WIDTH_GENE", u"0", K::Number, &S::generationMargin},
                                          {"WIDTH_GENE_2", u"0", K::Number, &S::generations},
                                          {"WIDTH_ESCAPEMENT", u"0", K::Number, &S::escapement},
                                          {"TITLE_ESCAPEMENT", u"", K::Text, nullptr, &S::title},
                                          {"PAGE_ESCAPEMENT", u"", K::Text, nullptr, &S::pageText},
                                          {"CHINESE", u"1", K::Flag, &S::chinese},
                                          {"ESCAPEMENT", u"0", K::Flag, &S::textDirection},
                                          {"LEFTPAGE_ESCAPEMENT", u"0", K::Flag, &S::pageAtTop},
                                          {"WIFE", u"0", K::Flag, &S::printSpouses},
                                          {"LISTNUM", u"0", K::Flag, &S::printRank},
                                      });
  return table;
}

// Overwrites only the fields below, so the title, the generation count and the others keep their
// values. The numbers equal the default texts in Table(), which are kept separately: changing one
// place does not change the other.
void ChartSettings::ApplyCancelValues() {
  canvasWidth = 2000;
  canvasHeight = 1000;
  printSpouses = 0;
  fontSize = 15;
  xSpacing = 41;
  ySpacing = 150;
  fontFace = QStringLiteral("宋体");
  rightToLeft = 0;
  escapement = 0;
}

ChartSettings ChartSettings::Read(const QString& keyIni) {
  ChartSettings s;
  Table().AssignAll(s, Table().ReadTexts(keyIni));
  return s;
}

bool ChartSettings::Write(const QString& keyIni) const { return Table().WriteTexts(Table().TextsOf(*this), keyIni); }

bool ChartSettings::Set(const QString& keyOrLabel, const QString& value) {
  // Keys go before labels. A known key returns true whatever Assign makes of the value, so the
  // result tells only that the name was recognised.
  if (Table().Find(keyOrLabel)) return Table().Assign(*this, keyOrLabel, value), true;
  for (const LabelBox& b : kLabelBoxes)
    if (keyOrLabel == QString::fromUtf16(b.label)) return this->*b.field = value == u"1" ? 1 : 0, true;
  if (keyOrLabel == u"字体") return fontFace = value, true;
  return false;
}
