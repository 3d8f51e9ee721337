#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "pages/BookGeometry.h"

class PrintSettingsForm;

// The page layout of the page-number output, read from the form as the
// user left it when a print command is given. Lengths are points
// (millimetres x 72 / 25.4, truncated towards zero); glyph sizes are half
// device units of the print surface. The runs, frames and pages read only
// these, never the form.
struct PageIndexLayout {
  // Headings as typed.
  QString bookNameText;
  QString volumeText;
  QString hallText;
  QString addressText;
  QString frontDateText;
  QString backDateText;
  QString bodyFont;
  // The frame.
  int paperChoice = 0;  // 0 双面(a4纸张), 1 单面(a3纸张)
  bool frontSide = true;
  // The frame's width: A4 the typed width less 45, A3 as typed; its foot:
  // A4 the typed height, A3 the typed height + the top margin.
  BookGeometry geometry;
  int frontRightX = 0;  // frontMargin + frameWidth - 45
  int backRightX = 0;   // backMargin + frameWidth - 75
  int fishTailY = 0;
  int hallNameY = 0;
  int addressY = 0;
  int bookNameY = 0;
  int volumeWidth = 0;
  int volumeHeight = 0;
  // Glyph sizes.
  int addressSize = 0;
  int bodySize = 0;
  int topTitleSize = 0;
  // The pages.
  int startPage = 0;
  int leftPageNumber = 0;  // 1: 左边页码 ticked
  int indexLineGlyphs = 100;
  int columnGlyphs = 0;
  int columnSpacing = 0;
  int rowsPerColumn = 0;
  int rowSpacing = 0;  // as typed, not millimetres
};

// The form's values for a surface of `dpi` dots per inch (the glyph sizes
// depend on it).
PageIndexLayout PageIndexLayoutFromForm(const PrintSettingsForm& form, int dpi);

// What keeps 打印概况's columns from standing apart, by the label of the
// field to change: fewer glyphs a column than kFewestColumnGlyphs, ruled or
// not, on A4 pages and A3 sheets (竖行显示字数); unruled, they step by 竖行文字间距 (the A3 sheets reckon
// the left-hand page's first column in those steps, ruled or not, so a
// spacing of 0 or below is refused there), and a body glyph's cell wider
// than the step would stand on the next column (正文字号): its glyph, and
// the pause mark after it, which inks the right half of the cell, on the
// next column's glyph beside it. The ruled columns are as wide as their
// glyphs. Empty when the columns stand apart; `dpi` is the surface's the
// sizes were read for.
QString OverviewColumnsField(const PageIndexLayout& layout, bool ruled, int dpi);

// The resolution 打印概况's unruled columns set their body glyphs at, their
// sizes read for a surface of `dpi`: the A3 sheets' boxed columns step in
// the printer's units on either face (a PDF sheet's glyphs stand wider than
// its own resolution makes them), A4 pages at the surface's.
int OverviewGlyphDpi(const PageIndexLayout& layout, int dpi);

// The y, points, 打印概况's body columns on an A4 page start from: 10
// points under the frame's inner top rule, lower where the PDF flow's
// first glyph (`pdfFlow`), its cell kCellAscent of an em above the flow's
// first baseline, would reach nearer the rule than kOverviewRuleClear.
inline constexpr int kOverviewRuleClear = 4;
int OverviewColumnTop(const PageIndexLayout& layout, bool pdfFlow);

// Every value as (name, text): the member's name, numbers in decimal,
// flags as 0 / 1.
QList<std::pair<QString, QString>> PageIndexNamedValues(const PageIndexLayout& layout);
