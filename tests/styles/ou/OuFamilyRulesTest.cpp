// 家族版式 printed from the window on the large genealogy with a new
// folder's keys (名称边框间距 0), on both faces: a member column that would
// stand on the frame's left rules starts the next page, so no page's last
// column is set on them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "platform/IniFile.h"

namespace {

TEST(OuFamilyRules, NoColumnStandsOnTheFramesLeftRules) {
  QTemporaryDir folder;
  // key.ini as a new working folder has it.
  ASSERT_TRUE(StressGenealogy::CreateWithNewFolderKeys(folder.path()));
  const QString keys = QDir(folder.path()).filePath(QStringLiteral("key.ini"));
  for (const bool printer : {false, true}) {
    SCOPED_TRACE(printer ? "printer face" : "PDF face");
    IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("PRINT_PDF"), printer ? "0" : "1", keys);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("family.pdf"));
    const ProcessOutput run =
        RunDriverWithLayoutIn(folder.path(), {"window-print", "欧式家谱输出(a4纸张)/家族版式", StressGenealogy::Name(),
                                              "--select", StressGenealogy::Founder(), "--file", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    const QString layout = printer ? pdf + QStringLiteral(".drawn.pdf.layout")
                                   : QDir(folder.path()).filePath(QStringLiteral("file/app.pdf.layout"));
    QFile file(layout);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << run.out.right(600).toStdString();
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    const QStringList onRules = DocumentFaults(pages).filter(QStringLiteral("on a rule"));
    EXPECT_TRUE(onRules.isEmpty()) << onRules.size() << " glyphs on rules:\n  "
                                   << onRules.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
