#include "platform/HoldPoint.h"

#include <atomic>

namespace {

std::atomic<HoldPointHandler>& Handler() {
  static std::atomic<HoldPointHandler> handler{nullptr};
  return handler;
}

}  // namespace

void SetHoldPointHandler(HoldPointHandler handler) { Handler().store(handler); }

void ReachHoldPoint(HoldPointId point) {
  if (const HoldPointHandler handler = Handler().load()) handler(point);
}
