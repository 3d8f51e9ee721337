// The printing-house book's sheet frames drawn by the driver on an A3 sheet
// across, on the printer face and in a PDF, and compared with blessed
// pictures: a heading or rule that goes missing or moves fails them. The
// values are 普通设置's (the fish tail placed below the book name as that
// preset's frame sets it), with a book name 36 points high where a frame
// sets it at 边框文本字号.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(HouseFramesVisual, SheetFramesLookAsBlessed) {
  const struct {
    const char* frame;
    QStringList options;
    QStringList keys;
    const char* picture;
  } cases[] = {
      {"DrawFirstPageFrame", {}, {"CHECK_RADIO=1", "PRINT.PAGE=1"}, "house-frame-first"},
      {"DrawFirstPageFrame", {}, {"PRINT.PRINT_PDF=1"}, "house-frame-first-pdf"},
      {"DrawGenerationPageFrame", {"--generation", "6"}, {"打印总世代=1"}, "house-frame-generation-total"},
      {"DrawContinuationPageFrame", {"--page", "2"}, {"CHECK_RADIO=1"}, "house-frame-continuation"},
      {"DrawContinuationPageFrame", {"--page", "2"}, {"PRINT.PRINT_PDF=1"}, "house-frame-continuation-pdf"},
      {"DrawPlainPageFrame", {}, {"CHECK_RADIO=2"}, "house-frame-plain"},
      {"DrawPlainPageFrame2", {"--generation", "6"}, {"CHECK_RADIO=2", "PRINT.PRINT_PDF=1"}, "house-frame-plain2-pdf"},
      {"DrawOuColumnsPageFrame", {}, {"CHECK_RADIO=3", "栏数=3.6"}, "house-frame-ou-columns"},
      {"DrawOuDataPageFrame", {}, {"CHECK_RADIO=4"}, "house-frame-ou-data"},
  };
  QTemporaryDir dir;
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  ASSERT_EQ(RunDriverIn(dir.path(), {"create", "陈氏"}).exitCode, 0);
  const QStringList headings = {"家谱名称=陈氏宗谱", "堂号=颍川堂", "房头=长房*二支", "中缝=甲子年续修",
                                "卷号=卷一",        "世系=世系图"};
  ASSERT_EQ(RunDriverIn(dir.path(), QStringList{"house-settings", "陈氏", "--preset", "普通设置"} + headings).exitCode,
            0);
  // Every case says what it needs: the key values stay in key.ini.
  const QStringList common = {"边框文本字号=36", "CHECK_RADIO=0", "PRINT.PAGE=0", "PRINT.PRINT_PDF=0", "打印总世代=0"};
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    const QStringList args =
        QStringList{"house-frame", "陈氏", c.frame} + c.options + QStringList{"--out", pdf} + headings + common + c.keys;
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << c.picture << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)))
        << c.picture;
  }
}

}  // namespace
