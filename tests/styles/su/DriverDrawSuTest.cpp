// clanbook-driver draw: the Su columns and rows on the driver's fixed page
// (LEFT 40, W 480, TOP 120, HIGHT 780: text right edge 475, band step 133,
// band 1 at y 273; 600 dpi, so a point is 600 / 72 device units).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Each test launches the driver with one drawing routine and judges it by the exit code and the
// text it prints, looking for drawing calls as well as result lines such as `overflow=` and
// `cursor=`. The helper puts the same three layout settings before the routine's name and
// arguments, so the expected coordinates rest on one setup. The runs of a test share its temporary
// folder. A non-zero exit code ends the test at once, while the checks on the output let the
// remaining cases run.
class DriverDrawSu : public ::testing::Test {
 protected:
  ProcessOutput Draw(const QStringList& args) {
    return RunDriverIn(dir.path(), QStringList{"draw", "--set", "bodySpacing=1", "--set", "nameSpacing=1", "--set",
                                               "nameFontSize=60"} +
                                       args);
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawSu, EveryColumnRoutineDrawsItsTextAndReportsTheCursor) {
  struct Case {
    const char* routine;
    const char* firstGlyph;  // the first text call's anchor, device units
  };
  // The points turn into device units with the fraction dropped: 502 x 600 / 72 = 4183.3 is
  // expected as 4183, and 235 x 600 / 72 = 1958.3 as 1958.
  const Case cases[] = {
      // (475 - 10) x 600 / 72 = 3875; 273 x 600 / 72 = 2275
      {"SuMemberColumn", "@600 3875,2275"},
      {"SuMemberColumnLineage", "@600 3875,2275"},
      // paged: 28 above its raised band, (780 - 120 + 7 + 48) / 5 = 143 high:
      // (120 + 143 - 28) x 600 / 72 = 1958
      {"SuMemberColumnPaged", "@600 3875,1958"},
      {"SuMemberColumnDataBranch", "@600 3875,2275"},
      {"SuCarriedColumn", "@600 3875,2275"},
      {"SuCarriedColumnDataBranch", "@600 4183,2275"},  // 40 + 480 + 12 - 30 = 502 points
  };
  for (const Case& c : cases) {
    // Every routine gets the same text and the same three numbers, so a different anchor comes
    // from the routine itself and not from its input.
    const ProcessOutput run = Draw({c.routine, "[德明]T生于1950", "1", "1", "0"});
    ASSERT_EQ(run.exitCode, 0) << c.routine;
    const QStringList lines = run.Lines();
    ASSERT_FALSE(lines.isEmpty()) << c.routine;
    // Only the first output line is searched for the anchor, so a routine that drew a rule or a
    // circle before its text would fail here even with the text in the right place.
    EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.firstGlyph))) << c.routine << ": " << lines.first().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("overflow=0"))) << c.routine;
    // The cursor's value is left open; only the presence of the result is required.
    EXPECT_TRUE(run.out.contains(QStringLiteral("cursor="))) << c.routine;
  }
}

TEST_F(DriverDrawSu, SimpleFrameColumnDrawsItsCircle) {
  const ProcessOutput run = Draw({"SuMemberColumnSimpleFrame", "[德明]T生于1950", "1", "1", "0"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains(QStringLiteral("ellipse"))) << run.out.toStdString();
}

TEST_F(DriverDrawSu, HorizontalRowNearTheRightEdgeCarriesItsText) {
  // R = 40 + 480 + 20 = 540; after a row ending at 480 the next starts at 510.
  const ProcessOutput run = Draw({"SuMemberRowHorizontal", "[德明]T生于1950", "1", "1", "480", "0"});
  ASSERT_EQ(run.exitCode, 0);
  const QStringList lines = run.Lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("cursor=500")));
  EXPECT_TRUE(lines.contains(QStringLiteral("overflow=1")));
  // The carried text is the whole input, bracketed name included: lines are compared whole, so a
  // row that had set even one character before giving up would not match.
  EXPECT_TRUE(lines.contains(QStringLiteral("carry=[德明]T生于1950")));
}

// The older routines of the Su book's columns, rows and page lookups drawn
// alone: each sets its text and reports where the next column goes.
TEST_F(DriverDrawSu, TheOlderRoutinesDrawTheirTexts) {
  const struct {
    QStringList args;
    const char* glyph;   // a glyph the routine draws
    const char* result;  // a result line
  } cases[] = {
      {{"DrawBracketTextOld", "德明", "1", "1", "0"}, "明", "overflow=0"},
      {{"DrawMemberTextShortOld", "[德明]T生于1950", "1", "1", "0"}, "明", "overflow=0"},
      {{"DrawMemberColumnOld", "[德明]T生于1950", "1", "1", "0"}, "明", "overflow=0"},
      {{"DrawMemberTextOld", "[德明]T生于1950", "1", "1", "0"}, "明", "overflow=0"},
      {{"DrawCarriedMemberColumnOld", "[]余下的字", "1", "0", "0"}, "余", "overflow=0"},
      {{"DrawCarriedMemberTextOld", "[]余下的字", "1", "1", "0"}, "余", "overflow=0"},
      {{"DrawMemberTextBlockOld", "生于1950", "1", "1", "0", "0"}, "生", "overflow=0"},
      {{"DrawRedTextOld", "生于1950", "1", "1", "0", "0"}, "生", "overflow=0"},
      {{"DrawFoldedMemberTextOld", "[德明]T生于1950", "1", "1", "0"}, "生", "code=0"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = Draw(c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args.first().toStdString() << "\n" << run.out.toStdString();
    // The quotes around the glyph make this match only a quoted string of exactly that one
    // character, so a call that set several characters together would not satisfy it.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"") + QString::fromUtf8(c.glyph) + u'"'))
        << c.args.first().toStdString() << "\n" << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(c.result))) << c.args.first().toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("cursor="))) << c.args.first().toStdString();
  }
}

// The lookups come in pairs with equal arguments. For the pages 8,15 the first routine answers 15
// and the older one 8; with 6 as the first number and the single page 8, the first finds none
// while the older still answers 8.
TEST_F(DriverDrawSu, PageReferenceLookupsAndTheNameWraps) {
  const struct {
    QStringList args;
    const char* line;
  } cases[] = {
      {{"LookupMemberPageRef", "德明", "2", "6", "1", "德明:8,15"}, "page=15"},
      {{"LookupMemberPageRefOld", "德明", "2", "6", "1", "德明:8,15"}, "page=8"},
      {{"LookupMemberPageRef", "德明", "6", "6", "1", "德明:8"}, "page=none"},
      {{"LookupMemberPageRefOld", "德明", "6", "6", "1", "德明:8"}, "page=8"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = Draw(c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(c.line))) << c.args.join(u' ').toStdString() << "\n"
                                                                  << run.out.toStdString();
  }
  const ProcessOutput named = RunDriverIn(dir.path(), {"wrap-name", "[欧阳文华德]T生"});
  ASSERT_EQ(named.exitCode, 0);
  // The break T goes in after the fourth character inside the brackets, and the T already behind
  // the bracket stays. Only the first line is compared here.
  EXPECT_EQ(named.Lines().first(), QStringLiteral("name=[欧阳文华T德]T生"));
  const ProcessOutput plain = RunDriverIn(dir.path(), {"wrap-name", "一二三四五六七"});
  ASSERT_EQ(plain.exitCode, 0);
  // Without brackets the name stays whole, while the older wrap breaks after every third
  // character: seven characters become 3, 3 and 1. The whole output is compared, so the order of
  // the two lines counts too.
  EXPECT_EQ(plain.Lines(), QStringList({"name=一二三四五六七", "older=一二三T四五六T七"}));
}

}  // namespace
