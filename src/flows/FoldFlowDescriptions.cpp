/*
 * Builds the settings that make one shared walk behave as each fold-shape or boxed flow; nothing
 * is drawn here. Nearly every function copies a base by value (FoldBase, FixedBase or Boxed) and
 * then overwrites the fields in which its flow differs, so a change to a base reaches each flow
 * built on it that does not set the field again. RunFoldFlow picks the function by flow id and
 * hands the result to a printer or PDF run. No state is kept between calls.
 */
#include "flows/FoldFlowDescriptions.h"

#include "flows/PdfFlowFace.h"

namespace fold_flows {

namespace {

// How much higher than the first column's top a later column begins. The default value lifts
// nothing; the third value is the amount for the kinds that take one, such as 25 points.
constexpr ColumnLift kTop{};
constexpr ColumnLift kNameWordRows{ColumnLift::NameWordRows, false};
constexpr ColumnLift kNameWordGlyphRows{ColumnLift::NameWordRows, true};
constexpr ColumnLift kFourGlyphSteps{ColumnLift::FourSteps, true};
constexpr ColumnLift k25Points{ColumnLift::Points, false, 25};
// The four entries are told apart by position alone, so their order matters wherever they are not
// all equal.
constexpr ColumnStarts kEveryTop{kTop, kTop, kTop, kTop};
constexpr ColumnStarts k25PointsUp{k25Points, k25Points, k25Points, k25Points};

constexpr Marks kFoldMarks =
    Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun | Mark::ColumnTop;

// Turns on the stop at the centre fold. For the boxed flows FlowOwnFoldBand measures the band from
// a point (foldWidth + halfExtra) / 2 right of the limit x, in whole points: width 40 with extra 4
// gives 22, with extra 10 it gives 25.
FlowDescription Band(FlowDescription d, int foldWidth, int halfExtra) {
  d.bandTest = true;
  d.foldWidth = foldWidth;
  d.bandHalfExtra = halfExtra;
  return d;
}

// The fold-shape walk: columns 25 points above y, glyphs 2.1 steps apart,
// braces across in the fixed font, the stop line at the limit x itself.
FlowDescription FoldBase(int foldWidth) {
  FlowDescription d = Band({}, foldWidth, 4);
  d.marks = kFoldMarks | Mark::RedRun;
  d.fonts = FontRecipe::ExtraName;
  d.stopMargin = 0;
  d.stopLineW = false;
  d.topLiftPoints = 25;
  d.advance = Advance::TwoPointOne;
  d.halfQuarterSpace = true;
  d.halfDoubleStep = true;
  d.nameStepFactor = 1.1;
  d.nameMove = NameMove::LaterNameSize;
  d.nameRemainderPrefix = false;
  d.braceRed = false;
  d.braceFont = BraceFont::Fixed;
  d.braceAcross = true;
  d.braceHalfShift = 3;
  d.braceCloseDrops = true;
  d.sideRun = SideRun::Glyphs;
  // Later columns get no lift of their own, because topLiftPoints already raises all of them by
  // the same 25 points.
  d.starts = kEveryTop;
  d.redRemainderPrefix = true;
  return d;
}

// The fixed-font members: fixed factors, glyphs h x s apart, red braces in
// the column, "＠" and "＃" plain glyphs.
FlowDescription FixedBase(int foldWidth, bool pullUp) {
  FlowDescription d = Band({}, foldWidth, 10);
  d.marks = kFoldMarks;
  d.fonts = FontRecipe::Fixed;
  d.stopMargin = 0;
  d.braceKeepsPending = true;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  d.sideRun = SideRun::Glyphs;
  d.foldNameRuns = true;
  d.nameMove = NameMove::LaterNameSize;
  // Without pull-up every column starts level with the first. With it the first two entries count
  // glyph rows and the last two plain rows.
  d.starts =
      pullUp ? ColumnStarts{kNameWordGlyphRows, kNameWordGlyphRows, kNameWordRows, kNameWordRows}
             : kEveryTop;
  return d;
}

}  // namespace

FlowDescription Metrics(int foldWidth) { return FoldBase(foldWidth); }

FlowDescription Upward(int foldWidth) {
  FlowDescription d = FoldBase(foldWidth);
  // With the red mark off, "＠" and "＃" are ordinary glyphs, so the remainder must not be given a
  // red prefix either; the two settings change together.
  d.marks &= ~Marks(Mark::RedRun);
  d.redRemainderPrefix = false;
  d.nameRemainderPrefix = true;
  d.fonts = FontRecipe::FixedExtraName;
  d.extraNameWeight = 800;
  d.braceFont = BraceFont::Body;
  d.upward = true;
  return d;
}

// Starts from the PDF twin's own description, so changes to FoldBase do not reach the PDF form.
// Only the fold width comes from the caller.
FlowDescription Pdf(int foldWidth) {
  FlowDescription d = PdfTwinDescription(PdfTwin::Fold);
  d.foldWidth = foldWidth;
  return d;
}

FlowDescription Member(int foldWidth, bool pullUp) { return FixedBase(foldWidth, pullUp); }

FlowDescription MemberBesidePhoto(int foldWidth, bool pullUp) {
  FlowDescription d = FixedBase(foldWidth, pullUp);
  d.foldNameRuns = false;
  d.nameTop = FlowDescription::NameTop::BothAtTop;
  d.nameMove = NameMove::EveryNameSize;
  // Replaces the mixed starts of FixedBase with glyph rows in all four entries; without pull-up
  // the base's level starts stay.
  if (pullUp)
    d.starts = {kNameWordGlyphRows, kNameWordGlyphRows, kNameWordGlyphRows, kNameWordGlyphRows};
  return d;
}

FlowDescription FixedFont(int foldWidth, bool pullUp) {
  FlowDescription d = FixedBase(foldWidth, pullUp);
  d.stopMargin = 10;
  d.bandUpper = 40;
  d.nameTop = FlowDescription::NameTop::SecondBelowTop;
  d.nameRemainderPrefix = false;
  d.columnTopMark = FlowDescription::ColumnTopMark::FourStepsBelow;
  if (pullUp) {
    // Here the glyph-row and plain-row lifts alternate, where FixedBase sets them in pairs.
    const ColumnLift glyphRows{ColumnLift::SpacedRows, true, 2};
    const ColumnLift rows{ColumnLift::SpacedRows, false, 2};
    d.starts = {glyphRows, rows, glyphRows, rows};
  }
  return d;
}

FlowDescription WideStep(int foldWidth, bool pullUp) {
  FlowDescription d = FixedBase(foldWidth, pullUp);
  d.fonts = FontRecipe::FixedMainName;
  d.advance = Advance::Double;
  d.spaceSteps = 4;
  d.explicitFirst = {ColumnMove::Steps, 3};
  d.explicitLater = {ColumnMove::Steps, 2.5};
  d.lineEndAlwaysFirst = true;
  d.autoAfterFull = {ColumnMove::Steps, 2.5};
  d.autoAfterHalf = {ColumnMove::Steps, 2};
  d.starts = pullUp
                 ? ColumnStarts{kFourGlyphSteps, kFourGlyphSteps, kFourGlyphSteps, kFourGlyphSteps}
                 : kEveryTop;
  d.stopMargin = 10;
  d.bandUpper = 40;
  d.nameTop = FlowDescription::NameTop::LiftGlyphSteps;
  d.braceFont = BraceFont::HeavyRotated;
  d.braceGlyphsShifted = true;
  d.braceHalfShift = 2;
  d.columnTopMark = FlowDescription::ColumnTopMark::FourStepsBelow;
  return d;
}

FlowDescription RedBold(int foldWidth, bool pullUp) {
  FlowDescription d = FixedBase(foldWidth, pullUp);
  // Overrides the 10 given by FixedBase, which brings the band's half extra back to that of
  // FoldBase.
  d.bandHalfExtra = 4;
  d.fonts = FontRecipe::FixedExtraName;
  d.advance = Advance::TwoPointOne;
  d.stopLineW = false;
  d.foldNameRuns = false;
  d.nameMove = NameMove::Stays;
  d.nameGlyph = FlowDescription::NameGlyph::FifthLeft;
  d.nameRemainderPrefix = false;
  d.braceFont = BraceFont::HeavyRotated;
  d.braceGlyphsShifted = true;
  d.braceHalfShift = 2;
  d.starts = pullUp ? k25PointsUp : kEveryTop;
  d.columnTopMark = FlowDescription::ColumnTopMark::PointsBelow;
  // The same distance as the lift in k25PointsUp; keep the two in step.
  d.columnTopPoints = 25;
  return d;
}

FlowDescription CrossRef(int foldWidth) {
  FlowDescription d = FoldBase(foldWidth);
  d.marks &= ~Marks(Mark::RedRun);
  d.redRemainderPrefix = false;
  d.fonts = FontRecipe::MetricsExtraName;
  d.startInNameFont = true;
  d.nameMove = NameMove::Stays;
  d.braceFont = BraceFont::Current;
  d.nameGlyph = FlowDescription::NameGlyph::FifthLeftAfterBreak;
  d.halfQuarterSpace = false;
  d.halfDoubleStep = false;
  return d;
}

FlowDescription Carry(int foldWidth) {
  FlowDescription d = FoldBase(foldWidth);
  d.fonts = FontRecipe::FixedExtraName;
  d.braceFont = BraceFont::Body;
  d.redRunRed = 255;
  return d;
}

FlowDescription Extra(int foldWidth, bool pullUp) {
  FlowDescription d = FoldBase(foldWidth);
  d.marks &= ~Marks(Mark::RedRun);
  d.redRemainderPrefix = false;
  d.fonts = FontRecipe::FixedExtraName;
  // Cancels the base's lift so that the first column starts at y; with pull-up only the later ones
  // start 25 points higher.
  d.topLiftPoints = 0;
  d.starts = pullUp ? k25PointsUp : kEveryTop;
  d.columnTopMark = FlowDescription::ColumnTopMark::PointsBelow;
  d.columnTopPoints = 25;
  d.nameStepFactor = 1.0;
  d.braceRed = true;
  d.braceFont = BraceFont::HeavyRotated;
  d.braceAcross = false;
  d.braceCloseDrops = false;
  d.braceGlyphsShifted = true;
  d.braceHalfShift = 2;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Double;
  return d;
}

FlowDescription Boxed(const BoxedArgs& a) {
  FlowDescription d = Band({}, a.foldWidth, 4);
  d.marks = kFoldMarks | Mark::ReverseRun | Mark::SideRun;
  d.fonts = FontRecipe::MetricsByStepExtraName;
  d.measureInBodyFont = true;
  d.boxed = true;
  d.advance = Advance::Pitch;
  // Tenths of a point, so 105 sets body glyphs 10.5 points apart.
  d.pitchTenths = a.pitch;
  d.stopLineW = false;
  d.stopMargin = a.limitMargin;
  // Widens the band to the right by one column step beyond the caller's extension. The step has
  // been rounded to device units and back, so it can be a point short: at 600 units per inch 25
  // becomes 208 units, then 24 points.
  d.bandUpper = a.bandExtension + a.columnStepPoints;
  d.topLiftPoints = 25;
  d.starts = kEveryTop;
  d.nameStepFactor = 1.1;
  d.nameMove = NameMove::Stays;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  d.sideRun = SideRun::CrosswiseAboveTop;
  return d;
}

FlowDescription Boxed2(const BoxedArgs& a) {
  FlowDescription d = Boxed(a);
  // The caller's limitMargin and column step play no part here. With limit x 100, fold width 40
  // and extension 5, the band is measured from 122: it reaches down to 100 or lower and up to 127.
  d.stopMargin = 0;
  d.bandLower = 22;
  d.bandUpper = a.bandExtension;
  return d;
}

// Built on Boxed, not Boxed2, so the limit margin and the band widened by a column step still
// apply.
FlowDescription BoxedMetrics(const BoxedArgs& a, bool everyColumnAtY) {
  FlowDescription d = Boxed(a);
  d.boxedMetrics = true;
  // Takes back the 25 points Boxed adds above y; the starts below then decide whether later
  // columns rise.
  d.topLiftPoints = 0;
  d.starts = everyColumnAtY ? kEveryTop : k25PointsUp;
  d.nameStepFactor = 1.0;
  d.columnTopMark = FlowDescription::ColumnTopMark::PointsBelow;
  d.columnTopPoints = 25;
  return d;
}

}  // namespace fold_flows
