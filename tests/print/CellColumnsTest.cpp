// The cell columns: one short column centred in a cell.
#include <functional>

#include "ColumnPages.h"
#include "platform/MarkupData.h"

namespace {

// x 100 (833), y 50 (416), cell 30 points (250 device units); w = h = 10,
// step 20, name-font size 12. The column's left edge x0 centres the width of
// "孙" in the column font (2 x its LOGFONT width) in the cell.
class CellColumns : public PrinterPage {
 protected:
  void SetUp() override {
    PrinterPage::SetUp();
    rs.surface.SetNameFontSize(12);
  }
};

using Member = std::function<void(CPrintRX&, int, int, int, int, QString, int, int, int)>;

}  // namespace

// 二十 世: 二 at Y, 十 at Y + s, 世 at Y + 2s + p (s the character step, p the space step).
TEST_F(CellColumns, EveryMemberCentresItsColumnAndStepsByItsRow) {
  struct Row {
    const char* what;
    Member member;
    int x0, s, p;
    int emSize, weight;
    QString face;
  };
  const Row rows[] = {
      {"DrawCellColumn", &CPrintRX::DrawCellColumn, 943, 23, 23, 22, 700, "宋体"},
      {"DrawCellColumnNameSize", &CPrintRX::DrawCellColumnNameSize, 946, 24, 12, 24, 1000, "宋体"},
      {"DrawCellColumnStep", &CPrintRX::DrawCellColumnStep, 943, 46, 20, 22, 700, "宋体"},
      {"DrawCellColumnHei", &CPrintRX::DrawCellColumnHei, 943, 30, 11, 22, 1000, "黑体"},
      {"DrawCellColumnSpace2", &CPrintRX::DrawCellColumnSpace2, 943, 23, 20, 22, 700, "宋体"},
      {"DrawCellColumnPdf",
       [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int cell) {
         rx.DrawCellColumnPdf(x, y, step, count, text, w, h, cell, FlowServices{});
       },
       936, 20, 20, 22, 700, "宋体"},
      {"DrawCellColumnMedium", &CPrintRX::DrawCellColumnMedium, 936, 20, 20, 22, 500, "宋体"},
      {"DrawCellColumnCompact", &CPrintRX::DrawCellColumnCompact, 936, 25, 25, 27, 500, "宋体"},
      {"DrawCellColumnBlack", &CPrintRX::DrawCellColumnBlack, 936, 22, 22, 22, 1000, "宋体"},
      {"DrawCellColumnMarked", &CPrintRX::DrawCellColumnMarked, 936, 46, 46, 22, 1000, "宋体"},
      {"DrawCellColumnLight", &CPrintRX::DrawCellColumnLight, 948, 21, 20, 25, 300, "宋体"},
      {"DrawCellColumnSpace2B", &CPrintRX::DrawCellColumnSpace2B, 943, 23, 20, 22, 700, "宋体"},
      {"DrawCellColumnWide", &CPrintRX::DrawCellColumnWide, 936, 25, 20, 22, 700, "宋体"},
  };
  for (const Row& row : rows) {
    rs.Clear();
    row.member(rs.surface, 100, 50, 20, 12, QStringLiteral("二十 世"), 10, 10, 30);
    const auto t = Texts();
    const double x0 = row.x0;
    ExpectPlaced(t,
                 {{"二", {x0, 416}}, {"十", {x0, 416.0 + row.s}},
                  {"世", {x0, 416.0 + 2 * row.s + row.p}}},
                 row.what);
    if (t.empty()) continue;
    EXPECT_EQ(t[0].font.emSize, row.emSize) << row.what;
    EXPECT_EQ(t[0].font.weight, row.weight) << row.what;
    EXPECT_EQ(t[0].font.face, row.face) << row.what;
  }
}

// A cell sets full-width glyphs only: a letter, digit or sign typed
// single-byte is set in its full-width form and takes its step, so that a
// heading keeps its 2024 or XH; a control character takes none.
TEST_F(CellColumns, SingleByteCharactersAreSetInTheirFullWidthForms) {
  const std::pair<QString, std::vector<Placed>> cases[] = {
      {QStringLiteral("A孙B"), {{"Ａ", {943, 416}}, {"孙", {943, 439}}, {"Ｂ", {943, 462}}}},
      // A square bracket in its vertical form: upright it would run onto
      // the glyph under it.
      {QStringLiteral("T[孙]"), {{"Ｔ", {943, 416}}, {"﹇", {943, 439}}, {"孙", {943, 462}}, {"﹈", {943, 485}}}},
      {QStringLiteral("卷12"), {{"卷", {943, 416}}, {"１", {943, 439}}, {"２", {943, 462}}}},
      {QString(), {}},
      {QStringLiteral("\t孙\r\n"), {{"孙", {943, 416}}}},
      {QStringLiteral("＠孙＃"), {{"＠", {943, 416}}, {"孙", {943, 439}}, {"＃", {943, 462}}}},
      {QString::fromUcs4(U"\U0002A6A5孙"),
       {{QString::fromUcs4(U"\U0002A6A5"), {943, 416}}, {"孙", {943, 439}}}},
      {EscapeMarkupData(QStringLiteral("T")) + QStringLiteral("孙"), {{"Ｔ", {943, 416}}, {"孙", {943, 439}}}},
  };
  for (const auto& [text, placed] : cases) {
    rs.Clear();
    rs.surface.DrawCellColumn(100, 50, 20, 12, text, 10, 10, 30);
    ExpectPlaced(Texts(), placed, text.toUtf8().constData());
  }
}

TEST_F(CellColumns, StepsAreTruncatedEachTimeSoFractionsNeverAddUp) {
  rs.Clear();
  rs.surface.DrawCellColumn(100, 50, 20, 12, QStringLiteral("一二三"), 7, 7, 30);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].points[0].y() - t[0].points[0].y(), 16);
  EXPECT_EQ(t[2].points[0].y() - t[1].points[0].y(), 16);
}

// A bracket typed single-byte is set full width, and so turned as one. A
// turned bracket takes the cell an upright glyph of the column takes: its
// em as wide as the upright glyph (cx = 2 x trunc(2.25 x 10) = 44), its
// advance as long as that glyph's em (trunc(2.25 x 10) = 22), anchored at
// the cell's top right (x0 + cx = 980) at the step's y (s = trunc(2.3 x 20)
// = 46). A bracket of the plain glyph size set half a step up sat on the
// glyph above it.
TEST_F(CellColumns, MarkedMemberTurnsItsBracketsInsideTheirOwnSteps) {
  rs.Clear();
  rs.surface.DrawCellColumnMarked(100, 50, 20, 12, QStringLiteral("（序）(序)"), 10, 10, 30);
  const auto t = Texts();
  ExpectPlaced(t,
               {{"（", {980, 416}},
                {"序", {936, 462}},
                {"）", {980, 508}},
                {"（", {980, 554}},
                {"序", {936, 600}},
                {"）", {980, 646}}},
               "marked");
  ASSERT_EQ(t.size(), 6u);
  for (const size_t k : {0u, 2u, 3u, 5u}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t[k].font.rotation, 270);
    EXPECT_EQ(t[k].font.emSize, 44);
    EXPECT_DOUBLE_EQ(t[k].font.horizontalScale, 0.5);
    EXPECT_EQ(t[k].font.weight, t[1].font.weight);
  }
  EXPECT_EQ(t[1].font.rotation, 0);
}

TEST_F(CellColumns, AlignedColumnsStandEitherSideOfX) {
  rs.Clear();
  rs.surface.DrawCellColumnAligned(100, 50, 20, 12, QStringLiteral("孙"), 10, 10, 30, 1);
  rs.surface.DrawCellColumnAligned(100, 50, 20, 12, QStringLiteral("孙"), 10, 10, 30, 2);
  // 2 points are 16 device units; the column is 30 wide.
  ExpectPlaced(Texts(), {{"孙", {849, 416}}, {"孙", {787, 416}}}, "aligned");
}

// Two columns share the cell with three equal gaps: the column is 30 wide, the
// cell 250, so g = (250 - 60) / 3 = 63. An align other than 1 or 2 centres.
TEST_F(CellColumns, PairedColumnsShareTheCellWithThreeEqualGaps) {
  using Paired = void (CPrintRX::*)(int, int, int, int, QString, int, int, int, int);
  for (const Paired member : {&CPrintRX::DrawCellColumnPair, &CPrintRX::DrawCellColumnPairB}) {
    rs.Clear();
    for (int align : {1, 2, 0})
      (rs.surface.*member)(100, 50, 20, 12, QStringLiteral("孙 二"), 10, 10, 30, align);
    // Space 2h, character 2.3h, as the aligned member.
    ExpectPlaced(Texts(),
                 {{"孙", {833 + 63, 416}}, {"二", {833 + 63, 416 + 23 + 20}},
                  {"孙", {833 + 30 + 126, 416}}, {"二", {833 + 30 + 126, 416 + 23 + 20}},
                  {"孙", {943, 416}}, {"二", {943, 416 + 23 + 20}}},
                 "paired");
    const auto t = Texts();
    if (!t.empty()) {
      EXPECT_EQ(t[0].font.emSize, 22);
      EXPECT_EQ(t[0].font.weight, 700);
    }
  }
}

TEST_F(CellColumns, TheContextGetsItsFontBackAndStaysTransparent) {
  const LOGFONT before = rs.surface.GetDC()->font();
  rs.surface.DrawCellColumn(100, 50, 20, 12, QString(), 10, 10, 30);
  EXPECT_EQ(rs.surface.GetDC()->font().lfHeight, before.lfHeight);
  EXPECT_EQ(rs.surface.GetDC()->bkMode(), CDC::kTransparent);
}

class CellColumnsPdf : public PdfPage {};

// DrawCellColumnPdf hands its text to the flow it is given (tests/flows).
TEST_F(CellColumnsPdf, TheTwoMembersWithAPdfFormHandTheTextOn) {
  rs.Clear();
  rs.surface.DrawCellColumnLight(100, 50, 20, 12, QStringLiteral("孙文"), 50, 40, 30);
  ExpectPlaced(Texts(), {{"孙", {100, 792}}, {"文", {100, 782}}}, "light: the PDF columns");
  rs.Clear();
  rs.surface.DrawCellColumn(100, 50, 20, 12, QStringLiteral("孙"), 10, 10, 30);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].units, (DeviceUnits{600, false}));
}
