/*
 * Puts four flows as function pointers into one shared table, whose order must match the fields of
 * FlowServices.
 */
#include "flows/MemberFlowServices.h"

#include "flows/FoldFlows.h"
#include "flows/MemberFlows.h"
#include "flows/OuFlows.h"

const FlowServices& MemberFlowServices() {
  static const FlowServices services{&FlowVerticalTextPdf3, &OuLabelColumn, &FlowVerticalTextFoldUpward,
                                     &FlowVerticalTextFoldMetrics};
  return services;
}
