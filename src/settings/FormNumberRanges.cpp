/*
 * Decides whether the number edits of a print form can be used, answering with a refusal text or
 * an empty string. NumberRangeRefusal walks a list of controls and stops at the first bad one;
 * FrameSizeRefusal feeds it the width, then the height. OversizeLetThroughOf instead compares the
 * two frame edits with the table's fallbacks.
 */
#include "settings/FormNumberRanges.h"

#include <QRegularExpression>
#include <cmath>

#include "settings/LayoutFormSteps.h"
#include "settings/PrintSettingsForm.h"

namespace {

bool IsNumberWithin(const QString& text, double lowest, double highest) {
  static const QRegularExpression kNumber(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
  if (!kNumber.match(text).hasMatch()) return false;
  const double value = text.trimmed().toDouble();
  return value >= lowest && value <= highest;
}

}  // namespace

QString GenerationRangeRefusal(const PrintSettingsForm& form, int startControl, int endControl) {
  return GenerationTextsRefusal(form.Text(startControl), form.Text(endControl));
}

QString LayoutOrGenerationRefusal(const QString& layoutRefusal, const PrintSettingsForm& form, int startControl,
                                  int endControl) {
  return layoutRefusal.isEmpty() ? GenerationRangeRefusal(form, startControl, endControl) : layoutRefusal;
}

QString NumberRangeRefusal(const FormTable& table, std::span<const FormNumberRange> ranges,
                           const PrintSettingsForm& form) {
  for (const FormNumberRange& range : ranges) {
    if (IsNumberWithin(form.Text(range.control), range.lowest, range.highest)) continue;
    // A control the table lacks is still refused, with an empty label.
    const FormField* field = table.FindId(range.control);
    return LayoutRefusalOf(field ? field->Name() : QString());
  }
  return {};
}

QString FrameSizeRefusal(const FormTable& table, const PrintSettingsForm& form, int widthControl,
                         int heightControl) {
  const FormNumberRange sides[] = {{widthControl, 1, kLongestFrameMillimetres},
                                   {heightControl, 1, kLongestFrameMillimetres}};
  return NumberRangeRefusal(table, sides, form);
}

OversizeLetThrough OversizeLetThroughOf(FrameCheck check, const FormTable& table, const PrintSettingsForm& form,
                                        int widthControl, int heightControl) {
  if (check == FrameCheck::Run) return {};
  const auto asBeforePreset = [&](int control) {
    const FormField* field = table.FindId(control);
    // The two flags keep unreadable text, which converts to 0, from matching a fallback of 0; the
    // tolerance lets "210.0" match "210".
    bool typed = false, stored = false;
    const double value = form.Text(control).trimmed().toDouble(&typed);
    const double before = field && field->fallback ? QString::fromUtf8(field->fallback).toDouble(&stored) : 0;
    return typed && stored && std::abs(value - before) < 1e-9;
  };
  return {asBeforePreset(widthControl), asBeforePreset(heightControl)};
}
