#pragma once
#include "app/ConfirmationDialogs.h"
#include "app/InfoPage.h"
#include "platform/MessageService.h"
#include "tools/dialog/DialogList.h"

// The member list tab of the information form: the tools' page, told of the
// member tree as every page is.
class CMemberListTab : public CDialogList, public CInfoPage {
  Q_OBJECT
 public:
  // A double click on a row writes the stored picture its columns 0, 2 and
  // 1 name (genealogy, member, file) to bmp and opens it, as the other list
  // pages do; no picture found, nothing is written or opened.
  explicit CMemberListTab(QWidget* parent = nullptr);
  QWidget* PageWidget() override { return this; }
  void SetTreeList(CTreeListData* tree) override { CDialogList::SetTreeList(tree); }

  // Sent by id only (no control of the page has it): opens the genealogy's
  // text output "家谱输出.txt" in the member tree's folder with the desktop.
  static constexpr int kOpenTextOutput = 1051;

 protected:
  void OnCommand(int id) override;
  // 删除信息 asks in its own dialog, 151 "删除信息".
  std::function<bool()> ClearConfirmation() override {
    return [this] { return CDialog5(this).DoModal() == IDOK; };
  }
};
