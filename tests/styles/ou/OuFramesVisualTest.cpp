// The Ou-style book's page frames drawn by the driver and compared with
// blessed pictures: the classic front and back pages and the customer front
// page on the printer face, the classic front page written into a PDF, the
// family, PDF family and register frames front and back, a PDF family page
// closed with its range texts; and what the driver reports of the frames
// and closing texts it drew.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(OuFramesVisual, FramesLookAsBlessed) {
  const struct {
    const char* kind;
    const char* side;
    bool pdf;
    const char* picture;
  } cases[] = {
      {"Classic", "1", false, "ou-frame-classic-front"},
      {"Classic", "0", false, "ou-frame-classic-back"},
      {"Customer", "1", false, "ou-frame-customer-front"},
      {"Classic", "1", true, "ou-frame-classic-front-pdf"},
      {"Family", "1", false, "ou-frame-family-front"},
      {"Family", "0", false, "ou-frame-family-back"},
      {"FamilyPdf", "1", true, "ou-frame-family-front-pdf"},
      {"FamilyPdf", "0", true, "ou-frame-family-back-pdf"},
      {"Register", "1", false, "ou-frame-register-front"},
      {"Register", "0", false, "ou-frame-register-back"},
      // A page closed through the range break, with its closing texts.
      {"FamilyRange", "0", true, "ou-frame-family-range-back-pdf"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    QStringList args = {"draw", "--out", pdf, "OuPageFrame", c.kind, c.side};
    if (c.pdf) args.insert(1, "--pdf");
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << c.picture << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("error=")) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

TEST(OuFramesDriver, LogsEachFrameWithThePageNumberItDrew) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    const char* line;
  } cases[] = {
      {{"draw", "OuPageFrame", "Classic", "1"}, "frame=3|DrawClassicFrontFrame|3"},
      {{"draw", "OuPageFrame", "Classic", "0"}, "frame=4|DrawClassicBackFrame|4"},
      {{"draw", "OuPageFrame", "Customer", "0"}, "frame=4|DrawCustomerBackFrame|4"},
      {{"draw", "OuPageFrame", "Picture", "1"}, "frame=3|DrawPictureFrontFrame|3"},
      {{"draw", "--pdf", "OuPageFrame", "Classic", "1"}, "status=打印页码,3"},
      {{"draw", "OuPageFrame", "Plain", "1"}, "error=no frame Plain"},
      // On paper the family frame leaves the number to the closing texts.
      {{"draw", "OuPageFrame", "Family", "1"}, "frame=3|DrawFamilyFrameFront|"},
      {{"draw", "OuPageFrame", "Family", "0"}, "frame=4|DrawFamilyFrameBack|"},
      // Under 世代版式 the PDF frame too; it shows the page all the same.
      {{"draw", "--pdf", "OuPageFrame", "Family", "1"}, "frame=3|DrawFamilyFrameFrontPdf|"},
      {{"draw", "--pdf", "OuPageFrame", "Family", "0"}, "status=打印页码,4"},
      // Under the register styles it draws its own.
      {{"draw", "--pdf", "OuPageFrame", "FamilyPdf", "1"}, "frame=3|DrawFamilyFrameFrontPdf|3"},
      {{"draw", "OuPageFrame", "FamilyPdf", "1"}, "error=FamilyPdf draws on a PDF page (--pdf)"},
      {{"draw", "OuPageFrame", "Register", "0"}, "frame=4|DrawRegisterFrameBack|4"},
      // The page held generations 5 to 7; the next one starts from 8.
      {{"draw", "OuPageFrame", "FamilyRange", "1"}, "range=3|五至七世 甲子年续修|3"},
      {{"draw", "OuPageFrame", "FamilyRange", "1"}, "frame=4|DrawFamilyFrameBack|"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), c.args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.split(u'\n').contains(QString::fromUtf8(c.line))) << c.line << "\n" << run.out.toStdString();
  }
  // The register frame's elements: the boxed strip and the address header.
  const ProcessOutput reg = RunDriverIn(dir.path(), {"draw", "OuPageFrame", "Register", "1"});
  EXPECT_TRUE(reg.out.contains("hall box foot tail stroke 3")) << reg.out.toStdString();
  EXPECT_TRUE(reg.out.contains(",address,")) << reg.out.toStdString();
}

}  // namespace
