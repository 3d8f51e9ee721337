/*
 * Looks up a command's handler afresh on each call, in a fixed order of targets that skips null
 * ones.
 */
#include "shell/CommandRouter.h"

CCommandTarget* CCommandRouter::HandlerOf(int id) const {
  for (CCommandTarget* target : {activePane_, frame_, application_})
    if (target && target->HasCommandHandler(id)) return target;
  return nullptr;
}

bool CCommandRouter::Route(int id) {
  CCommandTarget* target = HandlerOf(id);
  if (!target) return false;
  target->OnCommand(id);
  return true;
}
