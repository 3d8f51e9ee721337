// clanbook-driver draw: every fold-shape, boxed and counted flow runs from
// the command line and prints its outputs.
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

QString Draw(const QStringList& args) {
  const ProcessOutput run = RunDriver(QStringList{QStringLiteral("draw")} + args);
  EXPECT_EQ(run.exitCode, 0) << args.join(u' ').toStdString();
  return run.out;
}

TEST(DriverFoldFlows, EveryFlowRunsAndReportsWhereItStopped) {
  // x 57, column step 10, limit 0, fold width 30: the "T" column falls at x
  // 47, inside the fold band of the fold-shape flows (and of the members,
  // whose band reaches c + W + 30 = 62 here).
  const QStringList fold = {"57", "50", "10", "10", "甲T乙", "30", "30", "0", "30", "1"};
  const char* const thirteen[] = {
      "FlowVerticalTextFoldMetrics",   "FlowVerticalTextFoldUpward",
      "FlowVerticalTextFoldMember",    "FlowVerticalTextFoldMemberBesidePhoto",
      "FlowVerticalTextFoldFixedFont", "FlowVerticalTextFoldRedBold",
      "FlowVerticalTextFoldCrossRef"};
  for (const char* name : thirteen) {
    SCOPED_TRACE(name);
    const QString out = Draw(QStringList{name} + fold);
    EXPECT_TRUE(out.contains(QStringLiteral("result=47\noverflow=1\n"))) << out.toStdString();
  }
  QString out = Draw(QStringList{"FlowVerticalTextFoldCarry"} + fold);
  EXPECT_TRUE(out.contains(QStringLiteral("remainder=乙\nredRun=0\nconsumed=甲T\n")))
      << out.toStdString();
  out = Draw(QStringList{"FlowVerticalTextFoldExtra"} + fold);
  EXPECT_TRUE(out.contains(QStringLiteral("remainder=乙\nconsumed=甲T\n"))) << out.toStdString();
  // The PDF twin: c = 20, the band reaches 50.
  out = Draw({"--pdf", "FlowVerticalTextFoldPdf", "60", "50", "10", "10", "甲T乙", "30", "30", "0",
              "30", "0"});
  EXPECT_TRUE(out.contains(QStringLiteral("result=50\noverflow=1\nremainder=乙\n")))
      << out.toStdString();
  // The wide step moves 3 h (90 units, 10 points) at a "T".
  out = Draw({"FlowVerticalTextFoldWideStep", "57", "50", "10", "10", "甲T乙", "30", "30", "0",
              "30", "1"});
  EXPECT_TRUE(out.contains(QStringLiteral("result=46\noverflow=1\n"))) << out.toStdString();
}

TEST(DriverFoldFlows, TheBoxedFlowsTakeTheirPitchAndBandArguments) {
  for (const char* name :
       {"FlowVerticalTextBoxed", "FlowVerticalTextBoxed2", "FlowVerticalTextBoxedMetrics"}) {
    SCOPED_TRACE(name);
    const QString out = Draw(
        {name, "201", "50", "20", "10", "@甲&T乙", "30", "30", "0", "400", "1", "140", "20", "30"});
    EXPECT_TRUE(out.contains(QStringLiteral("rect"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("result=181\noverflow=1\nremainder=乙\n")))
        << out.toStdString();
  }
}

TEST(DriverFoldFlows, TheCountedFlowsPrintTheirCounter) {
  for (const char* name : {"FlowVerticalTextCounted", "FlowVerticalTextCountedMarkup"}) {
    SCOPED_TRACE(name);
    const QString out = Draw({name, "100", "50", "40", "2", "甲乙丙丁", "30", "30", "9"});
    EXPECT_TRUE(out.contains(QStringLiteral("overflow=1\nremainder=丙丁\ncounter=10\n")))
        << out.toStdString();
  }
}

}  // namespace
