/*
 * Binds the book's block, plain and direct-line styles to functions the run can call. The block
 * and plain ones build a fresh policy from the run context for each call and hand it to the Su
 * layout driver.
 */
#include "styles/sujp/SuJiapuBookDrivers.h"

#include "styles/sujp/SuJiapuBlockDriver.h"
#include "styles/sujp/SuJiapuDirectLine.h"

namespace {

void SjLayOut(SuJiapuRunContext& c, const SuJiapuBlockCall& call, SuDriverPolicy policy) {
  // A run without a layout context places nothing and reports no error.
  if (!c.layout) return;
  CSuLayoutDriver(*c.layout, std::move(policy)).LayOutBlock(call.members, call.block);
}

}  // namespace

void LayoutBlockPlainOld(SuJiapuRunContext& c, const SuJiapuBlockCall& call) {
  SjLayOut(c, call, SuJiapuPlainDriverPolicy(c, true));
}

SuJiapuDrivers SuJiapuBookDrivers(bool olderPlain) {
  SuJiapuDrivers d;
  d.block = [](SuJiapuRunContext& c, const SuJiapuBlockCall& call) { SjLayOut(c, call, SuJiapuBlockDriverPolicy(c)); };
  d.plain = [](SuJiapuRunContext& c, const SuJiapuBlockCall& call) { SjLayOut(c, call, SuJiapuPlainDriverPolicy(c)); };
  if (olderPlain) d.plain = LayoutBlockPlainOld;
  d.olderPlain = olderPlain;
  d.directLine = LayOutSuJiapuDirectLineBlock;
  return d;
}

bool SuJiapuCanLayOut(const SuJiapuDrivers& drivers) {
  return bool(drivers.block) || bool(drivers.plain) || bool(drivers.directLine);
}
