// The printing-house book's five-generation blocks over ranges that start
// and end anywhere in the large genealogy: every member of the range is on
// a page, on both faces. The members without children of the run's first
// generation head no later block, so they stand in its first band.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <utility>

#include "DriverProcess.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// The members of generations `from` to `to` that no page of the print (the
// run's last "pages=" record) names.
QStringList MembersOffThePrint(const ProcessOutput& run, int from, int to) {
  QSet<QString> named;
  for (const QString& line : run.Lines()) {
    if (line.startsWith(QStringLiteral("pages="))) named.clear();
    // page=K|FRAME|NAME|NAME...
    if (line.startsWith(QStringLiteral("page=")))
      for (const QString& name : line.mid(5).split(u'|').mid(2)) named.insert(name);
  }
  QStringList missing;
  const QStringList members = StressGenealogy::Members();
  const QList<int> generations = StressGenealogy::Generations();
  for (qsizetype k = 0; k < members.size(); ++k)
    if (generations.at(k) >= from && generations.at(k) <= to && !named.contains(members.at(k)))
      missing << members.at(k);
  return missing;
}

TEST(HouseRangeMembers, TheFiveGenerationBlocksPrintEveryMemberOfTheRange) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
  const std::pair<int, int> ranges[] = {{18, 25}, {19, 23}, {21, 25}, {22, 25}, {23, 25}, {24, 24}, {25, 25}};
  // The blocks sheet by sheet, and carried on the sheet the block before left open.
  const char* const kinds[] = {"世代紧凑=0", "世代紧凑=1"};
  for (const char* kind : kinds)
    for (const auto& [start, end] : ranges)
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("%1, %2-%3, %4").arg(kind).arg(start).arg(end).arg(printer ? "printer" : "PDF").toStdString());
        QStringList args{"house-book", StressGenealogy::Name(), pdf, "--mode", "1", "--layout-pass", "--preset", "普通设置",
                         "CHECK_RADIO=0", kind, "打印总世代=0",
                         QStringLiteral("起始世代=%1").arg(start), QStringLiteral("结束世代=%1").arg(end)};
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        const QStringList missing = MembersOffThePrint(run, start, end);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      }
}

#endif

}  // namespace
