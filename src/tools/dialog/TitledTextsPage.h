#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "tools/TitledTexts.h"
#include "tools/dialog/PagePrinting.h"

class QTreeWidget;
class QTreeWidgetItem;

// The page of titled entries: a tree whose root lists the titles, an editor
// with the selected entry's text, and the buttons 增加, 修改, 删除 (entries)
// and 保存, 清除/清空, 打印输出 (text). The editor class decides and writes;
// the page moves values between it and the controls.
class CTitledTextsPage : public CFeatureDialog {
  Q_OBJECT
 public:
  struct Ids {
    int add, rename, remove, save, clear;
  };
  static constexpr int kTree = 1065;
  static constexpr int kEditor = 1061;
  static constexpr int kPrint = 1078;

  // Rebuilds the tree for a genealogy (empty: none) and empties the editor.
  void ResetEntries(const QString& genealogy);
  TitledTextsEditor& Editor() { return editor_; }
  QTreeWidget* Tree() const { return tree_; }
  // Selects the root (-1) or a title's item as a click would.
  void SelectEntry(int index);

  void OnAddEntry();
  void OnRenameEntry();
  void OnDeleteEntry();
  void OnSaveEntry();
  void OnClearText();
  virtual void OnPrint() = 0;

  // Asks a title; the name dialog unless a test answers (nothing: cancelled).
  std::function<std::optional<QString>(const QString& caption, const QString& name)> m_askTitle;
  PagePrinting m_printing;

 protected:
  CTitledTextsPage(const DialogTemplate& dialogTemplate, const TitledTextTable& table, const Ids& ids,
                   QWidget* parent);
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The caption of the name dialog for a new entry.
  virtual QString AddCaption() const = 0;
  virtual QString RenameCaption() const = 0;
  // Whether 打印输出 can run now.
  virtual bool CanPrint() const { return m_printing.Available(); }

 private:
  void RebuildTree();
  void ShowSelected();
  std::optional<QString> AskTitle(const QString& caption, const QString& name);

  TitledTextsEditor editor_;
  Ids ids_;
  QTreeWidget* tree_ = nullptr;
  QTreeWidgetItem* root_ = nullptr;
  bool rebuilding_ = false;
};

// Page 173 "家族纪事" of the information form.
class CDialogB : public CTitledTextsPage {
  Q_OBJECT
 public:
  enum ControlId { kAdd = 1070, kRename = 1066, kDelete = 1047, kSave = 1068, kClear = 1069 };
  explicit CDialogB(QWidget* parent = nullptr);
  // 打印输出: the editor's text, saved or not, goes to the print dialog.
  void OnPrint() override;
  // The member tree's genealogy, for the print test.
  std::function<QString()> m_treeGenealogy;

 protected:
  QString AddCaption() const override { return QStringLiteral("增加纪事"); }
  QString RenameCaption() const override { return QStringLiteral("添加修改与查找"); }
};

// Page 174 of the notable figures. Nothing in the program shows it.
class CDialogR : public CTitledTextsPage {
  Q_OBJECT
 public:
  enum ControlId { kAdd = 1075, kRename = 1071, kDelete = 1072, kSave = 1074, kClear = 1073 };
  explicit CDialogR(QWidget* parent = nullptr);
  // 打印输出: the description, saved or not, written into a Word document
  // beside the database.
  void OnPrint() override;

 protected:
  QString AddCaption() const override { return QStringLiteral("增加纪事"); }
  QString RenameCaption() const override { return QStringLiteral("增加纪事"); }
  bool CanPrint() const override { return true; }
};
