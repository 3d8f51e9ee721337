/*
 * Makes single vertical text flows callable by name, so that one flow can be run alone with typed
 * arguments and its outcome read back. Each routine first sets the surface's state from the glyph
 * width, then runs its flow with local overflow and remainder variables, and last reports what the
 * flow returned and wrote there. Flows whose arguments line up are wrapped by the two macros;
 * those with another argument order, or with places held at fixed values, have a lambda of their
 * own. In both cases argument 4 is the text and argument 5 the glyph width.
 */
#include "DrawRoutine.h"
#include "flows/OuFlows.h"
#include "flows/PageIndexFlows.h"

// The Ou-style and page-index flows. Arguments in the flows' order, without
// their output pointers; each reports result, overflow and remainder. The
// engine state is that of a common member page: names 1.5 x the glyph width,
// spacing factors 2, hanging punctuation on.
namespace {

void SetState(CPrintRX& rx, int glyphWidth) {
  // Multiplies before dividing, so the integer result keeps the half step rounded down: a width of
  // 45 gives 135 / 2 = 67, while 3 / 2 taken first would leave it at 45.
  rx.SetNameFontSize(glyphWidth * 3 / 2);
  // Both factors are set unconditionally, so values the surface held before the call don't carry
  // into the flow, unlike the Ou column page, which fills in only factors that are 0.
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
}

// A template because some flows report overflow as a bool and others as an int code; the cast
// prints a bool as 0 or 1 and leaves a code as it is.
template <typename Overflow>
void ReportIndex(DrawCall& c, int result, Overflow overflow, const QString& remainder) {
  c.Result(QStringLiteral("result"), result);
  c.Result(QStringLiteral("overflow"), static_cast<int>(overflow));
  c.Result(QStringLiteral("remainder"), remainder);
}

// x y columnStep perColumn text glyphWidth glyphStep limitX topTextSize, then the extras.
#define OU_CALL(flow, ...)                                                                    \
  [](DrawCall& c) {                                                                         \
    SetState(c.surface, c.Int(5));                                                          \
    bool overflow = false;                                                                  \
    QString remainder;                                                                      \
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),   \
                            c.Int(5), c.Int(6), &overflow, &remainder, nullptr, c.Int(7),   \
                            c.Int(8) __VA_OPT__(, ) __VA_ARGS__);                           \
    ReportIndex(c, result, overflow, remainder);                                                 \
  }
// For flows that take an int pointer for overflow; a bool pointer does not convert to it, so the
// flow's parameter type decides which macro fits. The comma before the extras is unconditional
// here, so at least one extra is required, whereas OU_CALL also works with none. The extras are
// pasted into the lambda, which is why they can name its parameter c.
#define OU_CODE_CALL(flow, ...)                                                               \
  [](DrawCall& c) {                                                                         \
    SetState(c.surface, c.Int(5));                                                          \
    int overflow = 0;                                                                       \
    QString remainder;                                                                      \
    const int result = flow(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),   \
                            c.Int(5), c.Int(6), &overflow, &remainder, nullptr, c.Int(7),   \
                            c.Int(8), __VA_ARGS__);                                         \
    ReportIndex(c, result, overflow, remainder);                                                 \
  }

// The signature has one letter per argument, s for text and i for a number, and must reach the
// highest index read: nine letters cover 0 to 8, and each extra adds an i.
DRAW_ROUTINE("FlowVerticalTextOu", "iiiisiiii", OU_CALL(FlowVerticalTextOu));
DRAW_ROUTINE("FlowVerticalTextOuSmall", "iiiisiiii", OU_CALL(FlowVerticalTextOuSmall));
DRAW_ROUTINE("FlowVerticalTextOuPdf", "iiiisiiii", OU_CALL(FlowVerticalTextOuPdf));
DRAW_ROUTINE("FlowVerticalTextOuFixedFont", "iiiisiiii", OU_CALL(FlowVerticalTextOuFixedFont));
DRAW_ROUTINE("FlowVerticalTextOuFold", "iiiisiiiii", OU_CODE_CALL(FlowVerticalTextOuFold, c.Int(9)));
DRAW_ROUTINE("FlowVerticalTextOuPlain2", "iiiisiiiii", OU_CALL(FlowVerticalTextOuPlain2, c.Int(9)));
DRAW_ROUTINE("FlowVerticalTextOuPlainFixed", "iiiisiiiiii",
             OU_CALL(FlowVerticalTextOuPlainFixed, c.Int(9), c.Int(10)));
// Twelve letters, since the three extras read indexes 9 to 11.
DRAW_ROUTINE("FlowVerticalTextOuPlain", "iiiisiiiiiii",
             OU_CALL(FlowVerticalTextOuPlain, c.Int(9), c.Int(10), c.Int(11)));
DRAW_ROUTINE("FlowVerticalTextOu2Plain", "iiiisiiiiiiii",
             OU_CODE_CALL(FlowVerticalTextOu2Plain, c.Int(9), c.Int(10), c.Int(11), c.Int(12)));
DRAW_ROUTINE("FlowVerticalTextOu2", "iiiisiiiii", OU_CODE_CALL(FlowVerticalTextOu2, c.Int(9)));
DRAW_ROUTINE("FlowVerticalTextOu2Alt", "iiiisiiiii", OU_CODE_CALL(FlowVerticalTextOu2Alt, c.Int(9)));

// ... limitX topTextSize separator sepTop sepBottom
DRAW_ROUTINE("FlowVerticalTextIndex", "iiiisiiiiiii",
             OU_CALL(FlowVerticalTextIndex, c.Int(9), c.Int(10), c.Int(11)));

// leftX rightX y perColumn text glyphWidth glyphStep separator sepTop sepBottom
DRAW_ROUTINE("FlowVerticalTextIndexLines", "iiiisiiiii", [](DrawCall& c) {
  SetState(c.surface, c.Int(5));
  bool overflow = false;
  QString remainder;
  // The two zeros stand where the macro flows pass arguments 7 and 8, so the separator values
  // follow the glyph step directly, from index 7.
  const int result = FlowVerticalTextIndexLines(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3),
                                                c.Text(4), c.Int(5), c.Int(6), &overflow,
                                                &remainder, nullptr, 0, 0, c.Int(7), c.Int(8),
                                                c.Int(9));
  ReportIndex(c, result, overflow, remainder);
});

// x y columnStep perColumn text glyphWidth glyphStep limitX topTextSize switchCount
// perColumnAfter topAfter; also reports the y where the flow ended
DRAW_ROUTINE("FlowVerticalTextIndexPos", "iiiisiiiiiii", [](DrawCall& c) {
  SetState(c.surface, c.Int(5));
  bool overflow = false;
  QString remainder;
  // The flow takes y by pointer and can move it, so it gets a local copy that is read again after
  // the call.
  int y = c.Int(1);
  const int result = FlowVerticalTextIndexPos(c.surface, c.Int(0), &y, c.Int(2), c.Int(3),
                                              c.Text(4), c.Int(5), c.Int(6), &overflow, &remainder,
                                              nullptr, c.Int(7), c.Int(8), c.Int(9), c.Int(10),
                                              c.Int(11));
  ReportIndex(c, result, overflow, remainder);
  c.Result(QStringLiteral("y"), y);
});

// x y columnStep perColumn text glyphWidth glyphStep limitX foldWidth separator sepTop sepBottom
DRAW_ROUTINE("FlowVerticalTextIndexBoxed", "iiiisiiiiiii", [](DrawCall& c) {
  SetState(c.surface, c.Int(5));
  // Starts at 0, which is also what gets reported if the flow never writes a code.
  int code = 0;
  QString remainder;
  // The 0 after argument 7 is fixed and takes no index, so foldWidth is argument 8 although it
  // comes one place later in the call.
  const int result = FlowVerticalTextIndexBoxed(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &code,
      &remainder, QString(), c.Int(7), 0, c.Int(8), c.Int(9), c.Int(10), c.Int(11));
  ReportIndex(c, result, code, remainder);
});

// leftX rightX y perColumn text glyphWidth glyphStep ruleFlag ruleTop ruleBottom leafMargin
DRAW_ROUTINE("FlowVerticalTextIndexBoxed2", "iiiisiiiiii", [](DrawCall& c) {
  SetState(c.surface, c.Int(5));
  int code = 0;
  QString remainder;
  // Three places are fixed at 0 here, so no limit can be typed for this flow and ruleFlag is
  // already argument 7.
  const int result = FlowVerticalTextIndexBoxed2(
      c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &code,
      &remainder, QString(), 0, 0, 0, c.Int(7), c.Int(8), c.Int(9), c.Int(10));
  ReportIndex(c, result, code, remainder);
});

// x y unit perColumn text glyphWidth glyphStep limitX foldWidth pitch
DRAW_ROUTINE("FlowVerticalTextBoxedOu", "iiiisiiiii", [](DrawCall& c) {
  SetState(c.surface, c.Int(5));
  int code = 0;
  QString remainder;
  // As in FlowVerticalTextIndexBoxed, a fixed 0 sits between limitX and foldWidth; adding an
  // argument for it would shift foldWidth and pitch to 9 and 10 and lengthen the signature.
  const int result =
      FlowVerticalTextBoxedOu(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),
                              c.Int(5), c.Int(6), &code, &remainder, QString(), c.Int(7), 0,
                              c.Int(8), c.Int(9));
  ReportIndex(c, result, code, remainder);
});

}  // namespace
