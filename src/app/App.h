#pragma once
#include <memory>

#include "shell/CommandTarget.h"

class CMainFrame;
class CMemberTreePane;

// The application object: it builds the main window at start-up and offers
// the commands that reach it last (the about box).
class CappApp : public CCommandTarget {
 public:
  CappApp();
  ~CappApp() override;

  // Builds the main window with its caption, size and position; false when
  // it cannot be built. `treePane` is the member tree (a placeholder without).
  bool InitInstance(CMemberTreePane* treePane = nullptr);
  int ExitInstance();
  CMainFrame* MainFrame() const { return frame_.get(); }

  bool HasCommandHandler(int id) const override { return commands_.HasCommandHandler(id); }
  void OnCommand(int id) override { commands_.OnCommand(id); }

  void OnAppAbout();

 private:
  CCommandMap commands_;
  std::unique_ptr<CMainFrame> frame_;
};
