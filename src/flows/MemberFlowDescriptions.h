#pragma once
#include "flows/FlowDescription.h"

// The descriptions of the named member-text flows (printer faces).
namespace member_flows {

const FlowDescription& VerticalText();
const FlowDescription& NoPhoto();
const FlowDescription& FixedFont();
const FlowDescription& OuStyle();
const FlowDescription& NamePrefix();
// The fold-optional flow: band test on or off, later columns pulled up or not.
FlowDescription FoldOptional(bool bandTest, bool pullUp, int foldWidth);
const FlowDescription& FixedFontPadded();
const FlowDescription& Arrows();
const FlowDescription& BesidePhoto();
const FlowDescription& BesidePhotoAligned();
const FlowDescription& NoPhotoAligned();
const FlowDescription& CarriedColumn();
const FlowDescription& CarriedColumnAligned();
const FlowDescription& WideStep();
const FlowDescription& WideStepFixedFont();
const FlowDescription& WideStepNoPdf();
const FlowDescription& FixedFontRedBold();

}  // namespace member_flows
