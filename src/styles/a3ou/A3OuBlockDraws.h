#pragma once
#include <QString>
#include <functional>

#include "flows/FoldBand.h"
#include "oucolumns/OuColumnDraws.h"

class CPrintRX;

// The print-surface routines an A3 Ou-style block sets its texts with: the
// name column (a plain name, or a name run), the top-band column and the
// three body flows. The blocks reach them through this set, so a test can
// see which routine set which text where.
struct A3OuBlockDraws {
  // The vertical column routines as the A4 Ou-style columns reach them.
  using Columns = OuColumnDraws::Columns;
  // The A3 flows (flows/OuFlows.h): start x and y, column step, glyphs per
  // column, text, glyph width and step, the overflow code (0 all placed,
  // 1 stopped at the fold band, 2 at the left limit), the text not placed,
  // the left limit and the fold band, placed apart from the limit; the x of
  // the flow's last column.
  using Flow = std::function<int(CPrintRX&, int x, int y, int step, int count, QString text, int w, int h,
                                 int* overflow, QString* remainder, int limitX, FoldBand band)>;
  // The flow beside a portrait: further the portrait columns.
  using PortraitFlow = std::function<int(CPrintRX&, int x, int y, int step, int count, QString text, int w, int h,
                                         int* overflow, QString* remainder, int limitX, int portraitColumns,
                                         FoldBand band)>;

  Columns plainName;  // CPrintRX::DrawVerticalColumnsFacePdf: names of four characters or more
  Columns runName;    // CPrintRX::DrawVerticalColumnsFaceSpaced: a shorter name as a name run
  Columns topBand;    // CPrintRX::DrawVerticalColumnsFaceOu
  Flow body;          // FlowVerticalTextOu2
  Flow shortLine;     // FlowVerticalTextOu2Alt
  PortraitFlow portrait;  // FlowVerticalTextOu2Plain

  // The routines of the print surface and the A3 flows.
  static A3OuBlockDraws Standard();
};
