// The framed paged chart (打印多页, 打印边框) of the large genealogy read
// either way, with spouses shown at the names' size and larger, and with
// the generation labels at the size a new folder gives and at the larger
// one another book's print leaves in key.ini: the box that fills a page,
// its spouse columns and its connector stay short of the end its page's
// boxes run towards (the upright generation labels read from the left, the
// rule beside the fold strip read from the right), and every page holds no
// fault the page checker knows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"

namespace {

struct FramedEndCase {
  bool rightToLeft;
  const char* spouseSize;  // 配偶字体大小; empty: as the names
  const char* labelSize;   // PRINT.GENE_FONT_WIDTH; empty: as a new folder has it
};

std::string DescribeFramedEnd(const FramedEndCase& c) {
  return std::string(c.rightToLeft ? "right to left" : "left to right") + ", spouses " +
         (*c.spouseSize ? c.spouseSize : "as the names") + ", labels " + (*c.labelSize ? c.labelSize : "as new");
}

// Each page's generation labels' x, in points, from the run's label lines
// (device units of a 600-dpi page).
std::map<int, double> FramedLabelXByPage(const QStringList& lines) {
  static const QRegularExpression label(QStringLiteral("^label=(\\d+)\\|[^|]*\\|(-?\\d+)\\|"));
  std::map<int, double> x;
  for (const QString& line : lines)
    if (const QRegularExpressionMatch m = label.match(line); m.hasMatch())
      x[m.captured(1).toInt()] = m.captured(2).toInt() * 72 / 600;
  return x;
}

TEST(FramedChartEnd, TheBoxThatFillsAPageEndsShortOfWhatItsBoxesRunTowards) {
  QTemporaryDir folder;
  // key.ini as a new working folder has it, the Su page 185 mm wide.
  ASSERT_TRUE(StressGenealogy::CreateWithNewFolderKeys(folder.path()));
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("chart.pdf"));
  const QStringList base{"chart-pdf",  StressGenealogy::Name(), StressGenealogy::Founder(), pdf,
                         "打印多页=1", "打印边框=1",            "横向边框=0",               "A3版面=0",
                         "CHECK_WIFE=1", "XWIDTH=130",          "CHECK_LISTNUM=0",          "CHECK_DIFFER=0",
                         "CHECK_HOR=0",  "CHINESE=1",           "WIDTH_TOP=250",            "PRINT.FISH=0",
                         "PRINT.PAGE=0", "SPRINT.WIDTH=185",    "DOUBLE=正面"};
  std::vector<FramedEndCase> cases;
  for (const bool rightToLeft : {false, true})
    for (const char* spouse : {"", "90", "120"})
      for (const char* label : {"", "35"}) cases.push_back({rightToLeft, spouse, label});
  for (const FramedEndCase& c : cases) {
    SCOPED_TRACE(DescribeFramedEnd(c));
    QStringList args = base;
    args << (c.rightToLeft ? QStringLiteral("从右到左=1") : QStringLiteral("从右到左=0"));
    if (c.rightToLeft) args << QStringLiteral("--right-to-left");
    if (*c.spouseSize) args << QStringLiteral("配偶字体大小=") + QString::fromUtf8(c.spouseSize);
    if (*c.labelSize) args << QStringLiteral("PRINT.GENE_FONT_WIDTH=") + QString::fromUtf8(c.labelSize);
    QFile::remove(pdf + QStringLiteral(".layout"));
    const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
    QFile file(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    ASSERT_GT(pages.size(), 1u);
    const QStringList faults = DocumentFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
    const std::map<int, double> labelX = FramedLabelXByPage(run.Lines());
    for (size_t p = 0; p < pages.size(); ++p) {
      const int page = int(p) + 1;
      const bool front = run.Lines().contains(QStringLiteral("frame=%1|PaintFrontFrame|%1").arg(page));
      if (c.rightToLeft) {
        // LEFT 11 mm (31 points) and RIGHT 17 mm (48): the strip's inner
        // rule at 31 + 38, the back page's inner left rule at 48 + 8.
        const double rule = front ? 31 + 38 : 48 + 8;
        for (const LaidText& t : pages[p].texts)
          EXPECT_FALSE(t.box.left() < rule && t.box.right() > rule + 0.5)
              << "page " << page << ": \"" << t.text.toStdString() << "\" across the rule at x " << t.box.left();
        for (const LaidRule& r : pages[p].rules) {
          if (r.colour != QColor(Qt::red)) continue;
          EXPECT_GE(std::min(r.line.x1(), r.line.x2()), rule + 1)
              << "page " << page << ": a connector at x " << std::min(r.line.x1(), r.line.x2());
        }
        continue;
      }
      const auto found = labelX.find(page);
      ASSERT_NE(found, labelX.end()) << "page " << page << " has no generation labels";
      const double end = found->second;
      // What starts left of the labels ends left of them; the labels (and
      // nothing else of the chart) stand from their x on.
      for (const LaidText& t : pages[p].texts)
        EXPECT_FALSE(t.box.left() < end - 0.5 && t.box.right() > end)
            << "page " << page << ": \"" << t.text.toStdString() << "\" from x " << t.box.left() << " to "
            << t.box.right() << ", the labels at " << end;
      for (const LaidRule& r : pages[p].rules) {
        if (r.colour != QColor(Qt::red)) continue;
        EXPECT_LE(std::max(r.line.x1(), r.line.x2()), end)
            << "page " << page << ": a connector at x " << std::max(r.line.x1(), r.line.x2());
      }
    }
  }
}

}  // namespace
