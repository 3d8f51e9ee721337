#include "chart/ChartSettings.h"

#include <vector>

#include "platform/IniFile.h"
#include "platform/NumberParse.h"

namespace {

const QString kSection = QStringLiteral("GPRINT2");

// The whole-number keys, each with the dialog's default text.
struct NumberKey {
  const char* key;
  int ChartSettings::*field;
  const char* fallback;
};
const std::vector<NumberKey>& NumberKeys() {
  static const std::vector<NumberKey> keys = {
      {"WIDTH", &ChartSettings::canvasWidth, "2000"},
      {"HEIGHT", &ChartSettings::canvasHeight, "1000"},
      {"WIDTH_FONT", &ChartSettings::fontSize, "15"},
      {"XWIDTH", &ChartSettings::xSpacing, "41"},
      {"YWIDTH", &ChartSettings::ySpacing, "150"},
      {"WIDTH_NAME", &ChartSettings::nameDrop, "0"},
      {"WIDTH_NAME2", &ChartSettings::connectorShift, "0"},
      {"WIDTH_NAME_2", &ChartSettings::nameBottomGap, "0"},
      {"WIFE_2", &ChartSettings::spouseFontSize, "15"},
      {"WIDTH_GENE", &ChartSettings::generationMargin, "0"},
      {"WIDTH_GENE_2", &ChartSettings::generations, "0"},
      {"WIDTH_ESCAPEMENT", &ChartSettings::escapement, "0"},
  };
  return keys;
}

const std::vector<NumberKey>& FlagKeys() {
  static const std::vector<NumberKey> keys = {
      {"CHINESE", &ChartSettings::chinese, "1"},
      {"ESCAPEMENT", &ChartSettings::textDirection, "0"},
      {"LEFTPAGE_ESCAPEMENT", &ChartSettings::pageAtTop, "0"},
      {"WIFE", &ChartSettings::printSpouses, "0"},
      {"LISTNUM", &ChartSettings::printRank, "0"},
  };
  return keys;
}

struct TextKey {
  const char* key;
  QString ChartSettings::*field;
};
const TextKey kTextKeys[] = {{"TITLE_ESCAPEMENT", &ChartSettings::title},
                             {"PAGE_ESCAPEMENT", &ChartSettings::pageText}};

struct LabelBox {
  const char16_t* label;
  int ChartSettings::*field;
};
const LabelBox kLabelBoxes[] = {{u"左边配偶", &ChartSettings::spouseLeft},
                                {u"打印图形", &ChartSettings::portraits},
                                {u"从右浏览", &ChartSettings::rightToLeft},
                                {u"隐藏女", &ChartSettings::hideFemaleMark},
                                {u"文字横排", &ChartSettings::horizontalText}};

// The section is read with the dialog's 50-character buffer.
constexpr int kBuffer = 50;

}  // namespace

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
  for (const NumberKey& k : NumberKeys())
    s.*k.field = WToI(IniFile::GetString(kSection, k.key, k.fallback, keyIni, kBuffer));
  for (const TextKey& k : kTextKeys) s.*k.field = IniFile::GetString(kSection, k.key, {}, keyIni, kBuffer);
  for (const NumberKey& k : FlagKeys())
    s.*k.field = IniFile::GetString(kSection, k.key, k.fallback, keyIni, kBuffer) == u"1" ? 1 : 0;
  return s;
}

bool ChartSettings::Write(const QString& keyIni) const {
  bool ok = true;
  for (const NumberKey& k : NumberKeys())
    ok = IniFile::WriteString(kSection, k.key, QString::number(this->*k.field), keyIni) && ok;
  for (const TextKey& k : kTextKeys) ok = IniFile::WriteString(kSection, k.key, this->*k.field, keyIni) && ok;
  for (const NumberKey& k : FlagKeys())
    ok = IniFile::WriteString(kSection, k.key, this->*k.field ? QStringLiteral("1") : QStringLiteral("0"),
                              keyIni) && ok;
  return ok;
}

bool ChartSettings::Set(const QString& keyOrLabel, const QString& value) {
  const QString key = keyOrLabel.toUpper();
  for (const NumberKey& k : NumberKeys())
    if (key == QLatin1String(k.key)) return this->*k.field = WToI(value), true;
  for (const NumberKey& k : FlagKeys())
    if (key == QLatin1String(k.key)) return this->*k.field = value == u"1" ? 1 : 0, true;
  for (const TextKey& k : kTextKeys)
    if (key == QLatin1String(k.key)) return this->*k.field = value, true;
  for (const LabelBox& b : kLabelBoxes)
    if (keyOrLabel == QString::fromUtf16(b.label)) return this->*b.field = value == u"1" ? 1 : 0, true;
  if (keyOrLabel == u"字体") return fontFace = value, true;
  return false;
}
