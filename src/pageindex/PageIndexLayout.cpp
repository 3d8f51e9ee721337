/*
 * Turns the form's typed texts into the numbers the page-number output is laid out with, and
 * answers questions about the overview columns from them. Lengths are converted from millimetres
 * to points and font sizes to half units, while counts are read as plain integers. The resulting
 * layout feeds the frame inputs, the list of named values, and the checks on column top and column
 * fit.
 */
#include "pageindex/PageIndexLayout.h"

#include <cmath>

#include "flows/PdfFlowFace.h"
#include "pageindex/PageIndexControls.h"
#include "platform/NumberParse.h"
#include "settings/PrintSettingsForm.h"
#include "pages/ColumnRoom.h"
#include "pages/LengthUnits.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"

// Statement order matters: the paper choice and top margin must be set before the width and height
// are converted, and the margins and width before the right edges are derived from them.
PageIndexLayout PageIndexLayoutFromForm(const PrintSettingsForm& form, int dpi) {
  PageIndexLayout v;
  v.bookNameText = form.Text(kPageBookName);
  v.volumeText = form.Text(kPageVolume);
  v.hallText = form.Text(kPageHallName);
  v.addressText = form.Text(kPageAddress);
  v.frontDateText = form.Text(kPageFrontDate);
  v.backDateText = form.Text(kPageBackDate);
  v.bodyFont = form.Text(kPageFontCombo);

  // The A3 box alone decides; the A4 box isn't read, so with neither ticked the layout is for A4.
  v.paperChoice = form.Checked(kPageA3Paper) ? 1 : 0;
  // An exact match: any other text means the run begins on a back page, and PageIndexPrintedPage
  // then counts from one less, so counter 2 is numbered as 1.
  v.frontSide = form.Text(kPageSideCombo) == QStringLiteral("正面");
  v.addressSize = SuPointsToHalfUnits(form.Text(kPageAddressFontSize), dpi);
  v.bodySize = SuPointsToHalfUnits(form.Text(kPageBodyFontSize), dpi);
  v.geometry.frontMargin = SuMillimetresToPoints(form.Text(kPageFrontMargin));
  v.geometry.backMargin = SuMillimetresToPoints(form.Text(kPageBackMargin));
  v.geometry.topMargin = SuMillimetresToPoints(form.Text(kPageTopMargin));
  // A4 pages keep the fold column inside the typed width; an A3 sheet's
  // height is the y of its frame's foot. Both adjust before truncating.
  const bool a3 = v.paperChoice == 1;
  v.geometry.frameWidth = SuMillimetresToPoints(form.Text(kPageWidth), a3 ? 0 : 45);
  // The second argument is taken off the length, so the negative top margin is added: with a top
  // margin of 85, an A3 foot lies 85 points below the typed height.
  v.geometry.frameBottom = SuMillimetresToPoints(form.Text(kPageHeight), a3 ? -v.geometry.topMargin : 0);
  // At equal margins the back edge lies 30 points further left than the front one. With margins 28
  // and 32 and a width of 480, they come to 463 and 437.
  v.frontRightX = v.geometry.frontMargin + v.geometry.frameWidth - 45;
  v.backRightX = v.geometry.backMargin + v.geometry.frameWidth - 75;
  v.topTitleSize = SuPointsToHalfUnits(form.Text(kPageTopTextFontSize), dpi);
  v.fishTailY = SuMillimetresToPoints(form.Text(kPageFishTailPos));
  v.hallNameY = SuMillimetresToPoints(form.Text(kPageHallNamePos));
  v.addressY = SuMillimetresToPoints(form.Text(kPageAddressPos));
  v.startPage = WToI(form.Text(kPageStartPage));
  v.leftPageNumber = form.Checked(kPageLeftPageNumber) ? 1 : 0;
  v.indexLineGlyphs = 100;
  v.rowsPerColumn = WToI(form.Text(kPageRowsPerColumn));
  v.rowSpacing = WToI(form.Text(kPageRowSpacing));
  v.columnGlyphs = WToI(form.Text(kPageColumnGlyphs));
  v.columnSpacing = SuMillimetresToPoints(form.Text(kPageColumnSpacing));
  // May be negative, as in the built-in values -8 and -20: the frames add it to the top margin as
  // an offset.
  v.bookNameY = SuMillimetresToPoints(form.Text(kPageBookNamePos));
  v.volumeWidth = SuMillimetresToPoints(form.Text(kPageVolumeWidth));
  v.volumeHeight = SuMillimetresToPoints(form.Text(kPageVolumeHeight));
  return v;
}

// Lists the layout as name and value pairs in a fixed order, numbers written in decimal and flags
// as 1 or 0.
QList<std::pair<QString, QString>> PageIndexNamedValues(const PageIndexLayout& v) {
  QList<std::pair<QString, QString>> out;
  const auto add = [&out](const char* name, int value) {
    out.append({QString::fromLatin1(name), QString::number(value)});
  };
  const auto text = [&out](const char* name, const QString& value) { out.append({QString::fromLatin1(name), value}); };
  text("bookNameText", v.bookNameText);
  text("volumeText", v.volumeText);
  text("hallText", v.hallText);
  text("addressText", v.addressText);
  text("frontDateText", v.frontDateText);
  text("backDateText", v.backDateText);
  text("bodyFont", v.bodyFont);
  add("paperChoice", v.paperChoice);
  add("frontSide", v.frontSide ? 1 : 0);
  add("topMargin", v.geometry.topMargin);
  add("frontMargin", v.geometry.frontMargin);
  add("backMargin", v.geometry.backMargin);
  add("frameWidth", v.geometry.frameWidth);
  // The name says height, but the value is the y of the frame's foot, which on A3 includes the top
  // margin.
  add("frameHeight", v.geometry.frameBottom);
  add("frontRightX", v.frontRightX);
  add("backRightX", v.backRightX);
  add("fishTailY", v.fishTailY);
  add("hallNameY", v.hallNameY);
  add("addressY", v.addressY);
  add("bookNameY", v.bookNameY);
  add("volumeWidth", v.volumeWidth);
  add("volumeHeight", v.volumeHeight);
  add("addressSize", v.addressSize);
  add("bodySize", v.bodySize);
  add("topTitleSize", v.topTitleSize);
  add("startPage", v.startPage);
  add("leftPageNumber", v.leftPageNumber);
  add("indexLineGlyphs", v.indexLineGlyphs);
  add("columnGlyphs", v.columnGlyphs);
  add("columnSpacing", v.columnSpacing);
  add("rowsPerColumn", v.rowsPerColumn);
  add("rowSpacing", v.rowSpacing);
  return out;
}

// The usual top lies 10 points under the inner rule. In the PDF flow a large glyph can rise above
// its clearance from that rule, so the column moves down by the shortfall, rounded up because a
// dropped fraction would still intrude: with a top margin of 75, a shortfall of 3.2 moves the top
// from 22 to 26.
int OverviewColumnTop(const PageIndexLayout& l, bool pdfFlow) {
  const int top = l.geometry.topMargin - 53;
  if (!pdfFlow) return top;
  const int innerRule = l.geometry.topMargin - 63;
  const double cellTop = top + PdfTwinBaselineBelow(PdfTwin::Ou) - kCellAscent * (l.bodySize / 5);
  const double lowest = innerRule + kOverviewRuleClear;
  return cellTop >= lowest ? top : top + int(std::ceil(lowest - cellTop));
}

// Returns the label of the first field whose value won't do, or an empty string when the columns
// can be set. The labels repeat those of the form's rows and must change with them.
QString OverviewColumnsField(const PageIndexLayout& l, bool ruled, int dpi) {
  // Fewer glyphs a column than a four-digit year, or a glyph with its
  // closing bracket and pause mark, cannot be set soundly: a mark hung
  // under a one-glyph column was set half over its glyph.
  if (l.columnGlyphs < kFewestColumnGlyphs) return QStringLiteral("竖行显示字数");
  if (l.paperChoice == 1 && l.columnSpacing <= 0) return QStringLiteral("竖行文字间距");
  // Ruled columns skip the glyph width test but not the two before it.
  if (ruled) return {};
  if (GlyphWiderThanColumnStep(l.bodySize, OverviewGlyphDpi(l, dpi), l.columnSpacing)) return QStringLiteral("正文字号");
  return {};
}

// A3 glyphs are measured at the fixed printer resolution whatever dpi is passed in.
int OverviewGlyphDpi(const PageIndexLayout& l, int dpi) { return l.paperChoice == 1 ? CPrintRX::kPrinterResolution : dpi; }
