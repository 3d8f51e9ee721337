/*
 * Fills each slot of the flow set with its member-text function from flows/MemberFlows.h. A slot
 * left unset would be an empty std::function, which throws when called.
 */
#include "styles/su/SuColumnFlows.h"

#include "flows/MemberFlows.h"

SuColumnFlows SuColumnFlows::Standard() {
  SuColumnFlows f;
  f.text = FlowVerticalText;
  f.noPhoto = FlowVerticalTextNoPhoto;
  f.noPhotoAligned = FlowVerticalTextNoPhotoAligned;
  f.besidePhoto = FlowVerticalTextBesidePhoto;
  f.besidePhotoAligned = FlowVerticalTextBesidePhotoAligned;
  f.photoColumn = FlowVerticalTextCarriedColumn;
  f.photoColumnAligned = FlowVerticalTextCarriedColumnAligned;
  f.arrows = FlowVerticalTextArrows;
  f.fixedFont = FlowVerticalTextFixedFont;
  return f;
}
