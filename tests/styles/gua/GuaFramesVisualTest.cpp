// The Gua-style page frames drawn by the driver into a PDF, one page per
// body, and compared with blessed pictures; the driver's report names the
// routine that drew each page and its page number as drawn.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(GuaFramesVisual, EachBodyLooksAsBlessedAndReportsItsRoutine) {
  const struct {
    const char* body;
    const char* side;
    bool pdf;
    const char* frame;
    const char* picture;
  } cases[] = {
      {"Printer", "1", false, "frame=3|DrawFrontPageFrame|3", "gua-frame-printer-front"},
      {"Pdf", "0", true, "frame=4|DrawBackPageFramePdf|4", "gua-frame-pdf-back"},
      {"Simple", "1", false, "frame=3|DrawFrontPageFrameSimple|3", "gua-frame-simple-front"},
      {"GenerationStrip", "1", false, "frame=3|DrawFrontGenerationStrip|-3-", "gua-frame-generation-strip-front"},
      {"FiveGeneration", "0", false, "frame=4|DrawBackFiveGenerationFrame|4", "gua-frame-five-generation-back"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    QStringList args{"draw", "--out", pdf, "GuaPageFrame", c.body, c.side};
    if (c.pdf) args.insert(1, "--pdf");
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << c.body << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("error=")) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(c.frame))) << c.body << "\n" << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

TEST(GuaFramesVisual, ThePdfBodyDrawsOnlyOnAPdfPage) {
  QTemporaryDir dir;
  const ProcessOutput run = RunDriverIn(dir.path(), {"draw", "GuaPageFrame", "Pdf", "1"});
  EXPECT_TRUE(run.out.contains("error=Pdf draws on a PDF page (--pdf)")) << run.out.toStdString();
}

}  // namespace
