#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ColumnPages.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"

namespace {

struct ColumnCase {
  const char* what;
  QString text;
  int count;
  std::vector<Placed> placed;
  int result;
};

// Printer face at 600 dpi. x 100, y 50 points are (833, 416) device units;
// glyph width 30, height 20 device units; column step 40 points.
class PrinterColumns : public PrinterPage {
 protected:
  int Draw(const QString& text, int count) {
    rs.Clear();
    return rs.surface.DrawVerticalText(100, 50, 40, count, text, 30, 20);
  }
};

// PDF face: page height 842, so y 50 is a column top of 792; glyph size w 50
// (10 points, a step of 10 down), h 40 (a space steps 8); column step 30.
class PdfColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体*1"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  int Draw(const QString& text, int count) {
    rs.Clear();
    return rs.surface.DrawVerticalText(100, 50, 30, count, text, 50, 40);
  }
  std::vector<RecordedCall> Texts() const { return rs.Calls(QStringLiteral("text")); }

  ScriptedMessages messages;
  RecordedSurface rs{1};
};

}  // namespace

TEST_F(PrinterColumns, PlacesGlyphsDownAndColumnsRightToLeft) {
  const QString rare = QString::fromUcs4(U"\U00020000");
  const ColumnCase cases[] = {
      {"empty", QString(), 12, {}, 100 - 30 + 20},
      {"six glyphs, three a column: the second column 2.5 x h to the left",
       QStringLiteral("一二三四五六"),
       3,
       {{"一", {833, 416}}, {"二", {833, 446}}, {"三", {833, 476}},
        {"四", {783, 416}}, {"五", {783, 446}}, {"六", {783, 476}}},
       100 - 2 * 40 - 30 + 20},
      {"break letter first", QStringLiteral("T孙"), 12, {{"孙", {783, 416}}}, 100 - 40 - 30 + 20},
      {"break letter inside", QStringLiteral("孙T文"), 12,
       {{"孙", {833, 416}}, {"文", {783, 416}}}, 100 - 40 - 30 + 20},
      {"a half-width glyph fills a place, as it steps a full cell; the column moves 2 x step",
       QStringLiteral("abc"),
       1,
       {{"a", {833, 416}}, {"b", {793, 416}}, {"c", {753, 416}}},
       100 - 3 * 40 - 30 + 20},
      {"a space takes the place it steps: filling the column it ends it, 2 x step", QStringLiteral("孙 文李"), 2,
       {{"孙", {833, 416}}, {"文", {793, 416}}, {"李", {793, 446}}}, 100 - 2 * 40 - 30 + 20},
      {"name run: step 2 x h, a break inside moves 5 x h", QStringLiteral("[孙文李]王"), 2,
       {{"孙", {833, 416}}, {"文", {833, 476}}, {"李", {733, 416}}, {"王", {733, 476}}},
       100 - 2 * 40 - 30 + 20},
      {"a character outside the basic plane is one glyph", rare + QStringLiteral("孙"), 1,
       {{rare, {833, 416}}, {"孙", {783, 416}}}, 100 - 2 * 40 - 30 + 20},
      {"parentheses turned, counted half", QStringLiteral("(a)"), 100,
       {{"(", {857, 426}}, {"a", {833, 446}}, {")", {857, 486}}}, 100 - 30 + 20},
      {"full-width brackets in a name run", QStringLiteral("[《孙》文]"), 100,
       {{"《", {893, 403}}, {"孙", {833, 476}}, {"》", {863, 556}}, {"文", {833, 596}}},
       100 - 30 + 20},
      {"marks of other flows are plain glyphs", QStringLiteral("#$"), 100,
       {{"#", {833, 416}}, {"$", {833, 446}}}, 100 - 30 + 20},
  };
  for (const ColumnCase& c : cases) {
    const int result = Draw(c.text, c.count);
    EXPECT_EQ(result, c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
  }
}

TEST_F(PrinterColumns, FontsOfBodyNameAndTurnedGlyphs) {
  const LOGFONT before = rs.surface.GetDC()->font();
  Draw(QStringLiteral("孙[文《李]王(x"), 100);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 7u) << rs.Dump().toStdString();
  // body: width 30, height 2 x 30, weight 400 from the face's metrics.
  EXPECT_EQ(t[0].font.emSize, 60);
  EXPECT_EQ(t[0].font.weight, 400);
  EXPECT_EQ(t[0].font.face, QStringLiteral("宋体"));
  // name: width 45, height 3 x 45.
  EXPECT_EQ(t[1].font.emSize, 135);
  EXPECT_DOUBLE_EQ(t[1].font.horizontalScale, 2.0 * 45 / 135);
  EXPECT_EQ(t[1].font.weight, 600);
  // a full-width bracket: turned bold, height 1.5 x h.
  EXPECT_EQ(t[2].font.emSize, 30);
  EXPECT_EQ(t[2].font.rotation, 270);
  EXPECT_EQ(t[2].font.weight, 700);
  // after it the body font, though still inside the name run.
  EXPECT_EQ(t[3].text, QStringLiteral("李"));
  EXPECT_EQ(t[3].font.emSize, 60);
  EXPECT_EQ(t[4].font.emSize, 60);
  // a parenthesis: turned, height h.
  EXPECT_EQ(t[5].text, QStringLiteral("("));
  EXPECT_EQ(t[5].font.emSize, 20);
  EXPECT_EQ(t[5].font.rotation, 270);
  // transparent: no white cells, and it stays so; the old font is back.
  EXPECT_TRUE(rs.Calls(QStringLiteral("rect")).empty());
  EXPECT_EQ(rs.surface.GetDC()->bkMode(), CDC::kTransparent);
  EXPECT_EQ(rs.surface.GetDC()->font().lfHeight, before.lfHeight);
  EXPECT_EQ(rs.surface.GetDC()->font().lfEscapement, before.lfEscapement);
}

TEST_F(PrinterColumns, LongTextIsSetWholeWithoutABufferLimit) {
  QString text;
  for (int i = 0; i < 300; ++i) text += QChar(0x4E00 + i);
  const int result = Draw(text, 100);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 300u);
  EXPECT_EQ(t.back().text, QString(QChar(0x4E00 + 299)));
  EXPECT_EQ(t.back().points[0], QPointF(833 - 2 * 50, 416 + 99 * 30));
  EXPECT_EQ(result, 100 - 3 * 40 - 30 + 20);
}

TEST_F(PrinterColumns, EscapedDataMarksPrintAsGlyphs) {
  const int result = Draw(QStringLiteral("孙") + EscapeMarkupData(QStringLiteral("T[x]")), 100);
  ExpectPlaced(Texts(),
               // A square bracket in its vertical form, in its place.
               {{"孙", {833, 416}}, {"T", {833, 446}}, {"﹇", {833, 476}}, {"x", {833, 506}},
                {"﹈", {833, 536}}},
               "escaped");
  EXPECT_EQ(result, 100 - 30 + 20);
}

TEST_F(PrinterColumns, BoldFormUsesFixedFontsAndTheSamePlaces) {
  rs.Clear();
  const int result =
      rs.surface.DrawVerticalTextBold(100, 50, 40, 1, QStringLiteral("孙[文]"), 30, 20);
  const auto t = Texts();
  ExpectPlaced(t, {{"孙", {833, 416}}, {"文", {783, 416}}}, "bold");
  EXPECT_EQ(t[0].font.emSize, 30);  // 1.5 x h
  EXPECT_EQ(t[0].font.weight, 700);
  EXPECT_EQ(t[1].font.emSize, 45);  // 2.25 x h
  EXPECT_DOUBLE_EQ(t[1].font.horizontalScale, 2.0 * 45 / 45);
  EXPECT_EQ(t[1].font.weight, 700);
  EXPECT_EQ(result, 100 - 2 * 40 - 30 + 20);
}

TEST_F(PdfColumns, PlacesGlyphsDownAndColumnsOneStepApart) {
  const ColumnCase cases[] = {
      {"empty", QString(), 12, {}, 100 - 50 + 20},
      {"six glyphs, three a column", QStringLiteral("一二三四五六"), 3,
       {{"一", {100, 792}}, {"二", {100, 782}}, {"三", {100, 772}},
        {"四", {70, 792}}, {"五", {70, 782}}, {"六", {70, 772}}},
       100 - 2 * 30 - 50 + 20},
      {"break letter first", QStringLiteral("T孙"), 12, {{"孙", {70, 792}}}, 100 - 30 - 50 + 20},
      {"half-width glyphs a place each, parentheses upright", QStringLiteral("(a)"), 1,
       {{"(", {100, 792}}, {"a", {70, 792}}, {")", {40, 792}}}, 100 - 3 * 30 - 50 + 20},
      {"a space steps h / 5", QStringLiteral("孙 文"), 12,
       {{"孙", {100, 792}}, {"文", {100, 774}}}, 100 - 50 + 20},
      {"brackets upright; a name run keeps the step", QStringLiteral("[《孙》]"), 12,
       {{"《", {100, 792}}, {"孙", {100, 782}}, {"》", {100, 772}}}, 100 - 50 + 20},
      {"outside the basic plane", QString::fromUcs4(U"\U0002A6A5孙"), 1,
       {{QString::fromUcs4(U"\U0002A6A5"), {100, 792}}, {"孙", {70, 792}}},
       100 - 2 * 30 - 50 + 20},
  };
  for (const ColumnCase& c : cases) {
    const int result = Draw(c.text, c.count);
    EXPECT_EQ(result, c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
  }
}

TEST_F(PdfColumns, NameRunSetsTheFontOneAndAHalfTimesLarger) {
  Draw(QStringLiteral("孙[文]李"), 12);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].font.emSize, 10);
  EXPECT_EQ(t[0].font.rotation, 0);
  EXPECT_EQ(t[1].font.emSize, 15);
  EXPECT_EQ(t[2].font.emSize, 10);
  EXPECT_EQ(t[0].units, (DeviceUnits{72, true}));
}

// The second face: body w x h and names 1.5w x 1.5h, weight 700; the
// half-width parentheses turned off their cell, the full-width brackets set
// upright in theirs.
TEST_F(PrinterColumns, SecondFaceFormTurnsOnlyTheParentheses) {
  rs.surface.SetSecondFontName(QStringLiteral("楷体*1"));
  rs.Clear();
  const int result = rs.surface.DrawVerticalTextSecondFace(100, 50, 40, 100,
                                                           QStringLiteral("孙(文)【[李]"), 30, 20);
  const auto t = Texts();
  ExpectPlaced(t,
               {{"孙", {833, 416}}, {"(", {857, 456}}, {"文", {833, 476}}, {")", {857, 516}},
                {"【", {833, 536}}, {"李", {833, 566}}},
               "second face");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].font.face, QStringLiteral("楷体"));
  EXPECT_EQ(t[0].font.emSize, 20);
  EXPECT_EQ(t[0].font.weight, 700);
  EXPECT_EQ(t[1].font.rotation, 270);
  EXPECT_EQ(t[4].font.rotation, 0);
  EXPECT_EQ(t[5].font.emSize, 30);
  EXPECT_DOUBLE_EQ(t[5].font.horizontalScale, 2.0 * 45 / 30);
  EXPECT_EQ(result, 100 - 30 + 20);
}

namespace {

// A routine of the short columns, drawn on a page that records its glyphs.
struct SpacedRow {
  const char* what;
  std::function<void(CPrintRX&, const QString&, int)> draw;
  // Where along its column a glyph stands: its y down the printer page, x
  // along a sideways line, its y up a PDF page.
  std::function<double(QPointF)> along;
};

// Every glyph of a text with spaces stands within the column its count
// gives: no further along than the last of `count` full-width glyphs, and
// none is lost.
void ExpectSpacedTextWithinItsColumns(RecordedSurface& rs, const SpacedRow& row) {
  constexpr int kCount = 6;
  rs.Clear();
  row.draw(rs.surface, QStringLiteral("一二三四五六"), kCount);
  const auto reference = rs.Calls(QStringLiteral("text"));
  ASSERT_EQ(reference.size(), size_t(kCount)) << row.what;
  double foot = row.along(reference.front().points[0]);
  for (const RecordedCall& c : reference) foot = std::max(foot, row.along(c.points[0]));
  for (const QString& typed : {QStringLiteral("Amoy University of Science and Technology"),
                               QStringLiteral("厦门 Amoy 大学 化学系"), QStringLiteral("电话 0594 2681357 转 8")}) {
    rs.Clear();
    row.draw(rs.surface, EscapeMarkupData(typed), kCount);
    const auto drawn = rs.Calls(QStringLiteral("text"));
    EXPECT_EQ(drawn.size(), size_t(GlyphCount(typed) - typed.count(u' '))) << row.what << " \"" << typed.toStdString() << "\"";
    for (const RecordedCall& c : drawn)
      EXPECT_LE(row.along(c.points[0]), foot)
          << row.what << " \"" << typed.toStdString() << "\": \"" << c.text.toStdString() << "\" past the column's foot";
  }
}

double Down(QPointF p) { return p.y(); }
double Right(QPointF p) { return p.x(); }
double Up(QPointF p) { return -p.y(); }

}  // namespace

// A blank between words takes a cell of its column as it moves the pen one:
// counted, a column of words ends where its count says, and nothing runs on
// past a frame sized by that count.
TEST_F(PrinterColumns, ASpaceTakesAPlaceOfItsColumnsCount) {
  rs.surface.SetSecondFontName(QStringLiteral("楷体*1"));
  const SpacedRow rows[] = {
      {"DrawVerticalText",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalText(100, 50, 40, n, t, 30, 20); }, Down},
      {"DrawVerticalTextGdi",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalTextGdi(100, 50, 40, n, t, 30, 45); }, Down},
      {"DrawVerticalTextBold",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalTextBold(100, 50, 40, n, t, 30, 20); }, Down},
      {"DrawVerticalTextSecondFace",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalTextSecondFace(100, 50, 40, n, t, 30, 20); }, Down},
      {"the chart's sideways text",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalTextTree(100, 50, 15, n, t, 10, 15); }, Right},
  };
  for (const SpacedRow& row : rows) ExpectSpacedTextWithinItsColumns(rs, row);
}

// The PDF face steps a blank down by the glyph height, further than a glyph:
// it takes the cells it steps, and where they would pass the column's foot
// the column ends there.
TEST_F(PdfColumns, ASpaceTakesThePlacesItStepsOfItsColumnsCount) {
  const SpacedRow rows[] = {
      {"DrawVerticalText, w 50 h 75",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalText(100, 50, 30, n, t, 50, 75); }, Up},
      {"DrawVerticalText, w 50 h 40",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalText(100, 50, 30, n, t, 50, 40); }, Up},
      {"the chart's sideways text",
       [](CPrintRX& s, const QString& t, int n) { s.DrawVerticalTextTree(100, 50, 15, n, t, 50, 75); }, Up},
  };
  for (const SpacedRow& row : rows) ExpectSpacedTextWithinItsColumns(rs, row);
}
