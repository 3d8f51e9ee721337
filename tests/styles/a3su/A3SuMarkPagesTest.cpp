// 小五代's 承 / 提 marks on the PDF sheets name pages that hold their member.
// A bottom-band member whose name would stand alone in a sheet's last
// column, his 提 mark going on at the next sheet, starts that sheet: his name
// and mark stand together, and the 承 mark heading his next block names the
// sheet his name stands on (a member spacing of 39 mm or a column step of
// 8.1 mm once left 林振仁 alone at the first sheet's left edge, the 承 mark
// naming the second sheet, where only his 提 mark stood).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "PageMarks.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

TEST(A3SuMarkPages, EveryMarkNamesASheetHoldingItsMember) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("five.pdf"));
  struct Case {
    const char* what;
    QStringList fields;
  };
  const Case cases[] = {{"the form's spacings", {}},
                        {"族人间距 39", {"族人间距=39"}},
                        {"竖行文字间距 8.1", {"竖行文字间距=8.1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pdf);
    const QStringList args = QStringList{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "five"} +
                             A3SuFramePrintKeys() + A3SuHeadingPlaces() + StressGenealogy::Headings() + c.fields +
                             QStringList{"typeset", "reopen", "print"};
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    QStringList texts;
    for (const LaidPage& page : pages) {
      QString text;
      for (const LaidText& t : page.texts) text += t.text;
      texts << text;
    }
    QMap<int, int> sheetOfNumber;
    for (const auto& [sheet, numbers] : ReportedSheetNumbers(run.out))
      for (const int number : numbers) sheetOfNumber.insert(number, sheet - 1);
    const QList<ReportedMark> marks = ReportedMarks(run.out);
    EXPECT_GT(marks.size(), 10);
    const QStringList faults = MarkFaults(texts, marks, sheetOfNumber, 2);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  }
}

}  // namespace

#endif
