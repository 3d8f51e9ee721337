#pragma once
#include <QString>
#include <functional>

#include "flows/RunFlow.h"
#include "oucolumns/OuColumnDraws.h"

class CPrintRX;

// The print-surface routines an A3 Ou-style block sets its texts with: the
// name column (a plain name, or a name run), the top-band column and the
// three body flows. The blocks reach them through this set, so a test can
// see which routine set which text where.
struct A3OuBlockDraws {
  // The vertical column routines as the A4 Ou-style columns reach them.
  using Columns = OuColumnDraws::Columns;
  // The A3 flows (flows/OuFlows.h), with the fold band placed apart from
  // the left limit (FlowArgs::foldBand); the overflow code is 0 all placed,
  // 1 stopped at the fold band, 2 at the left limit, and the result the x of
  // the flow's last column.
  using Flow = FlowRoutine;
  // The flow beside a portrait: further the portrait columns (growColumn).
  using PortraitFlow = FlowRoutine;

  Columns plainName;  // CPrintRX::DrawVerticalColumnsFacePdf: names of four characters or more
  Columns runName;    // CPrintRX::DrawVerticalColumnsFaceSpaced: a shorter name as a name run
  Columns topBand;    // CPrintRX::DrawVerticalColumnsFaceOu
  Flow body;          // FlowId::Ou2
  Flow shortLine;     // FlowId::Ou2Alt
  PortraitFlow portrait;  // FlowId::Ou2Plain

  // The routines of the print surface and the A3 flows.
  static A3OuBlockDraws Standard();
};
