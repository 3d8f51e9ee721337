// 并列配偶 (style 1) with 顶部文本字号 at the top of the range the form takes:
// the titles over each member ("某某之子", 配) are set smaller where their
// first glyph would rise over the frame's inner top rule, on either face.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

TEST(OuTopBandLargeTitles, StayUnderTheFramesTopRule) {
  for (const char* size : {"15", "36", "40", "45"})
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("顶部文本字号 ") + size + (printer ? ", printer" : ", PDF"));
      QTemporaryDir dir;
      ASSERT_TRUE(SuBookFixture::Create(dir.path()));
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
      // A member of the second generation with three wives: their 配 titles
      // stand beside his own in the top band.
      const QString husband = SuBookFixture::Members().at(1);
      for (const char* wife : {"李氏", "王氏", "张氏"})
        ASSERT_EQ(RunDriverIn(dir.path(), {"add-spouse", "陈氏", husband, QString::fromUtf8(wife)}).exitCode, 0);
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("book.pdf"));
      QStringList args{"ou-book", "陈氏", pdf, "--preset", "普通设置", "--style", "1",
                       QStringLiteral("顶部文本字号=") + QString::fromUtf8(size)};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                    << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
}

}  // namespace
