#pragma once
#include <array>
#include <optional>
#include <utility>

#include "flows/FlowEngine.h"
#include "print/PrintTypes.h"

class CDC;

// A font of the main face (or another) for a printer flow: LOGFONT height,
// width, weight and escapement, the surface's charset, the face cut at "*".
LOGFONT FlowFont(const CPrintRX& rx, const QString& face, int height, int width, int weight,
                 int escapement = 0);

// The class a full-width glyph is placed by.
enum class GlyphClass { Opening, Closing, Pause, End, Other };
GlyphClass ClassOfGlyph(const QString& glyph);

// The fonts a printer flow builds for one call.
struct PrinterFlowFonts {
  LOGFONT body;
  LOGFONT name;
  LOGFONT rotated;       // half-width glyphs and brackets, a quarter turn clockwise
  LOGFONT heavyRotated;  // brace runs of the flows that set them heavy and turned
  LOGFONT heavyUpright;  // brace runs of the flows that set them heavy and upright
  LOGFONT fixed;         // brace runs of the fold-shape flow: 130 x 65 device units
  // The column flows.
  LOGFONT dash;     // "…" and "—"
  LOGFONT narrow;   // "{" ... "}"
  LOGFONT small;    // a name run's first glyph
  LOGFONT upright;  // half-width glyphs set upright (small runs)
};
PrinterFlowFonts MakePrinterFlowFonts(const CPrintRX& rx, const FlowDescription& description,
                                      const FlowArgs& args);

// The printer face of the flows: device units of the printer device context
// (600 to the inch; a PDF page takes them scaled to points when a flow
// without a PDF form runs in PDF mode), y down, glyph cells placed by their
// top-left corner.
class PrinterFlowFace : public FlowFace {
 public:
  PrinterFlowFace(CPrintRX& rx, const FlowDescription& description, const FlowArgs& args);
  ~PrinterFlowFace() override;
  PrinterFlowFace(const PrinterFlowFace&) = delete;
  PrinterFlowFace& operator=(const PrinterFlowFace&) = delete;

  void Begin(const FlowArgs& args, FlowState& state) override;
  int StopLine() const override { return stopLine_; }
  int Down() const override { return d_.upward ? -1 : 1; }
  int ColumnStep(int columnStepPoints) const override { return columnStepPoints * dpi_ / 72; }
  int ToPoints(int x) const override { return x * 72 / dpi_; }
  int NameFontSize() const override;
  void NameRun(FlowState& state, bool open) override;
  void BraceRun(FlowState& state, bool open) override;
  void DrawFull(FlowState& state, const QString& glyph) override;
  void DrawHalf(FlowState& state, const QString& glyph) override;
  int FromPoints(int points) const override { return points * dpi_ / 72; }
  int CellHeight(const FlowState&) const override;
  // A pause mark stands a row up, in the upper right of its cell: the walk
  // lets it end half a row above the cell's foot, the rest a margin for
  // its ink.
  int PauseMarkReach(const FlowState& state) const override { return CellHeight(state) - state.h / 2; }
  // ，。、 are drawn a row up (DrawMark), ：； in their own cell.
  int PauseMarkCell(const FlowState& state, const QString& mark) const override;
  // The glyph before a squeezed mark is a turned or upright half-width
  // digit, which leaves the foot of its cell free: the mark is set there,
  // smaller, at its right, its ink ending with the digit's cell.
  bool SqueezesMark(const FlowState& state) const override;
  void DrawSqueezedMark(FlowState& state, const QString& glyph, int inkFoot) override;
  std::optional<double> GlyphFoot(const FlowState& state, bool fullWidth) const override;
  void RedRun(FlowState& state, bool open) override;
  void WhiteRun(FlowState& state, bool open) override;
  QSize NameGlyphExtent() override;

 private:
  // The boxed flows: a black box behind the glyph while a white run is on.
  void Box(const FlowState& state);
  void DrawBoxedFull(FlowState& state, const QString& glyph);
  // The column flows' full-width glyphs.
  void DrawColumnFull(FlowState& state, const QString& glyph);
  void DrawMark(int X, int Y, int h, GlyphClass kind, const QString& glyph);
  bool ColumnFlow() const { return d_.columns.layout != ColumnLayout::Member; }
  // Brackets and half-width glyphs placed by a rule of the description's own.
  void DrawOwnBracket(FlowState& state, const QString& glyph, bool closing);
  void DrawOwnHalf(FlowState& state, const QString& glyph);
  // A plain name-run glyph set a fifth of a column step left.
  bool NameGlyphLeft(const FlowState& state) const;
  void Select(const LOGFONT& font);
  // Draws one glyph in `font`, then selects the current font again.
  void Once(const LOGFONT& font, int x, int y, const QString& glyph);
  // A single-byte glyph in the turned font, narrowed where its own advance
  // is longer than the room it steps down the column (a turned "m" or "W"
  // otherwise reaches into the glyph after it). Right after a full-width
  // glyph, where the device knows its outlines, its ink keeps a tenth of
  // that room clear of either end (a turned "A" inks from its origin, onto
  // the foot of the glyph above).
  void Turned(const FlowState& state, int x, int y, const QString& glyph);
  // How far a single-byte glyph steps down the column; 0 where the face
  // does not know.
  int HalfGlyphRoom(const FlowState& state) const;

  CPrintRX& rx_;
  CDC& dc_;
  const FlowDescription& d_;
  PrinterFlowFonts fonts_;
  int dpi_;
  const LOGFONT* current_;
  // The boxed and column flows place their full-width glyphs their own way
  // and box every glyph of a white run.
  const bool ownPlacement_;
  int stopLine_ = 0;
  int columnStep_ = 0;  // device units
  int glyphStep_ = 0;   // the call's glyph step
  // Each ASCII glyph in the turned font, measured once a call: its advance
  // (-1 not yet measured) and where it inks along it, where known.
  struct TurnedMeasure {
    int advance = -1;
    std::optional<std::pair<int, int>> ink;
  };
  std::array<TurnedMeasure, 128> turned_;
  bool afterFull_ = false;  // the glyph drawn last was a full-width one
  bool wasQuiet_;       // the context's quiet state before the flow
};
