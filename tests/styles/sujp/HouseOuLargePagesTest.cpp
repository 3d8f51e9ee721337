// The printing-house book's Ou styles printed with the large genealogy
// (generations from 18, rare names, long biographies with phone numbers
// and years, an heir, three wives) and the new folder's 普通设置: a sheet of
// 欧式分栏 on the printer (the book name above the fish tail, the fold text
// below the volume, years and phone numbers whole in their columns, a
// turned ） in its own row) and one of 欧式资料 on the PDF face (names above
// the band rule, the heirs' notes broken into columns without a stray
// "T", columns ending above the frame's foot) look as blessed.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "VisualCompare.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// The large genealogy's headings as the printing-house form takes them:
// the dates go in the fold's texts.
QStringList HouseHeadings() {
  QStringList form;
  for (const QString& h : StressGenealogy::Headings()) {
    const QString key = h.section(u'=', 0, 0), value = h.section(u'=', 1);
    if (key == QStringLiteral("续修日期")) form << QStringLiteral("中缝=") + value;
    else if (key == QStringLiteral("反面日期")) form << QStringLiteral("世系=") + value;
    else if (key != QStringLiteral("地址")) form << h;
  }
  return form;
}

TEST(HouseOuLargePages, TheMendedSheetsLookAsBlessed) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const struct Sheet {
    const char* style;
    bool printer;
    int page;
    const char* blessed;
  } sheets[] = {{"CHECK_RADIO=3", true, 1, "house-ou-columns-large-printer-page-1"},
                {"CHECK_RADIO=4", false, 4, "house-ou-data-large-pdf-page-4"}};
  for (const Sheet& s : sheets) {
    SCOPED_TRACE(s.blessed);
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
    QStringList args{"house-book", StressGenealogy::Name(), pdf, "--preset", "普通设置", "世代紧凑=0", "打印总世代=0",
                     s.style};
    if (s.printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args + HouseHeadings());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, s.page, kVisualPageDpi), QString::fromUtf8(s.blessed)));
  }
}

#endif

}  // namespace
