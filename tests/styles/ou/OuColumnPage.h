#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "OuColumnFamily.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"

// One column routine or flow call as an Ou column made it.
struct OuDrawn {
  QString routine;  // the member of OuColumnDraws
  int x = 0;
  int y = 0;
  int step = 0;
  int count = 0;
  QString text;
  int w = 0;
  int h = 0;
  QString face;      // the column routines
  int limit = 0;     // the flows
  int portrait = 0;  // the plain flows: portrait columns
  int surfaceNameSize = 0;  // the surface's name size during the call
};

// A printer page (600 dpi) on a recording device, a small genealogy and the
// layout values whose numbers the cases work out by hand:
//   start x: front 30 + 480 - 45 = 465, back 40 + 480 - 75 = 445
//   top 100, top bar 110, name bar 60 (text y 100 + 60 + 5 = 165)
//   flow limits: front 30 + 7 + 35 = 72, back 40 + 7 + 5 = 52 (LEFT_DIFFER_2 7)
//   top-band size trunc(50 x 0.86) = 43; column step 20 (half 10), 24 a column
// The genealogy of OuColumnFamily.h.
class OuColumnPage : public ::testing::Test {
 protected:
  OuColumnPage();
  void SetUp() override;

  // A context over the page whose routines draw nothing and log their calls;
  // a flow returns its x less 100, and reports the rest "余下" when `more`.
  OuColumnContext Context();
  // A context over a PDF page of `pdf`, opened here, drawing through the
  // surface's own routines.
  OuColumnContext PdfContext();
  // The calls as "routine(x,y)" joined by blanks.
  QString Places() const;
  // What a logging flow that began at x hands back.
  FlowOutcome Flowed(int x) const;

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  RecordedSurface pdf{1};
  MiniGenealogy family;
  OuLayoutValues values;
  OuColumnRunState run;
  std::vector<OuDrawn> drawn;
  bool more = false;
  int flowReturn = -100;  // the flows' result relative to their x
};
