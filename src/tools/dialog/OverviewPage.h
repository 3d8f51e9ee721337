#pragma once
#include "platform/dialog/ProgramControls.h"
#include "tools/dialog/PagePrinting.h"

class CTreeListData;

// Page 172 "族谱概况" of the information form: the open genealogy's overview
// in an editor, with 保存, 清空 and 打印输出.
class CDialogMsg : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kSave = 1, kClear = 2, kEditor = 1061, kPrint = 1078, kGroup = 1000 };
  explicit CDialogMsg(QWidget* parent = nullptr);

  // The member tree writes itself into the page; its genealogy is the page's.
  void SetTree(CTreeListData* tree) { tree_ = tree; }
  CTreeListData* Tree() const { return tree_; }
  // A genealogy was opened: shows its stored overview.
  void LoadOverview();
  // A genealogy was created: an empty editor.
  void ResetOverview();
  QString EditorText() const;
  void SetEditorText(const QString& text);

  // 保存 (and 保存资料 of the page's menu).
  void SaveOverview();
  // 清空 (and 清空资料): empties the editor; nothing is stored.
  void OnClear();
  void OnPrint();

  PagePrinting m_printing;

 protected:
  bool OnInitDialog() override;
  void OnOK() override { SaveOverview(); }
  void OnCancel() override { OnClear(); }
  void OnCommand(int id) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString Genealogy() const;
  void PutCaretAtStart();

  CTreeListData* tree_ = nullptr;
  QString genealogy_;  // written when a genealogy is opened or created
};
