#pragma once
#include <QTabBar>
#include <QWidget>

// The information form's tab control: a strip of tabs in the form's colour
// (the selected tab's text centred, the others' at the bottom) over a framed
// area that holds the pages. Pages are children of this control; the form
// places them.
class CColorTab : public QWidget {
  Q_OBJECT
 public:
  explicit CColorTab(QWidget* parent = nullptr);

  int InsertItem(int index, const QString& text, const QIcon& icon);
  int GetItemCount() const { return bar_->count(); }
  int GetCurSel() const { return bar_->currentIndex(); }
  // Selects a tab without announcing a change.
  void SetCurSel(int index);
  QRect TabRect(int index) const { return bar_->tabRect(index).translated(bar_->pos()); }
  QTabBar* Bar() const { return bar_; }

 signals:
  // The user chose another tab (mouse or keyboard).
  void SelChange(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* bar_;
};
