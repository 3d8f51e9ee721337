/*
 * Turns stored setting texts into the numbers a font is built with, falling back to a default for
 * whatever cannot be read.
 */
#include "print/FontMetrics.h"

#include <QStringList>
#include <cstdlib>

#include "print/PrintTypes.h"

namespace {

// The leading decimal number of a text, as the C runtime reads it; false when
// the text does not start with one.
bool LeadingNumber(const QString& text, float& value) {
  const QByteArray bytes = text.trimmed().toLatin1();
  if (bytes.isEmpty()) return false;
  char* end = nullptr;
  // Reading stops at the first character that cannot continue the number, so "300x" gives 300. An
  // end pointer still at the start means no digits were read.
  const double v = std::strtod(bytes.constData(), &end);
  if (end == bytes.constData()) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace

struWord ParseWordMetrics(const QString& text) {
  struWord word;
  const QStringList parts = text.split(u',');
  float* fields[] = {&word.bodyRatio, &word.bodyWeight, &word.nameRatio, &word.nameWeight};
  for (int i = 0; i < 4 && i < parts.size(); ++i) {
    float value = 0;
    // "2.5,,x,400" sets the body ratio to 2.5 and the name weight to 400, leaving the two between
    // at their defaults. Parts after the fourth are ignored.
    if (LeadingNumber(parts[i], value)) *fields[i] = value;
  }
  return word;
}

int CharsetFromName(const QString& name) {
  // Both spellings of the Korean set lead to the same value.
  static const std::pair<const char*, int> kNames[] = {
      {"ANSI_CHARSET", ANSI_CHARSET},     {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"GB2312_CHARSET", GB2312_CHARSET}, {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
      {"OEM_CHARSET", OEM_CHARSET},       {"HANGEUL_CHARSET", HANGUL_CHARSET},
      {"HANGUL_CHARSET", HANGUL_CHARSET},
  };
  for (const auto& [text, value] : kNames)
    if (name == QLatin1String(text)) return value;
  return GB2312_CHARSET;
}
