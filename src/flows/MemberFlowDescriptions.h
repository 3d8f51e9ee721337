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
// The plain fixed-font flows beside the Ou-style fixed-font flow: the wide
// one reads "$" too; the 宋体 one only lays its text out; the short one reads
// no more than "[", "]" and "T".
const FlowDescription& Wide();
const FlowDescription& SimSun();
const FlowDescription& Short();

}  // namespace member_flows
