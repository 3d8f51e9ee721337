// A whole member text in columns with the punctuation rules.
#include "flows/FullColumnFlow.h"
#include "ColumnPages.h"
#include "platform/MarkupData.h"
#include "print/MarkupRules.h"

namespace {

// Width and height 10 (U = 10); body spacing 3 (a glyph steps 10 x 3 / 1.5 =
// 20 down), name spacing 4.5 (a name glyph steps 15 x 3 = 45); N = 3.
// Columns lie 2.5U = 25 apart; the result is the last column's x in points
// less 10 (808 device units: 96 - 10).
class FullColumns : public PrinterPage {
 protected:
  // Every position expected in the tests below follows from these spacings, so changing one moves
  // the glyphs in all of them. They stay in force across Draw, which clears the surface but does
  // not set them again.
  void SetUp() override {
    PrinterPage::SetUp();
    rs.surface.SetBodySpacing(3.0);
    rs.surface.SetNameSpacing(4.5);
    // Differs from the height of 10 that Draw passes, so a font size shows which font is in
    // effect: 3 x 12 = 36 for a name glyph, 2 x 10 = 20 for a body glyph.
    rs.surface.SetNameFontSize(12);
    // "1" lets a single mark hang below a full column; with "0" the column's last glyph moves on
    // together with the mark.
    rs.surface.SetPrintWord2(QStringLiteral("1"));
  }
  // Clears first, so that Texts() afterwards holds this call's glyphs alone. The count is the
  // number of glyphs a column takes; a large one keeps a short text in a single column. A return
  // of 0 means the text was refused.
  int Draw(const QString& text, int count = 3) {
    rs.Clear();
    return DrawVerticalColumnsFull(rs.surface, 100, 50, 40, count, text, 10, 10,
                                              QStringLiteral("宋体*2"));
  }
};

// Placed positions are in device units, the result in points. Going back to points drops the
// fraction: x = 100 is drawn at 833, which gives 99, less 10 = 89.
struct FullColumnCase {
  const char* what;
  QString text;
  QString printWord2;
  std::vector<Placed> placed;
  int result;
};

}  // namespace

TEST_F(FullColumns, HangingPunctuationBreaksAndTurnedCharacters) {
  // A mark sits 10 right of its column and 10 above the next free step. After three glyphs that
  // step is 416 + 3 x 20 = 476, so the hanging mark lands at (843, 466).
  const FullColumnCase cases[] = {
      {"empty", QString(), "1", {}, 99 - 10},
      {"a mark after a full column hangs below it", QStringLiteral("孙文李。王"), "1",
       {{"孙", {833, 416}}, {"文", {833, 436}}, {"李", {833, 456}}, {"。", {843, 466}},
        {"王", {808, 416}}},
       86},
      {"without hanging the glyph goes on to the next column with its mark", QStringLiteral("孙文李。王"), "0",
       {{"孙", {833, 416}}, {"文", {833, 436}}, {"李", {808, 416}}, {"。", {818, 426}},
        {"王", {808, 456}}},
       86},
      {"a second mark does not hang: the glyph goes on with both, so that neither heads a column",
       QStringLiteral("孙文李。，王"), "1",
       {{"孙", {833, 416}}, {"文", {833, 436}}, {"李", {808, 416}}, {"。", {818, 426}},
        {"，", {818, 446}}, {"王", {783, 416}}},
       83},
      {"T after a full column moves left once", QStringLiteral("孙文李T王"), "1",
       {{"孙", {833, 416}}, {"文", {833, 436}}, {"李", {833, 456}}, {"王", {808, 416}}}, 86},
      {"CR LF after a column ended at its limit adds no empty column",
       QStringLiteral("孙文李\r\n王"), "1",
       {{"孙", {833, 416}}, {"文", {833, 436}}, {"李", {833, 456}}, {"王", {808, 416}}}, 86},
      {"CR LF elsewhere begins a column", QStringLiteral("孙\r\n王"), "1",
       {{"孙", {833, 416}}, {"王", {808, 416}}}, 86},
      {"an ASCII comma is set full-width in the cell's upper right", QStringLiteral("孙,文"), "1",
       {{"孙", {833, 416}}, {"，", {843, 426}}, {"文", {833, 456}}}, 89},
      {"a period stays upright at (cx + 0.6U, py - U/2 - 5)", QStringLiteral("孙."), "1",
       {{"孙", {833, 416}}, {".", {839, 426}}}, 89},
      {"quotes become turned corner brackets", QStringLiteral("“孙”"), "1",
       {{"『", {851, 415}}, {"孙", {833, 436}}, {"』", {851, 457}}}, 89},
      {"？ and ！ half a cell right", QStringLiteral("孙?"), "1",
       {{"孙", {833, 416}}, {"？", {843, 436}}}, 89},
      {"name run: U is 1.5 x width, name spacing", QStringLiteral("[孙]文"), "1",
       {{"孙", {833, 416}}, {"文", {833, 461}}}, 89},
      {"a column filled by a character breaks unless a mark follows", QStringLiteral("孙文ab"),
       "1", {{"孙", {833, 416}}, {"文", {833, 436}}, {"a", {853, 456}}, {"b", {828, 416}}}, 86},
  };
  for (const FullColumnCase& c : cases) {
    // The setting lasts from one Draw to the next, so each case sets its own.
    rs.surface.SetPrintWord2(c.printWord2);
    EXPECT_EQ(Draw(c.text), c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
  }
}

TEST_F(FullColumns, HalfWidthCharactersAreTurnedAtTheWordPosition) {
  // Moves half-width characters right: 833 + 20 = 853 without it, 853 + 16 = 869 with it.
  rs.surface.SetWordPos(2);  // 16 device units
  Draw(QStringLiteral("a1"), 100);
  const auto t = Texts();
  ExpectPlaced(t, {{"a", {869, 416}}, {"1", {869, 436}}}, "turned");
  EXPECT_EQ(t[0].font.rotation, 270);
  EXPECT_EQ(t[0].font.emSize, 18);  // 1.8 x height
}

// The period is drawn in the body font though the run is still open, and the glyph after it must
// return to the name size.
TEST_F(FullColumns, APeriodInANameRunLeavesTheNameFontInEffect) {
  Draw(QStringLiteral("[孙.文]"), 100);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].font.emSize, 20);  // body: 2 x height
  EXPECT_EQ(t[0].font.emSize, 36);  // name: 3 x 12
  EXPECT_EQ(t[2].font.emSize, 36);
}

TEST_F(FullColumns, TextsOverTheLimitAreRefusedWithTheMessage) {
  const QString limit(kMarkupTextLimit, QChar(u'孙'));
  // A text of exactly the limit is still accepted; only 0 would mean refusal.
  EXPECT_NE(Draw(limit, 100000), 0);
  EXPECT_EQ(Texts().size(), size_t(kMarkupTextLimit));
  EXPECT_TRUE(messages.shown().empty());

  const QString over = limit + QStringLiteral("文");
  EXPECT_EQ(Draw(over, 100000), 0);
  // Refusal comes before any drawing, so no part of the text is left on the page.
  EXPECT_TRUE(Texts().empty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("该族人信息资料超长,") + over);
  // ASCII punctuation turned full-width counts after the pre-pass, not before.
  EXPECT_NE(Draw(QString(kMarkupTextLimit - 1, QChar(u'孙')) + QStringLiteral(","), 100000), 0);
}

// A member's note that holds mark characters prints whole once escaped.
TEST_F(FullColumns, EscapedDataMarksPrintAsCharacters) {
  // Unescaped, T would start a new column and [ would open a name run. With 100 glyphs to a
  // column, 文 at 416 + 3 x 20 = 476 shows that neither happened.
  Draw(QStringLiteral("孙") + EscapeMarkupData(QStringLiteral("T[")) + QStringLiteral("文"), 100);
  ExpectPlaced(Texts(), {{"孙", {833, 416}}, {"T", {853, 436}}, {"[", {853, 456}}, {"文", {833, 476}}},
               "escaped");
}
