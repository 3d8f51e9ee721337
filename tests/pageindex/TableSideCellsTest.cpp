// 表格版式 with side cells of three lines (a kinship of two lines with the
// generation under it, a name of two lines with the generation name under
// it) in rows that start at many heights of a page: a row whose side cells
// would run past the foot of the text starts the next page, so no glyph of
// them lies on the page's closing rule, on either face.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SideCellGenealogy.h"
#include "StartedGenealogy.h"

namespace {

TEST(TableSideCells, ThreeLineSideCellsKeepAboveTheFootOfEveryPage) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("side-cells"), folder.path(), &SideCellGenealogy::Make));
  for (const bool printer : {false, true}) {
    const std::string what = printer ? "printer" : "PDF";
    RestoreNewFolderKeys(folder.path());
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("table.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    // A new folder's keys with 名称边框间距 0: a row may then start lower
    // down the page (its page-full line is that much lower), within the
    // reach of its side cells from the foot.
    QStringList args{"ou-book", SideCellGenealogy::Name(), pdf, "--style", "3", "LEFT_DIFFER=0"};
    if (printer) args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
    QFile layout(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
    ASSERT_GE(pages.size(), 3u) << what;
    const QStringList faults = DocumentFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << what << ", " << faults.size() << " faults:\n  "
                                  << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
