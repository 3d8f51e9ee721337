// A generation of the Ou-style page drawn by the driver: its header, then
// four members each under his title column, on the printer face into a PDF
// front and back, and on the PDF face, compared with blessed pictures.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(OuColumnsVisual, AGenerationsColumnsLookAsBlessed) {
  const struct {
    const char* side;
    bool pdfFace;
    const char* picture;
  } cases[] = {
      {"1", false, "ou-member-columns-front"},
      {"0", false, "ou-member-columns-back"},
      {"1", true, "ou-member-columns-pdf-front"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    QStringList args{"draw", "--out", pdf, "OuMemberColumnsPage", c.side};
    if (c.pdfFace) args.insert(1, QStringLiteral("--pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

}  // namespace
