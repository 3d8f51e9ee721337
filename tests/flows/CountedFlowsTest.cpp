// The counted flows: twenty column slots a double page, a counter the caller
// keeps. Device units: x 100, y 50 -> X 833, top 416; w = h = 30; column
// step 40 points (333 units).
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/CountedFlows.h"

namespace {

// Keeps the three outputs of the latest run as members, so a test reads them after RunCounted and
// before the next call overwrites them.
class CountedPage : public FlowPage {
 protected:
  void RunCounted(const QString& text, int counterIn, int perColumn = 2, bool markup = false) {
    rs.Clear();
    counter = counterIn;
    (markup ? &FlowVerticalTextCountedMarkup : &FlowVerticalTextCounted)(
        rx(), 100, 50, 40, perColumn, text, 30, 30, &code, &remainder, 0, &counter, 0, 60);
  }
  int counter = 0;
  // Starts at a value no case expects, so a first run that never writes its code cannot pass for
  // one that reports 0.
  int code = -1;
};

TEST_F(CountedPage, TheCounterStopsTheFlowAtEachHalfOfTheDoublePage) {
  struct Case {
    const char* what;
    const char16_t* text;
    int counterIn;
    int perColumn;
    int counterOut;
    int code;
    const char16_t* rest;
  };
  // Code 1 goes with a counter that reaches 10, code 2 with one that reaches 20, and 0 with no
  // stop. Full-width glyphs that fill a column count it only once more text follows, while a
  // half-width glyph counts it at once: abcd takes 4 x 0.75 = 3 places and turns 19 into 20.
  const Case cases[] = {
      {"entering at 9 with two full columns: stops after the first", u"甲乙丙丁", 9, 2, 10, 1,
       u"丙丁"},
      {"the last glyph fills the column: no new column", u"甲乙", 9, 2, 9, 0, u""},
      {"a final T brings the counter to 20", u"甲T", 19, 2, 20, 2, u""},
      {"a final line end to 10 reports the right half full", u"甲\r\n", 9, 2, 10, 1, u""},
      {"a final line end to 20 reports the page full", u"甲\r\n", 19, 2, 20, 2, u""},
      {"a line end before more text", u"甲\r\n乙", 9, 2, 10, 1, u"乙"},
      {"a half-width glyph filling the last column counts it", u"abcd", 19, 3, 20, 2, u""},
      {"a full column followed by T breaks once", u"甲乙T丙", 0, 2, 1, 0, u""},
      {"a glyph outside the plane is one glyph", u"𠀀𠀁乙", 9, 1, 10, 1, u"𠀁乙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunCounted(QString::fromUtf16(c.text), c.counterIn, c.perColumn);
    EXPECT_EQ(counter, c.counterOut);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(remainder.toStdU16String(), std::u16string(c.rest));
  }
}

TEST_F(CountedPage, GlyphsStepTwoHeightsHalfWidthOnesOneAndAHalf) {
  RunCounted(QStringLiteral("甲（ab"), 0, 10);
  // The rows are 60 apart: 416, 476, 536. The bracket is drawn 25 above its row, at 451, and b
  // follows a by 45.
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 （@888,451 a@887,536 b@887,581"));
  RunCounted(QStringLiteral("甲乙T丙"), 0, 2);
  // The break starts one new column, not two: 833 - 333 = 500.
  EXPECT_EQ(Texts().back().points[0], QPointF(500, 416));
}

TEST_F(CountedPage, TheMarkupFlowSetsRunsInTheirFontsAndCountsThem) {
  RunCounted(QStringLiteral("[甲]乙{丙}"), 0, 2, true);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.emSize, 67);  // 1.5 x the name size 45
  // The brackets take no place in the column, so the second glyph stands one step of 60 below the
  // top.
  EXPECT_EQ(texts[1].points[0], QPointF(833, 476));
  EXPECT_EQ(texts[2].points[0], QPointF(500, 416));  // two glyphs filled the first column
  EXPECT_EQ(counter, 1);
  // Without markup the brackets are half-width glyphs.
  RunCounted(QStringLiteral("[甲]"), 0, 10);
  EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(CountedPage, AnOverlongTextIsReportedAndDrawsNothing) {
  RunCounted(QString(6001, u'甲'), 3);
  EXPECT_EQ(messages.shown().size(), 1u);
  // Refusal leaves the caller's counter as it came in, but the code is still written, as 0.
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(code, 0);
}

}  // namespace
