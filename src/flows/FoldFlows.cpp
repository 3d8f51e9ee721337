#include "flows/FoldFlows.h"

#include <algorithm>
#include <string_view>

#include "flows/ColumnFlowDescriptions.h"
#include "flows/FlowRunners.h"
#include "flows/FoldFlowDescriptions.h"
#include "flows/FoldFlowRun.h"
#include "flows/RunFlow.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"

int FinishFold(const FlowOutcome& out, int* overflow, QString* remainder) {
  return WriteOutputs(out, overflow, remainder);
}

namespace {

// The stand-in for "＃" while the carry flow walks: it is no mark there, only
// "＠" is (a red run to the end of the text or the cut).
const QChar kPlainHash(static_cast<char16_t>(
    kFirstEscapedMarkupUnit + std::u16string_view(kMarkupDataCharacters).find(u'＃')));

QString RestoreHash(QString text) { return text.replace(kPlainHash, QChar(u'＃')); }

// The carry and continuation flows: the prepared text, the walk, and what it read.
FlowOutcome RunConsuming(CPrintRX& rx, const FlowDescription& d, const FlowArgs& args,
                         bool hashIsPlain) {
  std::optional<QString> prepared = PrepareFlowText(args.text);
  if (!prepared) {
    FlowOutcome refused;
    refused.refused = true;
    return refused;
  }
  if (hashIsPlain) prepared->replace(QChar(u'＃'), kPlainHash);
  FlowOutcome out = RunPreparedOnPrinter(rx, d, args, *prepared);
  out.remainder = RestoreHash(out.remainder);
  out.read = RestoreHash(prepared->left(out.consumed));
  return out;
}

FlowDescription BoxedDescription(CPrintRX& rx, const FlowArgs& args, FlowId id) {
  const int dpi = rx.GetDC()->unitsPerInch();
  fold_flows::BoxedArgs a;
  a.foldWidth = args.foldWidth;
  a.pitch = args.pitch;
  a.limitMargin = args.limitMargin;
  a.bandExtension = args.bandExtension;
  // The column step as the band sees it: to device units and back.
  a.columnStepPoints = args.columnStep * dpi / 72 * 72 / dpi;
  FlowDescription d = id == FlowId::Boxed    ? fold_flows::Boxed(a)
                      : id == FlowId::Boxed2 ? fold_flows::Boxed2(a)
                                             : fold_flows::BoxedMetrics(a, args.flag != 0);
  // A caller that knows where its fold strip stands places the band itself.
  d.placedBand = args.foldBand;
  return d;
}

// The flows whose printer form is drawn on a PDF page too. The upward flow
// is one: the fold-shape twin would set its page number downwards from below
// y, in smaller glyphs, where the frames draw the lower fish tail next.
bool HasNoPdfForm(FlowId id) {
  return id == FlowId::FoldUpward || id == FlowId::FoldWideStep || id == FlowId::FoldRedBold ||
         id == FlowId::Boxed || id == FlowId::Boxed2 || id == FlowId::BoxedMetrics;
}

// The fold flows that set a member's text, which keeps to the column floor
// its page sets (the band's foot) on either face, as the member flows do.
bool SetsMemberText(FlowId id) {
  return id == FlowId::FoldMember || id == FlowId::FoldMemberBesidePhoto || id == FlowId::FoldFixedFont;
}

}  // namespace

// The printer description of a fold-shape flow that walks an unchanged text.
FlowDescription FoldPrinterDescription(CPrintRX& rx, FlowId id, const FlowArgs& a) {
  const bool pullUp = a.flag == 0;
  switch (id) {
    case FlowId::FoldMetrics:
      return fold_flows::Metrics(a.foldWidth);
    case FlowId::FoldMember:
      return fold_flows::Member(a.foldWidth, pullUp);
    case FlowId::FoldMemberBesidePhoto:
      return fold_flows::MemberBesidePhoto(a.foldWidth, pullUp);
    case FlowId::FoldFixedFont:
      return fold_flows::FixedFont(a.foldWidth, pullUp);
    case FlowId::FoldWideStep:
      return fold_flows::WideStep(a.foldWidth, pullUp);
    case FlowId::FoldRedBold:
      return fold_flows::RedBold(a.foldWidth, pullUp);
    case FlowId::FoldCrossRef:
      return fold_flows::CrossRef(a.foldWidth);
    default:
      return BoxedDescription(rx, a, id);
  }
}

FlowOutcome RunFoldFlow(CPrintRX& rx, FlowId id, FlowArgs args) {
  if (SetsMemberText(id)) args.floor = rx.columnFloor;
  const bool pdf = rx.outputMode == 1 && !HasNoPdfForm(id);
  // A member's columns, and the text carried over to his next page, keep
  // to the floor of his band on either face: a mark that would hang below
  // the column onto the band's rule goes on with its glyph instead.
  if (id == FlowId::FoldMember || id == FlowId::FoldMemberBesidePhoto || id == FlowId::FoldFixedFont)
    args.floor = rx.columnFloor;
  if (id == FlowId::FoldPdf || pdf) {
    // The continuation flow's twin begins 25 points lower.
    if (id == FlowId::FoldExtra) args.y += 25;
    const int foldWidth = args.foldWidth;
    return RunPdfFlow(rx, PdfTwin::Fold, fold_flows::Pdf(foldWidth), std::move(args));
  }
  switch (id) {
    case FlowId::FoldUpward:
      return RunUpwardFlow(rx, args);
    case FlowId::FoldCarry:
      return RunConsuming(rx, fold_flows::Carry(args.foldWidth), args, true);
    case FlowId::FoldExtra:
      return RunConsuming(rx, fold_flows::Extra(args.foldWidth, args.flag == 0), args, false);
    default:
      // The printing-house book's boxed columns keep to the column floor its
      // member columns set, like the member flows.
      if (id == FlowId::Boxed || id == FlowId::Boxed2 || id == FlowId::BoxedMetrics) args.floor = rx.columnFloor;
      return RunPrinterFlow(rx, FoldPrinterDescription(rx, id, args), std::move(args));
  }
}

namespace {

FlowArgs FoldArgs(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
                  int glyphStep, int limitX, int foldWidth, int flag) {
  FlowArgs args{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  args.foldWidth = foldWidth;
  args.flag = flag;
  return args;
}

int Fold(CPrintRX& rx, FlowId id, CLANBOOK_FOLD_FLOW_ARGS) {
  (void)reserved;
  return FinishFold(RunFlow(rx, id,
                            FoldArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                     glyphStep, limitX, foldWidth, flag)),
                    overflow, remainder);
}

}  // namespace

// Thin entries over RunFlow.
#define CLANBOOK_FOLD_ENTRY(name, id)                                                        \
  int name(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {                                          \
    return Fold(rx, FlowId::id, x, y, columnStep, perColumn, std::move(text), glyphWidth,    \
                glyphStep, overflow, remainder, reserved, limitX, foldWidth, flag);          \
  }

CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldPdf, FoldPdf)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldMetrics, FoldMetrics)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldUpward, FoldUpward)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldMember, FoldMember)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldMemberBesidePhoto, FoldMemberBesidePhoto)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldFixedFont, FoldFixedFont)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldWideStep, FoldWideStep)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldRedBold, FoldRedBold)
CLANBOOK_FOLD_ENTRY(FlowVerticalTextFoldCrossRef, FoldCrossRef)

#undef CLANBOOK_FOLD_ENTRY

int FlowVerticalTextFoldCarry(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, int* redRun,
                              QString* consumed) {
  (void)reserved;
  const FlowOutcome out = RunFlow(rx, FlowId::FoldCarry,
                                  FoldArgs(x, y, columnStep, perColumn, std::move(text),
                                           glyphWidth, glyphStep, limitX, foldWidth, flag));
  if (out.read) {
    if (consumed) *consumed += *out.read;
    if (redRun) *redRun = out.redPrefixed ? 1 : 0;
  }
  return FinishFold(out, overflow, remainder);
}

int FlowVerticalTextFoldExtra(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, QString* consumed) {
  (void)reserved;
  const FlowOutcome out = RunFlow(rx, FlowId::FoldExtra,
                                  FoldArgs(x, y, columnStep, perColumn, std::move(text),
                                           glyphWidth, glyphStep, limitX, foldWidth, flag));
  if (out.read && consumed) *consumed += *out.read;
  return FinishFold(out, overflow, remainder);
}

FoldBand FlowOwnFoldBand(CPrintRX& rx, FlowId id, const FlowArgs& args) {
  FlowArgs own = args;
  own.foldBand.reset();
  FlowDescription d;
  if (id == FlowId::Boxed || id == FlowId::Boxed2 || id == FlowId::BoxedMetrics) d = BoxedDescription(rx, own, id);
  else if (id == FlowId::BoxedOu) d = ColumnFlowDescription(id, own);
  else return {};
  if (!d.bandTest) return {};
  const int middle = args.bandFrom.value_or(args.limitX) + (d.foldWidth + d.bandHalfExtra) / 2;
  const int lower = std::max(d.bandLower, d.columns.bandLowerAfterFull);
  return {middle - lower, lower + d.bandUpper};
}

FoldBand BoxedFoldBandOverStrip(CPrintRX& rx, FlowId id, const FlowArgs& args, int middle, int half) {
  constexpr int dpi = CPrintRX::kPrinterResolution;
  const int cell = (2 * args.glyphWidth * 72 + dpi - 1) / dpi;
  return FoldBandOverStrip(FlowOwnFoldBand(rx, id, args), middle, half, cell);
}
