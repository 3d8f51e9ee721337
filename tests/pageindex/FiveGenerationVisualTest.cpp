// The five-generation pages end to end: the 60-member genealogy of the Su
// book's page tests, its first family pages printed by the driver's
// five-gen into a PDF, their texts read back and the pages compared with
// blessed pictures.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

TEST(FiveGenerationVisual, TheFirstFamilyPagesLookBlessed) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  const QString pdf = dir.filePath(QStringLiteral("five.pdf"));
  const ProcessOutput run = RunDriverWithLayoutIn(
      dir.path(), {"five-gen", "陈氏", pdf, "--print", "2", "堂号=颍川堂", "地址=福建莆田", "日期=甲子年续修"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  ASSERT_TRUE(run.Lines().contains("pages=2")) << run.out.toStdString();
  QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  for (const char* shown : {"颍川堂", "福建莆田", "甲子年续修"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
  for (int page = 1; page <= 2; ++page)
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, kVisualPageDpi),
                                      QStringLiteral("pageindex-five-gen-page-%1").arg(page)))
        << "page " << page;
}

}  // namespace
