#pragma once
#include <algorithm>

#include "flows/FlowEngine.h"

// The face of the PDF twins: points, y up from the page bottom, every
// full-width glyph upright at its point, half-width glyphs turned a quarter
// turn by the text matrix (upright inside a brace run). The Ou-style twin
// sets its full-width glyphs as they come, an opening mark a step higher.
class PdfFlowFace : public FlowFace {
 public:
  // `turnsDashes`: "—" and "…" are turned along the column as the
  // half-width glyphs are (upright they lie across it).
  PdfFlowFace(CPrintRX& rx, PdfTwin twin, bool turnsDashes = false)
      : rx_(rx), twin_(twin), turnsDashes_(turnsDashes) {}

  void Begin(const FlowArgs& args, FlowState& state) override;
  int StopLine() const override { return stopLine_; }
  int Down() const override { return -1; }
  int ColumnStep(int columnStepPoints) const override { return columnStepPoints; }
  int ToPoints(int x) const override { return x; }
  int NameFontSize() const override;
  void NameRun(FlowState& state, bool open) override;
  void BraceRun(FlowState& state, bool open) override;
  void DrawFull(FlowState& state, const QString& glyph) override;
  void DrawHalf(FlowState& state, const QString& glyph) override;
  void RedRun(FlowState& state, bool open) override;
  // A glyph stands on its baseline: below it only its descent, an eighth
  // of the em (the size is a fifth of the glyph width). A pause mark is set
  // as its vertical form on the baseline as any glyph is, so it reaches as
  // far down as a glyph's cell does.
  int CellHeight(const FlowState&) const override { return std::max(1, glyphWidth_ / 5 / 8); }
  // What it draws of itself ends above its baseline, though: ，。、 ink the
  // upper half of their cell, ：； its middle.
  int PauseMarkCell(const FlowState& state, const QString& mark) const override;
  // A turned digit fills its column across and the lower half of its row
  // down it, so a squeezed mark goes right of the digit's foot, into the
  // room the column step leaves before the column to its right; with no
  // such room the digit is carried on with its mark.
  bool SqueezesMark(const FlowState& state) const override;
  void DrawSqueezedMark(FlowState& state, const QString& glyph, int inkFoot) override;
  int FloorAt(int points) const override;
  std::optional<double> GlyphFoot(const FlowState& state, bool fullWidth) const override;

 private:
  // The squeezed mark: its size (points; 0 where none fits) and how far
  // left of the digit's cell its ink begins.
  struct SqueezedMark {
    double size = 0;
    double tuck = 0;
  };
  SqueezedMark SqueezedMarkAt(const FlowState& state) const;
  CPrintRX& rx_;
  PdfTwin twin_;
  bool turnsDashes_ = false;
  int glyphWidth_ = 0;
  int columnStep_ = 0;
  int stopLine_ = 0;
};

// How far below the y a flow is given (points) each twin sets its first
// column's first baseline; later columns may begin higher.
int PdfTwinBaselineBelow(PdfTwin twin);

// The walk of the PDF twins (the later-column lift depends on the twin).
FlowDescription PdfTwinDescription(PdfTwin twin);
