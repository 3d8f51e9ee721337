/*
 * Gives callers one function per member-text flow while the work is done in RunFlow. Each entry
 * packs its positional arguments into a FlowArgs, names its flow by a FlowId, and returns the x
 * that comes back. Most go through Member, which also writes the overflow and remainder outputs.
 * The short flow has no outputs, and the fold-optional flow writes its own because its overflow is
 * a code and not a bool.
 */
#include "flows/MemberFlows.h"

#include "flows/RunFlow.h"
#include "print/PrintRX.h"

// Thin entries over RunFlow: the positional arguments in, the outputs out.

namespace {

// Fills FlowArgs by position, so the order here must follow the order of its fields. Several
// neighbours are ints, and a swap would compile without complaint.
FlowArgs MemberArgs(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
                    int glyphStep, int limitX) {
  return FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
}

// The common path of the entries with a bool overflow. The reserved pointer stops here and does
// not reach RunFlow.
int Member(CPrintRX& rx, FlowId id, CLANBOOK_FLOW_ARGS) {
  (void)reserved;
  return WriteOutputs(RunFlow(rx, id,
                              MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                         glyphStep, limitX)),
                      overflow, remainder);
}

}  // namespace

// The body uses the parameter names that CLANBOOK_FLOW_ARGS declares, so renaming one there breaks
// every entry below.
#define CLANBOOK_MEMBER_ENTRY(name, id)                                                          \
  int name(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {                                                   \
    return Member(rx, FlowId::id, x, y, columnStep, perColumn, std::move(text), glyphWidth,      \
                  glyphStep, overflow, remainder, reserved, limitX);                             \
  }

// The second name is pasted after FlowId:: and alone decides which flow runs: this line defines
// FlowVerticalTextPdf, which runs FlowId::Pdf.
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextPdf, Pdf)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextPdf2, Pdf2)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextPdf3, Pdf3)
CLANBOOK_MEMBER_ENTRY(FlowVerticalText, VerticalText)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextNoPhoto, NoPhoto)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextFixedFont, FixedFont)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextOuStyle, OuStyle)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextNamePrefix, NamePrefix)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextArrows, Arrows)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextBesidePhoto, BesidePhoto)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextBesidePhotoAligned, BesidePhotoAligned)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextNoPhotoAligned, NoPhotoAligned)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextCarriedColumn, CarriedColumn)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextCarriedColumnAligned, CarriedColumnAligned)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextWideStep, WideStep)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextWideStepFixedFont, WideStepFixedFont)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextWideStepNoPdf, WideStepNoPdf)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextFixedFontRedBold, FixedFontRedBold)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextWide, Wide)
CLANBOOK_MEMBER_ENTRY(FlowVerticalTextSimSun, SimSun)

#undef CLANBOOK_MEMBER_ENTRY

int FlowVerticalTextShort(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep) {
  // Passes 0 as the limit x and keeps only the result, so the caller gets neither an overflow nor
  // a remainder.
  return RunFlow(rx, FlowId::Short,
                 MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, 0))
      .result;
}

int FlowVerticalTextFoldOptional(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                 QString text, int glyphWidth, int glyphStep, int* overflow,
                                 QString* remainder, void*, int limitX, int bandTest, int,
                                 int pullUpSwitch, int foldWidth) {
  FlowArgs args =
      MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX);
  // These three go in by name after the positional part. The unnamed int between bandTest and
  // pullUpSwitch is dropped.
  args.foldWidth = foldWidth;
  args.bandTest = bandTest;
  args.pullUpSwitch = pullUpSwitch;
  const FlowOutcome out = RunFlow(rx, FlowId::FoldOptional, std::move(args));
  // Both outputs may be null. When given they are written on every call, a refused text included,
  // so no value from an earlier call survives.
  if (overflow) *overflow = out.code;
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int FlowVerticalTextFixedFontPadded(CPrintRX& rx, CLANBOOK_FLOW_ARGS, int, int, int, int, int, int,
                                    int, int) {
  // The trailing ints have no names and go nowhere; they only keep the signature that callers use.
  return Member(rx, FlowId::FixedFontPadded, x, y, columnStep, perColumn, std::move(text),
                glyphWidth, glyphStep, overflow, remainder, reserved, limitX);
}
