/*
 * Moves single chart values between key.ini and the records behind the chart key tables.
 * ChartKeyTable fetches texts here, turns them into ints by kind, and reverses both steps when it
 * writes.
 */
#include "settings/ChartIniKeys.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"

QString ReadChartKeyText(const QString& section, const char* key, const char16_t* fallback, int buffer,
                         const QString& keyIni) {
  return IniFile::GetString(section, QLatin1String(key), QString::fromUtf16(fallback), keyIni, buffer);
}

bool WriteChartKeyTexts(const QString& section, const ChartKeyTexts& texts, const QString& keyIni) {
  bool ok = true;
  // The write stands before ok in the condition, so one failed key doesn't stop the later ones
  // from being written.
  for (const ChartKeyText& t : texts) ok = IniFile::WriteString(section, t.key, t.text, keyIni) && ok;
  return ok;
}

// The two flag kinds differ on odd text: "2" or an empty text gives 0 for Flag but 1 for
// FlagUnlessZero.
int ChartKeyValue(ChartKeyKind kind, const QString& text) {
  switch (kind) {
    case ChartKeyKind::Flag: return text == u"1" ? 1 : 0;
    case ChartKeyKind::FlagUnlessZero: return text == u"0" ? 0 : 1;
    case ChartKeyKind::Side: return text == u"正面" ? 1 : 0;
    case ChartKeyKind::Number:
    case ChartKeyKind::Text: break;
  }
  return WToI(text);
}

QString ChartKeyStoredText(ChartKeyKind kind, int value) {
  switch (kind) {
    case ChartKeyKind::Flag:
    case ChartKeyKind::FlagUnlessZero: return value ? QStringLiteral("1") : QStringLiteral("0");
    case ChartKeyKind::Side: return value ? QStringLiteral("正面") : QStringLiteral("反面");
    case ChartKeyKind::Number:
    case ChartKeyKind::Text: break;
  }
  return QString::number(value);
}
