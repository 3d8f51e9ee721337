#include "flows/RunFlow.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "flows/FlowRunners.h"
#include "flows/MemberFlowDescriptions.h"
#include "flows/PdfFlowFace.h"
#include "flows/PrinterFlowFace.h"
#include "print/PrintRX.h"

namespace {

// What a member flow does in PDF mode.
enum class PdfForm {
  None,        // its printer form, on the PDF page too
  First,       // the first PDF twin
  FirstLevel,  // the first PDF twin, every column level with the first
  Second,      // the second PDF twin
  Third,       // the third PDF twin
};

struct MemberFlow {
  FlowId id;
  const FlowDescription& (*printer)();  // null: the PDF form in either mode
  PdfForm pdf;
};

// One row per member flow, in FlowId order.
constexpr MemberFlow kMemberFlows[] = {
    {FlowId::VerticalText, &member_flows::VerticalText, PdfForm::First},
    {FlowId::NoPhoto, &member_flows::NoPhoto, PdfForm::First},
    // The simple frame sets its columns 15 points below a band rule. The
    // first twin begins each later column 25 points above the first one,
    // which would put those columns on the rule; in PDF this flow begins
    // every column level with the first, as its printer form begins every
    // column at the column top.
    {FlowId::FixedFont, &member_flows::FixedFont, PdfForm::FirstLevel},
    {FlowId::OuStyle, &member_flows::OuStyle, PdfForm::First},
    {FlowId::NamePrefix, &member_flows::NamePrefix, PdfForm::First},
    {FlowId::Arrows, &member_flows::Arrows, PdfForm::None},
    {FlowId::BesidePhoto, &member_flows::BesidePhoto, PdfForm::First},
    {FlowId::BesidePhotoAligned, &member_flows::BesidePhotoAligned, PdfForm::First},
    {FlowId::NoPhotoAligned, &member_flows::NoPhotoAligned, PdfForm::First},
    {FlowId::CarriedColumn, &member_flows::CarriedColumn, PdfForm::Second},
    {FlowId::CarriedColumnAligned, &member_flows::CarriedColumnAligned, PdfForm::Second},
    {FlowId::WideStep, &member_flows::WideStep, PdfForm::First},
    {FlowId::WideStepFixedFont, &member_flows::WideStepFixedFont, PdfForm::First},
    {FlowId::WideStepNoPdf, &member_flows::WideStepNoPdf, PdfForm::None},
    {FlowId::FixedFontRedBold, &member_flows::FixedFontRedBold, PdfForm::First},
    {FlowId::Wide, &member_flows::Wide, PdfForm::First},
    {FlowId::SimSun, &member_flows::SimSun, PdfForm::First},
    {FlowId::FixedFontPadded, &member_flows::FixedFontPadded, PdfForm::First},
    {FlowId::Short, &member_flows::Short, PdfForm::First},
    {FlowId::FoldOptional, nullptr, PdfForm::None},
    {FlowId::Pdf, nullptr, PdfForm::First},
    {FlowId::Pdf2, nullptr, PdfForm::Second},
    {FlowId::Pdf3, nullptr, PdfForm::Third},
};

constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < std::size(kMemberFlows); ++i)
    if (static_cast<std::size_t>(kMemberFlows[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "kMemberFlows lists the member flows in FlowId order");

// The PDF twins' descriptions, built once.
const FlowDescription& TwinDescription(PdfForm form) {
  static const std::array<FlowDescription, 4> twins = [] {
    FlowDescription level = PdfTwinDescription(PdfTwin::First);
    const ColumnLift none{ColumnLift::Fixed, false, 0};
    level.starts = ColumnStarts{none, none, none, none};
    return std::array<FlowDescription, 4>{PdfTwinDescription(PdfTwin::First), level,
                                          PdfTwinDescription(PdfTwin::Second),
                                          PdfTwinDescription(PdfTwin::Third)};
  }();
  return twins[static_cast<std::size_t>(form) - 1];
}

PdfTwin TwinOf(PdfForm form) {
  switch (form) {
    case PdfForm::Second:
      return PdfTwin::Second;
    case PdfForm::Third:
      return PdfTwin::Third;
    default:
      return PdfTwin::First;
  }
}

// The Ou-style PDF flow, also the PDF form of the base Ou-style flows and
// of the plain index flows.
FlowOutcome RunOuPdf(CPrintRX& rx, const FlowArgs& args) {
  static const FlowDescription ou = PdfTwinDescription(PdfTwin::Ou);
  return RunPdfFlow(rx, PdfTwin::Ou, ou, args);
}

// The page-index text in PDF: the Ou-style twin, but a number is never
// split between two columns, its turned digits (half a glyph long) half a
// glyph's advance apart, and the dashes turned along the column.
FlowOutcome RunIndexPdf(CPrintRX& rx, const FlowArgs& args) {
  static const FlowDescription index = [] {
    FlowDescription d = PdfTwinDescription(PdfTwin::Ou);
    d.numbersWhole = true;
    d.halfStep = 0.125;  // the twin's advance is a quarter of the glyph step
    d.halfRows = 0.5;
    d.halfRunEndsFull = true;
    d.dashes = true;
    return d;
  }();
  return RunPdfFlow(rx, PdfTwin::Ou, index, args);
}

FlowOutcome RunMember(CPrintRX& rx, const MemberFlow& flow, FlowArgs args) {
  if (flow.id == FlowId::FoldOptional)
    return RunPrinterFlow(
        rx, member_flows::FoldOptional(args.bandTest == 1, args.pullUpSwitch == 0, args.foldWidth),
        std::move(args));
  // A member column keeps to the floor its page sets on either face.
  args.floor = rx.columnFloor;
  if (!flow.printer || (rx.outputMode == 1 && flow.pdf != PdfForm::None))
    return RunPdfFlow(rx, TwinOf(flow.pdf), TwinDescription(flow.pdf), std::move(args));
  return RunPrinterFlow(rx, flow.printer(), std::move(args));
}

}  // namespace

FlowOutcome RunFlow(CPrintRX& rx, FlowId id, FlowArgs args) {
  switch (id) {
    case FlowId::Counted:
      return RunCountedFlow(rx, false, args);
    case FlowId::CountedMarkup:
      return RunCountedFlow(rx, true, args);
    case FlowId::FullColumns:
      return RunFullColumnsFlow(rx, std::move(args));
    case FlowId::OuPdf:
      return RunOuPdf(rx, args);
    case FlowId::FoldMetrics:
    case FlowId::FoldPdf:
    case FlowId::FoldUpward:
    case FlowId::FoldMember:
    case FlowId::FoldMemberBesidePhoto:
    case FlowId::FoldFixedFont:
    case FlowId::FoldWideStep:
    case FlowId::FoldRedBold:
    case FlowId::FoldCrossRef:
    case FlowId::FoldCarry:
    case FlowId::FoldExtra:
    case FlowId::Boxed:
    case FlowId::Boxed2:
    case FlowId::BoxedMetrics:
      return RunFoldFlow(rx, id, std::move(args));
    case FlowId::Ou:
    case FlowId::OuSmall:
    case FlowId::OuFold:
    case FlowId::OuPlain2:
    case FlowId::OuPlainFixed:
    case FlowId::OuPlain:
    case FlowId::Ou2Plain:
    case FlowId::Ou2:
    case FlowId::Ou2Alt:
    case FlowId::OuFixedFont:
      if (rx.outputMode == 1 && (id == FlowId::Ou || id == FlowId::OuSmall ||
                                 id == FlowId::OuPlain2 || id == FlowId::OuPlain))
        return RunOuPdf(rx, args);
      return RunColumnFlow(rx, id, args);
    // The page-index flows keep to the column floor their page sets (the
    // frame's foot), on paper and in PDF.
    case FlowId::Index:
    case FlowId::IndexPos:
      args.floor = rx.columnFloor;
      if (rx.outputMode == 1) return RunIndexPdf(rx, args);
      return RunColumnFlow(rx, id, args);
    case FlowId::IndexLines:
    case FlowId::IndexBoxed:
    case FlowId::IndexBoxed2:
      args.floor = rx.columnFloor;
      return RunColumnFlow(rx, id, args);
    case FlowId::BoxedOu:
      return RunColumnFlow(rx, id, args);
    case FlowId::Short: {
      // No limit: the text is set whole, however many columns it takes.
      constexpr int kNoLimit = -(1 << 24);
      args.limitX = kNoLimit;
      FlowOutcome out = RunMember(rx, kMemberFlows[static_cast<std::size_t>(id)], std::move(args));
      out.result -= rx.memberSpacing;
      return out;
    }
    default:
      break;
  }
  const auto row = static_cast<std::size_t>(id);
  if (row >= std::size(kMemberFlows)) return FlowOutcome{};
  return RunMember(rx, kMemberFlows[row], std::move(args));
}

namespace {

// The printer description of member flow `id`; none where it sets no
// member column.
std::optional<FlowDescription> PrinterMemberDescription(CPrintRX& rx, FlowId id) {
  FlowDescription description;
  if (id == FlowId::FoldMember || id == FlowId::FoldMemberBesidePhoto || id == FlowId::FoldFixedFont ||
      id == FlowId::FoldMetrics || id == FlowId::FoldCrossRef) {
    // The member fold flows' descriptions read neither the arguments nor the surface.
    description = FoldPrinterDescription(rx, id, FlowArgs{});
  } else if (const auto row = static_cast<std::size_t>(id); row < std::size(kMemberFlows) && kMemberFlows[row].printer) {
    description = kMemberFlows[row].printer();
  } else {
    return std::nullopt;
  }
  if (description.columns.layout != ColumnLayout::Member) return std::nullopt;
  return description;
}

}  // namespace

double PrinterNameCellPerWidth(CPrintRX& rx, FlowId id) {
  const int size = rx.nameFontSize;
  if (size <= 0) return 1.0;
  const std::optional<FlowDescription> description = PrinterMemberDescription(rx, id);
  if (!description) return 1.0;
  const PrinterFlowFonts fonts = MakePrinterFlowFonts(rx, *description, FlowArgs{});
  return std::max(std::abs(fonts.name.lfHeight), size) / (2.0 * size);
}

std::optional<int> PdfMemberBaselineBelow(FlowId id) {
  const auto row = static_cast<std::size_t>(id);
  if (row >= std::size(kMemberFlows) || kMemberFlows[row].pdf == PdfForm::None) return std::nullopt;
  return PdfTwinBaselineBelow(TwinOf(kMemberFlows[row].pdf));
}

int PdfMemberFloorDepth(FlowId id, int glyphWidth) {
  // PdfFlowFace: the first baseline under y, and its cell (CellHeight).
  const std::optional<int> baseline = PdfMemberBaselineBelow(id);
  return baseline ? *baseline + std::max(1, glyphWidth / 5 / 8) : 0;
}

int PrinterBodyCell(CPrintRX& rx, FlowId id, int glyphWidth, int glyphStep) {
  const std::optional<FlowDescription> description = PrinterMemberDescription(rx, id);
  if (!description) return 0;
  FlowArgs args;
  args.glyphWidth = glyphWidth;
  args.glyphStep = glyphStep;
  const PrinterFlowFonts fonts = MakePrinterFlowFonts(rx, *description, args);
  return std::max(std::abs(fonts.body.lfHeight), glyphStep);
}

int ArrowMarkReachPoints(CPrintRX& rx, int glyphWidth, int digits) {
  const std::optional<FlowDescription> d = PrinterMemberDescription(rx, FlowId::Arrows);
  const int dpi = rx.GetDC()->unitsPerInch();
  if (!d || dpi <= 0 || glyphWidth <= 0) return 0;
  FlowArgs args;
  args.glyphWidth = glyphWidth;
  args.glyphStep = glyphWidth;
  const int h = glyphWidth;
  // The walk's own advances (FlowEngine: AdvanceOf and the brace advance).
  int arrow = h;
  switch (d->advance) {
    case Advance::Double: arrow = 2 * h; break;
    case Advance::TwoPointOne: arrow = static_cast<int>(2.1 * h); break;
    case Advance::Fifth: arrow = h / 5; break;
    case Advance::QuarterGlyphStep: arrow = h / 4; break;
    case Advance::Pitch: arrow = d->pitchTenths * dpi / 72 / 10; break;
    case Advance::Spaced: arrow = static_cast<int>(h * rx.bodySpacing); break;
  }
  int digit = arrow;
  switch (d->braceHalfAdvance) {
    case FlowDescription::BraceHalfAdvance::Usual: break;
    case FlowDescription::BraceHalfAdvance::Step: digit = h; break;
    case FlowDescription::BraceHalfAdvance::OnePointThree: digit = static_cast<int>(1.3 * h); break;
    case FlowDescription::BraceHalfAdvance::Double: digit = 2 * h; break;
  }
  const int cell = std::max(std::abs(MakePrinterFlowFonts(rx, *d, args).body.lfHeight), h);
  const int reach = arrow + std::max(digits - 1, 0) * digit + cell;
  return (reach * 72 + dpi - 1) / dpi;
}

FlowRoutine FlowRoutineOf(FlowId id) {
  return [id](CPrintRX& rx, FlowArgs args) { return RunFlow(rx, id, std::move(args)); };
}

int WriteOutputs(const FlowOutcome& out, bool* overflow, QString* remainder) {
  if (overflow) *overflow = out.stopped();
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int WriteOutputs(const FlowOutcome& out, int* code, QString* remainder) {
  if (code) *code = out.code;
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int OutputsUnlessRefused(const FlowOutcome& out, bool* overflow, QString* remainder) {
  if (out.refused) return 0;
  if (overflow) *overflow = out.stopped();
  if (remainder) *remainder = out.remainder;
  return out.result;
}

int OutputsUnlessRefused(const FlowOutcome& out, int* code, QString* remainder) {
  if (out.refused) return 0;
  if (code) *code = out.code;
  if (remainder) *remainder = out.remainder;
  return out.result;
}
