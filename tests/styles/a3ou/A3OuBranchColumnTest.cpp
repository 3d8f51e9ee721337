// The branch-name column (地址) of the generation style's branch print
// stands on the sheet whose frame opens the form's 起始世代: from the
// founder with 起始世代 one below him that is the second sheet, which
// starts with the rest of a block cut at the end of the first. Whatever the
// address's length (1 to 8 glyphs), on both faces and in both line forms,
// the column is drawn once, and the members' headings and texts on its
// sheet stand left of its line rather than over the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// Address glyphs the large genealogy's biographies and headings never use,
// so that every one drawn is the column's.
const QString kAddressPool = QStringLiteral("垵埔墘垅塍埕坂圳");

struct ColumnSheet {
  int sheets = 0;        // sheets that show address glyphs
  int sheet = 0;         // 1-based, the last of them
  int glyphs = 0;        // address glyphs on it
  QStringList crossing;  // other glyphs on it whose middle lies right of the column's line
  QStringList meeting;   // layout faults on it that name an address glyph
};

ColumnSheet FindColumn(const std::vector<LaidPage>& pages, const QString& address) {
  ColumnSheet found;
  for (size_t n = 0; n < pages.size(); ++n) {
    const LaidPage& page = pages[n];
    std::vector<const LaidText*> names;
    for (const LaidText& t : page.texts)
      if (!t.text.isEmpty() && address.contains(t.text)) names.push_back(&t);
    if (names.empty()) continue;
    ++found.sheets;
    found.sheet = int(n) + 1;
    found.glyphs = int(names.size());
    double left = names.front()->box.left();
    for (const LaidText* t : names) left = std::min(left, t->box.left());
    // The column's line: the nearest upright left of the name that runs
    // most of the sheet's height.
    double line = 0;
    for (const LaidRule& r : page.rules)
      if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > page.paper.height() / 2 && r.line.x1() < left &&
          r.colour.lightness() < 128)
        line = std::max(line, r.line.x1());
    for (const LaidText& t : page.texts)
      if (!address.contains(t.text) && t.box.center().x() > line)
        found.crossing << QStringLiteral("\"%1\" %2 past %3").arg(t.text, LaidPoint(t.box.topLeft())).arg(line);
    for (const QString& fault : LayoutFaults(page))
      for (const LaidText* t : names) {
        const QString named = QStringLiteral("\"%1\" %2").arg(t->text, LaidPoint(t->box.topLeft()));
        if (fault.contains(named)) found.meeting << fault;
      }
  }
  return found;
}

TEST(A3OuBranchColumn, TheMembersOfItsSheetStandLeftOfItForEveryAddressLength) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const int first = StressGenealogy::FirstGeneration();
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("branch.pdf"));
  for (const bool shortLine : {false, true})
    for (const bool printer : {false, true})
      for (int length = 1; length <= 8; ++length) {
        const QString address = kAddressPool.left(length);
        const std::string what = "地址=" + address.toStdString() + (shortLine ? ", 短线" : ", long lines") +
                                 (printer ? ", printer" : ", PDF");
        SCOPED_TRACE(what);
        QStringList args{"a3ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置", "--style", "2",
                         "--branch", StressGenealogy::Founder()};
        args << StressGenealogy::Headings() << QStringLiteral("地址=") + address
             << QStringLiteral("起始世代=%1").arg(first + 1) << QStringLiteral("结束世代=%1").arg(first + 3)
             << QStringLiteral("短线=%1").arg(shortLine ? 1 : 0);
        if (printer) args << "--printer";
        const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        const ColumnSheet column = FindColumn(ReadLayoutText(QString::fromUtf8(dump.readAll())), address);
        EXPECT_EQ(column.sheets, 1);
        // The print from the founder opens its first sheet with his
        // generation: the column waits for the next.
        EXPECT_EQ(column.sheet, 2);
        EXPECT_EQ(column.glyphs, length);
        EXPECT_TRUE(column.crossing.isEmpty()) << column.crossing.mid(0, 6).join(u'\n').toStdString();
        EXPECT_TRUE(column.meeting.isEmpty()) << column.meeting.mid(0, 6).join(u'\n').toStdString();
      }
}

#endif

}  // namespace
