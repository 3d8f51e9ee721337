/*
 * Turns the run's settings and shared state into what drivers and placers ask for: page starts,
 * page heads, and the measures that decide where things fit. The state lives in the run, so
 * starting a page resets what belonged to the previous one, and rendering a page completes the
 * caller's head before the hook draws it. The measures are worked out afresh from the settings at
 * each call.
 */
#include "vertical/SuLayoutContext.h"

#include <algorithm>
#include <cmath>

#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumns.h"
#include "vertical/SuHorizontalRows.h"
#include "flows/MemberHelpers.h"

void SuLayoutContext::StartNextPage() {
  run.sequence.StartNextPage(rx, SingleDocument(), hooks.pageStarted);
  run.leftHalf = false;
  // A caption position kept from the previous page would make the driver shrink the new page's
  // first caption to clear one that is not there.
  run.topCaptionLeft = 0;
  run.page.sheets = run.sequence.PageIndex();
}

bool SuLayoutContext::FrontSide() const {
  return settings.geometry.Spread() ? !run.leftHalf : run.sequence.FrontPage();
}

int SuLayoutContext::PrintedPageAt(int x) const {
  return settings.geometry.Spread() ? run.page.SheetPageNumber(x) : run.sequence.PrintedPageNumber();
}

void SuLayoutContext::RenderPage(SuPageHead head) {
  head.printedPage = run.sequence.PrintedPageNumber();
  head.openedByFlush = run.pageOpenedByFlush;
  head.layoutChoice = settings.layoutChoice;
  // Read here, so the caller must set the start kind before rendering; the driver clears it only
  // afterwards.
  head.pageStartKind = run.pageStartKind;
  if (settings.layoutChoice == 7) {
    // The horizontal frame: a page with the generation labels has two
    // label columns left of the rows, any other page one.
    const SuRowArea area = SuHorizontalRowArea(settings.geometry.page.frontMargin, head.full);
    run.labelColumns = area.labelColumns;
    run.rowAreaLeft = area.left;
  }
  if (const auto found = run.pageRefMap.find(head.parentName); found != run.pageRefMap.end())
    head.topPageRef = found->second;
  if (hooks.renderPage) hooks.renderPage(rx, head);
}

int SuLayoutContext::BandHeight(int raise) const {
  // The raise is shared by all five bands, and the division drops a remainder of up to 4 points.
  return (settings.geometry.page.frameBottom - settings.geometry.page.topMargin + settings.geometry.lineBandSlack +
          raise) /
         5;
}

CPen SuLayoutContext::LinePen() const {
  const SuColumnGeometry& g = settings.geometry;
  return CPen(g.lineContent, g.differColorRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

int SuLayoutContext::LineHalfWidth() const {
  // Pen widths count 600 to the inch: a pen of 10 is 1.2 points, half is 0.6, rounded up to 1.
  const double width = rx.outputMode == 1 ? CPrintRX::kPdfLineWidth : settings.geometry.lineContent * 72.0 / 600;
  return static_cast<int>(std::ceil(width / 2));
}

int SuLayoutContext::LineCapPastRule() const {
  const double width = rx.outputMode == 1 ? CPrintRX::kPdfLineWidth : settings.geometry.lineContent * 72.0 / 600;
  const double rule = settings.geometry.lineInter * 72.0 / 600;
  return std::max(0, static_cast<int>(std::ceil((width - rule) / 2)));
}

int SuLayoutContext::GlyphWidth() const { return columns.GlyphWidthPoints(settings.BodyFontSize()); }

int SuLayoutContext::RowRoomLimit() const {
  const SuLayoutSettings& s = settings;
  const int room = s.geometry.page.frontMargin + s.geometry.page.frameWidth - 15 - s.MemberSpacing() -
                   SuMeasureGlyphWidth(rx, s.fontFace, s.BodyFontSize()) - s.geometry.leftDiffer;
  // No further right than the row drawer still sets a row's details beside
  // others; a row at its band's left edge (cursor 0) always has its room.
  const int beside = SuRowLastCursor(s.geometry, rx.GlyphAdvancePoints(s.BodyFontSize(), s.BodyFontSize())) + 1;
  // Callers test with a strict less-than, hence the 1 added to the last usable cursor; the floor
  // of 1 lets cursor 0 pass.
  return std::max(1, std::min(room, beside));
}

bool SuLayoutContext::SingleDocument() const { return BookSingleDocument(config); }

void SuLayoutContext::LogMember(const QString& name) { run.sequence.LogMember(name); }

void SuLayoutContext::Abort(const QString& message) { run.sequence.Abort(message); }
