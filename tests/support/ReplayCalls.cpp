#include "ReplayCalls.h"

bool ReplayCalls(const CallLog& log, PageDevice& device) {
  bool accepted = true;
  for (const RecordedCall& call : log) accepted = ReplayCall(call, device) && accepted;
  return accepted;
}
