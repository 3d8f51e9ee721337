/*
 * Runs the fold, boxed and counted flows by name, setting the flow state from the glyph width
 * before each flow is called. Thirteen, Sixteen and Counted adapt the three shared parameter
 * lists, and Carry and Extra handle two fold flows that hand back more. Outputs prints the common
 * result, overflow code and remainder first, and any further values follow it. The overflow is an
 * integer code here, not a yes or no.
 */
#include "DrawRoutine.h"
#include "FlowState.h"
#include "flows/CountedFlows.h"
#include "flows/FoldFlows.h"

// The fold-shape, boxed and counted flows, with the engine state of FlowState.h.
namespace {

using FoldFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, void*,
                         int, int, int);

// Shared by the adapters so that the three common values keep the same names and order whichever
// flow ran.
void Outputs(DrawCall& c, int result, int code, const QString& remainder) {
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), code);
  c.Result(QStringLiteral("remainder"), remainder);
}

// x y columnStep perColumn text glyphWidth glyphStep limitX foldWidth flag
DrawFunction Thirteen(FoldFlow flow) {
  // Ten arguments, indexes 0 to 9, plus two output pointers and a null make up the thirteen
  // parameters after the surface.
  return [flow](DrawCall& c) {
    SetFlowState(c.surface, c.Int(5));
    int code = 0;
    QString remainder;
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                            c.Int(6), &code, &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9));
    Outputs(c, result, code, remainder);
  };
}

// Registers a flow under its own function name. A flow with a different parameter list does not
// convert to FoldFlow and fails to compile here.
#define FOLD_FLOW(name) DRAW_ROUTINE(#name, "iiiisiiiii", Thirteen(&name))
FOLD_FLOW(FlowVerticalTextFoldMetrics);
FOLD_FLOW(FlowVerticalTextFoldPdf);
FOLD_FLOW(FlowVerticalTextFoldUpward);
FOLD_FLOW(FlowVerticalTextFoldMember);
FOLD_FLOW(FlowVerticalTextFoldMemberBesidePhoto);
FOLD_FLOW(FlowVerticalTextFoldFixedFont);
FOLD_FLOW(FlowVerticalTextFoldWideStep);
FOLD_FLOW(FlowVerticalTextFoldRedBold);
FOLD_FLOW(FlowVerticalTextFoldCrossRef);

// Takes the same ten arguments as Thirteen, but the flow has two more output pointers at the end,
// so it does not fit FoldFlow.
void Carry(DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  int code = 0;
  // Output only: it starts at 0 on every call, so a run left by an earlier call is not passed in.
  int redRun = 0;
  QString remainder;
  QString consumed;
  const int result = FlowVerticalTextFoldCarry(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &code,
      &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9), &redRun, &consumed);
  Outputs(c, result, code, remainder);
  c.Result(QStringLiteral("redRun"), redRun);
  c.Result(QStringLiteral("consumed"), consumed);
}
DRAW_ROUTINE("FlowVerticalTextFoldCarry", "iiiisiiiii", &Carry);

// Like Carry without the red run: the consumed text is the one additional output.
void Extra(DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  int code = 0;
  QString remainder;
  QString consumed;
  const int result = FlowVerticalTextFoldExtra(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3),
                                               c.Text(4), c.Int(5), c.Int(6), &code, &remainder,
                                               nullptr, c.Int(7), c.Int(8), c.Int(9), &consumed);
  Outputs(c, result, code, remainder);
  c.Result(QStringLiteral("consumed"), consumed);
}
DRAW_ROUTINE("FlowVerticalTextFoldExtra", "iiiisiiiii", &Extra);

using BoxedFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, void*,
                          int, int, int, int, int, int);

// ... limitX foldWidth flag pitch limitMargin bandExtension
DrawFunction Sixteen(BoxedFlow flow) {
  // Extends the list of Thirteen by indexes 10 to 12. The thirteen arguments, two output pointers
  // and a null give the sixteen parameters after the surface.
  return [flow](DrawCall& c) {
    SetFlowState(c.surface, c.Int(5));
    int code = 0;
    QString remainder;
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                            c.Int(6), &code, &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9),
                            c.Int(10), c.Int(11), c.Int(12));
    Outputs(c, result, code, remainder);
  };
}

DRAW_ROUTINE("FlowVerticalTextBoxed", "iiiisiiiiiiii", Sixteen(&FlowVerticalTextBoxed));
DRAW_ROUTINE("FlowVerticalTextBoxed2", "iiiisiiiiiiii", Sixteen(&FlowVerticalTextBoxed2));
DRAW_ROUTINE("FlowVerticalTextBoxedMetrics", "iiiisiiiiiiii",
             Sixteen(&FlowVerticalTextBoxedMetrics));

using CountedFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, int,
                            int*, int, int);

// x y columnStep perColumn text w h counter
DrawFunction Counted(CountedFlow flow) {
  // Takes eight arguments, of which the last goes to the flow by pointer and not by value.
  return [flow](DrawCall& c) {
    SetFlowState(c.surface, c.Int(5));
    int code = 0;
    // Both input and output: it starts at the value given in the command, the flow may change it
    // through the pointer, and the value it then holds is printed as counter. If the flow leaves
    // it alone, a start of 5 is reported as 5.
    int counter = c.Int(7);
    QString remainder;
    // The two zeros and the 60 are fixed here and cannot be set from the command, so results hold
    // for these values only.
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                            c.Int(6), &code, &remainder, 0, &counter, 0, 60);
    // Printed after the flow has returned, since the code, remainder and counter are filled in
    // through pointers during the call.
    Outputs(c, result, code, remainder);
    c.Result(QStringLiteral("counter"), counter);
  };
}

DRAW_ROUTINE("FlowVerticalTextCounted", "iiiisiii", Counted(&FlowVerticalTextCounted));
DRAW_ROUTINE("FlowVerticalTextCountedMarkup", "iiiisiii", Counted(&FlowVerticalTextCountedMarkup));

}  // namespace
