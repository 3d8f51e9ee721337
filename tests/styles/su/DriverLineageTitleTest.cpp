// clanbook-driver draw SuLineageTitleFrame: the title page of a lineage's
// five-generation block on the driver's page (LEFT 40, TOP 100; 600 dpi).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverLineageTitle, TitleRangeAndStripFollowTheSide) {
  QTemporaryDir dir;
  const struct {
    const char* side;
    const char* generation;
    const char* range;
    const char* fishTail;  // the fish tail's polygon: at the left in front, at the right behind
  } cases[] = {
      {"1", "6", "range= 六世 至 十 世 ", "polygon @600 333,3041 583,3041 583,3250 333,3166"},
      {"0", "1", "range= 一世 至 五 世 ", "polygon @600 4250,3041 4500,3041 4500,3166 4250,3250"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), {"draw", "SuLineageTitleFrame", "陈德一", c.side, c.generation});
    ASSERT_EQ(run.exitCode, 0) << c.side;
    const QStringList lines = run.Lines();
    // "<name>世系" over the frame, at (LEFT, TOP - 18)
    EXPECT_TRUE(lines.contains(
        "text @600 333,683 font(宋体 em=124 scale=1.338709677 weight=100 rot=0) cell #000000 \"陈德一世系\""))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(c.range))) << c.side;
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.fishTail))) << c.side << "\n" << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("band rule 4,address,book title,fish tail,fish tail stroke,generation range,"
                                 "hall rule 1,hall rule 2,hall name"))
        << c.side;
  }
}

}  // namespace
