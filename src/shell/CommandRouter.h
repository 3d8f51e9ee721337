#pragma once
#include "shell/CommandTarget.h"

// Offers a command to the active pane first, then to the main frame, then to
// the application object; the first that has a handler runs it. The pane's
// document holds no commands here, so it has no place in the chain. A
// command that no target handles is unavailable (its menu entry and toolbar
// button are greyed).
class CCommandRouter {
 public:
  void SetActivePane(CCommandTarget* pane) { activePane_ = pane; }
  CCommandTarget* ActivePane() const { return activePane_; }
  void SetFrame(CCommandTarget* frame) { frame_ = frame; }
  void SetApplication(CCommandTarget* application) { application_ = application; }

  // The target that would run `id` now, or null.
  CCommandTarget* HandlerOf(int id) const;
  bool IsAvailable(int id) const { return HandlerOf(id) != nullptr; }
  // Runs the command; false when no target handles it (then nothing happens).
  bool Route(int id);

 private:
  CCommandTarget* activePane_ = nullptr;
  CCommandTarget* frame_ = nullptr;
  CCommandTarget* application_ = nullptr;
};
