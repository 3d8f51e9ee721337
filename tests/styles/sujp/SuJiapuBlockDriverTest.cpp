// The block drivers of the printing-house book: the folded sheet's driver
// numbers worked out by hand (普通设置's sheet: pageLeft 155, pageWidth 861,
// fishWidth 30, step 21; FL 565, FR 625), then whole runs on a recording
// printer over a small genealogy, read through the run's frame and column
// logs.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "styles/sujp/SuJiapuBookDrivers.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuSheet.h"

namespace {

SuFoldedSheet HouseSheet(int fishWidth = 30) {
  SuJiapuLayoutValues v;
  v.geometry.frontMargin = v.geometry.backMargin = 155;
  v.geometry.frameWidth = 861;
  v.geometry.topMargin = 189;
  v.geometry.frameBottom = 801;
  v.fishWidth = fishWidth;
  v.columnSpacing = 21;
  return SuJiapuPageModel(v).folded;
}

// The first column of a sheet the driver starts, by its frame; the compact
// drivers step in by the offset and a glyph instead of a column.
TEST(SuJiapuFoldedDriver, TheFrameTableGivesTheFirstColumn) {
  const SuFoldedSheet f = HouseSheet();
  const int right = 155 + 861 + 12;
  const struct {
    SuFoldedFrame frame;
    int headerWidth;
    int x;
  } cases[] = {{SuFoldedFrame::FirstPage, 42, right - 42 - 42 - 21},
               {SuFoldedFrame::Generation, 60, right - 60 - 21},
               {SuFoldedFrame::Continuation, 42, right - 21},
               {SuFoldedFrame::Plain, 126, right - 126 - 63},
               {SuFoldedFrame::PlainLater, 63, right - 63},
               {SuFoldedFrame::PlainContinuation, 63, right - 63}};
  for (const auto& c : cases) {
    EXPECT_EQ(f.SheetColumnXOf(c.frame, c.headerWidth), c.x) << int(c.frame);
    EXPECT_EQ(f.CompactSheetColumnXOf(c.frame, c.headerWidth, 5, 23), c.x + 21 - 5 - 23) << int(c.frame);
  }
  // 苏式普通: a column up to four steps right of the band goes left of it.
  EXPECT_EQ(f.PlainFamilyColumn(625 + 84), 544);
  EXPECT_EQ(f.PlainFamilyColumn(625 + 85), 625 + 85);
  EXPECT_EQ(f.PlainFamilyColumn(565), 565);
}

// The half width up to the band, 402, leaves 3 points over 19 steps: the
// offset is (21 + 2 - G) / 2. With the band 3 points wider the half is 19
// whole steps, and a glyph as wide as a step gives 0: a fresh sheet's first
// column stands where the other drivers put it.
TEST(SuJiapuFoldedDriver, TheColumnOffsetCentresTheGrid) {
  EXPECT_EQ(HouseSheet().ColumnOffset(13), 5);
  const SuFoldedSheet whole = HouseSheet(33);
  EXPECT_EQ(whole.ColumnOffset(21), 0);
  EXPECT_EQ(whole.CompactSheetColumnXOf(SuFoldedFrame::Generation, 42, 0, 21),
            whole.SheetColumnXOf(SuFoldedFrame::Generation, 42));
}

// Where a compact block goes on after the previous one ended at currentX:
// at the fold when it ended in the band or up to U right of it (U = FR + 4
// steps, 6 with 打印总世代), behind itself from M (pageLeft + 4 or 6 steps
// + 8: 247, 289) or after the fold move, else on a new sheet.
TEST(SuJiapuFoldedDriver, ACompactBlockGoesOnWhereThePreviousEnded) {
  const SuFoldedSheet f = HouseSheet();
  using C = SuFoldedSheet::Carry;
  const struct {
    int currentX;
    bool endedAtFold;
    bool total;
    C carry;
    int x;
  } cases[] = {{565, false, false, C::AtFold, 544},  {625 + 84, false, false, C::AtFold, 544},
               {625 + 85, false, false, C::Behind, 689}, {247, false, false, C::Behind, 226},
               {246, false, false, C::NewSheet, 0},    {0, true, false, C::Behind, -21},
               {559, false, true, C::AtFold, 565},     {625 + 126, false, true, C::AtFold, 565},
               {289, false, true, C::Behind, 284},     {288, false, true, C::NewSheet, 0}};
  for (const auto& c : cases) {
    const SuFoldedSheet::CompactStart start = f.CompactCarry(c.currentX, c.endedAtFold, c.total, 5);
    EXPECT_EQ(start.carry, c.carry) << c.currentX << ' ' << c.total;
    if (c.carry != C::NewSheet) {
      EXPECT_EQ(start.x, c.x) << c.currentX << ' ' << c.total;
    }
  }
  // Behind header columns ending at S: S - 2 steps - 1 (total: 4 steps, 1
  // and the offset); into the fold it goes left of the band; below the
  // new-sheet bound it asks for a sheet.
  EXPECT_EQ(f.CompactFirstColumn(900, false, 5), 900 - 63);
  EXPECT_EQ(f.CompactFirstColumn(900, true, 5), 900 - 105 - 5);
  EXPECT_EQ(f.CompactFirstColumn(625 + 84, false, 5), 544);
  EXPECT_EQ(f.CompactFirstColumn(625 + 126, true, 5), 544 - 5);
  EXPECT_EQ(f.CompactFirstColumn(155 + 42 + 8 + 63, false, 5), 155 + 42 + 8);
  EXPECT_EQ(f.CompactFirstColumn(155 + 42 + 7 + 63, false, 5), std::nullopt);
  EXPECT_TRUE(f.CompactKeepsSheet(565, false));
  EXPECT_TRUE(f.CompactKeepsSheet(247, false));
  EXPECT_FALSE(f.CompactKeepsSheet(246, false));
}

// Whole runs on a recording printer: a line of descent 一世 .. 十二世 and,
// in the first generation, 一世乙 with a son and 一世丙 without children.
class SuJiapuBlockDrivers : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"一世", "二世", "三世", "四世", "五世", "六世",
                           "七世", "八世", "九世", "十世", "十一世", "十二世"};
    QString parent = family.tree.GenealogyName();
    for (int g = 1; g <= 12; ++g) {
      const QString name = QString::fromUtf8(names[g - 1]);
      family.Add(name, QStringLiteral("男"), parent).gene = QString::number(g);
      parent = name;
    }
    family.Add(QStringLiteral("一世乙"), QStringLiteral("男"), family.tree.GenealogyName()).gene = "1";
    family.Add(QStringLiteral("二世乙"), QStringLiteral("男"), QStringLiteral("一世乙")).gene = "2";
    family.Add(QStringLiteral("一世丙"), QStringLiteral("男"), family.tree.GenealogyName()).gene = "1";
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    settings.lowestGeneration = 1;
    settings.highestGeneration = 12;
    settings.LoadForm();
  }
  SuJiapuRunResult Run(int mode, int style = kSjStyleData, bool olderPlain = false) {
    settings.mode = mode;
    settings.styleChoice = style;
    CSuJiapuBookRun runs(rs.surface, family.tree);
    runs.printerOpen = true;
    rs.Clear();
    messages.clear();
    return runs.Run(SuJiapuRunKind::PrintContinuous, settings, SuJiapuBookDrivers(olderPlain));
  }
  static int ColumnOf(const SuJiapuRunResult& r, const char* name) {
    for (const auto& c : r.columns)
      if (c.name == QString::fromUtf8(name)) return c.x;
    return 0;
  }
  static QStringList FramesOf(const SuJiapuRunResult& r) {
    QStringList out;
    for (const auto& f : r.frames) out << QStringLiteral("%1|%2").arg(f.page).arg(f.routine);
    return out;
  }
  SuFoldedSheet Sheet() const { return SuJiapuPageModel(settings.layout).folded; }

  TempWorkingFolder folder;
  // A printing house's large sheet, that the form's frame over a metre wide stands on.
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(3400, 3400)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuJiapuOutputSettings settings;
};

// Mode 0: the first block opens the first sheet with the first-page frame;
// the second, whose last column stayed right of the fold, goes on left of
// it behind its header columns; the third, after a block ending left of the
// fold, opens a sheet with the generation frame. Modes 1 and 2 step four;
// mode 1 passes over members without children heading a later block (they
// stood in the block before), but places those of the run's first
// generation, who stand nowhere else.
TEST_F(SuJiapuBlockDrivers, BlocksGoOnOnTheSheetThePreviousLeftOpen) {
  const SuJiapuRunResult r = Run(0);
  ASSERT_TRUE(r.printed) << r.message.toStdString();
  EXPECT_EQ(r.blocks, (std::vector<SuBlock>{{1, 5}, {6, 10}, {11, 12}}));
  EXPECT_EQ(FramesOf(r), QStringList({"1|DrawFirstPageFrame", "1|DrawGenerationHeaderColumns", "2|DrawGenerationPageFrame"}));
  const SuFoldedSheet f = Sheet();
  const int step = f.columnSpacing;
  EXPECT_EQ(ColumnOf(r, "六世"), f.FoldLeft() - f.HeaderColumns() * step - step);
  EXPECT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), rs.Calls(QStringLiteral("end-page")).size());

  for (int mode : {1, 2}) {
    const SuJiapuRunResult four = Run(mode);
    EXPECT_EQ(four.blocks, (std::vector<SuBlock>{{1, 5}, {5, 9}, {9, 12}})) << mode;
    EXPECT_NE(ColumnOf(four, "一世乙"), 0) << mode;
    EXPECT_NE(ColumnOf(four, "一世丙"), 0) << mode;
  }
}

// A family stands one step left of every column placed before it, and one
// step further (an empty column between families) unless 紧凑排列; the
// first column follows the first-page frame.
TEST_F(SuJiapuBlockDrivers, FamiliesKeepAnEmptyColumnUnlessCompact) {
  int apart[2] = {};
  for (bool compact : {false, true}) {
    settings.form.SetChecked(kSjCompact, compact);
    const SuJiapuRunResult r = Run(0);
    const SuFoldedSheet f = Sheet();
    EXPECT_EQ(ColumnOf(r, "一世"), f.SheetColumnXOf(SuFoldedFrame::FirstPage, f.HeaderColumns() * f.columnSpacing));
    apart[compact] = ColumnOf(r, "一世") - ColumnOf(r, "一世乙");
  }
  EXPECT_EQ(apart[0] - apart[1], Sheet().columnSpacing);
  EXPECT_GT(apart[1], 0);
}

// 苏式普通 starts every block on a sheet of its own and ends it; a member
// without children of the run's first generation stands nowhere else, so
// he is placed.
TEST_F(SuJiapuBlockDrivers, PlainBlocksEachTakeTheirOwnSheets) {
  const SuJiapuRunResult r = Run(0, kSjStylePlain);
  ASSERT_TRUE(r.printed);
  EXPECT_EQ(FramesOf(r), QStringList({"1|DrawPlainPageFrame", "2|DrawPlainPageFrame2", "3|DrawPlainPageFrame2"}));
  EXPECT_LT(ColumnOf(r, "一世乙"), ColumnOf(r, "一世"));
  EXPECT_NE(ColumnOf(r, "一世丙"), 0);
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 3u);
  EXPECT_EQ(rs.Calls(QStringLiteral("end-page")).size(), 3u);
}

// 苏式普通's older driver lays the blocks out as the live one, on the older
// frames, and records no index page for anyone.
TEST_F(SuJiapuBlockDrivers, TheOlderPlainDriverTakesTheOlderFramesAndRecordsNoPages) {
  family.tree.Config().m_nPrintPage = 1;
  const SuJiapuRunResult live = Run(0, kSjStylePlain);
  const SuJiapuRunResult older = Run(0, kSjStylePlain, true);
  ASSERT_TRUE(older.printed);
  EXPECT_EQ(FramesOf(older),
            QStringList({"1|DrawPlainPageFrameOld", "2|DrawPlainPageFrameOld2", "3|DrawPlainPageFrameOld2"}));
  ASSERT_EQ(older.columns.size(), live.columns.size());
  for (size_t i = 0; i < live.columns.size(); ++i)
    EXPECT_EQ(older.columns[i].name, live.columns[i].name) << i;
  EXPECT_NE(ColumnOf(older, "一世丙"), 0);
  const auto entries = [](const SuJiapuRunResult& r) {
    size_t n = 0;
    if (r.pageRecords)
      for (const auto& [generation, map] : r.pageRecords->m_pageMap) n += map.size();
    return n;
  };
  EXPECT_GT(entries(live), 0u);
  EXPECT_EQ(entries(older), 0u);
  EXPECT_TRUE(older.crossRefs.empty());
}

}  // namespace

// The book's own folded member columns: a member's name stands one step
// left of the x the placement hands it and his text one step further; the
// eldest son starts at his father's x; a younger brother stands one step
// left of the leftmost column of his band and of every band below it, and
// one more unless 紧凑排列. 一世乙 and 二世乙 print their names alone (no
// field is configured), one column each at one step left of their x, so
// 一世丙 stands three steps (two with 紧凑排列) left of 一世乙.
TEST_F(SuJiapuBlockDrivers, BrothersStandTheFoldedColumnsStepsApart) {
  for (bool compact : {false, true}) {
    settings.form.SetChecked(kSjCompact, compact);
    const SuJiapuRunResult r = Run(0);
    ASSERT_TRUE(r.printed) << r.message.toStdString();
    const int step = Sheet().columnSpacing;
    EXPECT_EQ(ColumnOf(r, "二世乙"), ColumnOf(r, "一世乙")) << compact;
    // The flows step in device units and hand back the last column's x in
    // points, truncated: a point either way.
    EXPECT_NEAR(ColumnOf(r, "一世乙") - ColumnOf(r, "一世丙"), (compact ? 2 : 3) * step, 1) << compact;
  }
}

// Sons of one father fill the right half of the sheet three steps apart
// (name column, empty column, no 紧凑排列), leave the fold band free — no
// name column stands in (FL, FR + 2S], where the column would hand its
// text back — and go on in the left half of the same sheet.
TEST_F(SuJiapuBlockDrivers, BrothersSkipTheFoldBandAndGoOnInTheLeftHalf) {
  for (int i = 1; i <= 16; ++i)
    family.Add(QStringLiteral("丙子%1").arg(i), QStringLiteral("男"), QStringLiteral("一世丙")).gene = "2";
  const SuJiapuRunResult r = Run(0);
  ASSERT_TRUE(r.printed) << r.message.toStdString();
  const SuFoldedSheet f = Sheet();
  const int step = f.columnSpacing;
  std::vector<int> right, left;
  for (const auto& c : r.columns) {
    if (!c.name.startsWith(QStringLiteral("丙子")) || c.sheet != 1) continue;
    const int name = c.x - step;
    EXPECT_FALSE(name > f.FoldLeft() && name <= f.FoldRight() + 2 * step) << c.name.toStdString() << ' ' << name;
    (name > f.FoldRight() ? right : left).push_back(c.x);
  }
  ASSERT_GE(right.size(), 2u);
  ASSERT_GE(left.size(), 2u);
  for (const std::vector<int>* half : {&right, &left})
    for (size_t k = 1; k < half->size(); ++k) EXPECT_NEAR((*half)[k - 1] - (*half)[k], 3 * step, 1);
}
