/*
 * Routes a command id to a handler the frame has set or, failing that, to the runner registered
 * for the launcher row's dialog class. OnCommand tests the open genealogy first, then looks in
 * handlers_, then in the launcher table, where BuildRequest turns the row and the current tree
 * into the runner's request. HasCommandHandler uses the same two lookups, without the genealogy
 * test.
 */
#include "shell/FrameCommands.h"

#include "platform/NumberParse.h"
#include "shell/OpenGenealogyCheck.h"
#include "store/TreeListData.h"

void CFrameCommands::SetHandler(int id, Handler handler) { handlers_[id] = std::move(handler); }

void CFrameCommands::RemoveHandler(int id) { handlers_.erase(id); }

void CFrameCommands::RegisterDialog(const QString& dialogClass, DialogRunner runner) {
  runners_[dialogClass] = std::move(runner);
}

bool CFrameCommands::RunDialog(const LaunchRequest& request) const {
  const auto runner = runners_.find(request.dialogClass);
  if (runner == runners_.end()) return false;
  // Runs a copy, so a runner that registers its own dialog class again does not destroy the
  // function being executed.
  const DialogRunner run = runner->second;
  run(request);
  return true;
}

bool CFrameCommands::HasCommandHandler(int id) const {
  if (handlers_.count(id)) return true;
  const LauncherRow* launcher = FindLauncher(id);
  return launcher && HasDialog(launcher->dialogClass);
}

LaunchRequest CFrameCommands::BuildRequest(const LauncherRow& entry) const {
  LaunchRequest request;
  request.command = entry.id;
  request.dialogClass = entry.dialogClass;
  if (entry.passName) request.genealogyName = tree_ ? tree_->GenealogyName() : QString();
  if (entry.passTree) request.tree = tree_;
  request.styleCode = entry.styleCode;
  request.title = entry.title;
  if (entry.passGenerationRange) {
    std::pair<QString, QString> texts;
    // Without a tree or a range source both texts stay empty, so the request carries 0 and 0
    // instead of unset generations.
    if (tree_ && rangeSource_) texts = rangeSource_(*tree_);
    request.lowestGeneration = WToI(texts.first);
    request.highestGeneration = WToI(texts.second);
  }
  return request;
}

void CFrameCommands::OnCommand(int id) {
  const QString warning = OpenGenealogyWarning(id);
  if (!warning.isEmpty() && !RequireOpenGenealogy(tree_, warning)) return;
  if (const auto it = handlers_.find(id); it != handlers_.end()) {
    // Copied because the handler may call RemoveHandler or SetHandler for its own id while it
    // runs.
    const Handler handler = it->second;
    handler();
    return;
  }
  const LauncherRow* launcher = FindLauncher(id);
  if (!launcher) return;
  const auto runner = runners_.find(launcher->dialogClass);
  if (runner == runners_.end()) return;
  const DialogRunner run = runner->second;
  run(BuildRequest(*launcher));
}
