// A generation of the Ou-style page drawn by the driver: its header, then
// four members each under his title column, on the printer face into a PDF,
// compared with blessed pictures, front and back.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(OuColumnsVisual, AGenerationsColumnsLookAsBlessed) {
  const struct {
    const char* side;
    const char* picture;
  } cases[] = {
      {"1", "ou-member-columns-front"},
      {"0", "ou-member-columns-back"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    const ProcessOutput run = RunDriverIn(dir.path(), {"draw", "--out", pdf, "OuMemberColumnsPage", c.side});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

}  // namespace
