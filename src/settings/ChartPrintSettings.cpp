/*
 * Binds the [GPRINT] section of key.ini to the fields of ChartPrintSettings. One shared table
 * pairs each key with its default, its kind and a member pointer, and Read, Write and Set just
 * pass the record through it. A new stored setting therefore needs a field and a table row, with
 * no change to these methods.
 */
#include "settings/ChartPrintSettings.h"

namespace {

using P = ChartPrintSettings;
using CK = ChartKeyKind;

}  // namespace

const ChartKeyTable<ChartPrintSettings>& ChartPrintSettings::Table() {
  // Built once, at the first call, and shared from then on. The bare nullptr in some rows fills
  // the text pointer slot so that the read buffer can follow it: 10 keeps at most 9 characters.
  // The default given here is what an absent key yields, since reading assigns each key over the
  // field's own initial value, so the two should be changed together.
  static const ChartKeyTable<P> table(
      QStringLiteral("GPRINT"),
      {
          {"WIDTH", u"65", CK::Number, &P::fontSize},
          {"WIDTH_TITLE", u"65", CK::Number, &P::titleFontSize},
          {"GENE_HIGHT", u"300", CK::Number, &P::generationHeight},
          {"TANG_HIGHT", u"600", CK::Number, &P::hallHeight},
          {"GENEC", u"10", CK::Number, &P::generations},
          {"XWIDTH", u"65", CK::Number, &P::xSpacing},
          {"YWIDTH", u"197", CK::Number, &P::ySpacing},
          {"WIDTH_LEFT", u"250", CK::Number, &P::marginLeft},
          {"WIDTH_TOP", u"250", CK::Number, &P::marginTop},
          {"LEFT_PAGE", u"50", CK::Number, &P::leftPage},
          {"TOP", u"55", CK::Number, &P::top},
          {"WIDTH_GENE", u"480", CK::Number, &P::generationWidth},
          {"HEIGHT_GENE", u"750", CK::Number, &P::generationBlockHeight},
          {"GENE_PAGE", u"1", CK::Number, &P::genePage},
          {"GENE_INTER", u"5", CK::Number, &P::generationInterval},
          {"PAGE_GENES", u"0", CK::Number, &P::pageGenerations},
          {"PAGE_WIDTH", u"4000", CK::Number, &P::pageWidth},
          {"CHINESE", u"1", CK::Flag, &P::chinese},
          {"WIDTH_NAME", u"0", CK::Number, &P::nameDrop},
          {"WIDTH_WIFE", u"65", CK::Number, &P::spouseFontSize},
          {"WIDTH_LISTNUM", u"65", CK::Number, &P::rankFontSize},
          {"DIFFER_LISTNUM", u"0", CK::Number, &P::rankOffset},
          {"WIDTH_NAME_2", u"0", CK::Number, &P::nameBottomGap},
          {"WIDTH_NAME_3", u"0", CK::Number, &P::nameShift},
          {"WIDTH_X_GENE", u"0", CK::Number, &P::generationMargin},
          {"WIDTH_GENE2", u"50", CK::Number, &P::generationFontSize},
          {"GENE_2", u"0", CK::Flag, &P::generationFontBox},
          {"CHECK_WIFE", u"0", CK::Flag, &P::printSpouses},
          {"CHECK_WIFE_LEFT", u"0", CK::Flag, &P::spouseLeft},
          {"CHECK_LISTNUM", u"0", CK::Flag, &P::printRank},
          {"CHECK_DIFFER", u"0", CK::Flag, &P::compact, nullptr, 10},
          {"CHECK_WIFE_COLOR", u"0", CK::Flag, &P::spouseRed, nullptr, 10},
          {"CHECK_HOR", u"0", CK::FlagUnlessZero, &P::textDirection, nullptr, 10},
          {"CHECK_WIFE_PRE", u"0", CK::Flag, &P::spousePrefix},
          {"DOUBLE", u"正面", CK::Side, &P::front, nullptr, 20},
      },
      {
          {u"打印边框", &P::printFrame},
          {u"横向边框", &P::frameHorizontal},
          {u"配偶空格换行", &P::spouseSpaceBreak},
          {u"排行自定义", &P::rankCustom},
          {u"打印多页", &P::multiPage},
          {u"A3版面", &P::a3},
          {u"从右到左", &P::rightToLeft},
          {u"字体", nullptr, &P::fontFace},
          {u"配偶字体", nullptr, &P::spouseFontFace},
          {u"排行字体", nullptr, &P::rankFontFace},
      });
  return table;
}

// Gives no sign of a missing key: without XWIDTH the text "65" is converted and xSpacing becomes
// 65.
ChartPrintSettings ChartPrintSettings::Read(const QString& keyIni) { return Table().Read(keyIni); }

// Stores converted values, not the texts once read: CHECK_HOR=2 is read as 1 and goes back as "1".
// The labelled boxes, the fonts and printKind are left out.
bool ChartPrintSettings::Write(const QString& keyIni) const { return Table().Write(*this, keyIni); }

// Keys are tried first and ignore case, while labels must match exactly. DOUBLE goes by its side
// text, so passing "1" for it sets front to 0. Only the record changes until Write is called.
bool ChartPrintSettings::Set(const QString& keyOrLabel, const QString& value) {
  return Table().Set(*this, keyOrLabel, value);
}
