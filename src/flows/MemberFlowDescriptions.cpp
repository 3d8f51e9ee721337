/*
 * Builds the settings that tell the shared flow code how to set each kind of member text: marks
 * read, fonts, advances, red runs, column moves and stop margin. Base functions hold what a family
 * shares, and each named flow copies a base or another named flow and overrides a few fields. An
 * edit to a base, or to a flow that others copy, therefore reaches all that build on it. Apart
 * from FoldOptional, each description is built on the first call and handed out as a reference to
 * one constant object.
 */
#include "flows/MemberFlowDescriptions.h"

namespace member_flows {

namespace {

// How far above the first glyph row a column may begin. The second value picks the unit of the
// lift: true counts in glyph steps, false in h. The empty kTop lifts nothing.
constexpr ColumnLift kTop{};
constexpr ColumnLift kNameWordRows{ColumnLift::NameWordRows, false};
constexpr ColumnLift kNameWordGlyphRows{ColumnLift::NameWordRows, true};
constexpr ColumnLift kFourSteps{ColumnLift::FourSteps, false};
constexpr ColumnLift kFourGlyphSteps{ColumnLift::FourSteps, true};

// "T", CR LF, after a full-width glyph, after a half-width glyph.
constexpr ColumnStarts kEveryTop{kTop, kTop, kTop, kTop};
// Later columns two rows up: of the glyph step, of h behind a half-width glyph.
constexpr ColumnStarts kTwoRowsUp{kFourGlyphSteps, kFourGlyphSteps, kFourGlyphSteps, kFourSteps};

// The marks of the fixed-font family. Wide and Arrows add one mark each to this set, while Short
// replaces it.
constexpr Marks kPlainMarks =
    Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun;

// Changes only the column starts and leaves the other fields at FlowDescription's defaults, so a
// changed default shows in every flow that does not set that field itself. The lift counts in
// glyph steps after an explicit break and in h after an automatic one.
FlowDescription Base() {
  FlowDescription d;
  d.starts = {kNameWordGlyphRows, kNameWordGlyphRows, kNameWordRows, kNameWordRows};
  return d;
}

// The fixed-font family: fixed factors, every glyph two steps, no side runs.
FlowDescription FixedBase() {
  // The starts inherited here are those of Base(). Each flow built on this function sets its own,
  // and a new one that does not would begin its columns at the name-word rows.
  FlowDescription d = Base();
  d.marks = kPlainMarks;
  d.fonts = FontRecipe::Fixed;
  d.advance = Advance::Double;
  d.sideRun = SideRun::Glyphs;
  return d;
}

// The five flows of the photo, aligned and carried layouts share the body
// font by step and the spaced advance inside red runs.
FlowDescription ByStep() {
  FlowDescription d = Base();
  d.fonts = FontRecipe::MetricsByStep;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  return d;
}

// The wide-step family: columns a multiple of h apart, heavy upright runs.
FlowDescription WideBase() {
  // The later assignments replace values that FixedBase() has just set, such as the fonts, so they
  // must follow this line.
  FlowDescription d = FixedBase();
  d.fonts = FontRecipe::FixedMainName;
  d.measureInBodyFont = true;
  d.braceRed = false;
  d.braceFont = BraceFont::HeavyUpright;
  d.braceHeavyPlacement = true;
  d.braceFullCounts = d.braceHalfCounts = true;
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  d.nameMove = NameMove::LaterNameSize;
  d.lineEndJoinsPending = false;
  d.starts = kEveryTop;
  // Column moves are multiples of the step. At a step of 20 the first explicit break moves 60, a
  // later one 50, and either automatic break 40.
  d.explicitFirst = {ColumnMove::Steps, 3};
  d.explicitLater = {ColumnMove::Steps, 2.5};
  d.autoAfterFull = d.autoAfterHalf = {ColumnMove::Steps, 2};
  return d;
}

}  // namespace

// The plain Base() settings with nothing overridden, which makes this the flow to compare the
// others with.
const FlowDescription& VerticalText() {
  static const FlowDescription d = Base();
  return d;
}

// The two overrides are the same as in ByStep(), but written out here, so a change to ByStep()
// does not reach this flow.
const FlowDescription& NoPhoto() {
  static const FlowDescription d = [] {
    FlowDescription d = Base();
    d.fonts = FontRecipe::MetricsByStep;
    d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
    return d;
  }();
  return d;
}

const FlowDescription& FixedFont() {
  static const FlowDescription d = [] {
    // This inner d is a separate local that hides the static one being initialised. The lambda
    // runs once and its result is kept.
    FlowDescription d = FixedBase();
    d.braceFont = BraceFont::HeavyRotated;
    d.braceGlyphsShifted = true;
    d.braceHalfShift = 2;
    d.nameCloseThirdColumn = true;
    d.starts = kEveryTop;
    return d;
  }();
  return d;
}

// NamePrefix() copies this description, so a change here alters that flow as well.
const FlowDescription& OuStyle() {
  static const FlowDescription d = [] {
    FlowDescription d = FixedBase();
    d.fonts = FontRecipe::FixedMainName;
    d.braceFont = BraceFont::HeavyUpright;
    d.heavyUprightHeight = 1.8;
    d.braceGlyphsShifted = true;
    d.braceHalfShift = 3;
    d.lineEndJoinsPending = false;
    d.starts = kTwoRowsUp;
    return d;
  }();
  return d;
}

const FlowDescription& NamePrefix() {
  static const FlowDescription d = [] {
    // Keeps the Ou-style starts, fonts and shift of 3, and swaps the upright heavy font for the
    // rotated one. The upright height of 1.8 is still carried along in the copy.
    FlowDescription d = OuStyle();
    d.braceFont = BraceFont::HeavyRotated;
    d.tabooPrefix = true;
    return d;
  }();
  return d;
}

// Returned by value because the result depends on the arguments: a static object would freeze the
// fold width and switches of the first call. Here pullUp is true for raised columns, whereas the
// pullUpSwitch of the flow's entry raises them at 0.
FlowDescription FoldOptional(bool bandTest, bool pullUp, int foldWidth) {
  FlowDescription d = FixedBase();
  d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
  d.foldNameRuns = true;
  // Raised columns count in glyph steps after all four kinds of break. kTwoRowsUp differs in the
  // last one, where it counts in h.
  d.starts = pullUp
                 ? ColumnStarts{kFourGlyphSteps, kFourGlyphSteps, kFourGlyphSteps, kFourGlyphSteps}
                 : kEveryTop;
  d.bandTest = bandTest;
  d.foldWidth = foldWidth;
  return d;
}

const FlowDescription& FixedFontPadded() {
  static const FlowDescription d = [] {
    FlowDescription d = FixedBase();
    d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
    d.starts = kTwoRowsUp;
    return d;
  }();
  return d;
}

// SimSun() and Short() start from this description, so the "$" mark and the top starts set here
// pass to them unless they override them.
const FlowDescription& Wide() {
  static const FlowDescription d = [] {
    FlowDescription d = FixedBase();
    d.marks |= Mark::ColumnTop;
    d.starts = kEveryTop;
    return d;
  }();
  return d;
}

const FlowDescription& SimSun() {
  static const FlowDescription d = [] {
    FlowDescription d = Wide();
    d.simSunFace = true;
    d.layoutOnly = true;
    return d;
  }();
  return d;
}

const FlowDescription& Short() {
  static const FlowDescription d = [] {
    FlowDescription d = Wide();
    // Assigned rather than added to, which drops the line end, emphasis run and column top marks
    // that came with Wide().
    d.marks = Marks(Mark::BreakLetter) | Mark::NameRun;
    return d;
  }();
  return d;
}

const FlowDescription& Arrows() {
  static const FlowDescription d = [] {
    FlowDescription d = FixedBase();
    d.marks |= Mark::GenerationArrows;
    d.braceRed = false;
    d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::OnePointThree;
    d.arrows = true;
    // The same pattern of units as in Base(), glyph steps after explicit breaks and h after
    // automatic ones, but with a lift of four steps.
    d.starts = {kFourGlyphSteps, kFourGlyphSteps, kFourSteps, kFourSteps};
    return d;
  }();
  return d;
}

const FlowDescription& BesidePhoto() {
  static const FlowDescription d = [] {
    FlowDescription d = ByStep();
    d.nameMove = NameMove::EveryColumn;
    d.breakLetterJoinsPending = true;
    d.breakBeforeLetter = true;
    d.sideRun = SideRun::Crosswise;
    // After "T" and after a half-width glyph the lift counts in h, after CR LF and a full-width
    // glyph in glyph steps. BesidePhotoAligned() repeats this pattern with four steps in place of
    // the name-word rows.
    d.starts = {kNameWordRows, kNameWordGlyphRows, kNameWordGlyphRows, kNameWordRows};
    return d;
  }();
  return d;
}

const FlowDescription& BesidePhotoAligned() {
  static const FlowDescription d = [] {
    FlowDescription d = BesidePhoto();
    d.starts = {kFourSteps, kFourGlyphSteps, kFourGlyphSteps, kFourSteps};
    return d;
  }();
  return d;
}

const FlowDescription& NoPhotoAligned() {
  static const FlowDescription d = [] {
    FlowDescription d = ByStep();
    // A margin of 0 is set outright so that the flow does not depend on the default of
    // FlowDescription.
    d.stopMargin = 0;
    d.startFourStepsUp = true;
    d.nameMove = NameMove::LaterNameSize;
    d.sideRun = SideRun::Crosswise;
    d.starts = kTwoRowsUp;
    return d;
  }();
  return d;
}

// CarriedColumnAligned() copies this description and changes only the side run, so the margin,
// hanging and starts of the two stay equal.
const FlowDescription& CarriedColumn() {
  static const FlowDescription d = [] {
    FlowDescription d = ByStep();
    d.measureInBodyFont = true;
    d.stopMargin = 10;
    d.sideRun = SideRun::PulledBackLow;
    d.alwaysHang = true;
    d.starts = kEveryTop;
    return d;
  }();
  return d;
}

const FlowDescription& CarriedColumnAligned() {
  static const FlowDescription d = [] {
    FlowDescription d = CarriedColumn();
    d.sideRun = SideRun::CrosswiseTop;
    return d;
  }();
  return d;
}

const FlowDescription& WideStep() {
  static const FlowDescription d = [] {
    FlowDescription d = WideBase();
    d.fonts = FontRecipe::MetricsMainFace;
    d.stopMargin = 2;
    return d;
  }();
  return d;
}

const FlowDescription& WideStepFixedFont() {
  static const FlowDescription d = [] {
    FlowDescription d = WideBase();
    d.advance = Advance::Spaced;
    // Puts back the joining that WideBase() switches off. Together with the spaced advance and the
    // margin of -8 this is all that sets the flow apart from its base.
    d.lineEndJoinsPending = true;
    d.stopMargin = -8;
    return d;
  }();
  return d;
}

const FlowDescription& WideStepNoPdf() {
  static const FlowDescription d = [] {
    FlowDescription d = WideBase();
    d.fonts = FontRecipe::FixedWideName;
    // Only the move after a full-width glyph widens, from 2 to 2.5 steps. After a half-width glyph
    // it stays at the 2 of WideBase().
    d.autoAfterFull = {ColumnMove::Steps, 2.5};
    d.stopMargin = 10;
    return d;
  }();
  return d;
}

const FlowDescription& FixedFontRedBold() {
  static const FlowDescription d = [] {
    FlowDescription d = FixedBase();
    // Takes the main-name fonts and the measuring in the body font as WideBase() does, but builds
    // on FixedBase() and so keeps that function's column moves. It does not touch braceRed, which
    // WideBase() sets to false.
    d.fonts = FontRecipe::FixedMainName;
    d.measureInBodyFont = true;
    d.stopMargin = 10;
    d.braceFont = BraceFont::HeavyRotated;
    d.braceGlyphsShifted = true;
    d.braceHalfShift = 2;
    d.braceHalfAdvance = FlowDescription::BraceHalfAdvance::Usual;
    d.lineEndJoinsPending = false;
    d.alwaysHang = true;
    d.starts = kEveryTop;
    return d;
  }();
  return d;
}

}  // namespace member_flows
