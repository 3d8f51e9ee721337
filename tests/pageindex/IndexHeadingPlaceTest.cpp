// The generation headings of the member index in their bars: measured by
// the pen moves of the flow that sets them, centred by those, and set
// smaller only when a long generation would reach past the bar's ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "PrintTestSupport.h"
#include "SmallIndexLayout.h"
#include "TestSupport.h"
#include "booktext/BookText.h"
#include "pageindex/PageIndexColumns.h"
#include "pageindex/PageIndexLayout.h"
#include "store/TreeListData.h"

namespace {

// The size the run sets the headings at when GENE_FONT_WIDTH asks for more
// than the 25-point bars hold: glyphs 22.8 points high.
constexpr int kRunHeadingSize = 95;

// The heading flow on a printer page: where its pen leaves the last glyph
// is the heading's width, whatever the surface measures a glyph as.
TEST(IndexHeadingWidth, IsWhereTheHeadingFlowLeavesItsLastGlyph) {
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(842, 595)}};
  ScriptedMessages messages;
  RecordedSurface rs(0);
  CPrintRX& rx = rs.surface;
  rx.SetMainFontName(QStringLiteral("黑体"));
  ASSERT_EQ(rx.OpenPrinter(), 0);
  ASSERT_EQ(rx.StartDoc(), 0);
  ASSERT_EQ(rx.StartPage(), 0);
  for (const char* heading : {"1世", "18世", "100世", "十八世", "3世代"}) {
    const QString text = QString::fromUtf8(heading);
    SCOPED_TRACE(heading);
    rs.Clear();
    unsigned char overflow = 0;
    QString remainder;
    rx.FlowTextBlockPage(72, 72, kRunHeadingSize, kRunHeadingSize, text, &overflow, &remainder, 800, 100,
                         kRunHeadingSize, kRunHeadingSize);
    const std::vector<RecordedCall> glyphs = rs.Calls(QStringLiteral("text"));
    ASSERT_EQ(glyphs.size(), size_t(text.size())) << rs.Dump().toStdString();
    // Each glyph's pen move is the distance to the next one's anchor; the
    // last is a double-byte glyph, two steps of the size.
    const double first = glyphs.front().points[0].x();
    const double end = glyphs.back().points[0].x() + 2 * kRunHeadingSize;
    const double points = (end - first) * 72 / CPrintRX::kPrinterResolution;
    EXPECT_LE(points, IndexHeadingWidth(text, kRunHeadingSize));
    EXPECT_GT(points, IndexHeadingWidth(text, kRunHeadingSize) - 1);
  }
}

class IndexHeadingPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    tree.Config().m_strPageNumerals = QStringLiteral("0");
    SetSmallIndexLayout(layout);
    inputs.rows.headingSize = kRunHeadingSize;
    for (const int generation : {1, 18, 100, 999}) {
      const QString name = QStringLiteral("名%1").arg(generation);
      records.m_pageMap[generation].insert({QStringLiteral("key000"), struPage{name, name, 10, {}}});
      records.m_pageIndex[generation].insert({QStringLiteral("key000"), struPage{name, name, 10, {}}});
    }
  }

  TempWorkingFolder folder;
  CTreeListData tree;
  BookPageRecords records;
  PageIndexLayout layout;
  PageIndexColumnsInputs inputs;
};

// Generations of one to three digits in every index layout: the heading's
// glyphs, at the run's size or the size it was given, stand a point or
// more inside its bar (or the box of the barless headings) at both ends,
// the gaps either side equal to a point, and its glyphs within the bar's
// height. Two digits keep the run's size.
TEST_F(IndexHeadingPlace, GenerationsOfOneToThreeDigitsStandCentredInTheirBars) {
  const CBookText text(tree, tree.Config());
  const struct {
    const char* layout;
    std::function<PageIndexRowsLayout()> lay;
    int boxTop;  // the box's top below the bar's: the barless headings stand lower
  } layouts[] = {
      {"rows, a front then a back page", [&] { return LayOutPageIndexRows(records, layout, inputs.rows, tree, text); }, 0},
      {"columns", [&] { return LayOutPageIndexColumns(records, layout, inputs, 0, tree, text); }, 0},
      {"two-book columns from the right", [&] { return LayOutPageIndexColumns(records, layout, inputs, 1, tree, text); }, 0},
      {"two-book columns from the left", [&] { return LayOutPageIndexColumns(records, layout, inputs, 2, tree, text); }, 13},
      {"sheet columns", [&] { return LayOutSheetIndexColumns(records, layout, inputs, tree, text); }, 0},
      {"sheet rows", [&] { return LayOutSheetIndexRows(records, layout, inputs, tree, text); }, 0},
  };
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.layout);
    const PageIndexRowsLayout r = l.lay();
    ASSERT_EQ(r.headings.size(), 4u);
    for (const PageIndexHeading& h : r.headings) {
      SCOPED_TRACE(h.text.toStdString());
      const int size = h.size > 0 ? h.size : kRunHeadingSize;
      const int left = h.x - h.barLeft, right = h.barRight - (h.x + IndexHeadingWidth(h.text, size));
      EXPECT_GE(left, 1);
      EXPECT_GE(right, 1);
      EXPECT_LE(std::abs(left - right), 1);
      const int top = h.barTop + l.boxTop;
      EXPECT_GE(h.y, top + 1);
      EXPECT_LE(h.y + IndexHeadingHeight(size), top + 24);
      if (h.text.startsWith(QStringLiteral("18")) || h.text.startsWith(QStringLiteral("1世"))) {
        EXPECT_EQ(h.size, 0);
      }
    }
  }
}

}  // namespace
