#pragma once
#include <QString>
#include <functional>

#include "shell/CommandTarget.h"

class CCommandRouter;
class QWidget;
class CTreeListData;
class CFormTxt;
class CFormWife;
class CPaneMessages;

// What the main window needs of the member tree pane (top left): its
// widget, the open genealogy's data, its own commands while it is the active
// pane, and remembering the selected member when the program ends.
class CMemberTreePane : public CCommandTarget {
 public:
  virtual QWidget* PaneWidget() = 0;
  // The tree's one-time set-up once the main window has built its panes.
  virtual void OnInitialUpdate() {}
  // The spouse page that the add-spouse command runs for a member; false
  // when the tree offers no such command.
  virtual bool SetSpouseDialog(std::function<bool(const QString& husband)> /*dialog*/) { return false; }
  virtual CTreeListData& TreeData() = 0;
  // Stores the selected member (or the genealogy's name when none is
  // selected) so that opening the genealogy again selects it.
  virtual void SaveTreeName() = 0;
  // The other panes, handed over once they exist.
  virtual void SetPanes(CFormTxt* form, CFormWife* biography, CPaneMessages* messages) = 0;
  // The main window's command chain: the tree's pop-up menu offers what the
  // tree does not handle itself to the rest of the chain, as the menu bar does.
  virtual void SetCommandRouter(CCommandRouter* /*router*/) {}
};
