#include "styles/a3ou/A3OuFrameValues.h"

#include "booktext/BookText.h"
#include "pages/BookFrameSettings.h"
#include "pages/PageNumber.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuFrameValues.h"

namespace {

// The print configuration the numeral services read, from the values.
PrintConfig NumeralConfig(const A3OuFrameValues& v) {
  PrintConfig c;
  c.m_strPageNumerals = v.chineseDigits ? QStringLiteral("1") : QStringLiteral("0");
  c.m_nGeneLuoma = v.nianNumerals ? 1 : 0;
  c.m_nFan = v.traditionalScript ? 1 : 0;
  c.m_strGenerationWord = v.generationWord;
  return c;
}

// The numerals of the frames read no member: an empty genealogy serves.
const GenealogyData& NoGenealogy() {
  static const GenealogyData tree;
  return tree;
}

}  // namespace

bool A3OuBranchColumnDue(const A3OuFrameValues& v, int generation, int firstPageState) {
  if (firstPageState != 0) return false;
  return (v.style == 1 && generation == 0) || (v.style == 2 && generation == v.startGeneration);
}

A3OuSpreadNumbers A3OuSpreadPageNumbers(const A3OuFrameValues& v, int sheet) {
  if (v.noPageNumber) return {};
  const int p = v.firstPageNumber;
  const int right = p + 2 * sheet - 2, left = p + 2 * sheet - 1;
  if (!v.chineseDigits) return {QString::number(right), QString::number(left)};
  const PrintConfig config = NumeralConfig(v);
  const CBookText text(NoGenealogy(), config);
  // One number a sheet side when the halves are not numbered apart.
  if (!v.twoPageNumbers) return {text.FormatNumeralNian(p + sheet - 1), QString()};
  if (v.nianNumerals) return {text.FormatNumeralNian(right), text.FormatNumeralNian(left)};
  return {text.FormatNumeralZero(right), text.FormatNumeralZero(left)};
}

QString A3OuColumnPageNumber(const A3OuFrameValues& v, int sheet) {
  const int n = sheet + v.firstPageNumber - (v.frontSide ? 1 : 2);
  // The fold's cell column sets full-width glyphs only: decimal digits would
  // leave the sheet without its number, so they are written as Chinese ones.
  return PageNumberText(n, PageDigits::Chinese);
}

QString A3OuGenerationLabel(const A3OuFrameValues& v, int generation) {
  const PrintConfig config = NumeralConfig(v);
  return BookHeadingText(config, OuGenerationNumeral(NoGenealogy(), config, generation) + v.generationWord);
}

QString A3OuGenerationHeaderText(const A3OuFrameValues& v, int generation, const QString& generationName,
                                 const QString& nameLabel) {
  const PrintConfig config = NumeralConfig(v);
  QString text = OuGenerationNumeral(NoGenealogy(), config, generation) + v.generationWord;
  if (!v.shortLine && !generationName.trimmed().isEmpty()) text += u' ' + generationName.trimmed() + nameLabel;
  return BookHeadingText(config, text);
}
