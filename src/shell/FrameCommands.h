#pragma once
#include <QString>
#include <functional>
#include <map>
#include <utility>

#include "shell/CommandTarget.h"
#include "shell/DialogLaunchers.h"

class CTreeListData;

// The main frame's command table: its own handlers and its dialog launchers.
// Every command whose row names an open-genealogy warning is tested before
// its handler runs, so a handler never sees a missing genealogy. A command
// is handled here only when its feature is present: a frame handler was set,
// or a runner for the launcher's dialog class was registered.
class CFrameCommands : public CCommandTarget {
 public:
  using Handler = std::function<void()>;
  // The texts the member tree gives as the open genealogy's lowest and
  // highest generation; converted to numbers as stored text is (empty: 0).
  using GenerationRangeSource = std::function<std::pair<QString, QString>(const CTreeListData&)>;

  void SetTree(CTreeListData* tree) { tree_ = tree; }
  CTreeListData* Tree() const { return tree_; }

  void SetHandler(int id, Handler handler);
  void RemoveHandler(int id);
  void RegisterDialog(const QString& dialogClass, DialogRunner runner);
  bool HasDialog(const QString& dialogClass) const { return runners_.count(dialogClass) != 0; }
  // Runs the runner registered for the request's dialog class; false when none is.
  bool RunDialog(const LaunchRequest& request) const;
  void SetGenerationRangeSource(GenerationRangeSource source) { rangeSource_ = std::move(source); }

  // What the launcher row hands its dialog, with the tree's current state.
  LaunchRequest BuildRequest(const LauncherRow& entry) const;

  bool HasCommandHandler(int id) const override;
  void OnCommand(int id) override;

 private:
  CTreeListData* tree_ = nullptr;
  std::map<int, Handler> handlers_;
  std::map<QString, DialogRunner> runners_;
  GenerationRangeSource rangeSource_;
};
