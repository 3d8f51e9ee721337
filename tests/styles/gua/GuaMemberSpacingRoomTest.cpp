// A member spacing (族人间距) smaller than a row's last text is tall: the
// next row starts no higher than that text's next line would, and a page's
// first row no higher than under the generation headings, so rows of names
// and spouses never stand on each other or on the headings, on either face,
// in both orders and the simple frame of the large genealogy's book; the
// preset's spacing lays out as before.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

TEST(GuaMemberSpacingRoom, RowsClearEachOtherWhateverTheSpacing) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  const QStringList plain{"字体字号=10",   "配偶字体字号=8",  "地址字号=18",     "正面页边距=11",
                          "反面页边距=17", "页面顶边距=35",   "页面宽度=178",    "页面高度=273",
                          "顶部文本字号=12", "家谱名称位置=-8", "地址位置=28",   "底部间距=35",
                          "鱼尾位置=58",   "堂号位置=235",    "PRINT.LINE_CONTENT=1.6"};
  struct Case {
    const char* spacing;  // 族人间距, millimetres (the preset's is 9)
    QStringList options;
  };
  const Case cases[] = {{"9", {}},
                        {"4", {}},
                        {"2", {}},
                        {"2", {"--mode", "1"}},
                        {"9", {"--printer"}},
                        {"2", {"--printer"}},
                        {"1", {"--printer", "简单外框=1"}},
                        {"3", {"--printer", "--mode", "1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spacing) + " " + c.options.join(u' ').toStdString());
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"gua-book", StressGenealogy::Name(), pdf, "--select", StressGenealogy::Name()} +
                        c.options + plain + QStringList{QStringLiteral("族人间距=") + QString::fromUtf8(c.spacing)} +
                        StressGenealogy::Headings());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    // The address beside the frame, the hall name and dates over it.
    const QStringList found = DocumentFaults(ReadLayoutText(QString::fromUtf8(dump.readAll())), 0, {"福建晋江安海"},
                                             {"西河堂", "公元2024年续修", "甲辰年"});
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  "
                                 << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    // Every member of the book is on its pages.
    for (const QString& member : StressGenealogy::Members())
      EXPECT_TRUE(run.out.contains(member)) << member.toStdString();
  }
}

}  // namespace
