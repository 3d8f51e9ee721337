/*
 * Carries a layout run from page to page: it opens pages on the print target, completes each page
 * head from the run's state before the render hook gets it, and records members and aborts.
 */
#include "styles/su/SuLayoutContext.h"

#include "print/PrintRX.h"
#include "store/TreeListData.h"
#include "styles/su/SuColumns.h"

void SuLayoutContext::StartNextPage() {
  rx.EndPage();
  if (!SingleDocument()) {
    rx.EndDoc();
    rx.StartDoc();
  }
  rx.StartPage();
  // Must precede the lines below, since PrintedPageNumber is computed from this counter.
  ++run.page.pageCounter;
  run.pages.push_back({run.page.PrintedPageNumber(), {}});
  if (hooks.pageStarted && !hooks.pageStarted(run.page.PrintedPageNumber())) run.aborted = true;
}

void SuLayoutContext::RenderPage(SuPageHead head) {
  head.printedPage = run.page.PrintedPageNumber();
  head.openedByFlush = run.pageOpenedByFlush;
  head.layoutChoice = settings.layoutChoice;
  head.pageStartKind = run.pageStartKind;
  if (const auto found = run.pageRefMap.find(head.parentName); found != run.pageRefMap.end())
    head.topPageRef = found->second;
  if (hooks.renderPage) hooks.renderPage(rx, head);
}

int SuLayoutContext::BandHeight(int raise) const {
  // Whole division: page height 700, top margin 72 and no raise give (692 - 57) / 5 = 127.
  return ((settings.PageHeight() - 8) - (settings.TopMargin() - 15 - raise)) / 5;
}

CPen SuLayoutContext::LinePen() const {
  const SuColumnGeometry& g = settings.geometry;
  return CPen(g.lineContent, g.differColorRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

int SuLayoutContext::GlyphWidth() const { return columns.GlyphWidthPoints(settings.BodyFontSize()); }

bool SuLayoutContext::SingleDocument() const { return tree.m_nPrintSingle == 1 || tree.m_nPrintAdobe == 1; }

void SuLayoutContext::LogMember(const QString& name) {
  if (!run.pages.empty()) run.pages.back().members.push_back(name);
}

void SuLayoutContext::Abort(const QString& message) {
  run.aborted = true;
  // The first message is kept; later aborts do not replace it.
  if (run.abortMessage.isEmpty()) run.abortMessage = message;
}
