// clanbook-driver draw: every Ou-style and page-index flow runs from the command line.
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Only the out part is kept, so a failed run shows up as text the expectations search for in vain.
QString IndexDriver(const QStringList& args) {
  return RunDriver(args).out;
}

struct Routine {
  const char* name;
  QStringList extra;  // the arguments after the text
  QStringList area{};  // the area flows: left and right x, y
};

TEST(DriverIndexFlows, EveryFlowIsADrawRoutineThatReportsItsOutputs) {
  // x, y, column step, glyphs per column and text; two glyphs against ten per column leave nothing
  // over.
  const QStringList head{"100", "50", "40", "10", "甲乙"};
  const Routine routines[] = {
      {"FlowVerticalTextOu", {"30", "30", "0", "0"}},
      {"FlowVerticalTextOuSmall", {"30", "30", "0", "0"}},
      {"FlowVerticalTextOuPdf", {"30", "30", "0", "0"}},
      {"FlowVerticalTextOuFixedFont", {"30", "30", "0", "0"}},
      {"FlowVerticalTextOuFold", {"30", "30", "0", "0", "40"}},
      {"FlowVerticalTextOuPlain2", {"30", "30", "0", "0", "1"}},
      {"FlowVerticalTextOuPlainFixed", {"30", "30", "0", "0", "1", "10"}},
      {"FlowVerticalTextOuPlain", {"30", "30", "0", "0", "1", "2", "10"}},
      {"FlowVerticalTextOu2Plain", {"30", "30", "0", "0", "1", "2", "10", "600"}},
      {"FlowVerticalTextOu2", {"30", "30", "0", "0", "600"}},
      {"FlowVerticalTextOu2Alt", {"30", "30", "0", "0", "600"}},
      {"FlowVerticalTextIndex", {"30", "30", "0", "0", "1", "40", "800"}},
      {"FlowVerticalTextIndexLines", {"30", "30", "1", "40", "800"}, {"0", "600", "50"}},
      {"FlowVerticalTextIndexPos", {"30", "30", "0", "0", "0", "10", "50"}},
      {"FlowVerticalTextIndexBoxed", {"30", "30", "0", "40", "1", "40", "800"}},
      {"FlowVerticalTextIndexBoxed2", {"30", "30", "1", "40", "800", "30"}, {"0", "600", "50"}},
      {"FlowVerticalTextBoxedOu", {"30", "30", "0", "40", "250"}},
  };
  for (const Routine& r : routines) {
    SCOPED_TRACE(r.name);
    QStringList args = head;
    // An area flow takes left and right edges and no column step: "0 600 50" replaces "100 50 40",
    // and mid(3) keeps "10 甲乙" ahead of the extras.
    if (!r.area.isEmpty()) args = r.area + head.mid(3);
    const QString out = IndexDriver(QStringList{"draw", "--pdf", r.name} + args + r.extra);
    // The quotes tie the match to a glyph drawn by itself; the argument 甲乙 repeated in the output
    // would not satisfy it.
    EXPECT_TRUE(out.contains(QStringLiteral("\"甲\""))) << out.toStdString();
    // Flows that hand back an int code, such as FlowVerticalTextOuFold, must print it under the
    // same overflow name as the bool ones.
    EXPECT_TRUE(out.contains(QStringLiteral("overflow=0\nremainder=\n"))) << out.toStdString();
  }
}

TEST(DriverIndexFlows, IndexPosReportsWhereItEnded) {
  // y comes back in whole points: 536 x 72 / 600 = 64.32 is printed as 64.
  const QString out = IndexDriver({"draw", "FlowVerticalTextIndexPos", "100", "50", "25", "10", "甲乙",
                              "30", "30", "0", "0", "0", "10", "50"});
  // Two glyphs of 30 x 2 device units below 416: 536 device units = 64 points.
  EXPECT_TRUE(out.contains(QStringLiteral("y=64\n"))) << out.toStdString();
}

TEST(DriverIndexFlows, OuSmallSetsAPageNumberAcrossTheColumn) {
  const QString out = IndexDriver({"draw", "FlowVerticalTextOuSmall", "100", "50", "40", "10",
                              "子<※12>乙", "30", "30", "0", "0"});
  // The two digits side by side, 24 device units apart, on one line.
  EXPECT_TRUE(out.contains(QStringLiteral("833,536 ")) && out.contains(QStringLiteral("857,536 ")))
      << out.toStdString();
  // Below the number the column goes on at its own x, 833, 48 units further down; the trailing
  // space keeps a longer y such as 5840 from matching.
  EXPECT_TRUE(out.contains(QStringLiteral("833,584 "))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("overflow=0\nremainder=\n"))) << out.toStdString();
}

}  // namespace
