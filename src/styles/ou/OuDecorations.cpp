/*
 * Draws the classic, customer and picture frames and fills the table of routines that page breaks
 * draw with. Each public frame routine only picks a side, a frame builder, a log name and an extra
 * step; one shared routine then gathers the page's texts, lets the builder make the frame from
 * them, draws it and logs it. The page number is read from the run at that moment, so the run must
 * already stand on the page to be framed.
 */
#include "styles/ou/OuDecorations.h"

#include "flows/MemberPortraits.h"
#include "pages/PageNumber.h"
#include "print/PrintRX.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuStamps.h"
#include "styles/ou/OuTableFrames.h"

namespace {

using FrameBuilder = PageFrame (*)(const OuFrameValues&, const OuFramePage&);

// Both date texts are made for the same generation, one for the side being drawn and one for the
// opposite side, so a builder has either at hand.
OuFramePage PageOf(const OuPageRun& run, int generation, bool front) {
  OuFramePage page;
  page.front = front;
  page.pageNumber = run.PageNumberText();
  page.generationDate = OuGenerationDateText(run.tree, run.config, run.frameValues, generation, front);
  page.otherSideDate = OuGenerationDateText(run.tree, run.config, run.frameValues, generation, !front);
  return page;
}

// The frame's elements before the address (its rules) and from it on.
std::pair<PageFrame, PageFrame> SplitAtAddress(const PageFrame& frame) {
  std::pair<PageFrame, PageFrame> parts;
  bool rest = false;
  for (const FrameElement& e : frame.Elements()) {
    // Once the address is met the flag stays set, so elements A, B, address, C split into A, B and
    // address, C. A frame without an address leaves the second part empty, and its pictures are
    // then drawn last.
    rest = rest || e.name == frame_element::kAddress;
    (rest ? parts.second : parts.first).Add(e.name, e.shape);
  }
  return parts;
}

// The pictures of the picture frames, right after the rules; a printer
// page's only (a PDF page leaves them out), and a missing file is skipped.
void DrawFoldPictures(OuPageRun& run, bool front) {
  if (run.frameValues.pdf) return;
  const OuPicturePlaces at = OuPicturePlacesOf(run.frameValues, front, run.rx.dpi);
  DrawBmpFolderPicture(run.frameValues.upperPicture, *run.rx.GetDC(), at.upper);
  DrawBmpFolderPicture(run.frameValues.lowerPicture, *run.rx.GetDC(), at.lower);
}

enum class Extra { None, PdfStatus, Pictures };

void DrawFrame(OuPageRun& run, int generation, bool front, FrameBuilder build, const QString& routine,
               Extra extra) {
  const OuFramePage page = PageOf(run, generation, front);
  const PageFrame frame = build(run.frameValues, page);
  if (extra == Extra::Pictures) {
    // Two passes, so that the address and what follows it are drawn over the pictures, not under
    // them.
    const auto [rules, rest] = SplitAtAddress(frame);
    DrawPageFrame(run.rx, rules, run.flows);
    DrawFoldPictures(run, front);
    DrawPageFrame(run.rx, rest, run.flows);
  } else {
    DrawPageFrame(run.rx, frame, run.flows);
  }
  // With noPageNumber set the log entry gets an empty number, while the status text below still
  // shows it.
  run.LogFrame(routine, run.frameValues.noPageNumber ? QString() : page.pageNumber);
  if (extra == Extra::PdfStatus && run.frameValues.pdf && run.showStatus)
    run.showStatus(PdfPageProgressText(page.pageNumber));
}

// Each name serves both the log entry and the decoration table, which keeps the two the same.
const QString kClassicFront = QStringLiteral("DrawClassicFrontFrame");
const QString kClassicBack = QStringLiteral("DrawClassicBackFrame");
const QString kCustomerFront = QStringLiteral("DrawCustomerFrontFrame");
const QString kCustomerBack = QStringLiteral("DrawCustomerBackFrame");
const QString kPictureFront = QStringLiteral("DrawPictureFrontFrame");
const QString kPictureBack = QStringLiteral("DrawPictureBackFrame");

}  // namespace

void DrawClassicFrontFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, true, OuClassicFrontFrame, kClassicFront, Extra::PdfStatus);
}

void DrawClassicBackFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, false, OuClassicBackFrame, kClassicBack, Extra::PdfStatus);
}

void DrawCustomerFrontFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, true, OuCustomerFrontFrame, kCustomerFront, Extra::None);
}

void DrawCustomerBackFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, false, OuCustomerBackFrame, kCustomerBack, Extra::None);
}

void DrawPictureFrontFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, true, OuPictureFrontFrame, kPictureFront, Extra::Pictures);
}

void DrawPictureBackFrame(OuPageRun& run, int generation) {
  DrawFrame(run, generation, false, OuPictureBackFrame, kPictureBack, Extra::Pictures);
}

OuDecorations OuBookDecorations() {
  OuDecorations d;
  d.classic = {{kClassicFront, DrawClassicFrontFrame}, {kClassicBack, DrawClassicBackFrame}};
  d.customer = {{kCustomerFront, DrawCustomerFrontFrame}, {kCustomerBack, DrawCustomerBackFrame}};
  d.picture = {{kPictureFront, DrawPictureFrontFrame}, {kPictureBack, DrawPictureBackFrame}};
  // The family routines build their own log names, so the log can differ from these: a PDF front
  // page is logged as DrawFamilyFrameFrontPdf.
  d.family = {{QStringLiteral("DrawFamilyFrameFront"), DrawFamilyFrameFront},
              {QStringLiteral("DrawFamilyFrameBack"), DrawFamilyFrameBack}};
  // The stamps and the table frame; the horizontal register styles take
  // the register frame in its place (OuTableFrameOfStyle).
  d.modernStamp = OuModernStampPair();
  d.tableStamp = OuTableStampPair();
  d.table2Stamp = OuTable2StampPair();
  d.tableFrame = OuTableFramePair();
  d.lineageStamp = OuLineageStampPair();
  return d;
}
