#pragma once
#include "flows/FlowDescription.h"

// The descriptions of the fold-shape flows (printer faces). `pullUp` is true
// when the caller's thirteenth argument asks later columns to start higher.
namespace fold_flows {

FlowDescription Metrics(int foldWidth);
FlowDescription Upward(int foldWidth);
FlowDescription Pdf(int foldWidth);

FlowDescription Member(int foldWidth, bool pullUp);
FlowDescription MemberBesidePhoto(int foldWidth, bool pullUp);
FlowDescription FixedFont(int foldWidth, bool pullUp);
FlowDescription WideStep(int foldWidth, bool pullUp);
FlowDescription RedBold(int foldWidth, bool pullUp);

FlowDescription CrossRef(int foldWidth);
FlowDescription Carry(int foldWidth);
FlowDescription Extra(int foldWidth, bool pullUp);

// The boxed flows; `columnStepPoints` is the column step as the band sees it.
struct BoxedArgs {
  int foldWidth = 0;
  int pitch = 0;  // tenths of a point
  int limitMargin = 0;
  int bandExtension = 0;
  int columnStepPoints = 0;
};
FlowDescription Boxed(const BoxedArgs& a);
FlowDescription Boxed2(const BoxedArgs& a);
FlowDescription BoxedMetrics(const BoxedArgs& a, bool everyColumnAtY);

}  // namespace fold_flows
