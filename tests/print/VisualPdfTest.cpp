// A PDF page as a reader shows it: the driver's sample page (rules, marks,
// frames and a line in each face the layouts name), rendered by pdftoppm and
// compared with its blessed picture.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "VisualCompare.h"

namespace {

TEST(Visual, PdfSamplePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
  QProcess driver;
  driver.setWorkingDirectory(dir.path());
  driver.start(QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver"),
               {QStringLiteral("--layout"), QStringLiteral("pdf-sample"), pdf});
  ASSERT_TRUE(driver.waitForFinished(60000));
  ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
  // 72 dpi: one pixel a point; every rule and glyph is still there.
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QStringLiteral("pdf-sample")));
}

}  // namespace
