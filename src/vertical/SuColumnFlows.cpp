/*
 * Fills the set of flow routines the Su columns draw through, either with the print surface's own
 * or by pointing some slots of an existing set at its other routines.
 */
#include "vertical/SuColumnFlows.h"

SuColumnFlows SuColumnFlows::Standard() {
  SuColumnFlows f;
  // The ids of text, noPhoto and noPhotoAligned keep their member defaults, which name these same
  // flows; change both together.
  f.text = FlowRoutineOf(FlowId::VerticalText);
  f.noPhoto = FlowRoutineOf(FlowId::NoPhoto);
  f.noPhotoAligned = FlowRoutineOf(FlowId::NoPhotoAligned);
  f.besidePhoto = FlowRoutineOf(FlowId::BesidePhoto);
  f.besidePhotoAligned = FlowRoutineOf(FlowId::BesidePhotoAligned);
  f.photoColumn = FlowRoutineOf(FlowId::CarriedColumn);
  f.photoColumnAligned = FlowRoutineOf(FlowId::CarriedColumnAligned);
  f.arrows = FlowRoutineOf(FlowId::Arrows);
  f.fixedFont = FlowRoutineOf(FlowId::FixedFont);
  f.foldName = FlowRoutineOf(FlowId::FoldCrossRef);
  f.foldBoxed = FlowRoutineOf(FlowId::Boxed);
  f.foldBoxed2 = FlowRoutineOf(FlowId::Boxed2);
  f.foldMetrics = FlowRoutineOf(FlowId::FoldMetrics);
  f.wideStep = FlowRoutineOf(FlowId::WideStep);
  f.wideStepFixedFont = FlowRoutineOf(FlowId::WideStepFixedFont);
  f.shortText = FlowRoutineOf(FlowId::Short);
  f.wide = FlowRoutineOf(FlowId::Wide);
  f.shortColumn = SuShortColumnOfSurface();
  return f;
}

SuColumnFlows SuColumnFlows::Older() const {
  SuColumnFlows f = *this;
  // The source is this set's own slot, so a recorder placed there also receives these texts.
  f.text = f.noPhoto = f.noPhotoAligned = f.besidePhoto = f.besidePhotoAligned = wideStepFixedFont;
  f.photoColumn = wideStep;
  f.photoColumnAligned = fixedFont;
  // The ids must follow the routines swapped above, or a name's room would be reckoned from
  // another flow's cell.
  f.textId = f.noPhotoId = f.noPhotoAlignedId = FlowId::WideStepFixedFont;
  return f;
}
