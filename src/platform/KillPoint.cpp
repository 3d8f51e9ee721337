#include "platform/KillPoint.h"

#include <csignal>
#include <cstdlib>

namespace {

long KillAt() {
  static const long at = [] {
    const char* text = std::getenv("CLANBOOK_KILL_AT");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  return at;
}

}  // namespace

void KillPoint() {
  static long reached = 0;
  if (KillAt() <= 0) return;
  if (++reached == KillAt()) std::raise(SIGKILL);
}
