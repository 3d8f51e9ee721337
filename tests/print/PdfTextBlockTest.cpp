// The PDF forms of the horizontal text blocks: through the recording device,
// and one page read back with poppler.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/MarkupRules.h"

namespace {

// A4 in PDF mode: the page is 842 points high. x 100, y 50 points; w 50
// (a 10-point font), h 50: glyphs 10 points apart, lines 2.5 x 50 = 125
// units of 1/720 inch = 12.5 points apart, as the printer form steps them.
class PdfBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    // Drops the calls made by opening the document and the page, so that the log starts with the
    // text blocks.
    rs.Clear();
  }
  // Takes the routine as a member pointer, so that the PDF form and the printer form run with the
  // same position and sizes. The log is cleared first, and Texts() then holds this run alone.
  BlockOutcome Flow(BlockRoutine routine, const QString& text, int perLine, int bottom = 800) {
    rs.Clear();
    BlockOutcome out;
    out.result = (rs.surface.*routine)(100, 50, 50, 50, text, &out.overflow, &out.remainder,
                                       bottom, perLine, 60, 80);
    return out;
  }
  // Needs its own helper for the extra direction argument. Here h is 60 while w stays 50, so a
  // line step taken from h (15 points) can be told from one taken from w (12.5 points).
  BlockOutcome FlowSu(const QString& text, int perLine, int direction, int bottom = 800) {
    rs.Clear();
    BlockOutcome out;
    out.result = rs.surface.PdfFlowTextBlockSu(100, 50, 50, 60, text, &out.overflow,
                                               &out.remainder, bottom, perLine, 60, 80, direction);
    return out;
  }
  std::vector<RecordedCall> Texts() const { return rs.Calls(QStringLiteral("text")); }

  // Declared before the surface, so it is built first and destroyed last.
  ScriptedMessages messages;
  RecordedSurface rs{1};
};

constexpr auto kPdfBlock = &CPrintRX::PdfFlowTextBlock;

}  // namespace

TEST_F(PdfBlocks, LinesStepDownThePageAsThePrinterFormStepsThem) {
  const struct {
    const char* what;
    QString text;
    int perLine;
    // Compared with the y of the next line: after one step that is 62, so a limit of 62 stops the
    // block and 63 lets the line through.
    int bottom;
    // Each line as its baseline and its glyphs. Baselines count up from the page's foot: 842 - 50
    // - 8 = 784, and one step lower 784 - 12.5 = 771.5.
    QString lines;
    int overflow;
    // The rest not yet set, in a form that can be flowed again: a name cut in two gets its
    // brackets back, so 四 returns as "[四]" and stays a name.
    QString remainder;
    // The y of the last line, in whole points from the top. One step gives 62.5, returned as 62;
    // two steps give 75 and not 74, so the half point must be carried from line to line.
    int result;
  } cases[] = {
      {"empty: y unchanged", "", 10, 800, "", 0, "", 50},
      {"the first baseline 8 points below y", "孙文", 10, 800, "784:孙文", 0, "", 50},
      {"a full line steps 12.5 points down", "一二三", 2, 800, "784:一二 771.5:三", 0, "", 62},
      {"a T steps the same", "一T二", 10, 800, "784:一 771.5:二", 0, "", 62},
      {"a T after a full line makes one break", "一二T三", 2, 800, "784:一二 771.5:三", 0, "", 62},
      {"no mark hangs: the glyph before it goes on with it", "一二，三", 2, 800, "784:一 771.5:二， 759:三", 0, "", 75},
      {"the bottom limit is tested in points", "一二三", 2, 62, "784:一二", 1, "三", 62},
      {"... and a line above it is set", "一二三", 2, 63, "784:一二 771.5:三", 0, "", 62},
      {"a name run: glyphs 16 points apart, a line 20 points down", "[二三四]", 2, 800,
       "784:二三 764:四", 0, "", 70},
      {"a stop inside a name run hands back the name", "[二三四]", 2, 70, "784:二三", 1, "[四]", 70},
      {"ASCII punctuation is set full width", "一,二", 10, 800, "784:一，二", 0, "", 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BlockOutcome out = Flow(kPdfBlock, c.text, c.perLine, c.bottom);
    EXPECT_EQ(LinesOf(Texts()), c.lines) << rs.Dump().toStdString();
    EXPECT_EQ(out.overflow, c.overflow);
    EXPECT_EQ(out.remainder, c.remainder);
    EXPECT_EQ(out.result, c.result);
  }
}

TEST_F(PdfBlocks, GlyphsAdvanceAFifthOfTheStepInTheirFonts) {
  Flow(kPdfBlock, "一[二]三", 10);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 3u);
  // A glyph's own advance places the one after it: 一 moves the pen 10 to 110, and the name glyph 二
  // moves it 16 to 126.
  EXPECT_EQ(XsOf(t), (std::vector<double>{100, 110, 126}));
  EXPECT_EQ(t[0].font.emSize, 10);
  EXPECT_EQ(t[1].font.emSize, 15);  // 1.5 x w / 5
  EXPECT_EQ(t[2].font.emSize, 10);
  EXPECT_EQ(t[0].anchor, TextAnchor::Baseline);
  // Points, 72 to the inch, with y growing upwards.
  EXPECT_EQ(t[0].units, (DeviceUnits{72, true}));
}

TEST_F(PdfBlocks, SingleByteCharactersAreTurnedAQuarterTurnClockwise) {
  const BlockOutcome out = Flow(kPdfBlock, "孙a文\r\n", 10);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 5u) << rs.Dump().toStdString();
  EXPECT_EQ(t[0].font.rotation, 0);
  // 2 points right of the pen and 5 above the baseline, reading downwards.
  EXPECT_EQ(t[1].text, QStringLiteral("a"));
  // The pen stands at 110 after 孙, hence x 110 + 2 and y 784 + 5.
  EXPECT_EQ(t[1].points[0], QPointF(112, 789));
  // Rotation counts anticlockwise, so 270 is a quarter turn clockwise.
  EXPECT_EQ(t[1].font.rotation, 270);
  EXPECT_EQ(t[2].points[0], QPointF(120, 784));
  EXPECT_EQ(t[2].font.rotation, 0);
  // CR LF is no break here: both are drawn, turned, on the same line.
  EXPECT_EQ(t[3].text, QStringLiteral("\r"));
  // The pen is at 130 for the CR and at 140 for the LF, which puts the LF at 140 + 2.
  EXPECT_EQ(t[4].points[0], QPointF(142, 789));
  // The turn must not stay in the surface's font, or later text would be drawn turned as well.
  EXPECT_EQ(rs.surface.pdfFont.rotation, 0);
  EXPECT_EQ(out.result, 50);
}

TEST_F(PdfBlocks, SuFormSpreadsUprightGlyphsEitherWay) {
  // h 60: every glyph 20 points on; the first baseline 10 points below y.
  const struct {
    const char* what;
    QString text;
    int perLine;
    // 0 sets the glyphs from right to left, 1 from left to right.
    int direction;
    QString lines;
    // From right to left the first glyph stands at 100 - 50 / 5 = 90 and the next 20 further left,
    // at 70. A new line starts at 90 again.
    std::vector<double> xs;
    int result;
  } cases[] = {
      {"right to left: the first glyph a fifth of w left of x", "孙文", 10, 0, "782:孙文", {90, 70},
       50},
      {"left to right", "孙文", 10, 1, "782:孙文", {100, 120}, 50},
      {"single-byte characters upright, the same advance", "孙a文", 10, 1, "782:孙a文",
       {100, 120, 140}, 50},
      {"a name run keeps the advance", "孙[文]", 10, 1, "782:孙文", {100, 120}, 50},
      {"a full line steps 2.5 x h", "孙文", 1, 1, "782:孙 767:文", {100, 100}, 65},
      {"a T steps the same, back at the line start", "孙T文", 10, 0, "782:孙 767:文", {90, 90}, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BlockOutcome out = FlowSu(c.text, c.perLine, c.direction);
    const auto t = Texts();
    EXPECT_EQ(LinesOf(t), c.lines);
    EXPECT_EQ(XsOf(t), c.xs);
    // Unlike the bold form, this one leaves single-byte characters upright.
    for (const RecordedCall& call : t) EXPECT_EQ(call.font.rotation, 0);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.overflow, 0);
  }
}

// Runs each printer member and its PDF form with the same arguments on the same surface, and
// compares the recorded calls, the result, the overflow flag and the rest.
TEST_F(PdfBlocks, PrinterMembersHandOverToTheirPdfForms) {
  const struct {
    const char* what;
    std::function<int(CPrintRX&, unsigned char*, QString*)> member;
    std::function<int(CPrintRX&, unsigned char*, QString*)> twin;
  } cases[] = {
      {"Bold",
       [](CPrintRX& s, unsigned char* o, QString* r) {
         // The text has a name run and a single-byte character, and the bottom limit of 62 stops
         // it after the first line, so the flag and the rest are compared in a case where they
         // matter.
         return s.FlowTextBlockBold(100, 50, 50, 50, "一二[三a]四", o, r, 62, 2, 60, 80);
       },
       [](CPrintRX& s, unsigned char* o, QString* r) {
         return s.PdfFlowTextBlock(100, 50, 50, 50, "一二[三a]四", o, r, 62, 2, 60, 80);
       }},
      {"Su2, right to left",
       [](CPrintRX& s, unsigned char* o, QString* r) {
         return s.FlowTextBlockSu2(100, 50, 50, 60, "孙文T李", o, r, 800, 10, 60, 460);
       },
       [](CPrintRX& s, unsigned char* o, QString* r) {
         return s.PdfFlowTextBlockSu(100, 50, 50, 60, "孙文T李", o, r, 800, 10, 60, 460, 0);
       }},
      {"Su2B, left to right",
       [](CPrintRX& s, unsigned char* o, QString* r) {
         return s.FlowTextBlockSu2B(100, 50, 50, 60, "孙文T李", o, r, 800, 10, 60, 460);
       },
       [](CPrintRX& s, unsigned char* o, QString* r) {
         return s.PdfFlowTextBlockSu(100, 50, 50, 60, "孙文T李", o, r, 800, 10, 60, 460, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both flags start at a value other than 0 and 1, so a member that leaves its flag unwritten
    // differs from a form that writes it.
    unsigned char overflow[2] = {7, 7};
    QString remainder[2];
    rs.Clear();
    const int memberResult = c.member(rs.surface, &overflow[0], &remainder[0]);
    // Kept before the log is cleared for the second run.
    const QString memberCalls = rs.Dump();
    rs.Clear();
    const int twinResult = c.twin(rs.surface, &overflow[1], &remainder[1]);
    EXPECT_EQ(memberCalls, rs.Dump());
    // Two empty logs would also be equal, so something must have been drawn.
    EXPECT_FALSE(Texts().empty());
    EXPECT_EQ(memberResult, twinResult);
    EXPECT_EQ(overflow[0], overflow[1]);
    EXPECT_EQ(remainder[0], remainder[1]);
  }
}

TEST_F(PdfBlocks, BothFormsRefuseTextsOverTheLimit) {
  // One character over the limit of 6000. The huge line length and bottom keep any other limit
  // from ending the text first.
  const QString over(6001, QChar(u'甲'));
  BlockOutcome out = Flow(kPdfBlock, over, 100000, 100000);
  EXPECT_EQ(out.result, 0);
  // A refused text leaves the caller's flag and rest as they were: 7 and "untouched" are the
  // values they hold before the call.
  EXPECT_EQ(out.overflow, 7);
  EXPECT_EQ(out.remainder, QStringLiteral("untouched"));
  out = FlowSu(over, 100000, 0, 100000);
  EXPECT_EQ(out.result, 0);
  EXPECT_EQ(out.overflow, 7);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(messages.texts(), (QStringList{MarkupTooLongMessage(over), MarkupTooLongMessage(over)}));
  // Forgets the two refusals, so that the last check covers the accepted text alone.
  messages.clear();
  out = Flow(kPdfBlock, QString(6000, QChar(u'甲')), 100000, 100000);
  EXPECT_EQ(Texts().size(), 6000u);
  EXPECT_TRUE(messages.shown().empty());
}

// The printer and PDF forms of the bold block break the same texts into the
// same lines and hand back the same rest.
TEST_F(PdfBlocks, ThePdfFormBreaksLinesAsThePrinterFormDoes) {
  const QString texts[] = {"一二三四五", "一二，三四", "一二T三T", "[一二三]四五", "一T二三四五六七"};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    BlockOutcome pdf = Flow(kPdfBlock, text, 2);
    QStringList pdfLines = LinesOf(Texts()).split(u' ');
    // Cuts "784:一二" down to "一二": the two forms place their lines in different units, so the
    // breaks are compared without the baselines.
    for (QString& line : pdfLines) line = line.section(u':', 1);
    // In PDF mode the printer member hands over to the PDF form, which would then be compared with
    // itself.
    rs.surface.outputMode = 0;
    BlockOutcome printer = Flow(&CPrintRX::FlowTextBlockBold, text, 2);
    // Back to PDF mode before the next text, whose first run expects it.
    rs.surface.outputMode = 1;
    QStringList printerLines = LinesOf(Texts()).split(u' ');
    for (QString& line : printerLines) line = line.section(u':', 1);
    EXPECT_EQ(pdfLines, printerLines);
    EXPECT_EQ(pdf.overflow, printer.overflow);
    EXPECT_EQ(pdf.remainder, printer.remainder);
  }
}

TEST(PdfBlockFile, ReadsBackLineByLine) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("blocks.pdf"));
  unsigned char overflow = 0;
  QString remainder;
  ASSERT_TRUE(WritePdfPage(pdf, [&](CPrintRX& rx) {
    // The brackets do not count towards the 8 glyphs of a line: 族谱编印陈甲生于 fills the first, 江西 is
    // cut short by the T, and 配李氏 follows. The T itself is not drawn.
    rx.FlowTextBlockBold(72, 100, 60, 60, QStringLiteral("族谱编印[陈甲]生于江西T配李氏"),
                         &overflow, &remainder, 800, 8, 90, 90);
    rx.FlowTextBlockSu2B(72, 300, 60, 80, QStringLiteral("陈氏族谱"), &overflow, &remainder, 800,
                         10, 60, 460);
  }));
  // In layout mode, so that the title's spread glyphs stay one line.
  const QString text =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
  // A lower bound, because pdftotext ends a page with a form feed, which can count as one more
  // line.
  ASSERT_GE(lines.size(), 4) << text.toStdString();
  // Layout mode pads wide gaps with spaces, which are no part of the text.
  EXPECT_EQ(lines[0].simplified().remove(u' '), QStringLiteral("族谱编印陈甲生于"));
  EXPECT_EQ(lines[1].simplified().remove(u' '), QStringLiteral("江西"));
  EXPECT_EQ(lines[2].simplified().remove(u' '), QStringLiteral("配李氏"));
  EXPECT_EQ(lines[3].simplified().remove(u' '), QStringLiteral("陈氏族谱"));
  EXPECT_EQ(overflow, 0);
}
