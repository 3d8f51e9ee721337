// clanbook-driver draw: the Ou member columns on the driver's page (front
// right edge 468, back 443, top margin 130, top bar 130, name row 70; 600
// dpi, so a point is 600 / 72 device units) over its small genealogy.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Runs the driver as a separate process and judges the columns by its printed output: the recorded
// drawing calls, and the key=value lines in which a routine reports its results. Each case has a
// temporary folder of its own, shared by the Draw calls within it. Glyphs joins the text calls
// back into a string, so wording can be compared without coordinates.
class DriverDrawOuColumns : public ::testing::Test {
 protected:
  ProcessOutput Draw(const QStringList& args) { return RunDriverIn(dir.path(), QStringList{"draw"} + args); }
  // The glyphs the text calls drew, in order.
  static QString Glyphs(const ProcessOutput& run) {
    QString glyphs;
    // Field 1 between quotation marks is the drawn text: a line that starts with text and holds
    // "司" adds 司.
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("text "))) glyphs += line.section(u'"', 1, 1);
    return glyphs;
  }
  QTemporaryDir dir;
};

TEST_F(DriverDrawOuColumns, EveryRoutineIsListed) {
  const ProcessOutput run = Draw({"--list"});
  // Whole lines are compared, so OuMemberTitleColumnFamily in the list doesn't stand in for
  // OuMemberTitleColumn.
  for (const char* routine :
       {"OuMemberTitleColumn", "OuMemberTitleColumnFamily", "OuMemberTitleColumnFamily2", "OuMemberTitleColumn2",
        "OuMemberTitleColumn3", "OuMemberTitleColumnSideBySide", "OuMemberTitleColumnFamilyPhoto",
        "OuMemberTitleColumnTaboo", "OuPlainColumnA", "OuPlainColumnB", "OuPlainColumnC", "OuPlainColumnD",
        "OuMemberNameColumn", "OuMemberNameColumnStripped", "OuMemberNameColumnPaged", "OuMemberNameColumnCustomer",
        "OuMemberNameColumnTaboo", "OuMemberNameColumnSpaced", "OuMemberNameColumnSpacedStripped",
        "OuGenerationHeaderColumn", "OuGenerationHeaderColumnNamed", "OuGenerationHeaderColumnPdf",
        "OuGenerationLabelColumn", "OuMemberColumnsPage"})
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(routine))) << routine;
}

TEST_F(DriverDrawOuColumns, TitleColumnsNameTheFatherAndTheRank) {
  EXPECT_EQ(Glyphs(Draw({"OuMemberTitleColumn", "司马文", "0", "1"})), QStringLiteral("司马德一长子"));
  EXPECT_EQ(Glyphs(Draw({"OuMemberTitleColumn", "欧阳全", "300", "0"})), QStringLiteral("欧阳德一公次子"));
  // A title column may draw no text at all, as for this member.
  EXPECT_EQ(Glyphs(Draw({"OuMemberTitleColumn", "陈德一", "0", "1"})), QString());
}

TEST_F(DriverDrawOuColumns, NameColumnReportsTheSlotAndTheRest) {
  // Ten characters repeated 100 times make 1000, more than the column holds, so the routine has to
  // report a remainder.
  const QString text = QStringLiteral("生于乙酉年三月初八日").repeated(100);
  const ProcessOutput run = Draw({"OuMemberNameColumn", "司马文", text, "0", "1"});
  // Stops here on a failed run, since first() below needs a list that isn't empty.
  ASSERT_EQ(run.exitCode, 0);
  const QStringList lines = run.Lines();
  // (468 + 37 - n) x 600 / 72: the name's first glyph lies right of the body's.
  EXPECT_TRUE(lines.first().contains(QStringLiteral("\"司\""))) << lines.first().toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("more=1")));
  EXPECT_TRUE(lines.contains(QStringLiteral("front=1")));
  const QString rest = lines.filter(QStringLiteral("remainder=")).value(0).mid(10);
  // Checked on its own because a missing remainder line also gives an empty string, and endsWith
  // accepts that for every text.
  EXPECT_FALSE(rest.isEmpty());
  EXPECT_TRUE(text.endsWith(rest));
}

TEST_F(DriverDrawOuColumns, HeaderColumnsDrawTheirBlockAndReportX) {
  const ProcessOutput run = Draw({"OuGenerationHeaderColumn", "300", "1", "3"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.count(QStringLiteral("rect ")), 1);
  EXPECT_EQ(Glyphs(run), QStringLiteral("三世"));
  // Starting from 300, the reported x is 25 lower. The named header below is given 0 and reports
  // 473, so 0 isn't taken as a plain position, which would give -25.
  EXPECT_TRUE(run.Lines().contains(QStringLiteral("x=275")));
  const ProcessOutput named = Draw({"OuGenerationHeaderColumnNamed", "0", "1", "1", "1"});
  EXPECT_TRUE(named.Lines().contains(QStringLiteral("openingState=2")));
  EXPECT_TRUE(named.Lines().contains(QStringLiteral("x=473")));
}

}  // namespace
