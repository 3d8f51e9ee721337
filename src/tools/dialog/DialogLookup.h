#pragma once
#include <QString>
#include <memory>

#include "platform/dialog/ProgramControls.h"

class CLookupEditor;
class CTreeListData;

// The editor dialog of one word list (职业, 婚姻, 学历, 排行, 配偶排行,
// 字体 and 世代管理): a thin form over the list's editor, which decides and
// writes; the dialog moves texts between its fields and the editor and shows
// the list box as the editor reads it.
class CDialogLookup : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogLookup(const QString& code, QWidget* parent = nullptr);
  ~CDialogLookup() override;

  QString m_genealogyName;
  CTreeListData* m_pTreeList = nullptr;  // 排行 flags and 世代 settings go to it

  CLookupEditor& Editor() { return *editor_; }
  // The list box's entries as shown.
  QStringList ListEntries() const;
  // A click on the list box's entry at `row`.
  void SelectEntry(int row);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnCancel() override;

 private:
  void ShowList();
  void ShowSpouseWords();
  void OnAdd();
  void OnModify();
  QString Extra(bool forModify) const;

  QString code_;
  std::unique_ptr<CLookupEditor> editor_;
};
