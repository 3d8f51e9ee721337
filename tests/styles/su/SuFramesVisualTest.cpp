// The Su book's page frames of their own kinds drawn by the driver on the
// printer face into a PDF and compared with blessed pictures: the pages
// that are not the base pages plus a few changes. The surface's name font
// size is set as a run sets it: the simple frame's labels are drawn in it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "VisualCompare.h"

namespace {

TEST(SuFramesVisual, PagesOfTheirOwnLookAsBlessed) {
  const struct {
    const char* kind;
    const char* side;
    const char* picture;
  } cases[] = {
      {"LineageIndex", "1", "su-frame-lineage-index-front"},
      {"LineageIndex", "0", "su-frame-lineage-index-back"},
      {"BriefLineage", "1", "su-frame-brief-lineage-front"},
      {"DataBranchFirst", "0", "su-frame-data-branch-first-back"},
      {"SimpleFrameFirst", "1", "su-frame-simple-first-front"},
      {"Horizontal", "1", "su-frame-horizontal"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString pdf = dir.filePath(QString::fromUtf8(c.picture) + QStringLiteral(".pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), {"draw", "--set", "nameFontSize=60", "--out", pdf, "SuPageFrame", c.kind, c.side});
    ASSERT_EQ(run.exitCode, 0) << c.kind << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("error=")) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QString::fromUtf8(c.picture)));
  }
}

}  // namespace
