#pragma once
#include <QString>
#include <functional>

#include "flows/RunFlow.h"

class CPrintRX;

// The print-surface routines the Ou-style member columns set their texts
// with: the vertical column routines (names, titles), the Ou member-text
// flows and the cell column of the generation label. The columns reach them
// through this set, so a test can see which routine set which text where.
struct OuColumnDraws {
  // x, y of the first column's top (points), column step, glyphs per column,
  // text, glyph width and height (half device units), face; the x the
  // routine reports.
  using Columns =
      std::function<int(CPrintRX&, int x, int y, int step, int count, QString text, int w, int h, QString face)>;
  // The Ou member-text flows (flows/OuFlows.h).
  using Flow = FlowRoutine;
  // The plain flows beside a portrait: they further read the portrait
  // columns (growColumn), the glyphs a portrait column gives up
  // (figureChars) and the portrait height (figureHeight).
  using PlainFlow = FlowRoutine;
  // One column centred in a cell `cellWidth` points wide.
  using Cell = std::function<void(CPrintRX&, int x, int y, int step, int count, QString text, int w, int h,
                                  int cellWidth)>;

  Columns faceOu;      // CPrintRX::DrawVerticalColumnsFaceOu: the top-band texts
  Columns face;        // CPrintRX::DrawVerticalColumnsFace
  Columns faceSpaced;  // CPrintRX::DrawVerticalColumnsFaceSpaced
  Columns full;        // CPrintRX::DrawVerticalColumnsFull: bracketed names
  Flow ou;             // FlowId::Ou
  Flow ouSmall;        // FlowId::OuSmall
  Flow ouFixedFont;    // FlowId::OuFixedFont
  PlainFlow plain;     // FlowId::OuPlain
  PlainFlow plain2;    // FlowId::OuPlain2 (of the portrait fields its grow column alone)
  Cell cell;           // CPrintRX::DrawCellColumn

  // The routines of the print surface and the Ou flows.
  static OuColumnDraws Standard();
};
