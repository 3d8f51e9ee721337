#include "flows/ColumnFlowDescriptions.h"

#include <algorithm>

#include "flows/FlowRunners.h"
#include "print/PrintRX.h"

namespace {

constexpr Marks kOuMarks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;
constexpr Marks kPlainMarks = Marks(Mark::BreakLetter) | Mark::LineEnd;

int Whole(double v) { return static_cast<int>(v); }

// What every column flow shares: its glyphs measured and placed its own way,
// names 1.5 glyph widths, the result 10 points left of the next column, a
// CR LF behind an automatic change staying in its column. A number that
// would be cut at the foot of a column begins the next one, as on the PDF
// pages: a year read "19" | "68" is misread.
FlowDescription ColumnBase(ColumnLayout layout, ColumnShift shift, ColumnFontSet fonts) {
  FlowDescription d;
  d.marks = kOuMarks;
  d.columns.layout = layout;
  d.columns.shift = shift;
  d.columnFonts = fonts;
  d.measureInBodyFont = true;
  d.measureFallback = true;
  d.numbersWhole = true;
  d.resultLeft = 10;
  d.nameRemainderPrefix = false;
  d.hangOnlyOneOver = true;
  return d;
}

constexpr ColumnShift kTwoAndAHalfSteps{ColumnShift::GlyphSteps, 2.5};
constexpr ColumnShift kColumnStep{ColumnShift::ColumnStep, 0};

// The stop line, or the band around a centre fold `fold` points wide: code
// 2 at or left of limit x + margin (+ W with `withW`), code 1 from `lower`
// points left of the fold's middle to `upper` points right of it (+ W).
void Band(FlowDescription& d, int fold, int halfExtra, bool withW, int margin, int lower,
          int upper) {
  d.bandTest = true;
  d.foldWidth = fold;
  d.bandHalfExtra = halfExtra;
  d.stopLineW = withW;
  d.stopMargin = margin;
  d.bandLower = lower;
  d.bandUpper = upper;
}

FlowDescription Ou(FlowId id, const FlowArgs& a) {
  switch (id) {
    case FlowId::Ou: {
      FlowDescription d = ColumnBase(ColumnLayout::Stepped, kTwoAndAHalfSteps, ColumnFontSet::Ou);
      d.halfAcross = 2.0;
      return d;
    }
    case FlowId::OuSmall: {
      // A small run "<" ... ">" sets a child's page number across the column.
      FlowDescription d = ColumnBase(ColumnLayout::Stepped, kColumnStep, ColumnFontSet::OuSmall);
      d.marks |= Mark::SmallRun;
      d.halfAcross = 2.0;
      d.smallRuns = true;
      d.advance = Advance::Double;
      d.nameRunSpaced = false;
      return d;
    }
    case FlowId::OuFold: {
      FlowDescription d =
          ColumnBase(ColumnLayout::Stepped, kTwoAndAHalfSteps, ColumnFontSet::OuFold);
      d.brackets = BracketPlacement::HalfUp;
      d.advance = Advance::Double;
      d.nameRunSpaced = false;
      d.nameRemainderPrefix = true;
      d.lineEndJoinsPending = false;
      // A negative fold width: the stop line alone.
      if (a.foldWidth >= 0) Band(d, a.foldWidth, 10, true, 10, 45, 40);
      return d;
    }
    case FlowId::Ou2:
    case FlowId::Ou2Alt: {
      // The step is in points, as the callers give it, so the columns stand
      // as far apart at any resolution: one step from column to column (the
      // dialog's column spacing is already the whole pitch), or in the
      // short-line form the width of a column and the step as the gap.
      const ColumnShift shift =
          id == FlowId::Ou2 ? kColumnStep : ColumnShift{ColumnShift::WidthAndStep, 0};
      FlowDescription d = ColumnBase(ColumnLayout::Stepped, shift, ColumnFontSet::Ou2);
      d.brackets = BracketPlacement::HalfUp;
      d.rotatedBackToBody = true;
      d.nameRemainderPrefix = true;
      d.breakLetterJoinsPending = true;
      d.columns.stayAtEnd = StayAtEnd::Always;
      d.columns.alternating = id == FlowId::Ou2Alt;
      Band(d, a.pageWidth, 4, false, 0, 45, 30);
      d.placedBand = a.foldBand;
      return d;
    }
    default: {
      // The fixed-font flow: "T" and automatic changes by the column step,
      // CR LF by 2.5 steps; names in the member-name size, each glyph two rows.
      FlowDescription d =
          ColumnBase(ColumnLayout::Stepped, kColumnStep, ColumnFontSet::OuFixedFont);
      d.brackets = BracketPlacement::HalfUp;
      d.advance = Advance::Double;
      d.nameStepOfWidth = 2.0;
      d.nameRunSpaced = false;
      d.nameRows = 2;
      d.otherGlyphsHalfLeft = true;
      d.firstNameGlyphSmall = true;
      d.halfBreakWaitsForLetter = d.halfBreakWaitsForEnd = false;
      d.lineEndJoinsPending = false;
      d.columns.lineEndShifts = true;
      d.columns.lineEndShift = kTwoAndAHalfSteps;
      d.columns.stayAtEnd = StayAtEnd::AfterHalf;
      return d;
    }
  }
}

// The plain members: no name runs; from column growColumn on the columns hold
// more glyphs and (but for OuPlain2) begin higher.
FlowDescription Plain(FlowId id, const FlowArgs& a) {
  const ColumnFontSet fonts = id == FlowId::OuPlainFixed ? ColumnFontSet::PlainFixed
                              : id == FlowId::Ou2Plain   ? ColumnFontSet::PlainByWidth
                                                         : ColumnFontSet::Plain;
  FlowDescription d = ColumnBase(ColumnLayout::Stepped, kTwoAndAHalfSteps, fonts);
  d.marks = kPlainMarks;
  d.brackets = BracketPlacement::HalfUp;
  if (id == FlowId::OuPlainFixed) d.advance = Advance::Double;
  d.topLiftPoints = a.figureHeight;
  d.columns.grows = true;
  d.columns.growByFigures = id == FlowId::OuPlain || id == FlowId::Ou2Plain;
  d.columns.grownRaised = id != FlowId::OuPlain2;
  d.lineEndJoinsPending = false;
  if (id == FlowId::Ou2Plain) {
    // The A3 book: the fold codes around the page's centre, and a "T" or CR
    // LF behind an automatic change stays in its column.
    d.lineEndJoinsPending = d.breakLetterJoinsPending = true;
    Band(d, std::max(a.pageWidth, 0), 4, false, 0, 45, 30);
    d.placedBand = a.foldBand;
  }
  return d;
}

// The page-index flows: the page-index pre-pass, no length limit, brackets
// turned, dashes in their own font, half steps where the surface asks, and
// a number never split between two columns (a year stays whole).
FlowDescription IndexBase(ColumnLayout layout, ColumnShift shift, ColumnFontSet fonts) {
  FlowDescription d = ColumnBase(layout, shift, fonts);
  d.prePass = PrePass::PageIndex;
  d.lengthLimit = false;
  d.marks |= Mark::BlockEnd;
  d.brackets = BracketPlacement::Index;
  d.dashes = true;
  d.nameStepOfWidth = 1.7;
  d.halfStepMode = true;
  d.halfBreakWaitsForEnd = false;
  d.dropLeadingLineEnd = true;
  d.columns.stayAtEnd = StayAtEnd::Always;
  return d;
}

// The overview's flows: a turned digit is about half a glyph long, so a
// number's digits follow each other half an advance apart (a full advance
// stood them 10 points apart), the first a little below the glyph above it.
FlowDescription OverviewBase(ColumnLayout layout, ColumnShift shift, ColumnFontSet fonts) {
  FlowDescription d = IndexBase(layout, shift, fonts);
  d.halfWidthHalfAdvance = true;
  d.halfLead = 0.1;
  return d;
}

FlowDescription Index(FlowId id) {
  switch (id) {
    case FlowId::Index: {
      FlowDescription d = OverviewBase(ColumnLayout::Stepped, kColumnStep, ColumnFontSet::Index);
      d.columns.lineEndAfterStartAddsNone = true;
      d.columns.rule = ColumnRule::NotAfterHalf;
      return d;
    }
    case FlowId::IndexLines: {
      FlowDescription d =
          OverviewBase(ColumnLayout::Fitted, {ColumnShift::Fitted, 0}, ColumnFontSet::Index);
      d.columns.lineEndAfterStartAddsNone = true;
      return d;
    }
    default: {
      // IndexPos: reads no "#", keeps a leading CR LF of its remainder, and
      // switches its columns. Its turned half-width glyphs are as wide as
      // the other index flows': 1.5 wide, a Latin letter or digit stood on
      // the next one along the column.
      FlowDescription d =
          OverviewBase(ColumnLayout::Stepped, kTwoAndAHalfSteps, ColumnFontSet::Index);
      d.marks &= ~Marks(Mark::BlockEnd);
      d.dropLeadingLineEnd = false;
      d.columns.lineEndAfterStartAddsNone = true;
      d.columns.switches = true;
      d.columns.reportsEndY = true;
      return d;
    }
  }
}

// The boxed index flows: "@" ... "&" white on black boxes.
FlowDescription BoxedIndex(FlowId id, const FlowArgs& a) {
  const bool leaves = id == FlowId::IndexBoxed2;
  FlowDescription d = IndexBase(leaves ? ColumnLayout::Leaves : ColumnLayout::Stepped,
                                leaves ? ColumnShift{ColumnShift::Fitted, 0} : kColumnStep,
                                ColumnFontSet::BoxedIndex);
  d.marks |= Mark::ReverseRun;
  // Every column steps its glyphs a whole cell apart: a pause mark standing
  // one column's count into the text hangs below its column as in the other
  // flows, rather than stepping every glyph of the run closer than its cell
  // (they stood on each other down every column).
  d.halfBreakWaitsForLetter = false;
  d.nameRemainderPrefix = true;
  if (leaves) return d;
  d.columns.stayAtEnd = StayAtEnd::AfterHalf;
  d.columns.rule = ColumnRule::NotAfterLetter;
  d.columns.bandLowerAfterFull = 22;
  d.columns.stopMarkBand = true;
  d.resultLeft = 0;
  Band(d, a.foldWidth, 4, false, 0, 25, 30);
  return d;
}

// The boxed Ou column: 2.5 units between columns, a fixed pitch, "{" ... "}"
// in a narrow font, the fold codes with wider margins.
FlowDescription BoxedOu(const FlowArgs& a) {
  FlowDescription d =
      ColumnBase(ColumnLayout::Stepped, {ColumnShift::ColumnSteps, 2.5}, ColumnFontSet::BoxedOu);
  d.marks = kOuMarks | Mark::ReverseRun | Mark::EmphasisRun;
  d.brackets = BracketPlacement::FullUp;
  d.nameRunSpaced = false;
  d.advance = Advance::Pitch;
  d.pitchTenths = a.pitch;
  d.halfBreakWaitsForLetter = d.halfBreakWaitsForEnd = false;
  d.nameRemainderPrefix = true;
  d.columns.stayAtEnd = StayAtEnd::AfterHalf;
  d.columns.pendingAfterHalf = false;
  Band(d, a.foldWidth, 4, false, 10, 22, 42);
  // A caller that knows where its fold strip stands places the band itself.
  d.placedBand = a.foldBand;
  return d;
}

}  // namespace

FlowDescription ColumnFlowDescription(FlowId id, const FlowArgs& a) {
  switch (id) {
    case FlowId::OuPlain2:
    case FlowId::OuPlainFixed:
    case FlowId::OuPlain:
    case FlowId::Ou2Plain:
      return Plain(id, a);
    case FlowId::Index:
    case FlowId::IndexLines:
    case FlowId::IndexPos:
      return Index(id);
    case FlowId::IndexBoxed:
    case FlowId::IndexBoxed2:
      return BoxedIndex(id, a);
    case FlowId::BoxedOu:
      return BoxedOu(a);
    default:
      return Ou(id, a);
  }
}

namespace {

// The body font of the Ou shape: metrics of the main face, height from `base`.
LOGFONT MetricsBody(const CPrintRX& rx, int base, int glyphWidth) {
  const QString& main = rx.mainFontName;
  return FlowFont(rx, main, Whole(rx.GetBodyRatio(main) * base), glyphWidth,
                  Whole(rx.GetBodyWeight(main)));
}

LOGFONT Rotated(const CPrintRX& rx, int glyphStep, int width, int weight = 0) {
  return FlowFont(rx, rx.mainFontName, Whole(1.8 * glyphStep), width, weight, 2700);
}

LOGFONT Fixed(const CPrintRX& rx, int glyphStep, int glyphWidth) {
  return FlowFont(rx, rx.mainFontName, 2 * glyphStep, glyphWidth, 300);
}

// The index flows' fonts; the boxed ones compute the name height in another
// order, kept as it is so that no height moves by a rounding.
PrinterFlowFonts IndexFonts(const CPrintRX& rx, ColumnFontSet set, int w, int g) {
  const QString& main = rx.mainFontName;
  PrinterFlowFonts f;
  f.body = FlowFont(rx, main, Whole(rx.GetBodyRatio(main) * w), w, Whole(rx.GetBodyWeight(main)));
  const int nameHeight = set == ColumnFontSet::BoxedIndex ? Whole(rx.GetNameRatio(main) * (w * 1.5))
                                                          : Whole(rx.GetNameRatio(main) * 1.5 * w);
  f.name = FlowFont(rx, main, nameHeight, Whole(1.5 * w), Whole(rx.GetNameWeight(main)));
  f.rotated = Rotated(rx, g, w);
  f.dash = Fixed(rx, g, w);
  return f;
}

}  // namespace

PrinterFlowFonts ColumnFlowFonts(const CPrintRX& rx, ColumnFontSet set, const FlowArgs& a) {
  const int w = a.glyphWidth, g = a.glyphStep;
  const QString& main = rx.mainFontName;
  PrinterFlowFonts f;
  switch (set) {
    case ColumnFontSet::Ou:
      f.body = MetricsBody(rx, g, w);
      f.name =
          FlowFont(rx, main, Whole(rx.GetNameRatio(main) * g), w, Whole(rx.GetNameWeight(main)));
      f.rotated = Rotated(rx, g, w);
      break;
    case ColumnFontSet::OuSmall:
      f.body = Fixed(rx, g, w);
      f.name = FlowFont(rx, main, Whole(2.25 * g), Whole(1.5 * w), 3000);
      f.upright = FlowFont(rx, main, Whole(1.8 * 0.8 * g), Whole(0.8 * w), 0);
      f.rotated = Rotated(rx, g, w, 300);
      break;
    case ColumnFontSet::OuFold:
      f.body = MetricsBody(rx, g, w);
      f.name = FlowFont(rx, main, Whole(2.25 * g), Whole(1.5 * w), 3000);
      f.rotated = Rotated(rx, g, Whole(1.5 * w));
      break;
    case ColumnFontSet::Plain:
    case ColumnFontSet::PlainFixed:
    case ColumnFontSet::PlainByWidth:
      f.body = set == ColumnFontSet::PlainFixed     ? Fixed(rx, g, w)
               : set == ColumnFontSet::PlainByWidth ? MetricsBody(rx, w, w)
                                                    : MetricsBody(rx, g, w);
      f.rotated = Rotated(rx, g, Whole(1.5 * w));
      break;
    case ColumnFontSet::Ou2:
      f.body = MetricsBody(rx, g, w);
      f.name = FlowFont(rx, main, Whole(g * 2.25 * 1.5), Whole(1.5 * w), 3000);
      f.rotated = Rotated(rx, g, Whole(1.5 * w));
      break;
    case ColumnFontSet::OuFixedFont: {
      const int n = rx.nameFontSize;
      f.body = Fixed(rx, g, w);
      f.name = FlowFont(rx, main, Whole(2.25 * n), n, 1000);
      f.small = FlowFont(rx, main, Whole(n * 0.6 * 1.5 * 1.8), Whole(0.6 * n), 300);
      f.rotated = Rotated(rx, g, w);
      break;
    }
    case ColumnFontSet::Index:
    case ColumnFontSet::BoxedIndex:
      return IndexFonts(rx, set, w, g);
    case ColumnFontSet::BoxedOu:
      f.body = MetricsBody(rx, g, w);
      f.name = FlowFont(rx, main, Whole(g * 2.25), Whole(w * 1.5), 700);
      f.rotated = Rotated(rx, g, Whole(w * 1.5));
      f.narrow = FlowFont(rx, main, 2 * g, Whole(w * 0.5), 300);
      break;
  }
  return f;
}

FlowOutcome RunColumnFlow(CPrintRX& rx, FlowId id, const FlowArgs& args) {
  return RunPrinterFlow(rx, ColumnFlowDescription(id, args), args);
}
