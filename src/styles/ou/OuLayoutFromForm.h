#pragma once
#include <QString>

#include "oucolumns/OuLayoutValues.h"

class PrintSettingsForm;

// The form's values as a run reads them, for a surface of `dpi` dots per inch
// (the glyph sizes depend on it): lengths typed in millimetres become
// points, the page width less 45, the right edges follow from the margins.
OuLayoutValues OuLayoutFromForm(const PrintSettingsForm& form, int dpi);

// Whether the style sets a member's text in columns stepped by 竖行文字间距
// (the classic, family, spouse and customer pages), not in a table's lines,
// the modern page's rows or the lineage page's fixed columns.
bool OuTextStepsByColumnSpacing(const OuLayoutValues& values);

// The one rule the form and every run check before anything is opened or
// written: the label of the first value the pages cannot be laid out with (a
// frame with no room for a column on either side or below the top margin,
// no characters per column, a column step of 0 or less, no body glyph, a
// body glyph wider than the column step where the text steps by it, more
// characters a column than reach from under the name row to the foot);
// empty when they can.
QString OuLayoutProblem(const OuLayoutValues& values);
// The plain styles' name band, under the top band's rule (顶部栏位置) and
// above the name band's rule (the customer book's 50 points under 页面顶边距,
// the others' at 页面顶边距 + 名称栏位置): where it holds no name of three
// glyphs at the smallest legible size, "顶部栏位置" for a top band's rule
// below the top margin, else "名称栏位置"; empty where it does. The
// customer book's names on a PDF page (`pdf`) start lower, as its face
// sets them.
QString OuNameBandProblem(const OuLayoutValues& values, bool customer, bool pdf = false);
// The top band, between the frame's top rules and its rule (顶部栏位置),
// where the members' titles stand: "顶部栏位置" where it holds not one
// glyph of a title at its size (顶部文本字号) or any smaller one the title
// columns set it at, on a PDF page (`pdf`) or paper, the columns dropped
// `titleDrop` points (SU_TITLE_HEIGHT); empty where it does.
QString OuTopBandProblem(const OuLayoutValues& values, bool pdf, int titleDrop = 0);
// Its message: "<label>设置不正确，请修改！"; empty when there is none.
QString OuLayoutRefusal(const OuLayoutValues& values);
