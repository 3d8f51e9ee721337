#pragma once
#include <QSize>
#include <QString>
#include <optional>

#include "flows/FlowArgs.h"
#include "flows/FlowDescription.h"

class CPrintRX;

// A corner mark squeezed into the cell of the digit before it is set at
// this share of the body size.
inline constexpr double kSqueezedMarkScale = 0.6;

// The state of one walk, in the units of the face that draws.
struct FlowState {
  int X = 0;
  int Y = 0;
  int Y0 = 0;
  int h = 0;     // the current glyph step
  int w = 0;     // the current glyph width
  double s = 1;  // the current spacing factor
  double rows = 0;
  qsizetype consumed = 0;  // UTF-16 units read, marks included
  bool inName = false;
  bool nameSeen = false;
  bool inBrace = false;
  bool pending = false;  // an automatic break was made and no glyph set since
  bool arrow = false;
  bool sideOpen = false;
  bool crosswise = false;
  bool firstGlyphSet = false;
  int rememberedX = 0;
  int explicitBreaks = 0;
  int nameRuns = 0;
  int code = 0;
  // The counted flows: the column slot of the current column.
  int slot = 0;
  // The fold-shape flows.
  int braceX = 0;   // where the next glyph of a brace run set across goes
  int W = 0;        // the width of 孙 in the measuring font, points
  int Wdevice = 0;  // the same in the face's units
  int H = 0;        // its height, face units
  bool inRed = false;
  bool inWhite = false;
  bool breakSeen = false;  // a "T" was read in this call
  // ---- The Ou-style and page-index flows.
  int nameShift = -1;       // plain name-run glyphs at X - nameShift; -1: h / 2
  bool firstOfName = false; // no plain glyph of the name run set yet
  bool narrow = false;      // in a "{" ... "}" run of the narrow font
  // The half-width glyph being drawn is a sign inside a number or a word
  // (the "." of 3.5 or example.com): set in the run's own line, not raised
  // as a full stop after the glyph above it.
  bool signInRun = false;
  bool inSmall = false;     // in a "<" ... ">" run
  int smallX = 0;           // the column x the small run began in
  bool justStarted = false; // a "T" or an automatic change began the column, nothing set since
};

// Where and how glyphs are drawn: the printer face (device units, y down,
// glyph cells by their top-left corner) or a PDF twin (points, y up).
class FlowFace {
 public:
  virtual ~FlowFace() = default;
  // Sets up fonts and the start of the walk: X, Y0, Y and the stop line.
  virtual void Begin(const FlowArgs& args, FlowState& state) = 0;
  virtual int StopLine() const = 0;
  // +1 when y grows down the column, -1 when up.
  virtual int Down() const = 0;
  virtual int ColumnStep(int columnStepPoints) const = 0;
  virtual int ToPoints(int x) const = 0;
  virtual int NameFontSize() const = 0;
  virtual void NameRun(FlowState& state, bool open) = 0;
  virtual void BraceRun(FlowState& state, bool open) = 0;
  virtual void DrawFull(FlowState& state, const QString& glyph) = 0;
  virtual void DrawHalf(FlowState& state, const QString& glyph) = 0;
  // How far, in the face's units, the cell of the next glyph reaches down
  // the column from where it is placed, in the current font; 0 where the
  // face keeps no floor.
  virtual int CellHeight(const FlowState&) const { return 0; }
  // How far down the column from where it is placed what a pause mark
  // (，。、；：) draws reaches, in the face's units: a face that sets the
  // mark higher in its cell than other glyphs says so; by default the mark
  // takes its whole cell as any glyph does.
  virtual int PauseMarkReach(const FlowState& state) const { return CellHeight(state); }
  // How far down the column from where it is placed the cell the face
  // draws `mark` in reaches, with no margin: where a mark may hang only
  // that far (below a number that fills its column, which would be split
  // otherwise), its cell is what must stay above the floor.
  virtual int PauseMarkCell(const FlowState& state, const QString& /*mark*/) const { return PauseMarkReach(state); }
  // Whether the face can set a corner mark (，。、) squeezed into the cell
  // of the half-width glyph before it, where the mark may neither hang
  // below a number filling its column nor carry its last digit on.
  virtual bool SqueezesMark(const FlowState&) const { return false; }
  // Sets that mark at kSqueezedMarkScale of the body size: the state
  // stands where the glyph before it was set, and the corner of its em the
  // mark inks ends down the column at `inkFoot`, the foot of that glyph's
  // cell (the walk places it the same way on every face).
  virtual void DrawSqueezedMark(FlowState& state, const QString& glyph, int /*inkFoot*/) { DrawFull(state, glyph); }
  // The fold-shape flows: a length in points in the face's units, and the
  // red ("＠" ... "＃") and white ("@" ... "&") runs.
  virtual int FromPoints(int points) const { return points; }
  // The y, in the face's units, of a floor `points` below the page top.
  virtual int FloorAt(int points) const { return FromPoints(points); }
  virtual void RedRun(FlowState&, bool) {}
  virtual void WhiteRun(FlowState&, bool) {}
  // The column flows: the extent of 孙 in the name font, face units.
  virtual QSize NameGlyphExtent() { return {}; }
  // How far down the page, in points, the cell of a glyph placed where the
  // walk stands reaches in the current font (`fullWidth`: set upright,
  // else a half-width glyph); none where the face cannot tell.
  virtual std::optional<double> GlyphFoot(const FlowState&, bool /*fullWidth*/) const { return std::nullopt; }
};

// The pre-pass and the length limit: the text a flow walks, or nothing (after
// the message) when it is too long.
std::optional<QString> PrepareFlowText(const QString& text,
                                       PrePass pass = PrePass::VerticalMember);

// Walks the prepared text on a face that has begun.
FlowOutcome WalkFlow(CPrintRX& rx, const FlowDescription& description, const FlowArgs& args,
                     const QString& prepared, FlowFace& face, FlowState& state);

// A whole printer flow: pre-pass, limit, fonts, walk, clean-up.
FlowOutcome RunPrinterFlow(CPrintRX& rx, const FlowDescription& description, FlowArgs args);
// The same over a text already through the pre-pass (and the length limit,
// where the flow has one).
FlowOutcome RunPreparedOnPrinter(CPrintRX& rx, const FlowDescription& description,
                                 const FlowArgs& args, const QString& prepared);

// The three PDF twins differ only in where their columns begin.
enum class PdfTwin {
  First,   // first column 12 points below y, later columns 25 points higher
  Second,  // every column 17 points above y (the carried column)
  Third,   // every column 8 points below y (the vertical column routine)
  Fold,    // as the third, stopping at the limit x and beside the centre fold
  // The Ou-style flow: every column 10 points below y, a quarter glyph step
  // down a column, names 1.5 x the glyph width, opening marks a step higher.
  Ou,
};
// A twin's run, with a description of its own (a fold width, say).
FlowOutcome RunPdfFlow(CPrintRX& rx, PdfTwin twin, const FlowDescription& description,
                       FlowArgs args);
