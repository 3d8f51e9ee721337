#pragma once
#include <QString>

#include "settings/FormNumberRanges.h"
#include "vertical/SuLayoutValues.h"

class PrintSettingsForm;

// The form's values converted for a surface of `dpi` dots per inch (the font
// sizes depend on it). A column spacing of 0 leaves the member spacing
// unrounded, as the value cannot be divided by it.
SuLayoutValues SuLayoutFromForm(const PrintSettingsForm& form, int dpi);

// Why the values cannot be laid out, naming the field: a column spacing of 0
// (" 竖行文字间距不能为0！ ") or below, a page width that leaves a negative
// text width, a member spacing below the column spacing, no characters per
// column, body glyphs (at `dpi`) wider than the column spacing ("<label>
// 设置不正确，请修改！"), a frame or the address beside it off the A4
// sheet (页面宽度 / 页面高度 / 页面左边距 ...). Empty when they can. A frame
// side larger than the sheet is let through only on a Save's check and only
// while it holds the form's value from before any preset; a run's refuses
// it whatever it holds.
QString SuLayoutRefusal(const PrintSettingsForm& form, const SuLayoutValues& values, int dpi,
                        FrameCheck check = FrameCheck::Save, int frontFoldReach = 0);

// How far the front page's frame rules of layout choice `layoutChoice`
// reach past its fold strip, left of the front margin: the printer face's
// book frame (layouts 0-6) kFoldStripPastFrame; the PDF face's frame and the
// 横排 and 简单外框 frames stop at the margin. The back pages' stop at
// theirs.
int SuFrontFoldReach(int layoutChoice, bool pdf);
