#include "chart/ChartPrintStoredOptions.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/PrintHeadings.h"
#include "store/TreeListData.h"

namespace {

struct IntKey {
  const char* key;
  const char* fallback;
  int ChartPrintOptions::*member;
};

const IntKey kIntKeys[] = {
    {"WIDTH", "65", &ChartPrintOptions::fontSize},
    {"WIDTH_TITLE", "65", &ChartPrintOptions::titleWidth},
    {"GENEC", "10", &ChartPrintOptions::depthLimit},
    {"XWIDTH", "65", &ChartPrintOptions::xSpacing},
    {"YWIDTH", "197", &ChartPrintOptions::ySpacing},
    {"WIDTH_LEFT", "250", &ChartPrintOptions::leftMargin},
    {"WIDTH_TOP", "250", &ChartPrintOptions::topMargin},
    {"LEFT_PAGE", "50", &ChartPrintOptions::pageLeft},
    {"TOP", "55", &ChartPrintOptions::pageTop},
    {"WIDTH_GENE", "480", &ChartPrintOptions::labelWidth},
    {"HEIGHT_GENE", "750", &ChartPrintOptions::labelHeight},
    {"GENE_PAGE", "1", &ChartPrintOptions::pageGenerations},
    {"GENE_INTER", "5", &ChartPrintOptions::generationGap},
    {"PAGE_GENES", "0", &ChartPrintOptions::pageStartGeneration},
    {"PAGE_WIDTH", "4000", &ChartPrintOptions::pageWidth},
    {"WIDTH_NAME", "0", &ChartPrintOptions::nameDrop},
    {"WIDTH_WIFE", "65", &ChartPrintOptions::spouseFontSize},
    {"WIDTH_LISTNUM", "65", &ChartPrintOptions::rankFontSize},
    {"DIFFER_LISTNUM", "0", &ChartPrintOptions::rankOffset},
    {"WIDTH_NAME_2", "0", &ChartPrintOptions::nameBottomGap},
    {"WIDTH_NAME_3", "0", &ChartPrintOptions::connectorShift},
    {"WIDTH_X_GENE", "0", &ChartPrintOptions::labelMargin},
    {"WIDTH_GENE2", "50", &ChartPrintOptions::labelFontSize},
};

// Flags tick their box exactly when the value is "1".
const IntKey kFlags[] = {
    {"CHINESE", "1", &ChartPrintOptions::chinese},
    {"GENE_2", "0", &ChartPrintOptions::labelRule},
    {"CHECK_WIFE", "0", &ChartPrintOptions::printSpouses},
    {"CHECK_WIFE_LEFT", "0", &ChartPrintOptions::spouseLeft},
    {"CHECK_LISTNUM", "0", &ChartPrintOptions::printRank},
    {"CHECK_DIFFER", "0", &ChartPrintOptions::compact},
    {"CHECK_WIFE_COLOR", "0", &ChartPrintOptions::redSpouse},
    {"CHECK_WIFE_PRE", "0", &ChartPrintOptions::spousePrefix},
};

const std::pair<const char16_t*, int ChartPrintOptions::*> kBoxes[] = {
    {u"打印边框", &ChartPrintOptions::framed},        {u"横向边框", &ChartPrintOptions::horizontalFrame},
    {u"打印多页", &ChartPrintOptions::paged},          {u"A3版面", &ChartPrintOptions::a3},
    {u"从右到左", &ChartPrintOptions::rightToLeft},    {u"配偶空格换行", &ChartPrintOptions::spouseBreaks},
    {u"排行自定义", &ChartPrintOptions::customRank},  {u"隐藏女", &ChartPrintOptions::hideFemaleMark},
};

}  // namespace

ChartPrintOptions StoredChartPrintOptions(const CTreeListData& tree, const QString& keyIni) {
  ChartPrintOptions o;
  const QString section = QStringLiteral("GPRINT");
  const auto read = [&](const char* key, const QString& fallback, int size = 50) {
    return IniFile::GetString(section, QString::fromLatin1(key), fallback, keyIni, size);
  };
  for (const IntKey& k : kIntKeys) o.*k.member = WToI(read(k.key, QString::fromLatin1(k.fallback)));
  for (const IntKey& k : kFlags) o.*k.member = read(k.key, QString::fromLatin1(k.fallback)) == u"1" ? 1 : 0;
  o.textDirection = read("CHECK_HOR", QStringLiteral("0"), 10) == u"0" ? 0 : 1;
  o.front = read("DOUBLE", QStringLiteral("正面"), 20) == u"正面" ? 1 : 0;
  ChartFonts fonts;
  tree.LoadChartFonts(&fonts);
  o.fontFace = fonts.font;
  o.spouseFace = fonts.spouseFont;
  o.rankFace = fonts.rankFont;
  return o;
}

bool SetChartPrintBox(ChartPrintOptions& options, const QString& label, bool ticked) {
  for (const auto& [name, member] : kBoxes)
    if (label == QString::fromUtf16(name)) {
      options.*member = ticked ? 1 : 0;
      return true;
    }
  return false;
}
