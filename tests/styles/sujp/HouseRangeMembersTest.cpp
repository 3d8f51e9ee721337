// The printing-house book over ranges that start and end anywhere in the
// large genealogy: every member of the range is on a page, on both faces,
// and the run says it printed. The members without children of a block's
// first generation stand in its first band, but where the block before
// overlaps it (the small five generations after the run's first block).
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

// A print: its mode (1 the small five generations, blocks that overlap by
// a generation; 0 disjoint blocks), style and 世代紧凑.
struct HousePrint {
  const char* mode;
  const char* style;
  const char* compact;
};

TEST(HouseRangeMembers, TheBlocksPrintEveryMemberOfTheRange) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
  const std::pair<int, int> ranges[] = {{18, 25}, {19, 23}, {21, 25}, {22, 25}, {23, 25}, {24, 24}, {25, 25}};
  // 苏式带资料 sheet by sheet and carried on the sheet the block before left
  // open; 苏式普通 in both modes.
  const HousePrint prints[] = {{"1", "CHECK_RADIO=0", "世代紧凑=0"},
                               {"1", "CHECK_RADIO=0", "世代紧凑=1"},
                               {"1", "CHECK_RADIO=2", "世代紧凑=0"},
                               {"0", "CHECK_RADIO=2", "世代紧凑=0"}};
  for (const HousePrint& p : prints)
    for (const auto& [start, end] : ranges)
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("mode %1, %2, %3, %4-%5, %6")
                         .arg(p.mode, p.style, p.compact)
                         .arg(start)
                         .arg(end)
                         .arg(printer ? "printer" : "PDF")
                         .toStdString());
        QStringList args{"house-book", StressGenealogy::Name(), pdf, "--mode", p.mode, "--layout-pass", "--preset", "普通设置",
                         p.style, p.compact, "打印总世代=0",
                         QStringLiteral("起始世代=%1").arg(start), QStringLiteral("结束世代=%1").arg(end)};
        if (printer) args << QStringLiteral("--printer");
        const ProcessOutput run = RunDriverIn(dir.path(), args);
        EXPECT_EQ(run.exitCode, 0) << run.out.left(600).toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("未排入页面"))) << run.out.left(600).toStdString();
        const QStringList missing = MembersOffThePrint(run, start, end);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
      }
}

#endif

}  // namespace
