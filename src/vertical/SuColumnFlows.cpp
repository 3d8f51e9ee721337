#include "vertical/SuColumnFlows.h"

SuColumnFlows SuColumnFlows::Standard() {
  SuColumnFlows f;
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
  return f;
}
