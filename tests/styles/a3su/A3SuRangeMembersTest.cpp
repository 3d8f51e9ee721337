// The A3 Su book over ranges that start and end anywhere in the large
// genealogy: every member of the range is on a page, in each style and on
// both faces, and the run says it printed.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <utility>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

// The members of generations `from` to `to` that no page of the print (the
// run's last "pages=" record, page=K|NAME|NAME...) names.
QStringList MembersOffThePrint(const ProcessOutput& run, int from, int to) {
  QSet<QString> named;
  for (const QString& line : run.Lines()) {
    if (line.startsWith(QStringLiteral("pages="))) named.clear();
    if (line.startsWith(QStringLiteral("page=")))
      for (const QString& name : line.mid(5).split(u'|').mid(1)) named.insert(name);
  }
  QStringList missing;
  const QStringList members = StressGenealogy::Members();
  const QList<int> generations = StressGenealogy::Generations();
  for (qsizetype k = 0; k < members.size(); ++k)
    if (generations.at(k) >= from && generations.at(k) <= to && !named.contains(members.at(k)))
      missing << members.at(k);
  return missing;
}

TEST(A3SuRangeMembers, EveryStylePrintsEveryMemberOfTheRange) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("a3su.pdf"));
  const std::pair<int, int> ranges[] = {{18, 25}, {19, 23}, {21, 25}, {22, 25}, {23, 25}, {24, 24}, {25, 25}};
  for (const char* mode : {"five", "biography"})
    for (const auto& [start, end] : ranges)
      for (const bool printer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("%1, %2-%3, %4").arg(mode).arg(start).arg(end).arg(printer ? "printer" : "PDF").toStdString());
        QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", mode};
        args << A3SuFramePrintKeys() << A3SuHeadingPlaces() << StressGenealogy::Headings()
             << QStringLiteral("起始世代=%1").arg(start) << QStringLiteral("结束世代=%1").arg(end);
        if (printer) args << "--printer";
        if (QString::fromUtf8(mode) != u"biography") args << "typeset" << "reopen" << "print";
        const ProcessOutput run = RunDriverIn(folder.path(), args);
        EXPECT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
        const QStringList missing = MembersOffThePrint(run, start, end);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("未排入页面"))) << run.out.right(600).toStdString();
      }
}

}  // namespace

#endif
