/*
 * Runs the member-text flows by name on the driver's surface. A call first sets the flow state
 * from the glyph width at index 5, then runs the flow and prints its result, with the overflow and
 * remainder where the flow hands them back. Eleven covers the common parameter list and the FLOW
 * macro registers the flows that share it. Three flows with other lists have their own lambdas and
 * repeat the same sequence.
 */
#include "DrawRoutine.h"
#include "FlowState.h"
#include "flows/MemberFlows.h"

// The member-text flows, with the engine state of FlowState.h.
namespace {

using Flow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, bool*, QString*, void*, int);

// x y columnStep perColumn text glyphWidth glyphStep limitX
DrawFunction Eleven(Flow flow) {
  // The flow's eleven parameters after the surface are the eight arguments of the command, the two
  // output pointers and a null for the void pointer.
  return [flow](DrawCall& c) {
    // Must come before the flow, which works with the state set here; the width is the same index
    // 5 that the flow receives as its glyph width.
    SetFlowState(c.surface, c.Int(5));
    bool overflow = false;
    QString remainder;
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                            c.Int(6), &overflow, &remainder, nullptr, c.Int(7));
    c.Result(QStringLiteral("result"), result);
    c.Result(QStringLiteral("overflow"), overflow ? 1 : 0);
    c.Result(QStringLiteral("remainder"), remainder);
  };
}

// The name is turned into the registered string and also used as the function pointer, so the two
// cannot drift apart: FLOW(FlowVerticalText) registers "FlowVerticalText" and calls
// FlowVerticalText.
#define FLOW(name) DRAW_ROUTINE(#name, "iiiisiii", Eleven(&name))
FLOW(FlowVerticalText);
FLOW(FlowVerticalTextNoPhoto);
FLOW(FlowVerticalTextPdf);
FLOW(FlowVerticalTextPdf2);
FLOW(FlowVerticalTextPdf3);
FLOW(FlowVerticalTextFixedFont);
FLOW(FlowVerticalTextOuStyle);
FLOW(FlowVerticalTextNamePrefix);
FLOW(FlowVerticalTextArrows);
FLOW(FlowVerticalTextBesidePhoto);
FLOW(FlowVerticalTextBesidePhotoAligned);
FLOW(FlowVerticalTextNoPhotoAligned);
FLOW(FlowVerticalTextCarriedColumn);
FLOW(FlowVerticalTextCarriedColumnAligned);
FLOW(FlowVerticalTextWideStep);
FLOW(FlowVerticalTextWideStepFixedFont);
FLOW(FlowVerticalTextWideStepNoPdf);
FLOW(FlowVerticalTextFixedFontRedBold);
FLOW(FlowVerticalTextWide);
FLOW(FlowVerticalTextSimSun);

// x y columnStep perColumn text glyphWidth glyphStep
DRAW_ROUTINE("FlowVerticalTextShort", "iiiisii", [](DrawCall& c) {
  // This flow has no output pointers, so only its return value can be reported.
  SetFlowState(c.surface, c.Int(5));
  c.Result(QStringLiteral("result"), FlowVerticalTextShort(c.surface, c.Int(0), c.Int(1), c.Int(2),
                                                           c.Int(3), c.Text(4), c.Int(5), c.Int(6)));
});

// ... limitX bandTest unused pullUpSwitch foldWidth
DRAW_ROUTINE("FlowVerticalTextFoldOptional", "iiiisiiiiiii", [](DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  // An int where Eleven uses a bool, as this flow's parameter requires; it is printed unchanged,
  // so codes above 1 stay visible.
  int code = 0;
  QString remainder;
  const int result = FlowVerticalTextFoldOptional(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &code,
      &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9), c.Int(10), c.Int(11));
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), code);
  c.Result(QStringLiteral("remainder"), remainder);
});

// ... limitX and the eight arguments the flow does not read
DRAW_ROUTINE("FlowVerticalTextFixedFontPadded", "iiiisiiiiiiiiiii", [](DrawCall& c) {
  SetFlowState(c.surface, c.Int(5));
  bool overflow = false;
  QString remainder;
  // Index 7 is the limit, and indexes 8 to 15 fill the eight unread parameters, which still have
  // to be passed to satisfy the parameter list.
  const int result = FlowVerticalTextFixedFontPadded(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &overflow,
      &remainder, nullptr, c.Int(7), c.Int(8), c.Int(9), c.Int(10), c.Int(11), c.Int(12), c.Int(13),
      c.Int(14), c.Int(15));
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), overflow ? 1 : 0);
  c.Result(QStringLiteral("remainder"), remainder);
});

}  // namespace
