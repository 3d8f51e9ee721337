#pragma once
#include <QString>
#include <functional>

#include "store/GenealogyOpenOptions.h"

class CTreeListData;

// The steps of the genealogy commands once their dialogs have closed with
// OK. The window runs the dialogs and hands over what they gave; what needs
// a window at a step (a confirmation, the member page) comes as a callback.

// What the open dialog (族谱打开) gives: the chosen genealogy, whether 删除
// was pressed instead of 打开, and the load options (1 when ticked).
struct GenealogyOpenChoice {
  QString name;
  bool remove = false;
  CTreeListOpenOptions options;
};

struct GenealogyOpenSteps {
  // The delete confirmation; false when the user cancelled.
  std::function<bool()> confirmDelete;
  // Shows or hides the member page's generation box.
  std::function<void(bool shown)> showGenerationBox;
};

enum class GenealogyOpenResult { Opened, Deleted, Refused };

// 删除: the open genealogy is refused (" 不能删除在用家谱   "); any other is
// deleted after the warning and the confirmation. 打开: the options go to the
// tree, the generation box is shown unless generations are hidden, and the
// genealogy is opened.
GenealogyOpenResult OpenOrDeleteGenealogy(CTreeListData& tree, const GenealogyOpenChoice& choice,
                                          const GenealogyOpenSteps& steps);

// The rename after its dialog accepted both names: the open genealogy and a
// new name that a member of the genealogy already has are refused with a
// warning; otherwise the warning "该功能将修改家谱   !" and `confirm` (false:
// cancelled) come before the rename. True when the genealogy was renamed.
bool RenameGenealogyChecked(CTreeListData& tree, const QString& oldName, const QString& newName,
                            const std::function<bool()>& confirm);

enum class RestoredGenealogy { NoneOpen, Reloaded, Closed };

// After the database file was replaced: the password is read again and the
// open genealogy is loaded again, or closed (name, items and caches cleared)
// when the file does not hold it.
RestoredGenealogy ReloadGenealogyAfterRestore(CTreeListData& tree);
