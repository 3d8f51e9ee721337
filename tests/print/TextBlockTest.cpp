// The horizontal text blocks of the printer face, through the recording device.
#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "ColumnPages.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "platform/MarkupData.h"
#include "print/MarkupRules.h"

namespace {

// x, y 72 points are 600 device units; body glyphs w 30, h 60 (a full-width
// glyph moves 120, a line 150 = 18 points); name glyphs nw 40, nh 120.
struct LineCase;
// A line case in a cell whose right rule stands `right` points in
// (CPrintRX::blockRight; 0: no rule).
struct RuledCase;

class PrinterBlocks : public PrinterPage {
 protected:
  void CheckRuled(const std::vector<RuledCase>& cases);
  BlockOutcome Flow(BlockRoutine routine, const QString& text, int perLine, int bottom = 1000,
                    int x = 72) {
    rs.Clear();
    BlockOutcome out;
    out.result = (rs.surface.*routine)(x, 72, 30, 60, text, &out.overflow, &out.remainder, bottom,
                                       perLine, 40, 120);
    return out;
  }
};

struct LineCase {
  const char* what;
  BlockRoutine routine;
  QString text;
  int perLine;
  const char* flag;  // the punctuation flag
  int bottom;
  QString lines;
  int overflow;
  QString remainder;
  int result;
};

void Check(const LineCase& c, const BlockOutcome& out, const std::vector<RecordedCall>& texts) {
  SCOPED_TRACE(c.what);
  EXPECT_EQ(LinesOf(texts).toStdString(), c.lines.toStdString());
  EXPECT_EQ(out.overflow, c.overflow);
  EXPECT_EQ(out.remainder, c.remainder);
  EXPECT_EQ(out.result, c.result);
}

struct RuledCase {
  LineCase line;
  int right;
};

void PrinterBlocks::CheckRuled(const std::vector<RuledCase>& cases) {
  for (const RuledCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.line.flag));
    rs.surface.blockRight = c.right;
    const BlockOutcome out = Flow(c.line.routine, c.line.text, c.line.perLine, c.line.bottom);
    Check(c.line, out, Texts());
  }
  rs.surface.blockRight = 0;
}

constexpr auto kBlock = &CPrintRX::FlowTextBlock;

}  // namespace

TEST_F(PrinterBlocks, LinesBreakByTheHangRules) {
  const LineCase cases[] = {
      {"empty", kBlock, "", 10, "1", 1000, "", 0, "", 72},
      {"a full line with nothing after stays one line", kBlock, "一二三", 3, "1", 1000,
       "600:一二三", 0, "", 72},
      {"an opening mark never takes the last place", kBlock, "一二三（四", 4, "1", 1000,
       "600:一二三 750:（四", 0, "", 90},
      {"a comma hangs with the flag on", kBlock, "一二三，四", 3, "1", 1000, "600:一二三， 750:四",
       0, "", 90},
      {"with the flag off the glyph before a comma goes on with it", kBlock, "一二三，四", 3, "0", 1000,
       "600:一二 750:三，四", 0, "", 90},
      {"only one mark hangs: the glyph goes on with both", kBlock, "一二三。」四", 3, "1", 1000,
       "600:一二 750:三。」 900:四", 0, "", 108},
      {"“ is not among the block flow's marks", kBlock, "一二三“四", 3, "1", 1000,
       "600:一二三 750:“四", 0, "", 90},
      {"a T after a full line makes one break, not two", kBlock, "一二三T四", 3, "1", 1000,
       "600:一二三 750:四", 0, "", 90},
      {"a leading T starts with a break", kBlock, "T孙", 10, "1", 1000, "750:孙", 0, "", 90},
      {"CR LF breaks; CR or LF alone is a glyph", kBlock, "一\r\n二\r三\n", 10, "1", 1000,
       "600:一 750:二\r三\n", 0, "", 90},
      {"ASCII punctuation is set full width", kBlock, "一,二?", 10, "1", 1000, "600:一，二？", 0,
       "", 72},
      {"a single-byte last character joins a full line", kBlock, "一二a", 2, "1", 1000,
       "600:一二a", 0, "", 72},
      {"... but not with the flag off", kBlock, "一二a", 2, "0", 1000, "600:一二 750:a", 0, "",
       90},
      {"after a single-byte glyph a mark hangs whatever the flag", kBlock, "一a，二", 2, "0", 1000,
       "600:一a， 750:二", 0, "", 90},
      {"a character outside the basic plane is one glyph", kBlock, "𠀀一", 1, "1", 1000,
       "600:𠀀 750:一", 0, "", 90},
      {"escaped data marks are glyphs", kBlock, "孙" + EscapeMarkupData("T[x]"), 10, "1", 1000,
       "600:孙T[x]", 0, "", 72},
  };
  for (const LineCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.flag));
    const BlockOutcome out = Flow(c.routine, c.text, c.perLine, c.bottom);
    Check(c, out, Texts());
  }
}

// A number never breaks across two lines ("1 | 729年", "3 | .5"), nor a
// Latin word: a run that would pass the line's end begins the next line,
// with the mark that closes it ("2 | 0。"); a run longer than a line is
// set where it falls.
TEST_F(PrinterBlocks, ANumberStaysWholeOnItsLine) {
  const LineCase cases[] = {
      {"a year that would pass the line's end begins the next", kBlock, "一二三1729年", 5, "1", 1000,
       "600:一二三 750:1729年", 0, "", 90},
      {"a number with its closing mark", kBlock, "一二三四20。五", 5, "0", 1000, "600:一二三四 750:20。五", 0,
       "", 90},
      {"a number that fits stays", kBlock, "一二12三", 5, "1", 1000, "600:一二12三", 0, "", 72},
      {"a number longer than a line is set where it falls", kBlock, "一1234567890123", 5, "1", 1000,
       "600:一1234 750:56789 900:0123", 0, "", 108},
      {"a number moved to the next line stops a full block", kBlock, "一二三1729年", 5, "1", 90, "600:一二三", 1,
       "1729年", 90},
      {"a short decimal begins the next line whole", kBlock, "一二三四3.5里", 5, "1", 1000,
       "600:一二三四 750:3.5里", 0, "", 90},
      {"a telephone number keeps its hyphen on its line", kBlock, "电话0594-2681357。", 12, "1", 1000,
       "600:电话 750:0594-2681357。", 0, "", 90},
      {"a Latin word begins the next line whole", kBlock, "一二三Amoy", 5, "1", 1000, "600:一二三 750:Amoy", 0, "",
       90},
  };
  for (const LineCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.flag));
    const BlockOutcome out = Flow(c.routine, c.text, c.perLine, c.bottom);
    Check(c, out, Texts());
  }
}

// No line begins with a pause mark or a closing bracket: where one may not
// hang past a full line (hanging is off, the rule lets none hang, or it is
// a second mark), the glyph before it begins the next line with it, with
// the opening brackets before that glyph and a number whole; what does not
// fit on a line of its own is set where it falls.
TEST_F(PrinterBlocks, TheGlyphBeforeAMarkThatMayNotHangGoesOnWithIt) {
  const LineCase cases[] = {
      {"hanging off", kBlock, "一二三，四", 3, "0", 1000, "600:一二 750:三，四", 0, "", 90},
      {"a second mark", kBlock, "一二三。」四", 3, "1", 1000, "600:一二 750:三。」 900:四", 0, "", 108},
      {"a closing bracket and its mark take the glyph it closes", kBlock, "一二三》、四", 3, "1", 1000,
       "600:一二 750:三》、 900:四", 0, "", 108},
      {"the opening bracket goes on as well", kBlock, "一《二》、三", 3, "1", 1000, "600:一 750:《二》、 900:三", 0, "",
       108},
      {"？ hangs past a full line as every closing mark does", kBlock, "一二三？四", 3, "1", 1000, "600:一二三？ 750:四", 0,
       "", 90},
      {"a number whole, with its bracket and mark", kBlock, "一二12）。三", 4, "1", 1000,
       "600:一二 750:12）。 900:三", 0, "", 108},
      {"a name before its mark", kBlock, "一二[三]，四", 3, "0", 1000, "600:一二 900:三，四", 0, "", 108},
      {"Bold: no mark hangs", &CPrintRX::FlowTextBlockBold, "一二三，四", 3, "1", 1000, "600:一二 750:三，四", 0,
       "", 90},
      {"Su: the line full half a place early", &CPrintRX::FlowTextBlockSu, "一二三，四", 3, "1", 5,
       "600:一二 750:三，四", 0, "", 115},
      {"a mark that ends its paragraph", kBlock, "一二三，\r\n四五六七", 3, "0", 1000,
       "600:一二 750:三， 900:四五六 1050:七", 0, "", 126},
      {"a mark after a glyph that fills a line of its own hangs past it", kBlock, "一二，三", 1, "0", 1000,
       "600:一 750:二， 900:三", 0, "", 108},
  };
  for (const LineCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.flag));
    const BlockOutcome out = Flow(c.routine, c.text, c.perLine, c.bottom);
    Check(c, out, Texts());
  }
}

// A cell too narrow to take a glyph with its closing marks on a line of
// its own (the Su rows' text two glyphs wide): no line begins with a pause
// mark or a closing bracket even so. The glyph goes on where that keeps
// more of its marks on its line, and the last mark hangs past the line's
// end; before a cell's rule it begins the line as before.
TEST_F(PrinterBlocks, AMarkNoLineOfItsOwnHoldsWithItsGlyphHangs) {
  constexpr auto kSu = &CPrintRX::FlowTextBlockSu;
  CheckRuled({
      {{"a bracket and its stop after the glyph beginning a line", kSu, "年刊行）。", 2, "1", 5,
        "600:年刊 750:行）。", 0, "", 115},
      0},
      {{"the glyph the bracket closes goes on, the stop hanging", kSu, "一行）。", 2, "1", 5, "600:一 750:行）。", 0,
        "", 115},
       0},
      {{"a title mark and its pause mark", kSu, "一志》、二", 2, "1", 5, "600:一 750:志》、 900:二", 0, "", 115},
       0},
      {{"a stop after a glyph a line a glyph wide", kSu, "一二。三", 1, "1", 5, "600:一 750:二。 900:三", 0, "", 100},
       0},
      {{"the block rules alike, hanging off", kBlock, "一二）。三", 2, "0", 1000, "600:一 750:二）。 900:三", 0, "",
        108},
       0},
      {{"a stop that would pass the cell's rule begins the line", kBlock, "一二，三", 1, "0", 1000,
        "600:一 750:二 900:， 1050:三", 0, "", 126},
       90},
  });
}

// A table cell's right rule (CPrintRX::blockRight, 120 points = 1000
// device units here): a pause mark that would hang past a full line and
// end beyond it goes on with the glyph (or the number) before it, a closing
// bracket's mark with the glyph the bracket closes; where it fits before
// the rule, or nothing hangs, the lines are as without a rule.
TEST_F(PrinterBlocks, AMarkThatWouldHangPastTheCellsRuleGoesOnWithItsGlyph) {
  CheckRuled({
      {{"the glyph before the mark begins the next line with it", kBlock, "一二三，四", 3, "1", 1000,
        "600:一二 750:三，四", 0, "", 90},
       120},
      {{"a line of the count's glyphs wider than the cell breaks before the glyph that would cross its rule",
        kBlock, "一二三四五六七", 6, "1", 1000, "600:一二三 750:四五六 900:七", 0, "", 108},
       120},
      {{"a number a line holds begins the next line whole", kBlock, "一二123五", 8, "1", 1000,
        "600:一二 750:123 900:五", 0, "", 108},
       120},
      {{"a number longer than the line breaks where a digit would cross the rule", kBlock, "一12345678九", 12, "1",
        1000, "600:一12 750:345 900:678 1050:九", 0, "", 126},
       120},
      {{"a number before the mark goes on whole, the glyph after it past the rule on the next line", kBlock,
        "一二12，三", 4, "1", 1000, "600:一二 750:12， 900:三", 0, "", 108},
       120},
      {{"the wide flow alike", &CPrintRX::FlowTextBlockWide, "一二三，四", 3, "1", 1000, "600:一二 776:三，四", 0,
        "", 93},
       120},
      {{"a mark that ends before the rule hangs", kBlock, "一二三，四", 3, "1", 1000, "600:一二三， 750:四", 0,
        "", 90},
       140},
      {{"with the flag off the glyph goes on with its mark", kBlock, "一二三，四", 3, "0", 1000,
        "600:一二 750:三，四", 0, "", 90},
       120},
      {{"a closing bracket ending the line takes the glyph it closes along with its mark", kBlock, "一二》，四", 3,
        "1", 1000, "600:一 750:二》， 900:四", 0, "", 108},
       120},
      {{"a bracket and its mark that end before the rule hang", kBlock, "一二》，四", 3, "1", 1000,
        "600:一二》， 750:四", 0, "", 90},
       140},
      {{"an opening bracket the wide flow lets past a full line begins the next one instead of the rule",
        &CPrintRX::FlowTextBlockWide, "一二、《三》", 3, "1", 1000, "600:一二、 776:《三》", 0, "", 93},
       120},
      // A number that fills a line of its own, its stop past the rule: its
      // last digit goes on with the stop rather than the stop begin a line.
      {{"a number filling its line takes its last digit on with the stop", kBlock, "一二三123，四", 3, "1", 1000,
        "600:一二三 750:12 900:3，四", 0, "", 108},
       120},
      // The wide flow sets digits at their own width (30 here): six of
      // them and the stop end inside the rule, so the stop stays with them.
      {{"the wide flow, its stop after a full line of digits inside the rule", &CPrintRX::FlowTextBlockWide,
        "一二三123456。四", 3, "0", 1000, "600:一二三 776:123456。 952:四", 0, "", 114},
       120},
      {{"the wide flow with hanging on alike", &CPrintRX::FlowTextBlockWide,
        "一二三123456。四", 3, "1", 1000, "600:一二三 776:123456。 952:四", 0, "", 114},
       120},
  });
}

TEST_F(PrinterBlocks, AFullBlockHandsBackTheRest) {
  const LineCase cases[] = {
      {"the line that would start at the limit is not set", kBlock, "一二三四五六", 2, "1", 108,
       "600:一二 750:三四", 1, "五六", 108},
      {"a stop inside a name run hands back the name as a name run", kBlock, "一[二三四]五", 2,
       "1", 100, "600:一二", 1, "[三四]五", 108},
      {"a break inside a name run steps by the name height", kBlock, "[一二]三", 1, "1", 1000,
       "600:一 900:二 1200:三", 0, "", 144},
      {"a trailing T at the limit stops with nothing left", kBlock, "一T", 10, "1", 90, "600:一", 1,
       "", 90},
      {"the first line is drawn below the limit", kBlock, "一二", 10, "1", 10, "600:一二", 0, "",
       72},
      {"the rest is cut from the full-width text", kBlock, "一二三,四", 2, "0", 90, "600:一二", 1,
       "三，四", 90},
      {"a character outside the basic plane is handed back whole", kBlock, "一𠀀二", 1, "1", 90,
       "600:一", 1, "𠀀二", 90},
  };
  for (const LineCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.flag));
    const BlockOutcome out = Flow(c.routine, c.text, c.perLine, c.bottom);
    Check(c, out, Texts());
  }
}

TEST_F(PrinterBlocks, GlyphsAdvanceAlongTheLineInTheBodyAndNameFonts) {
  const LOGFONT before = rs.surface.GetDC()->font();
  Flow(kBlock, "一a[二]三", 10);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 4u) << rs.Dump().toStdString();
  EXPECT_EQ(XsOf(t), (std::vector<double>{600, 720, 840, 1080}));
  // body: the face's ratio 2 x h, width w, its weight; "*2" is cut.
  EXPECT_EQ(t[0].font.face, QStringLiteral("宋体"));
  EXPECT_EQ(t[0].font.emSize, 120);
  EXPECT_DOUBLE_EQ(t[0].font.horizontalScale, 0.5);
  EXPECT_EQ(t[0].font.weight, 400);
  EXPECT_EQ(t[0].anchor, TextAnchor::CellTopLeft);
  // name: 3 x nh, nw, weight 600; the body font again after it.
  EXPECT_EQ(t[2].font.emSize, 360);
  EXPECT_DOUBLE_EQ(t[2].font.horizontalScale, 80.0 / 360);
  EXPECT_EQ(t[2].font.weight, 600);
  EXPECT_EQ(t[3].font.emSize, 120);
  // transparent, and the font that was selected before is back.
  EXPECT_TRUE(rs.Calls(QStringLiteral("rect")).empty());
  EXPECT_EQ(rs.surface.GetDC()->bkMode(), CDC::kTransparent);
  EXPECT_EQ(rs.surface.GetDC()->font().lfHeight, before.lfHeight);
}

TEST_F(PrinterBlocks, ALongTextIsSetWholeWithoutAByteBuffer) {
  // 7000 glyphs are 21,000 bytes of UTF-8: past any fixed buffer of 20,000.
  QString text;
  for (int i = 0; i < 7000; ++i) text += QChar(0x4E00 + i % 500);
  const BlockOutcome out = Flow(kBlock, text, 100000, 1000);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 7000u);
  EXPECT_EQ(t.back().points[0], QPointF(600 + 6999 * 120, 600));
  EXPECT_EQ(out.overflow, 0);
  EXPECT_TRUE(messages.shown().empty());
}

// Each member by the rule that sets it apart from the block flow.
TEST_F(PrinterBlocks, EachVariantKeepsItsOwnRule) {
  const LineCase cases[] = {
      {"Gua: a T steps 2 x h", &CPrintRX::FlowTextBlockGua, "一T二", 10, "1", 1000, "600:一 720:二",
       0, "", 86},
      {"Gua: “ hangs, it is among the sixteen marks", &CPrintRX::FlowTextBlockGua, "一二三“四", 3,
       "1", 1000, "600:一二三“ 750:四", 0, "", 90},
      {"Gua: no look-ahead for an opening mark", &CPrintRX::FlowTextBlockGua, "一二三（四", 4, "1",
       1000, "600:一二三（ 750:四", 0, "", 90},
      {"Pdf: no pre-pass", &CPrintRX::FlowTextBlockPdf, "一,二", 10, "1", 1000, "600:一,二", 0, "",
       72},
      {"Bold: no mark hangs", &CPrintRX::FlowTextBlockBold, "一二三，四", 3, "1", 1000,
       "600:一二 750:三，四", 0, "", 90},
      {"Bold: a T after a full line still makes one break", &CPrintRX::FlowTextBlockBold,
       "一二T三", 2, "1", 1000, "600:一二 750:三", 0, "", 90},
      {"Su: bottom counts lines; the result is the widest line's end",
       &CPrintRX::FlowTextBlockSu, "一二三四", 2, "1", 1, "600:一二", 1, "三四", 100},
      {"Su: a line is full half a place early", &CPrintRX::FlowTextBlockSu, "一a二", 2, "1", 5,
       "600:一a 750:二", 0, "", 93},
      {"Su: a CR LF right after a full line only returns the pen", &CPrintRX::FlowTextBlockSu,
       "一二\r\n三", 2, "1", 5, "600:一二 750:三", 0, "", 100},
      {"Su: a text ending in CR LF after a full line", &CPrintRX::FlowTextBlockSu, "一二\r\n", 2,
       "1", 5, "600:一二", 0, "", 100},
      {"Page: CR LF is no break", &CPrintRX::FlowTextBlockPage, "一\r\n二", 10, "1", 1000,
       "600:一\r\n二", 0, "", 72},
      {"Page2: no line limit", &CPrintRX::FlowTextBlockPage2, "一二三四五六七八九十", 2, "1", 1000,
       "600:一二三四五六七八九十", 0, "", 72},
      {"Page2: only T breaks", &CPrintRX::FlowTextBlockPage2, "一T二", 2, "1", 1000,
       "600:一 750:二", 0, "", 90},
      {"SuJp: no mark hangs", &CPrintRX::FlowTextBlockSuJp, "一二三，四", 3, "1", 1000,
       "600:一二 750:三，四", 0, "", 90},
      {"Wide: lines 2.8 x trunc(1.05 h) apart; “ hangs", &CPrintRX::FlowTextBlockWide,
       "一二三“四", 3, "1", 1000, "600:一二三“ 776:四", 0, "", 93},
      {"Wide: a T right after a break at the limit starts no line",
       &CPrintRX::FlowTextBlockWide, "abT二", 1, "1", 1000, "600:ab 776:二", 0, "", 93},
      {"Wide: a T elsewhere breaks", &CPrintRX::FlowTextBlockWide, "一T二", 10, "1", 1000,
       "600:一 776:二", 0, "", 93},
      {"Wide: a glyph half a place past a full line starts the next (it would cross the cell's rule)",
       &CPrintRX::FlowTextBlockWide, "一a二三", 2, "0", 1000, "600:一a 776:二三", 0, "", 93},
      {"Wide: a hanging mark keeps its place half a place past", &CPrintRX::FlowTextBlockWide, "一a，二", 2,
       "1", 1000, "600:一a， 776:二", 0, "", 93},
      {"Wide: an opening bracket that would take a line's last place begins the next", &CPrintRX::FlowTextBlockWide,
       "一二《三》四", 3, "1", 1000, "600:一二 776:《三》 952:四", 0, "", 114},
  };
  for (const LineCase& c : cases) {
    rs.surface.SetPrintWord2(QString::fromLatin1(c.flag));
    const BlockOutcome out = Flow(c.routine, c.text, c.perLine, c.bottom);
    Check(c, out, Texts());
  }
}

TEST_F(PrinterBlocks, EachVariantAdvancesByItsOwnSteps) {
  const struct {
    const char* what;
    BlockRoutine routine;
    QString text;
    std::vector<double> xs;
  } cases[] = {
      {"block: every glyph 2 x step", kBlock, "一a二", {600, 720, 840}},
      {"Pdf: a single-byte character one step", &CPrintRX::FlowTextBlockPdf, "a,b", {600, 660, 720}},
      {"Spaced: trunc(1.5 x step)", &CPrintRX::FlowTextBlockSpaced, "一a二", {600, 690, 780}},
      {"Page: a single-byte character one step", &CPrintRX::FlowTextBlockPage, "一a二",
       {600, 720, 780}},
      {"Page2: a space 2 x step", &CPrintRX::FlowTextBlockPage2, "a b", {600, 660, 780}},
      {"Ep2: right to left", &CPrintRX::FlowTextBlockEp2, "一a二", {600, 480, 420}},
      {"Wide: trunc(1.05 h), the name step inside a name run and after it the wide step again",
       &CPrintRX::FlowTextBlockWide, "一[二]三四", {600, 726, 966, 1092}},
      // A Latin letter wider than half the step ("m", "@") would stand on
      // the next glyph: each single-byte glyph takes its own width, the
      // body font's (w = 30) or inside a name run the name font's (40).
      {"Wide: a single-byte character its own width, in the font it is drawn in", &CPrintRX::FlowTextBlockWide,
       "a一[b]二", {600, 630, 756, 796}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flow(c.routine, c.text, 10);
    EXPECT_EQ(XsOf(Texts()), c.xs) << rs.Dump().toStdString();
  }
}

TEST_F(PrinterBlocks, EachVariantMakesItsOwnFonts) {
  // The first glyph is set before any mark, the third after "[".
  struct Font {
    double em;
    double width;  // the font's width: half the full-width advance
    int weight;
  };
  const struct {
    const char* what;
    BlockRoutine routine;
    Font first;
    Font name;
  } cases[] = {
      {"block: the face's metrics", kBlock, {120, 30, 400}, {360, 40, 600}},
      {"Gua", &CPrintRX::FlowTextBlockGua, {120, 30, 400}, {360, 40, 600}},
      {"Pdf", &CPrintRX::FlowTextBlockPdf, {120, 30, 400}, {360, 40, 600}},
      {"Bold", &CPrintRX::FlowTextBlockBold, {120, 30, 700}, {240, 40, 1000}},
      {"Spaced: the body 1.3 x wider", &CPrintRX::FlowTextBlockSpaced, {120, 39, 300},
       {240, 40, 1000}},
      {"Su", &CPrintRX::FlowTextBlockSu, {120, 30, 300}, {240, 40, 1000}},
      {"Su2: starts in the second font", &CPrintRX::FlowTextBlockSu2, {150, 30, 300},
       {150, 30, 300}},
      {"Su2B", &CPrintRX::FlowTextBlockSu2B, {150, 30, 300}, {150, 30, 300}},
      {"Page", &CPrintRX::FlowTextBlockPage, {120, 30, 100}, {240, 40, 700}},
      {"Page2: heights from the widths", &CPrintRX::FlowTextBlockPage2, {60, 30, 400},
       {120, 40, 600}},
      {"SuJp", &CPrintRX::FlowTextBlockSuJp, {120, 30, 300}, {240, 40, 1000}},
      {"Ep2", &CPrintRX::FlowTextBlockEp2, {120, 30, 300}, {240, 40, 1000}},
      {"Wide", &CPrintRX::FlowTextBlockWide, {120, 30, 300}, {240, 40, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flow(c.routine, "一]二[三", 10);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 3u) << rs.Dump().toStdString();
    const Font* expected[] = {&c.first, &c.name};
    const RecordedCall* drawn[] = {&t[0], &t[2]};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(drawn[i]->font.emSize, expected[i]->em) << i;
      EXPECT_DOUBLE_EQ(drawn[i]->font.horizontalScale, 2 * expected[i]->width / expected[i]->em)
          << i;
      EXPECT_EQ(drawn[i]->font.weight, expected[i]->weight) << i;
    }
    // After "]" every member draws in its body font; Su2's is 2 x h.
    EXPECT_EQ(t[1].font.emSize, c.routine == &CPrintRX::FlowTextBlockPage2 ? 60 : 120);
  }
}

TEST_F(PrinterBlocks, BoldDrawsInItsFixedFaceWhateverTheMainFace) {
  rs.surface.SetMainFontName(QStringLiteral("楷体"));
  Flow(&CPrintRX::FlowTextBlockBold, "一", 10);
  EXPECT_EQ(rs.Only(QStringLiteral("text")).font.face, QStringLiteral("宋体"));
}

TEST_F(PrinterBlocks, TitlesSpreadEvenlyOverTheirWidth) {
  // x 400 points is 3333 device units; nh 460 leaves a span of 300 points,
  // 2500 units. The second font (150 high, 30 wide) sets 孙 60 units wide.
  const struct {
    const char* what;
    BlockRoutine routine;
    QString text;
    std::vector<double> xs;
  } cases[] = {
      {"Su2: the first glyph ends at x, the last begins 300 points to the left",
       &CPrintRX::FlowTextBlockSu2, "孙文", {3273, 833}},
      {"Su2B: the first glyph begins at x", &CPrintRX::FlowTextBlockSu2B, "孙文", {3333, 5773}},
      {"Su2: a single-byte character moves one step", &CPrintRX::FlowTextBlockSu2, "孙a文",
       {3273, 2053, 1993}},
      {"Su2: one character has no spacing to share", &CPrintRX::FlowTextBlockSu2, "孙", {3273}},
      {"Su2B: one character", &CPrintRX::FlowTextBlockSu2B, "孙", {3333}},
      {"Su2: nothing", &CPrintRX::FlowTextBlockSu2, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    unsigned char overflow = 7;
    QString remainder;
    const int result = (rs.surface.*c.routine)(400, 72, 30, 60, c.text, &overflow, &remainder,
                                               1000, 10, 40, 460);
    EXPECT_EQ(XsOf(Texts()), c.xs) << rs.Dump().toStdString();
    EXPECT_EQ(result, 72);
    EXPECT_EQ(overflow, 0);
  }
}

TEST_F(PrinterBlocks, MembersThatCheckRefuseTextsOverTheLimit) {
  const struct {
    BlockRoutine routine;
    bool checks;
  } members[] = {
      {kBlock, false},
      {&CPrintRX::FlowTextBlockGua, false},
      {&CPrintRX::FlowTextBlockPdf, false},
      {&CPrintRX::FlowTextBlockBold, false},
      {&CPrintRX::FlowTextBlockSpaced, false},
      {&CPrintRX::FlowTextBlockSu, false},
      {&CPrintRX::FlowTextBlockSu2, true},
      {&CPrintRX::FlowTextBlockSu2B, true},
      {&CPrintRX::FlowTextBlockPage, true},
      {&CPrintRX::FlowTextBlockPage2, true},
      {&CPrintRX::FlowTextBlockSuJp, true},
      {&CPrintRX::FlowTextBlockEp2, true},
      {&CPrintRX::FlowTextBlockWide, true},
  };
  // 6001 characters after the pre-pass: the ASCII comma counts as its full-width form.
  const QString over = QString(6000, QChar(u'甲')) + u',';
  const QString limit = QString(5999, QChar(u'甲')) + u',';
  int i = 0;
  for (const auto& m : members) {
    SCOPED_TRACE(i++);
    messages.clear();
    const BlockOutcome out = Flow(m.routine, over, 100000, 100000, 0);
    if (m.checks) {
      EXPECT_EQ(out.result, 0);
      EXPECT_EQ(out.overflow, 7);
      EXPECT_EQ(out.remainder, QStringLiteral("untouched"));
      EXPECT_TRUE(Texts().empty());
      EXPECT_EQ(messages.texts(),
                QStringList{MarkupTooLongMessage(QString(6000, QChar(u'甲')) + u'，')});
    } else {
      EXPECT_TRUE(messages.shown().empty());
      EXPECT_EQ(Texts().size(), 6001u);
      EXPECT_EQ(out.overflow, 0);
    }
    messages.clear();
    const BlockOutcome atLimit = Flow(m.routine, limit, 100000, 100000, 0);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(Texts().size(), 6000u);
    EXPECT_EQ(atLimit.overflow, 0);
  }
}
