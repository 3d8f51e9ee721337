// The Ou-style book's page-number stamps, table frames and page-number list
// frames on the driver's page (the page of DrawOuFrames.cpp): a kind by name
// and the side (1 front, 0 back) of the third or fourth page of a run; the
// horizontal register frame's front page is the run's first, with its
// header band. The stamps' headings are 12 points, their table rules black
// with column rules in red (255, 0, 0); the lineage labels start at
// generation 5. Reports frame=PAGE|ROUTINE|PAGENUMBER and the elements.
#include <functional>

#include "DrawOuFrames.h"
#include "DrawRoutine.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuPageListFrames.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuStamps.h"
#include "styles/ou/OuTableFrames.h"

namespace {

using ElementsOf = std::function<PageFrame(const OuPageRun& run, bool front)>;

// One row per kind: `pair` picks the decoration that the run is given, and `elements` builds the
// PageFrame for the same side separately, so that its element names can be reported.
struct StampKind {
  const char* name;
  std::function<OuDecoration(const OuPageRun&)> pair;
  ElementsOf elements;
};

// The number is read from the run at the time of the call, so the page counter must already be
// set.
OuStampPage StampPageOf(const OuPageRun& run, bool front) { return {front, OuStampPageNumber(run)}; }

// Adapts a stamp builder to ElementsOf. Only the function pointer is captured; frame values and
// settings come from the run passed in, which lets the static table serve a new run on each call.
ElementsOf Stamp(PageFrame (*build)(const OuFrameValues&, const OuStampSettings&, const OuStampPage&)) {
  return [build](const OuPageRun& run, bool front) {
    return build(run.frameValues, OuStampSettingsOf(run.values, run.config), StampPageOf(run, front));
  };
}

const StampKind kStampKinds[] = {
    {"StampModern", [](const OuPageRun& r) { return r.decorations.modernStamp; }, Stamp(OuModernStamp)},
    {"StampTable", [](const OuPageRun& r) { return r.decorations.tableStamp; }, Stamp(OuTableStamp)},
    {"StampTable2", [](const OuPageRun& r) { return r.decorations.table2Stamp; }, Stamp(OuTable2Stamp)},
    {"StampLineage", [](const OuPageRun& r) { return r.decorations.lineageStamp; },
     [](const OuPageRun& run, bool front) {
       // The 5 is the same generation that DrawOuStampFrame hands to Decorate; change both
       // together, or the reported elements no longer match the decorated page.
       return OuLineageStamp(run.frameValues, OuStampSettingsOf(run.values, run.config), StampPageOf(run, front), 5);
     }},
    {"Table", [](const OuPageRun& r) { return r.decorations.tableFrame; },
     [](const OuPageRun& run, bool front) {
       // The page's own date comes first and the opposite side's second: front gives frontDate,
       // backDate; back gives backDate, frontDate.
       const OuFramePage page{front, run.PageNumberText(),
                              front ? run.frameValues.frontDate : run.frameValues.backDate,
                              front ? run.frameValues.backDate : run.frameValues.frontDate};
       return front ? OuTableFrontFrame(run.frameValues, page) : OuTableBackFrame(run.frameValues, page);
     }},
    {"HorizontalRegister", [](const OuPageRun&) { return OuTableFrameOfStyle(11); },
     [](const OuPageRun& run, bool front) {
       OuRegisterPage page;
       page.front = front;
       page.firstPage = run.sequence.PageIndex() == 1;
       page.pageNumber = QString::number(run.sequence.PrintedPageNumber());
       page.heading = OuRegisterHeading(run.tree, run.config, run.values.startGeneration);
       page.frontDate = run.values.frontDate;
       page.lineGlyphs = run.values.columnChars;
       return OuHorizontalRegisterFrame(run.frameValues, page);
     }},
    {"PageList", [](const OuPageRun&) { return OuPageListFramePair(); },
     [](const OuPageRun& run, bool front) {
       // The page-list frames get empty strings for both dates.
       const OuFramePage page{front, run.PageNumberText(), QString(), QString()};
       return front ? OuPageListFrontFrame(run.frameValues, page) : OuPageListBackFrame(run.frameValues, page);
     }},
};

}  // namespace

bool DrawOuStampFrame(DrawCall& c) {
  const QString name = c.Text(0);
  // The name must match exactly, including case. An unknown one returns false before any run is
  // set up or result reported.
  const auto kind = std::find_if(std::begin(kStampKinds), std::end(kStampKinds),
                                 [&](const StampKind& k) { return name == QString::fromUtf8(k.name); });
  if (kind == std::end(kStampKinds)) return false;
  OuLayoutValues layout = OuDriverLayout(c.surface);
  // The 12 points are converted at the surface's own dpi. All layout changes are made before the
  // run is constructed from the layout.
  layout.topTextFontSize = OuGlyph(12, c.surface.dpi);
  layout.columnChars = 28;
  layout.colorRed = 255;
  layout.startGeneration = 3;
  const GenealogyData tree;
  const PrintConfig config = OuDriverConfig();
  OuPageRun run(c.surface, tree, layout, config);
  const bool front = c.Int(1) != 0;
  run.StartRun();
  const bool registerFirst = name == u"HorizontalRegister" && front;
  // Set between StartRun and Decorate, with odd counters for fronts: HorizontalRegister gets 1 for
  // side 1 and 4 for side 0, StampTable 3 and 4.
  run.sequence.pageCounter = registerFirst ? 1 : front ? 3 : 4;
  run.Decorate(kind->pair(run), 5);
  for (const BookFrameLogEntry& frame : run.frameLog)
    c.Result(QStringLiteral("frame"), QStringLiteral("%1|%2|%3").arg(frame.page).arg(frame.routine, frame.pageText));
  // Built after the counter is set, because the builders read their page number from the run.
  c.Result(QStringLiteral("elements"), kind->elements(run, front).Names().join(u','));
  return true;
}
