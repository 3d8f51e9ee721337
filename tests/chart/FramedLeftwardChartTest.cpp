// The framed chart read from the right (打印多页, 打印边框, 从右到左) of the
// large genealogy, on front and back pages, with and without spouses: the
// page is full before a box, its spouse columns, the parent set over it or
// a connector would reach the rule beside the fold strip (front) or the
// frame's inner left rule (back); every page holds no fault the page
// checker knows, with spouses set in a font larger than the names as well.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"

namespace {

TEST(FramedLeftwardChart, NoBoxOrConnectorReachesTheFoldStripOrTheLeftRule) {
  QTemporaryDir folder;
  // key.ini as a new working folder has it, the Su page 185 mm wide.
  ASSERT_TRUE(StressGenealogy::CreateWithNewFolderKeys(folder.path()));
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("chart.pdf"));
  const QStringList base{"chart-pdf",    StressGenealogy::Name(), StressGenealogy::Founder(), pdf, "--right-to-left",
                         "打印多页=1",   "打印边框=1",            "从右到左=1",               "横向边框=0",
                         "A3版面=0",     "CHECK_LISTNUM=0",       "CHECK_DIFFER=0",           "CHECK_HOR=0",
                         "CHINESE=1",    "WIDTH_TOP=250",         "PRINT.FISH=0",             "PRINT.PAGE=0",
                         "SPRINT.WIDTH=185"};
  const struct {
    const char* what;
    QStringList settings;
  } cases[] = {
      {"front, spouses", {"DOUBLE=正面", "CHECK_WIFE=1", "XWIDTH=130"}},
      {"back, spouses", {"DOUBLE=反面", "CHECK_WIFE=1", "XWIDTH=130"}},
      {"front, members only", {"DOUBLE=正面", "CHECK_WIFE=0", "XWIDTH=65"}},
      // Wives set larger than their husbands' names stand in columns of
      // their own width left of the names, not on them.
      {"front, spouses set large", {"DOUBLE=正面", "CHECK_WIFE=1", "XWIDTH=130", "配偶字体大小=90"}},
      {"back, spouses set large", {"DOUBLE=反面", "CHECK_WIFE=1", "XWIDTH=130", "配偶字体大小=120"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), base + c.settings);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile file(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(pages.empty());
    const QStringList faults = DocumentFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                  << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    // Past the strip's or the left rule's x, no rule of the chart: its
    // connectors stay in the frame's body.
    for (size_t p = 0; p < pages.size(); ++p) {
      // The run names each page's frame, front or back.
      const bool front = run.Lines().contains(QStringLiteral("frame=%1|PaintFrontFrame|%1").arg(p + 1));
      // LEFT 11 mm (31 points) and RIGHT 17 mm (48): the strip's inner rule
      // at 31 + 38, the back page's inner left rule at 48 + 8.
      const double rule = front ? 31 + 38 : 48 + 8;
      for (const LaidRule& r : pages[p].rules) {
        if (r.colour != QColor(Qt::red)) continue;
        EXPECT_GE(std::min(r.line.x1(), r.line.x2()), rule + 1)
            << "page " << p + 1 << ": a connector at x " << std::min(r.line.x1(), r.line.x2());
      }
    }
  }
}

}  // namespace
