#include "flows/PdfFlowFace.h"

#include <algorithm>

#include "flows/PrinterFlowFace.h"
#include "print/ColumnGlyphs.h"
#include "print/LegibleSize.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"

namespace {

void Show(CPrintRX& rx, double x, double y, const QString& glyph) {
  const QByteArray utf8 = glyph.toUtf8();
  rx.PdfShowText(x, y, utf8.constData());
}

}  // namespace

int PdfTwinBaselineBelow(PdfTwin twin) {
  switch (twin) {
    case PdfTwin::First:
      return 12;
    case PdfTwin::Second:
      return -17;
    case PdfTwin::Third:
    case PdfTwin::Fold:
      return 8;
    case PdfTwin::Ou:
      return 10;
  }
  return 0;
}

FlowDescription PdfTwinDescription(PdfTwin twin) {
  FlowDescription d;
  if (twin == PdfTwin::Ou) {
    // Its own pre-pass and marks; every column at the top; "[" moves nothing
    // and a cut name run leaves no "[" in front; the column ends after a full
    // glyph by any next character, the hanging flag read all the same. A
    // number that would be cut at the foot of a column begins the next one,
    // as in the other column flows: a year read "19" | "68" is misread.
    d.prePass = PrePass::OuTwin;
    d.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;
    d.advance = Advance::QuarterGlyphStep;
    d.sideRun = SideRun::Glyphs;
    d.nameMove = NameMove::Stays;
    d.nameRemainderPrefix = false;
    d.lineEndJoinsPending = false;
    d.alwaysHang = true;
    d.alwaysHangReadsFlag = true;
    d.resultLeft = 10;
    return d;
  }
  d.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun;
  d.advance = Advance::Fifth;
  d.sideRun = SideRun::Glyphs;
  d.braceResetsSteps = false;
  d.braceHalfCounts = true;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  d.lineEndJoinsPending = false;
  const ColumnLift later{ColumnLift::Fixed, false, twin == PdfTwin::First ? 25 : 0};
  d.starts = ColumnStarts{later, later, later, later};
  if (twin == PdfTwin::Fold) {
    // The fold-shape twin: "$" and the red run are read, braces set h back
    // and count no rows, and new columns are tested against the fold band.
    d.marks |= Marks(Mark::ColumnTop) | Mark::RedRun;
    d.braceResetsSteps = true;
    d.braceHalfCounts = false;
    d.stopMargin = 0;
    d.stopLineW = false;
    d.bandTest = true;
  }
  return d;
}

void PdfFlowFace::Begin(const FlowArgs& a, FlowState& st) {
  glyphWidth_ = a.glyphWidth;
  columnStep_ = a.columnStep;
  stopLine_ = a.limitX + (twin_ == PdfTwin::Fold ? 0 : 5);
  st.X = a.x;
  st.Y0 = st.Y = rx_.pdfPageHeight - a.y - PdfTwinBaselineBelow(twin_);
  st.h = a.glyphStep;
  st.w = a.glyphWidth;
  rx_.PdfSetFont(CPrintRX::StripFontName(rx_.mainFontName), a.glyphWidth);
}

int PdfFlowFace::FloorAt(int points) const { return rx_.pdfPageHeight - points; }

// An upright glyph stands on its baseline with its descent below; a
// half-width glyph turned down the column begins above the baseline and
// reaches less than an em below it.
std::optional<double> PdfFlowFace::GlyphFoot(const FlowState& st, bool fullWidth) const {
  const double em = rx_.pdfFont.emSize;
  const double baseline = rx_.pdfPageHeight - st.Y;
  if (fullWidth || st.inBrace) return baseline + (1 - kCellAscent) * em;
  return baseline + em;
}

// The cell's top stands kCellAscent of an em above the baseline: ，。、
// (their vertical forms, or the upright marks moved half a cell up) ink the
// half em below it, ：； the half em about its middle. The reach is down
// the column, so an ink that ends above the baseline reaches less than
// nothing; whole points, rounded towards the baseline.
int PdfFlowFace::PauseMarkCell(const FlowState&, const QString& mark) const {
  const double em = glyphWidth_ / 5.0;
  const double inkFoot = kCellAscent - (IsMiddleMark(mark) ? 0.75 : 0.5);
  return -static_cast<int>(inkFoot * em);
}

namespace {

// A half-width glyph turned down the column stands on a baseline this far
// right of the column's x, its top to the right, and begins this far above
// the walk's y.
constexpr int kTurnedBaselineRight = 2;
constexpr int kTurnedLead = 5;

// Where the ink of a squeezed mark begins across the column: right of the
// cell an upright glyph of `em` takes, which the turned digit before it
// keeps inside.
double SqueezedInkLeft(const FlowState& st, double em) { return st.X + em; }

}  // namespace

// The mark inks a corner of half its size; it may reach the next column's
// cell by the tenth of an em its glyphs keep clear inside their cells. A
// column step too close for kSqueezedMarkScale of the body sets it smaller,
// its ink ending half a point short of that (a turned digit beside it inks
// a little further left than an upright glyph), never below the smallest
// legible size. Where even that size has no room, the mark at that size
// moves left into the tenth of an em the digit before it keeps clear
// inside its own cell, so that a number filling its column stays whole
// with its mark rather than losing its last digit to the next column.
PdfFlowFace::SqueezedMark PdfFlowFace::SqueezedMarkAt(const FlowState& st) const {
  const double em = glyphWidth_ / 5.0;
  const double inkLeft = SqueezedInkLeft(st, em);
  const double room = st.X + columnStep_ + em / 10 - inkLeft;
  if (em * kSqueezedMarkScale / 2 <= room) return {em * kSqueezedMarkScale, 0};
  const double size = 2 * (room - 0.5);
  if (size >= kMinLegibleTextPoints) return {size, 0};
  const double tuck = kMinLegibleTextPoints / 2 - (room - 0.5);
  if (tuck <= em / 10) return {kMinLegibleTextPoints, tuck};
  return {};
}

bool PdfFlowFace::SqueezesMark(const FlowState& st) const {
  return !st.inName && !st.inBrace && twin_ != PdfTwin::Ou && columnStep_ > 0 && SqueezedMarkAt(st).size > 0;
}

// The vertical ，。、 ink the upper right quarter of their em, whose top
// stands kCellAscent of it above the baseline (PdfShowColumnGlyph).
void PdfFlowFace::DrawSqueezedMark(FlowState& st, const QString& glyph, int inkFoot) {
  const FontStyle body = rx_.pdfFont;
  const SqueezedMark mark = SqueezedMarkAt(st);
  rx_.pdfFont.emSize = mark.size;
  const double x = SqueezedInkLeft(st, body.emSize) - mark.tuck - mark.size / 2;
  rx_.PdfShowColumnGlyph(x, inkFoot - (kCellAscent - 0.5) * mark.size, glyph);
  rx_.pdfFont = body;
}

int PdfFlowFace::NameFontSize() const { return rx_.nameFontSize; }

void PdfFlowFace::NameRun(FlowState&, bool open) {
  const int nameSize =
      twin_ == PdfTwin::Ou ? static_cast<int>(1.5 * glyphWidth_) : rx_.nameFontSize;
  rx_.PdfSetFont(CPrintRX::StripFontName(rx_.mainFontName), open ? nameSize : glyphWidth_);
}

void PdfFlowFace::BraceRun(FlowState&, bool open) {
  if (open)
    rx_.PdfSetColor(1, 0, 0, 0);
  else
    rx_.PdfSetColor(0, 0, 0, 0);
}

void PdfFlowFace::RedRun(FlowState& st, bool open) { BraceRun(st, open); }

// Full-width glyphs stand upright in their cell, brackets too; the marks
// ，。 and their kind take their vertical place in the upper right of it.
void PdfFlowFace::DrawFull(FlowState& st, const QString& glyph) {
  if (turnsDashes_ && !st.inBrace && (glyph == u"—" || glyph == u"…")) return DrawHalf(st, glyph);
  rx_.PdfShowColumnGlyph(st.X, st.Y, glyph);
}

void PdfFlowFace::DrawHalf(FlowState& st, const QString& glyph) {
  if (st.inBrace) return Show(rx_, st.X, st.Y, glyph);
  // A turned glyph runs half an em down the column from 5 points above its
  // baseline, its ink a tenth of an em short of that end. Where a glyph
  // steps a fifth of the step (every twin but the Ou one), the next glyph's
  // cell begins a step below the baseline less its ascent, and a pause mark
  // inks from its top: a size whose turned ink would reach past it (above
  // some 17 points) starts the turned glyph higher, a fiftieth of an em to
  // spare, so that a digit stays off the mark after it.
  double above = kTurnedLead;
  if (twin_ != PdfTwin::Ou) {
    const double em = rx_.pdfFont.emSize;
    above = std::max(above, (0.5 - 0.1 + kCellAscent + 0.02) * em - st.h / 5.0);
  }
  rx_.PdfSetMatrix(0, -1, 1, 0, 0, 0);
  Show(rx_, -st.Y - above, st.X + kTurnedBaselineRight, glyph);
  rx_.PdfSetMatrix(1, 0, 0, 1, 0, 0);
}

FlowOutcome RunPdfFlow(CPrintRX& rx, PdfTwin twin, const FlowDescription& description,
                       FlowArgs args) {
  const std::optional<QString> prepared = PrepareFlowText(args.text, description.prePass);
  if (!prepared) {
    FlowOutcome refused;
    refused.refused = true;
    return refused;
  }
  PdfFlowFace face(rx, twin, description.dashes);
  FlowState state;
  face.Begin(args, state);
  return WalkFlow(rx, description, args, *prepared, face, state);
}
