// The lineage chart's sideways text and the vertical-face title.
#include "ColumnPages.h"

namespace {

// Width and height 10 (U = 10): glyphs follow each other 1.5U = 15 to the
// right from x 100 (833); lines go up the page from y 50 (416), 2.5U apart.
class SidewaysText : public PrinterPage {
 protected:
  int Draw(const QString& text, int count) {
    rs.Clear();
    return rs.surface.DrawVerticalTextTree(100, 50, 15, count, text, 10, 10);
  }
};

struct SidewaysCase {
  const char* what;
  QString text;
  int count;
  std::vector<Placed> placed;
  int result;
};

}  // namespace

TEST_F(SidewaysText, GlyphsRunAlongTheLineAndLinesGoUp) {
  const SidewaysCase cases[] = {
      {"empty", QString(), 100, {}, 50 - 10 + 20},
      {"along the line", QStringLiteral("孙文"), 100, {{"孙", {833, 416}}, {"文", {848, 416}}},
       60},
      {"a space takes the place it moves: filling the line it ends it, 2U up", QStringLiteral("孙 文"), 2,
       {{"孙", {833, 416}}, {"文", {833, 396}}}, 50 - 15 - 10 + 20},
      {"exactly N glyphs begin a second, empty line", QStringLiteral("孙文"), 2,
       {{"孙", {833, 416}}, {"文", {848, 416}}}, 50 - 15 - 10 + 20},
      {"a character fills a line of one place: the next line 2U up", QStringLiteral("abc"), 1,
       {{"a", {833, 416}}, {"b", {833, 396}}, {"c", {833, 376}}}, 50 - 3 * 15 - 10 + 20},
      {"break letter: 2.5U up", QStringLiteral("孙T文"), 100,
       {{"孙", {833, 416}}, {"文", {833, 391}}}, 50 - 15 - 10 + 20},
      {"brackets turned", QStringLiteral("《孙》"), 100,
       {{"《", {848, 413}}, {"孙", {848, 416}}, {"》", {878, 421}}}, 60},
      {"parentheses turned", QStringLiteral("(a"), 100, {{"(", {845, 421}}, {"a", {848, 416}}},
       60},
      {"name run: twice the spacing", QStringLiteral("[孙]文"), 100,
       {{"孙", {833, 416}}, {"文", {863, 416}}}, 60},
  };
  for (const SidewaysCase& c : cases) {
    EXPECT_EQ(Draw(c.text, c.count), c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
  }
}

TEST_F(SidewaysText, BodyGlyphsLieSidewaysAndNamesStandUpright) {
  Draw(QStringLiteral("孙[文]"), 100);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].font.rotation, 90);
  EXPECT_EQ(t[0].font.emSize, 20);  // body ratio 2 x width
  EXPECT_EQ(t[1].font.rotation, 0);
  EXPECT_EQ(t[1].font.emSize, 45);  // name ratio 3 x 1.5 x width
}

TEST_F(SidewaysText, VerticalTitleStandsFullWidthGlyphsUprightInTheVerticalFace) {
  rs.Clear();
  // h 10: a glyph steps 2h, a comma h; two glyphs a column, 2h apart.
  const int result =
      rs.surface.DrawVerticalTitle(100, 50, 40, 2, QStringLiteral("孙,文T李"), 10, 10);
  const auto t = Texts();
  // The vertical face's cells lie left of the column x.
  ExpectPlaced(t, {{"孙", {823, 416}}, {",", {833, 436}}, {"文", {823, 446}}, {"李", {783, 416}}},
               "title");
  EXPECT_EQ(t[0].font.face, QStringLiteral("@宋体"));
  EXPECT_EQ(t[0].font.rotation, 0);
  EXPECT_EQ(t[0].font.weight, 700);
  EXPECT_EQ(t[1].font.rotation, 270);
  EXPECT_EQ(result, 100 - 2 * 40 - 10 + 20);
}

class SidewaysPdf : public PdfPage {};

TEST_F(SidewaysPdf, ChartTextGoesUprightToThePdfColumns) {
  rs.Clear();
  EXPECT_EQ(rs.surface.DrawVerticalTextTree(100, 50, 15, 100, "孙文", 50, 40), 0);
  ExpectPlaced(Texts(), {{"孙", {100, 792}}, {"文", {100, 782}}}, "pdf");
  EXPECT_EQ(Texts()[0].font.rotation, 0);
}
