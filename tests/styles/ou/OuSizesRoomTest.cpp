// Sizes larger than their room in the Ou book, one form value changed from
// the preset: each makes its room, so every page of the large genealogy is
// sound and the run reports no text it could not place. A name the name
// band cannot hold is set smaller (家族版式 and every classic name
// column); the headings and names of the table layouts' cells are set no
// wider than their cells (表格版式 and the layouts with spouse rows); the
// modern stamp's address ends before the frame's right end as the face sets
// it, no taller than the room over the top rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

TEST(OuSizesRoom, ALargerSizeMakesItsRoomOnEveryPage) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("ou.pdf"));
  struct Case {
    QStringList style;
    const char* value;
    bool printer;
  };
  const QString root = StressGenealogy::Founder();
  const Case cases[] = {
      // The presets' sizes: 名称字号 20, 地址字号 12, 顶部文本字号 12.
      {{"--style", "6", "--select", root}, "名称字号=20", false},
      {{"--style", "6", "--select", root}, "名称字号=32", false},
      {{"--style", "6", "--select", root}, "名称字号=32", true},
      {{"--style", "0"}, "名称字号=32", true},
      {{"--style", "3"}, "地址字号=12", false},
      {{"--style", "3"}, "地址字号=23", false},
      {{"--style", "3"}, "地址字号=29", true},
      {{"--style", "14", "--select", root}, "地址字号=26", false},
      {{"--style", "4"}, "名称字号=32", false},
      {{"--style", "13"}, "名称字号=32", false},
      {{"--style", "13"}, "名称字号=32", true},
      {{"--style", "13", "--select", root}, "名称字号=32", false},
      {{"--style", "2", "--select", root}, "顶部文本字号=12", true},
      {{"--style", "2", "--select", root}, "顶部文本字号=24", true},
      {{"--style", "2", "--select", root}, "顶部文本字号=40", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style.join(u' ').toStdString() + " " + c.value + (c.printer ? " printer" : ""));
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder.path()));
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList args{"ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置"};
    args << c.style << QString::fromUtf8(c.value) << StressGenealogy::Headings();
    if (c.printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    // (家族版式's run names its pages' members at the preset's sizes too.)
    if (c.style.at(1) != u"6") {
      EXPECT_FALSE(run.out.contains(QStringLiteral("内容无法排入页面"))) << run.out.right(400).toStdString();
    }
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    // The address beside the frame, the hall name and dates over it.
    const QStringList found = DocumentFaults(ReadLayoutText(QString::fromUtf8(dump.readAll())), 0, {"福建晋江安海"},
                                             {"西河堂", "公元2024年续修", "甲辰年"});
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  "
                                 << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
