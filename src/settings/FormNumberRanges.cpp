#include "settings/FormNumberRanges.h"

#include <QRegularExpression>

#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"

namespace {

bool IsWholeGeneration(const QString& text) {
  const QString trimmed = text.trimmed();
  // Four digits at most: no value can pass the highest generation's reach.
  static const QRegularExpression kDigits(QStringLiteral("^\\d{1,4}$"));
  return kDigits.match(trimmed).hasMatch() && trimmed.toInt() <= kHighestFormGeneration;
}

bool IsNumberWithin(const QString& text, double lowest, double highest) {
  static const QRegularExpression kNumber(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
  if (!kNumber.match(text).hasMatch()) return false;
  const double value = text.trimmed().toDouble();
  return value >= lowest && value <= highest;
}

}  // namespace

QString GenerationRangeRefusal(const PrintSettingsForm& form, int startControl, int endControl) {
  if (!IsWholeGeneration(form.Text(startControl))) return LayoutRefusalOf(QStringLiteral("起始世代"));
  if (!IsWholeGeneration(form.Text(endControl))) return LayoutRefusalOf(QStringLiteral("结束世代"));
  return {};
}

QString LayoutOrGenerationRefusal(const QString& layoutRefusal, const PrintSettingsForm& form, int startControl,
                                  int endControl) {
  return layoutRefusal.isEmpty() ? GenerationRangeRefusal(form, startControl, endControl) : layoutRefusal;
}

QString NumberRangeRefusal(const FormTable& table, std::span<const FormNumberRange> ranges,
                           const PrintSettingsForm& form) {
  for (const FormNumberRange& range : ranges) {
    if (IsNumberWithin(form.Text(range.control), range.lowest, range.highest)) continue;
    const FormField* field = table.FindId(range.control);
    return LayoutRefusalOf(field ? field->Name() : QString());
  }
  return {};
}
