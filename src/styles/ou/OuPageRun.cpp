/*
 * Keeps the page state of a run and turns its pages. Opening, breaking and closing pages all go
 * through the sequence, whose counter gives the side and the printed number that the decorations
 * draw. The named breaks only fill in a PageBreak request, and BreakPage carries it out in a fixed
 * order.
 */
#include "styles/ou/OuPageRun.h"

#include "flows/MemberFlowServices.h"
#include "pages/PageNumber.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"

OuPageRun::OuPageRun(CPrintRX& rx, const GenealogyData& tree, const OuLayoutValues& values,
                     const PrintConfig& config)
    : rx(rx),
      tree(tree),
      values(values),
      config(config),
      frameValues(OuFrameValuesOf(values, config, tree.OpenOptions().m_nHideGeneration == 1, rx)),
      sequence(values.firstPageNumber, values.frontFirst),
      flows(MemberFlowServices()) {}

bool OuPageRun::SingleDocument() const { return BookSingleDocument(config); }

// The leading :: reaches the free function, which this member's name hides.
QString OuPageRun::PageNumberText() const {
  return ::PageNumberText(sequence.PrintedPageNumber(), PageDigitsOf(config.m_strPageNumerals));
}

void OuPageRun::OpenFirstPage(const OuDecoration& pair, int generation) {
  rx.StartDoc();
  rx.StartPage();
  // Counted before decorating, since the counter decides which side of the pair is drawn and which
  // number it shows.
  CountFirstPage();
  Decorate(pair, generation);
}

void OuPageRun::CloseLastPage() {
  rx.EndPage();
  rx.EndDoc();
}

void OuPageRun::Decorate(const OuDecoration& pair, int generation) {
  const OuDecorationSide& side = FrontPage() ? pair.front : pair.back;
  // A side without a draw function leaves its page undecorated.
  if (side.draw) side.draw(*this, generation);
}

void OuPageRun::LogFrame(const QString& routine, const QString& pageText) {
  frameLog.push_back(BookFrameLogEntry::Drawn(sequence.PageIndex(), routine, pageText));
}

void OuPageRun::BreakPage(const PageBreak& request) {
  // Ends the old page and moves the counter, so whatever belongs on the old page must be drawn
  // before BreakPage is called. No cancel is tested for here: the steps below still run, and
  // callers look at sequence.aborted.
  sequence.StartNextPage(rx, SingleDocument(), pageStarted);
  // The new page has no generation laid yet; range texts that need the old value are written
  // before the break.
  pageLastGeneration = 0;
  const bool front = FrontPage();
  if (request.front && !request.frontAfterDecoration) *request.front = front;
  if (request.decoration) Decorate(*request.decoration, request.generation);
  if (request.front && request.frontAfterDecoration) *request.front = front;
  // A larger raise resumes higher up: with a top margin of 100, a raise of 35 gives 65. Both
  // pointers, where given, get the same y.
  const int resume = values.geometry.topMargin - request.resumeRaise;
  if (request.resumeY) *request.resumeY = resume;
  if (request.resumeY2) *request.resumeY2 = resume;
}

void OuPageRun::NextPage(int generation, bool* front) {
  // 配偶打印 is read at every break: its styles frame their pages as the
  // family layout does.
  BreakPage({values.spousePages ? &decorations.family : &decorations.classic, generation, front});
}

void OuPageRun::NextPageCustomer(int generation, bool* front) {
  BreakPage({&decorations.customer, generation, front});
}

void OuPageRun::NextPagePicture(int generation, bool* front) {
  BreakPage({&decorations.picture, generation, front});
}

// The caller's flag keeps the old page's side while the decoration is drawn and changes only
// afterwards.
void OuPageRun::NextPagePicture2(bool* front) {
  PageBreak request{&decorations.picture, 0, front};
  request.frontAfterDecoration = true;
  BreakPage(request);
}

namespace {

// The request keeps the address of `pair`, so the pair must outlive the break; the callers pass
// members of `decorations`.
OuPageRun::PageBreak Resuming(const OuDecoration& pair, int* y, int* y2, int raise) {
  OuPageRun::PageBreak request;
  request.decoration = &pair;
  request.resumeY = y;
  request.resumeY2 = y2;
  request.resumeRaise = raise;
  return request;
}

}  // namespace

void OuPageRun::NextPageModern(int* y, int* y2) { BreakPage(Resuming(decorations.modernStamp, y, y2, 35)); }

void OuPageRun::NextPageTable(int* y, int* y2) { BreakPage(Resuming(decorations.tableStamp, y, y2, 45)); }

void OuPageRun::NextPageTable2(int* y, int* y2) { BreakPage(Resuming(decorations.table2Stamp, y, y2, 40)); }

void OuPageRun::NextPageTableFramed(int* y, int* y2) { BreakPage(Resuming(decorations.tableFrame, y, y2, 50)); }

void OuPageRun::NextPageLineage(int* firstGeneration) {
  // The generation is read once, before the page turns; a null pointer counts as 0.
  BreakPage({&decorations.lineageStamp, firstGeneration ? *firstGeneration : 0});
}
