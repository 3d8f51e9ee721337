// The column rules of the counted flows and the whole-text columns that set
// them apart from the other member flows. x 100, y 50 points: X 833, top 416
// device units; glyph step 30; column step 40 points (333 device units).
#include <gtest/gtest.h>

#include "flows/FullColumnFlow.h"
#include "FlowTestSupport.h"
#include "flows/CountedFlows.h"
#include "flows/RunFlow.h"
#include "print/MarkupRules.h"

namespace {

// One row serves both fixtures, so its last field changes meaning: the whole-text cases compare it
// with the x the flow returns, the counted cases with the column counter after the run.
struct RuleCase {
  const char* what;
  const char16_t* text;
  int count;
  int width;
  // Glyphs in drawing order as glyph@x,y in device units, exactly as Placed() joins them; a change
  // of order fails a row just as a moved glyph does.
  const char* placed;
  int result;
};

class WholeTextColumns : public FlowPage {
 protected:
  // Clears the recording first, so that Placed() afterwards holds this run alone; read it before
  // the next call.
  int Draw(const RuleCase& c) {
    rs.Clear();
    return DrawVerticalColumnsFull(rx(), 100, 50, 40, c.count, QString::fromUtf16(c.text), c.width,
                                        30, QStringLiteral("宋体"));
  }
};

class CountedRules : public FlowPage {
 protected:
  // The counter starts at 0, so the value handed back is the number of column changes. The stop
  // code and the remainder are dropped here; CountedPage checks those.
  int RunCounted(const QString& text, int perColumn, bool markup) {
    rs.Clear();
    int counter = 0, code = 0;
    QString rest;
    (markup ? &FlowVerticalTextCountedMarkup : &FlowVerticalTextCounted)(
        rx(), 100, 50, 40, perColumn, text, 30, 30, &code, &rest, 0, &counter, 0, 0);
    return counter;
  }
};

}  // namespace

// Spacing 2: glyphs trunc(30 x 2 / 1.5) = 40 device units apart, columns 2.5
// steps (75) apart.
TEST_F(WholeTextColumns, BreakFlagsBracketsAndNameSteps) {
  // The name-run row, traced: name glyphs step trunc(20 x 1.5 x 2 / 1.5) = 40, giving rows 416,
  // 456 and 496, then body glyphs step trunc(20 x 2 / 1.5) = 26, giving 522 and 548. The opening
  // bracket stands 30 / 6 = 5 above its row, at 451, the closing one 20 / 6 = 3 below its own, at
  // 525. In all four rows the result is the last column's x in whole points less 10: 683 units are
  // 81 points, so 71.
  const RuleCase cases[] = {
      {"a bracket after a break keeps its flag: one ASCII character after the full column "
       "begins the next one",
       u"甲（a", 1, 30, "甲@833,416 （@816,411 a@743,416", 71},
      {"a column a half-width glyph fills breaks before T too", u"abT丙", 2, 30,
       "a@893,416 b@893,456 丙@683,416", 71},
      {"brackets in a name run turn a sixth of a step off the row; the name step is 1.5 "
       "widths, then the width",
       u"[甲（]乙）丙", 10, 20,
       "甲@833,416 （@891,451 乙@833,496 ）@871,525 丙@833,548", 89},
      {"no stop line: a long text goes on left of the page", u"甲乙丙丁戊己庚辛壬癸子丑寅卯",
       1, 30,
       "甲@833,416 乙@758,416 丙@683,416 丁@608,416 戊@533,416 己@458,416 庚@383,416 "
       "辛@308,416 壬@233,416 癸@158,416 子@83,416 丑@8,416 寅@-67,416 卯@-142,416",
       -27},
  };
  for (const RuleCase& c : cases) {
    const int result = Draw(c);
    EXPECT_EQ(Placed().toStdString(), c.placed) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

TEST_F(WholeTextColumns, RunFlowRefusesAnOverlongTextWithResultZero) {
  // One character over the limit is the shortest text that must be refused.
  FlowArgs args{100, 50, 40, 3, QString(kMarkupTextLimit + 1, QChar(u'甲')), 30, 30};
  args.face = QStringLiteral("宋体");
  const FlowOutcome out = RunFlow(rx(), FlowId::FullColumns, args);
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.result, 0);
  EXPECT_TRUE(Texts().empty());
  // A refused flow draws nothing, yet the device context must still be in transparent background
  // mode afterwards.
  EXPECT_EQ(rx().GetDC()->bkMode(), CDC::kTransparent);
}

TEST_F(CountedRules, HalfWidthGlyphsBracketsAndTheWordPosition) {
  // Set to a nonzero value so that the rows show turned half-width glyphs staying at 887, 54 units
  // right of the column's 833.
  rx().SetWordPos(2);
  // Half-width glyphs count 0.75 of a place: four fill a column of three. In the number row two
  // glyphs and eight digits need 2 + 6 = 8 places of six, so the digits move on together, and as
  // they fill that column exactly the counter reaches 2. In the long-word rows nine letters take
  // 6.75 of seven places, and the tenth would fill the column, so it moves on with the mark behind
  // it.
  const RuleCase cases[] = {
      {"half-width glyphs, in a brace run too, step 1.5 and fill 0.75 of a place, turned "
       "without the word position", u"{abcd}甲", 3, 30,
       "a@887,416 b@887,461 c@887,506 d@887,551 甲@500,416", 1},
      {"only the parentheses turn, in a name run too; the opening one stands half a row up, off the "
       "glyph under it, the closing one keeps to its own row, off the glyph before it", u"[《甲》（乙）]", 10, 30,
       "《@833,416 甲@833,476 》@833,536 （@888,571 乙@833,656 ）@888,716", 0},
      {"a number is not cut between columns: eight half-width digits, more than the column's count "
       "of glyphs but six of its places, begin the next column whole", u"甲乙12345678", 6, 30,
       "甲@833,416 乙@833,476 1@554,416 2@554,461 3@554,506 4@554,551 5@554,596 6@554,641 7@554,686 8@554,731", 2},
      {"no column begins with a pause mark: the glyph before it goes on with it", u"甲乙丙，丁", 3, 30,
       "甲@833,416 乙@833,476 丙@500,416 ，@530,446 丁@500,536", 1},
      {"... after a number as well: the glyph after the number goes on with the mark", u"甲12日，丁", 3, 30,
       "甲@833,416 1@887,476 2@887,521 日@500,416 ，@530,446 丁@500,536", 1},
      {"a column a half-width glyph fills breaks before T too", u"abcdT甲", 3, 30,
       "a@887,416 b@887,461 c@887,506 d@887,551 甲@167,416", 2},
      {"a word longer than a column, the comma after it: its last letter goes on with the comma",
       u"abcdefghij，丁", 7, 30,
       "a@887,416 b@887,461 c@887,506 d@887,551 e@887,596 f@887,641 g@887,686 h@887,731 i@887,776 "
       "j@554,416 ，@530,431 丁@500,521", 1},
      {"... and the bracket after it", u"abcdefghij］丁", 7, 30,
       "a@887,416 b@887,461 c@887,506 d@887,551 e@887,596 f@887,641 g@887,686 h@887,731 i@887,776 "
       "j@554,416 ］@500,461 丁@500,521", 1},
      {"a glyph that fills its column goes on with the closing bracket after it", u"甲乙丙］丁", 3, 30,
       "甲@833,416 乙@833,476 丙@500,416 ］@500,476 丁@500,536", 1},
  };
  for (const RuleCase& c : cases) {
    const int counter = RunCounted(QString::fromUtf16(c.text), c.count, true);
    EXPECT_EQ(Placed().toStdString(), c.placed) << c.what;
    EXPECT_EQ(counter, c.result) << c.what;
  }
}

TEST_F(CountedRules, RunFlowHandsTheSlotBackAndKeepsItWhenRefused) {
  // One glyph a column, entered at slot 9: the second glyph needs slot 10, where the right half of
  // the double page ends, so it comes back as the remainder with code 1.
  FlowArgs args{100, 50, 40, 1, QStringLiteral("甲乙"), 30, 30};
  args.counter = 9;
  FlowOutcome out = RunFlow(rx(), FlowId::Counted, args);
  EXPECT_EQ(out.counter, 10);
  EXPECT_EQ(out.code, 1);
  EXPECT_EQ(out.remainder, QStringLiteral("乙"));
  EXPECT_EQ(out.result, 0);
  // The first run reported its new counter in the outcome and args still holds 9, which is the
  // value the refused run has to return.
  args.text = QString(kMarkupTextLimit + 1, QChar(u'甲'));
  out = RunFlow(rx(), FlowId::CountedMarkup, args);
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.counter, 9);
}
