// RunFlow, the one way to run a flow by name: which form each flow draws in
// PDF mode, and how a text over the length limit comes back.
#include "FlowTestSupport.h"
#include "flows/RunFlow.h"
#include "print/MarkupRules.h"

namespace {

using RunFlowPdf = PdfFlowPage;
using RunFlowPrinter = FlowPage;

struct FlowCase {
  const char* what;
  FlowId id;
  bool pdfForm;      // in PDF mode: points, y up; otherwise the printer form's device units
  bool lengthLimit;  // on the printer a text over the limit is refused
};

const FlowCase kFlows[] = {
    {"VerticalText", FlowId::VerticalText, true, true},
    {"NoPhoto", FlowId::NoPhoto, true, true},
    {"FixedFont", FlowId::FixedFont, true, true},
    {"Arrows", FlowId::Arrows, false, true},
    {"CarriedColumn", FlowId::CarriedColumn, true, true},
    {"WideStepNoPdf", FlowId::WideStepNoPdf, false, true},
    {"SimSun", FlowId::SimSun, true, true},
    {"FoldOptional", FlowId::FoldOptional, false, true},
    {"Pdf3", FlowId::Pdf3, true, true},
    {"FoldMetrics", FlowId::FoldMetrics, true, true},
    {"FoldUpward", FlowId::FoldUpward, false, false},  // its page numbers end above y either way
    {"FoldWideStep", FlowId::FoldWideStep, false, true},
    {"FoldCarry", FlowId::FoldCarry, true, true},
    {"Boxed", FlowId::Boxed, false, true},
    {"Counted", FlowId::Counted, false, true},
    {"OuPdf", FlowId::OuPdf, true, true},
    {"Ou", FlowId::Ou, true, true},
    {"OuFold", FlowId::OuFold, false, true},
    {"Ou2", FlowId::Ou2, false, true},
    {"OuFixedFont", FlowId::OuFixedFont, false, true},
    {"Index", FlowId::Index, true, false},  // on the printer a text of any length
    {"IndexBoxed", FlowId::IndexBoxed, false, false},
    {"BoxedOu", FlowId::BoxedOu, false, true},
};

FlowArgs Args(QString text) {
  FlowArgs args{100, 50, 40, 10, std::move(text), 30, 30, 0};
  args.foldWidth = 40;
  args.pageWidth = 800;
  args.pitch = 300;
  return args;
}

}  // namespace

TEST_F(RunFlowPdf, EachFlowDrawsItsOwnFormOnAPdfPage) {
  for (const FlowCase& c : kFlows) {
    rs.Clear();
    RunFlow(rx(), c.id, Args(QStringLiteral("孙")));
    const std::vector<RecordedCall> texts = Texts();
    ASSERT_FALSE(texts.empty()) << c.what;
    EXPECT_EQ(texts[0].units, c.pdfForm ? (DeviceUnits{72, true}) : (DeviceUnits{600, false}))
        << c.what;
  }
}

TEST_F(RunFlowPrinter, ATextOverTheLimitIsRefusedAndDrawsNothing) {
  const QString tooLong(kMarkupTextLimit + 1, QChar(u'孙'));
  for (const FlowCase& c : kFlows) {
    if (!c.lengthLimit) continue;
    rs.Clear();
    const FlowOutcome out = RunFlow(rx(), c.id, Args(tooLong));
    EXPECT_TRUE(out.refused) << c.what;
    EXPECT_TRUE(out.remainder.isEmpty()) << c.what;
    EXPECT_TRUE(Texts().empty()) << c.what;
  }
  EXPECT_FALSE(messages.shown().empty());
}

// A member column laid out on trial that asks only whether at least so much
// of its text is left over when it stops: wherever the whole walk leaves
// that much over, the trial stops where it does with the same remainder;
// where it leaves less, the trial may end early, never with a stop of its
// own. Texts with numbers kept whole, marks kept with their glyphs,
// brackets, emphasis runs and a second name run after the first name, at
// stop lines from the first column to past the text.
TEST_F(RunFlowPdf, ATrialThatAsksAboutTheRemainderStopsWhereTheWholeWalkDoes) {
  const QString texts[] = {
      QString::fromUtf8("[苏轼]T字子瞻，号东坡居士，眉州眉山人，1037年生，1101年卒。"),
      QString::fromUtf8("[林德𠀋]T{承12页}T生于19680512，娶王氏、李氏，子三：长子，次子，三子。"),
      QString::fromUtf8("[王]T（一）甲乙丙丁戊己庚辛壬癸，。甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉"),
      QString::fromUtf8("[李四]T配[张氏]T生子二，女一。住址：福建晋江安海镇第1234号。"),
  };
  for (const FlowId id : {FlowId::VerticalText, FlowId::NoPhoto, FlowId::NoPhotoAligned, FlowId::BesidePhoto}) {
    for (const QString& text : texts) {
      const qsizetype after = text.size() - text.indexOf(QStringLiteral("]T")) - 2;
      for (int x = 60; x <= 460; x += 20) {
        SCOPED_TRACE(QStringLiteral("flow %1, x %2: %3").arg(int(id)).arg(x).arg(text).toStdString());
        FlowArgs args = Args(text);
        args.x = x;
        const FlowOutcome whole = RunFlow(rx(), id, args);
        for (const qsizetype asked : {after, after - 3, after + 2, qsizetype(5)}) {
          args.trialLeftOver = asked;
          const FlowOutcome trial = RunFlow(rx(), id, args);
          if (whole.stopped() && whole.remainder.size() >= asked) {
            EXPECT_EQ(trial.code, whole.code) << asked;
            EXPECT_EQ(trial.remainder, whole.remainder) << asked;
          } else if (trial.stopped()) {
            EXPECT_EQ(trial.code, whole.code) << asked;
            EXPECT_EQ(trial.remainder, whole.remainder) << asked;
          }
        }
      }
    }
  }
}

// A member column keeps to the floor its page sets (the foot of its
// generation band) on a PDF page as on paper: the PDF forms once ran past
// it onto the next band's rule. Every glyph stays above the floor, none is
// lost (what finds no column goes on as the remainder), and the text takes
// more columns instead.
TEST_F(RunFlowPdf, MemberColumnsKeepToTheirFloor) {
  const QString text(20, QChar(u'孙'));
  const auto lowest = [&](const std::vector<RecordedCall>& texts) {
    double foot = 0;  // points below the page's top
    for (const RecordedCall& t : texts) foot = std::max(foot, 842 - t.points.at(0).y() + t.font.emSize * 0.12);
    return foot;
  };
  const auto columns = [&](const std::vector<RecordedCall>& texts) {
    QSet<int> xs;
    for (const RecordedCall& t : texts) xs.insert(int(t.points.at(0).x()));
    return xs.size();
  };
  for (const FlowId id : {FlowId::VerticalText, FlowId::NoPhoto, FlowId::FixedFont, FlowId::SimSun, FlowId::Pdf3}) {
    SCOPED_TRACE(int(id));
    rx().columnFloor = 0;
    rs.Clear();
    RunFlow(rx(), id, Args(text));
    const std::vector<RecordedCall> free = Texts();
    ASSERT_EQ(free.size(), size_t(text.size()));
    // A floor halfway down the free column.
    const int floor = int(50 + (lowest(free) - 50) / 2);
    rx().columnFloor = floor;
    rs.Clear();
    const FlowOutcome out = RunFlow(rx(), id, Args(text));
    const std::vector<RecordedCall> kept = Texts();
    // What the columns left room for no more goes on as the remainder.
    EXPECT_EQ(kept.size() + size_t(out.remainder.count(u'孙')), free.size());
    EXPECT_LE(lowest(kept), floor);
    EXPECT_GT(columns(kept), columns(free));
  }
  rx().columnFloor = 0;
}
