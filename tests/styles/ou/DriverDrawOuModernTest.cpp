// clanbook-driver draw: the modern block and the lineage column on the
// driver's page (margins 34 front and 39 back, top margin 130; 600 dpi, so
// a point is 600 / 72 device units) over the Ou column tests' genealogy.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverDrawOuModern : public ::testing::Test {
 protected:
  ProcessOutput Draw(const QStringList& args) { return RunDriverIn(dir.path(), QStringList{"draw"} + args); }
  // "x,y glyph" of each text call.
  static QStringList Glyphs(const ProcessOutput& run) {
    QStringList glyphs;
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("text ")))
        glyphs << line.section(u' ', 2, 2) + u' ' + line.section(u'"', 1, 1);
    return glyphs;
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawOuModern, BothRoutinesAreListed) {
  const ProcessOutput run = Draw({"--list"});
  for (const char* routine : {"OuModernMember", "OuLineageMember"})
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(routine))) << routine;
}

// The heading starts at the side's margin + 5 (39 x 600 / 72 = 325 on a
// front page, 44 on a back page 366) at the given y (95: 791); the kinship
// line follows below it with the father, the rank and the member.
TEST_F(DriverDrawOuModern, TheModernBlockStartsAtTheSidesMargin) {
  const struct {
    const char* side;
    const char* first;
  } cases[] = {{"1", "325,791 三"}, {"0", "366,791 三"}};
  for (const auto& c : cases) {
    const ProcessOutput run = Draw({"OuModernMember", "司马文", "95", c.side});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList glyphs = Glyphs(run);
    ASSERT_FALSE(glyphs.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(glyphs.first(), QString::fromUtf8(c.first));
    QString text;
    for (const QString& g : glyphs) text += g.section(u' ', 1);
    EXPECT_EQ(text, QStringLiteral("三代司马德一长子 司马文"));
    EXPECT_TRUE(run.Lines().contains(QStringLiteral("pages=1")));
    const int y = run.Lines().filter(QStringLiteral("y=")).value(0).mid(2).toInt();
    EXPECT_GT(y, 95 + 25 + 25);
  }
}

// Column 2 of a back page stands at 39 + 50 + 120 = 209; the member's name
// on the ruler line of generation 3 (130 + 2 x 25), his father's and
// grandfather's above it, joined by ticks of pen 15 from each name 10
// points up.
TEST_F(DriverDrawOuModern, TheLineageColumnClimbsToTheStartGeneration) {
  const ProcessOutput run = Draw({"OuLineageMember", "司马文", "2", "1", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("x=209")));
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("y=180")));
  const QStringList glyphs = Glyphs(run);
  ASSERT_EQ(glyphs.size(), 3 + 4 + 3);
  EXPECT_EQ(glyphs[0], QStringLiteral("1741,1500 司"));
  EXPECT_EQ(glyphs[3], QStringLiteral("1741,1291 司"));
  EXPECT_EQ(glyphs[7], QStringLiteral("1741,1083 陈"));
  EXPECT_EQ(run.Lines().filter(QStringLiteral("line @600 1825,1500 1825,1416 pen(15 ")).size(), 1);
  EXPECT_EQ(run.out.count(QStringLiteral("line ")), 2);
  // From generation 2 the column ends at the father.
  EXPECT_EQ(Glyphs(Draw({"OuLineageMember", "司马文", "0", "2", "1"})).size(), 3 + 4);
}

}  // namespace
