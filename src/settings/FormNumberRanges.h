#pragma once
#include <QString>
#include <span>

#include "booktext/FormGenerations.h"
#include "pages/BookGeometry.h"
#include "settings/FormFields.h"

class PrintSettingsForm;

// What a print form's number edits may hold before a print or a save writes
// them: a number (blanks, an optional sign, digits, an optional fraction)
// within a range that no page, loop or sum of the runs can overflow or run
// away with.

// "<label>设置不正确，请修改！" for the first of a form's 起始世代 and 结束世代
// that is not a whole number from 0 to kHighestFormGeneration; empty when
// both are.
QString GenerationRangeRefusal(const PrintSettingsForm& form, int startControl, int endControl);
// A form's layout refusal, else its generations' refusal.
QString LayoutOrGenerationRefusal(const QString& layoutRefusal, const PrintSettingsForm& form, int startControl,
                                  int endControl);

// A number edit and the range it takes (inclusive).
struct FormNumberRange {
  int control;
  double lowest;
  double highest;
};

// The longest frame side and the farthest position a form takes, in
// millimetres: two metres, beyond any sheet a printing house feeds.
constexpr double kLongestFrameMillimetres = 2000;

// "<label>设置不正确，请修改！" for the first control, in the list's order,
// whose text is not a number within its range (the label from the table);
// empty when all are.
QString NumberRangeRefusal(const FormTable& table, std::span<const FormNumberRange> ranges,
                           const PrintSettingsForm& form);

// The refusal of a frame whose width or height (millimetres) is not a
// number from 1 to kLongestFrameMillimetres; empty when both are. A larger
// value would overflow the page's points long before it reached a sheet.
QString FrameSizeRefusal(const FormTable& table, const PrintSettingsForm& form, int widthControl,
                         int heightControl);

// Who checks a frame against its sheet: a form's Save, or a run about to
// print (the driver's and the window's, on either face).
enum class FrameCheck { Save, Run };
// The sides of a frame larger than its sheet that a check lets through: none
// on a run; on a Save, the width and the height whose edit still holds the
// table's value from before any preset.
OversizeLetThrough OversizeLetThroughOf(FrameCheck check, const FormTable& table, const PrintSettingsForm& form,
                                        int widthControl, int heightControl);
