#pragma once
#include <functional>
#include <optional>

#include "flows/FlowArgs.h"

class CPrintRX;

// The one way to run a flow: by its name, with its arguments in a FlowArgs
// (named fields: RunFlow(rx, FlowId::Ou, {.x = x, .y = y, ...})). The
// positional entries (MemberFlows.h, CountedFlows.h, OuFlows.h and the
// others) are thin entries over RunFlow that unpack what it hands back; the
// driver's draw command reaches them by name.
enum class FlowId {
  // The member flows of MemberFlows.h.
  VerticalText,
  NoPhoto,
  FixedFont,
  OuStyle,
  NamePrefix,
  Arrows,
  BesidePhoto,
  BesidePhotoAligned,
  NoPhotoAligned,
  CarriedColumn,
  CarriedColumnAligned,
  WideStep,
  WideStepFixedFont,
  WideStepNoPdf,
  FixedFontRedBold,
  Wide,
  SimSun,
  FixedFontPadded,
  // Never stops: no limit, and the result less the member spacing.
  Short,
  // Reads foldWidth, bandTest and pullUpSwitch; no PDF form.
  FoldOptional,
  // The PDF twins, in either mode.
  Pdf,
  Pdf2,
  Pdf3,
  // The fold-shape flows (FoldFlows.h): read foldWidth and flag; the boxed
  // ones pitch, limitMargin and bandExtension too.
  FoldMetrics,
  FoldPdf,
  FoldUpward,
  FoldMember,
  FoldMemberBesidePhoto,
  FoldFixedFont,
  FoldWideStep,
  FoldRedBold,
  FoldCrossRef,
  FoldCarry,  // hands back what it read and whether it stopped in a red run
  FoldExtra,  // hands back what it read
  Boxed,
  Boxed2,
  BoxedMetrics,
  // The counted flows (CountedFlows.h): read and hand back the column slot.
  Counted,
  CountedMarkup,
  // A whole member text in columns with hanging punctuation, in the face
  // args.face (CPrintRX::DrawVerticalColumnsFull): never stops; the result
  // is the x of its last column less 10 points. No PDF form.
  FullColumns,
  // The Ou-style PDF flow, in either mode.
  OuPdf,
  // The Ou-style printer flows (OuFlows.h); those with a PDF form hand over
  // to OuPdf in PDF mode.
  Ou,
  OuSmall,
  OuFold,        // reads foldWidth
  OuPlain2,      // reads growColumn
  OuPlainFixed,  // reads growColumn and figureHeight
  OuPlain,       // reads growColumn, figureChars and figureHeight
  Ou2Plain,      // reads growColumn, figureChars, figureHeight and pageWidth
  Ou2,           // reads pageWidth
  Ou2Alt,        // reads pageWidth
  OuFixedFont,
  // The index flows (PageIndexFlows.h); Index and IndexPos hand over to
  // OuPdf in PDF mode, the others draw their printer form.
  Index,           // reads separator, sepTop, sepBottom
  IndexLines,      // reads leftX (x the right edge) and the separator
  IndexPos,        // reads switchCount, perColumnAfter, topAfter; hands back endY
  IndexBoxed,      // reads foldWidth and the separator
  IndexBoxed2,     // reads leftX, leafMargin and the separator as the rule
  BoxedOu,         // reads foldWidth and pitch; columnStep is the unit
};

// Runs the flow on the open page of `rx`. A text over the length limit is
// reported and comes back refused, nothing drawn.
FlowOutcome RunFlow(CPrintRX& rx, FlowId id, FlowArgs args);

// A flow as a routine a caller holds, so that a test can hand in one that
// records instead; FlowRoutineOf(id) runs `id`.
using FlowRoutine = std::function<FlowOutcome(CPrintRX&, FlowArgs)>;
FlowRoutine FlowRoutineOf(FlowId id);

// The fold band flow `id` tests a new column against, for `args` without a
// band placed (FlowArgs::foldBand): measured from args.bandFrom (else the
// limit) and the fold's width as the flow's description sets its ends, the
// lower end the wider of a flow's two. For the boxed flows (Boxed, Boxed2,
// BoxedOu), whose stop lines hold no glyph width; an empty band for others.
FoldBand FlowOwnFoldBand(CPrintRX& rx, FlowId id, const FlowArgs& args);
// The band of a boxed flow (Boxed, Boxed2, BoxedMetrics, BoxedOu: their body
// glyphs in the printer's half units on either face) widened over a fold
// strip `half` points either side of `middle`: FlowOwnFoldBand, held to
// every x at which a column's body glyph cell would meet the strip or the
// rules along it. A band measured from a stop line a setting moves
// (LEFT_DIFFER_2) ended short of the strip, and a column at a small step
// stood on the strip's rule.
FoldBand BoxedFoldBandOverStrip(CPrintRX& rx, FlowId id, const FlowArgs& args, int middle, int half);

// How tall, in widths of a name glyph, the cell is that flow `id` steps a
// member's name glyph in on the printer face at the surface's name size:
// its name font's height (a face's name ratio, a fixed or an extra face's
// height) over the glyph's width, the name size twice over in device units.
// A column of names ends that far below its last glyph's top, where the
// flow checks it against the band's floor. 1 where the flow sets no name
// in a name font of its own.
double PrinterNameCellPerWidth(CPrintRX& rx, FlowId id);

// How tall, in the surface's device units, the cell is that member flow `id`
// sets a body glyph in on the printer face, the glyphs `glyphWidth` wide
// stepping `glyphStep` (half device units, as FlowArgs gives them): its body
// font's height or the step, whichever is taller. A column whose floor
// leaves less than that below its top has no floor the flow can keep to.
// 0 where the flow sets no member column.
int PrinterBodyCell(CPrintRX& rx, FlowId id, int glyphWidth, int glyphStep);
// How far below the y it is given, in points rounded up, the arrows flow
// (its printer form on either face, in the surface's device units) reaches
// with an arrow and `digits` braced digits in one column, the glyphs
// `glyphWidth` wide and stepping as far: the arrow's advance, each digit
// but the last its brace advance, and the last one's cell. A mark given
// less room above the floor breaks its last digit into a further column.
int ArrowMarkReachPoints(CPrintRX& rx, int glyphWidth, int digits);
// The same in PDF, points: how far below the y it is given member flow `id`
// sets its first baseline, and its cell below that, for glyphs `glyphWidth`
// wide. 0 where the flow has no PDF twin of its own.
int PdfMemberFloorDepth(FlowId id, int glyphWidth);
// How far below the y it is given member flow `id` sets its first baseline
// in PDF, points; none where the flow has no PDF twin of its own.
std::optional<int> PdfMemberBaselineBelow(FlowId id);

// Writes the overflow flag (or code) and the remainder of `out`, a refused
// text's too (nothing to go on with), and gives the result.
int WriteOutputs(const FlowOutcome& out, bool* overflow, QString* remainder);
int WriteOutputs(const FlowOutcome& out, int* code, QString* remainder);

// For the callers whose refused text leaves the outputs as they
// were: writes the overflow flag (or code) and the remainder unless `out` was
// refused, and gives the result (0 when refused).
int OutputsUnlessRefused(const FlowOutcome& out, bool* overflow, QString* remainder);
int OutputsUnlessRefused(const FlowOutcome& out, int* code, QString* remainder);
