#include "flows/MemberFlows.h"

#include "flows/FlowEngine.h"
#include "flows/MemberFlowDescriptions.h"
#include "flows/PdfFlowFace.h"
#include "print/PrintRX.h"

namespace {

FlowArgs MemberArgs(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
              int glyphStep, int limitX) {
  return FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
}

// Writes the outputs; a refused text leaves nothing to continue with.
int Finish(const FlowOutcome& out, bool* overflow, QString* remainder) {
  if (overflow) *overflow = out.stopped();
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int MemberPrinter(CPrintRX& rx, const FlowDescription& d, int x, int y, int columnStep, int perColumn,
            QString text, int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
            int limitX) {
  FlowArgs args = MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX);
  args.floor = rx.columnFloor;
  return Finish(RunPrinterFlow(rx, d, std::move(args)), overflow, remainder);
}

int Pdf(CPrintRX& rx, PdfTwin twin, int x, int y, int columnStep, int perColumn, QString text,
        int glyphWidth, int glyphStep, bool* overflow, QString* remainder, int limitX) {
  return Finish(
      RunPdfFlow(rx, twin,
                 MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX)),
      overflow, remainder);
}

}  // namespace

int FlowVerticalTextPdf(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  (void)reserved;
  return Pdf(rx, PdfTwin::First, x, y, columnStep, perColumn, std::move(text), glyphWidth,
             glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextPdf2(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  (void)reserved;
  return Pdf(rx, PdfTwin::Second, x, y, columnStep, perColumn, std::move(text), glyphWidth,
             glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextPdf3(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  (void)reserved;
  return Pdf(rx, PdfTwin::Third, x, y, columnStep, perColumn, std::move(text), glyphWidth,
             glyphStep, overflow, remainder, limitX);
}

namespace {

// Most member flows are one description on the printer and the first PDF
// twin in a PDF.
int FirstTwinOrPrinter(CPrintRX& rx, const FlowDescription& d, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, overflow,
                               remainder, reserved, limitX);
  return MemberPrinter(rx, d, x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, overflow,
                       remainder, limitX);
}

}  // namespace

int FlowVerticalText(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::VerticalText(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextNoPhoto(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::NoPhoto(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

// The simple frame sets its columns 15 points below a band rule. The first
// twin begins each later column 25 points above the first one, which would
// put those columns on the rule; in PDF this flow begins every column level
// with the first, as its printer form begins every column at the column top.
int FlowVerticalTextFixedFont(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1) {
    (void)reserved;
    FlowDescription level = PdfTwinDescription(PdfTwin::First);
    const ColumnLift none{ColumnLift::Fixed, false, 0};
    level.starts = ColumnStarts{none, none, none, none};
    return Finish(RunPdfFlow(rx, PdfTwin::First, level,
                             MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX)),
                  overflow, remainder);
  }
  return MemberPrinter(rx, member_flows::FixedFont(), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextOuStyle(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::OuStyle(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextNamePrefix(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::NamePrefix(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextArrows(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  (void)reserved;  // no PDF form: the printer form is drawn on a PDF page too
  return MemberPrinter(rx, member_flows::Arrows(), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextBesidePhoto(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::BesidePhoto(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextBesidePhotoAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                               glyphStep, overflow, remainder, reserved, limitX);
  return MemberPrinter(rx, member_flows::BesidePhotoAligned(), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextNoPhotoAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::NoPhotoAligned(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextCarriedColumn(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf2(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                glyphStep, overflow, remainder, reserved, limitX);
  return MemberPrinter(rx, member_flows::CarriedColumn(), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextCarriedColumnAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf2(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                glyphStep, overflow, remainder, reserved, limitX);
  return MemberPrinter(rx, member_flows::CarriedColumnAligned(), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextWideStep(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::WideStep(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextWideStepFixedFont(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                               glyphStep, overflow, remainder, reserved, limitX);
  return MemberPrinter(rx, member_flows::WideStepFixedFont(), x, y, columnStep, perColumn,
                 std::move(text), glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextWideStepNoPdf(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  (void)reserved;  // no PDF form: the printer form is drawn on a PDF page too
  return MemberPrinter(rx, member_flows::WideStepNoPdf(), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}

int FlowVerticalTextFixedFontRedBold(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::FixedFontRedBold(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextWide(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::Wide(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextSimSun(CPrintRX& rx, CLANBOOK_FLOW_ARGS) {
  return FirstTwinOrPrinter(rx, member_flows::SimSun(), x, y, columnStep, perColumn, std::move(text), glyphWidth,
                            glyphStep, overflow, remainder, reserved, limitX);
}

int FlowVerticalTextShort(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep) {
  // No limit: the text is set whole, however many columns it takes.
  constexpr int kNoLimit = -(1 << 24);
  bool overflow = false;
  QString remainder;
  const int last =
      rx.outputMode == 1
          ? FlowVerticalTextPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                                glyphStep, &overflow, &remainder, nullptr, kNoLimit)
          : MemberPrinter(rx, member_flows::Short(), x, y, columnStep, perColumn, std::move(text),
                    glyphWidth, glyphStep, &overflow, &remainder, kNoLimit);
  return last - rx.memberSpacing;
}

int FlowVerticalTextFoldOptional(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                 QString text, int glyphWidth, int glyphStep, int* overflow,
                                 QString* remainder, void*, int limitX, int bandTest, int,
                                 int pullUpSwitch, int foldWidth) {
  const FlowOutcome out = RunPrinterFlow(
      rx, member_flows::FoldOptional(bandTest == 1, pullUpSwitch == 0, foldWidth),
      MemberArgs(x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX));
  if (overflow) *overflow = out.code;
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int FlowVerticalTextFixedFontPadded(CPrintRX& rx, CLANBOOK_FLOW_ARGS, int, int, int, int, int, int,
                                    int, int) {
  if (rx.outputMode == 1)
    return FlowVerticalTextPdf(rx, x, y, columnStep, perColumn, std::move(text), glyphWidth,
                               glyphStep, overflow, remainder, reserved, limitX);
  return MemberPrinter(rx, member_flows::FixedFontPadded(), x, y, columnStep, perColumn, std::move(text),
                 glyphWidth, glyphStep, overflow, remainder, limitX);
}
