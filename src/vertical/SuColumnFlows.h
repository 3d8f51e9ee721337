#pragma once
#include "flows/RunFlow.h"
#include "vertical/SuBracketColumn.h"

// The vertical member-text flows the Su tree book's columns set their texts
// with (see flows/MemberFlows.h for what each does). The columns reach them
// through this set, so a test can see which flow set which text where.
struct SuColumnFlows {
  using Flow = FlowRoutine;
  Flow text;                // the name column, and the compact body's text
  Flow noPhoto;             // a text without portraits
  Flow noPhotoAligned;      // the same with 名称对齐
  Flow besidePhoto;         // the details after the name column and portraits
  Flow besidePhotoAligned;  // the same with 名称对齐
  Flow photoColumn;         // a carried text at the top of a new page
  Flow photoColumnAligned;  // the same with 名称对齐
  Flow arrows;              // the ▲ / ▼ marks
  Flow fixedFont;           // the simple-frame layout

  // The folded sheets of the printing-house book: the fold-shape flows (see
  // flows/FoldFlows.h), which report an overflow code (0 all placed, 1 at
  // the fold band, 2 at the stop line). The boxed flows read the pitch, the
  // stop-line margin and the fold-band extension besides the fold width.
  using FoldFlow = FlowRoutine;
  FoldFlow foldName;     // the bracketed name label
  FoldFlow foldBoxed;    // the rest of a member text
  FoldFlow foldBoxed2;   // the same in the compact generations
  FoldFlow foldMetrics;  // a whole member text in one flow (the older column)

  // The flows of the older columns.
  Flow wideStep;           // columns a multiple of the glyph step apart
  Flow wideStepFixedFont;  // the same in the fixed font
  Flow shortText;          // never stops
  Flow wide;               // the wide fixed-font flow
  SuShortColumn shortColumn;  // the short vertical column routine

  // The flows that set a member's name first, by id: a name's room down its
  // band is reckoned from the cell the flow steps it in on paper
  // (PrinterNameCellPerWidth).
  FlowId textId = FlowId::VerticalText;
  FlowId noPhotoId = FlowId::NoPhoto;
  FlowId noPhotoAlignedId = FlowId::NoPhotoAligned;

  // The member-text flows of the print surface.
  static SuColumnFlows Standard();
  // This set as the older columns use it: the name and details on the
  // fixed-font wide-step flow, the carried texts on the wide-step flow (the
  // fixed-font flow with 名称对齐).
  SuColumnFlows Older() const;
};
