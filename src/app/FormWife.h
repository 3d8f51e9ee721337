#pragma once
#include <QWidget>
#include <functional>

#include "shell/CommandTarget.h"

class QTextEdit;
class CTreeListData;

// The biography view under the member tree: one read-only text showing the
// selected member's biography. It is rebuilt when the tree reports a
// selection (a posted message, so it reads the selection when it handles
// it) and when the member or spouse pages ask after saving.
class CFormWife : public QWidget, public CCommandTarget {
  Q_OBJECT
 public:
  // Composes the biography of the tree's selected member.
  using Composer = std::function<QString(CTreeListData* tree)>;

  explicit CFormWife(QWidget* parent = nullptr);

  void OnInitialUpdate();
  void SetTree(CTreeListData* tree) { tree_ = tree; }
  CTreeListData* Tree() const { return tree_; }
  // The biography composer is installed from the start; tests may replace it.
  void SetComposer(Composer composer) { composer_ = std::move(composer); }

  QTextEdit* TextControl() const { return text_; }
  QString Text() const;

  // Rebuilds the text from the tree's current selection.
  void RefreshBiography();

  bool HasCommandHandler(int) const override { return false; }
  void OnCommand(int) override {}

 public slots:
  // The tree selected a member: empty the text, then rebuild it.
  void OnMemberSelected();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ComposeBiography();

  QTextEdit* text_;
  CTreeListData* tree_ = nullptr;
  Composer composer_;
  bool initialised_ = false;
};
