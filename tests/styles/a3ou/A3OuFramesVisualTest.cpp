// The A3 Ou-style sheets' frames drawn by the driver on an A3 sheet and
// compared with blessed pictures, on the printer face and in a PDF: the
// spread frame of a 世代版式 print's first sheet (with its branch-name
// column), its short-line twin, and the column frame with a generation
// header; and what the driver reports of each frame.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(A3OuFramesVisual, FramesLookAsBlessed) {
  const struct {
    QStringList args;
    bool pdf;
    const char* picture;
  } cases[] = {
      {{"OuPageFrame", "Spread", "1"}, false, "a3ou-frame-spread"},
      {{"OuPageFrame", "Spread", "1"}, true, "a3ou-frame-spread-pdf"},
      {{"OuPageFrame", "SpreadShortLine", "1"}, false, "a3ou-frame-spread-short-line"},
      {{"OuPageFrame", "SpreadShortLine", "1"}, true, "a3ou-frame-spread-short-line-pdf"},
      {{"A3OuGenerationHeader", "2", "5"}, false, "a3ou-frame-column"},
      {{"A3OuGenerationHeader", "2", "5"}, true, "a3ou-frame-column-pdf"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    QStringList args = QStringList{"draw", "--a3", "--out", pdf} + c.args;
    if (c.pdf) args.insert(1, "--pdf");
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << c.picture << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("error=")) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

TEST(A3OuFramesDriver, ReportsEachFrameWithThePageNumbersItDrew) {
  QTemporaryDir dir;
  const struct {
    QStringList args;
    const char* line;
  } cases[] = {
      {{"draw", "OuPageFrame", "Spread", "1"}, "frame=1|DrawSpreadFrame|1|2"},
      {{"draw", "--pdf", "OuPageFrame", "Spread", "3"}, "frame=3|DrawSpreadFrame|5|6"},
      {{"draw", "OuPageFrame", "SpreadShortLine", "2"}, "frame=2|DrawSpreadFrameShortLine|3|4"},
      {{"draw", "OuPageFrame", "ColumnSpread", "4"}, "frame=4|DrawColumnSpreadFrame|四"},
      {{"draw", "A3OuGenerationHeader", "18", "12"}, "slot=20"},
      {{"draw", "OuPageFrame", "Plain", "1"}, "error=no frame Plain"},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), c.args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.split(u'\n').contains(QString::fromUtf8(c.line))) << c.line << "\n" << run.out.toStdString();
  }
  // The first sheet carries the branch-name column, a later one does not.
  const ProcessOutput first = RunDriverIn(dir.path(), {"draw", "OuPageFrame", "Spread", "1"});
  const ProcessOutput later = RunDriverIn(dir.path(), {"draw", "OuPageFrame", "Spread", "2"});
  EXPECT_TRUE(first.out.contains(",branch column name,")) << first.out.toStdString();
  EXPECT_FALSE(later.out.contains("branch column")) << later.out.toStdString();
  const ProcessOutput header = RunDriverIn(dir.path(), {"draw", "A3OuGenerationHeader", "0", "12"});
  EXPECT_TRUE(header.out.contains("\"十\"")) << header.out.toStdString();
}

}  // namespace
