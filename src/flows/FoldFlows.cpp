#include "flows/FoldFlows.h"

#include <string_view>

#include "flows/FoldFlowDescriptions.h"
#include "flows/FoldFlowRun.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"

int FinishFold(const FlowOutcome& out, int* overflow, QString* remainder) {
  if (overflow) *overflow = out.code;
  if (remainder) *remainder = out.remainder;
  return out.result;
}

namespace {

FlowArgs Args(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
              int glyphStep, int limitX) {
  return FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
}

#define FOLD_ARGS_PASSED                                                                    \
  x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, overflow, remainder, \
      reserved, limitX, foldWidth, flag

int Printer(CPrintRX& rx, const FlowDescription& d, int x, int y, int columnStep, int perColumn,
            QString text, int glyphWidth, int glyphStep, int* overflow, QString* remainder,
            int limitX) {
  return FinishFold(
      RunPrinterFlow(
          rx, d, Args(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX)),
      overflow, remainder);
}

// The stand-in for "＃" while the carry flow walks: it is no mark there, only
// "＠" is (a red run to the end of the text or the cut).
const QChar kPlainHash(static_cast<char16_t>(
    kFirstEscapedMarkupUnit + std::u16string_view(kMarkupDataCharacters).find(u'＃')));

QString RestoreHash(QString text) { return text.replace(kPlainHash, QChar(u'＃')); }

// The carry and continuation flows: the prepared text, the walk, and what it read.
FlowOutcome RunConsuming(CPrintRX& rx, const FlowDescription& d, const FlowArgs& args,
                         bool hashIsPlain, QString* consumed) {
  std::optional<QString> prepared = PrepareFlowText(args.text);
  if (!prepared) {
    FlowOutcome refused;
    refused.refused = true;
    return refused;
  }
  if (hashIsPlain) prepared->replace(QChar(u'＃'), kPlainHash);
  FlowOutcome out = RunPreparedOnPrinter(rx, d, args, *prepared);
  out.remainder = RestoreHash(out.remainder);
  if (consumed) *consumed += RestoreHash(prepared->left(out.consumed));
  return out;
}

}  // namespace

int FlowVerticalTextFoldPdf(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  (void)reserved;
  (void)flag;
  return FinishFold(
      RunPdfFlow(rx, PdfTwin::Fold, fold_flows::Pdf(foldWidth),
                 Args(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX)),
      overflow, remainder);
}

int FlowVerticalTextFoldMetrics(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  return Printer(rx, fold_flows::Metrics(foldWidth), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldMember(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  return Printer(rx, fold_flows::Member(foldWidth, flag == 0), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldMemberBesidePhoto(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  return Printer(rx, fold_flows::MemberBesidePhoto(foldWidth, flag == 0), x, y, columnStep,
                 perColumn, std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldFixedFont(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  return Printer(rx, fold_flows::FixedFont(foldWidth, flag == 0), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldWideStep(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  (void)reserved;  // no PDF form: the printer form is drawn on a PDF page too
  return Printer(rx, fold_flows::WideStep(foldWidth, flag == 0), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldRedBold(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  (void)reserved;  // no PDF form: the printer form is drawn on a PDF page too
  return Printer(rx, fold_flows::RedBold(foldWidth, flag == 0), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldCrossRef(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  return Printer(rx, fold_flows::CrossRef(foldWidth), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFoldCarry(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, int* redRun,
                              QString* consumed) {
  if (rx.outputMode == 1) return FlowVerticalTextFoldPdf(rx, FOLD_ARGS_PASSED);
  const FlowOutcome out = RunConsuming(
      rx, fold_flows::Carry(foldWidth),
      Args(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX), true,
      consumed);
  if (redRun && !out.refused) *redRun = out.redPrefixed ? 1 : 0;
  return FinishFold(out, overflow, remainder);
}

int FlowVerticalTextFoldExtra(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, QString* consumed) {
  if (rx.outputMode == 1)
    return FlowVerticalTextFoldPdf(rx, x, y + 25, columnStep, perColumn, std::move(text),
                                   glyphWidth, glyphStep, overflow, remainder, reserved, limitX,
                                   foldWidth, flag);
  const FlowOutcome out = RunConsuming(
      rx, fold_flows::Extra(foldWidth, flag == 0),
      Args(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX), false,
      consumed);
  return FinishFold(out, overflow, remainder);
}
