// The family frame routines of the page breaks.
#include "pages/PageNumber.h"
#include "pages/PaperWatch.h"
#include "styles/ou/OuDecorations.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuPageRun.h"

namespace {

void DrawFamilyFrame(OuPageRun& run, int generation, bool front) {
  run.frameGeneration = generation;
  const OuFrameValues& v = run.frameValues;
  OuFamilyPage page;
  page.front = front;
  page.pageNumber = run.PageNumberText();
  const QString side = front ? QStringLiteral("Front") : QStringLiteral("Back");
  PageFrame frame;
  QString routine;
  QString logged;  // the page number as the frame drew it
  if (v.pdf) {
    // The PDF frame draws no address header, but the opening header of the
    // start generation still stands at the side's start x as on paper;
    // left in state 0 it would stand 35 points right, across the frame.
    int& header = run.columnState.openingState;
    if (run.RegisterStyle() && generation == v.startGeneration && header == 0) header = 1;
    page.closingTexts = run.WritesRangeTexts();
    frame = front ? OuFamilyFrontFrame(v, page) : OuFamilyBackFrame(v, page);
    routine = QStringLiteral("DrawFamilyFrame%1Pdf").arg(side);
    if (!page.closingTexts && !v.noPageNumber) logged = page.pageNumber;
  } else if (run.RegisterStyle()) {
    // The register header flag: the address heads the print's first page
    // of its start generation, once.
    int& header = run.columnState.openingState;
    page.addressHeader = generation == v.startGeneration && header == 0;
    if (page.addressHeader) header = 1;
    frame = front ? OuRegisterFrontFrame(v, page) : OuRegisterBackFrame(v, page);
    routine = QStringLiteral("DrawRegisterFrame%1").arg(side);
    logged = page.pageNumber;
  } else {
    frame = front ? OuFamilyFrontFrame(v, page) : OuFamilyBackFrame(v, page);
    routine = QStringLiteral("DrawFamilyFrame%1").arg(side);
  }
  {
    const PaperWatch::FrameTexts frameTexts(run.rx);
    DrawPageFrame(run.rx, frame, run.flows);
  }
  run.LogFrame(routine, logged);
  if (v.pdf && run.showStatus) run.showStatus(PdfPageProgressText(page.pageNumber));
}

}  // namespace

void DrawFamilyFrameFront(OuPageRun& run, int generation) { DrawFamilyFrame(run, generation, true); }

void DrawFamilyFrameBack(OuPageRun& run, int generation) { DrawFamilyFrame(run, generation, false); }
