#pragma once
#include <QWidget>

// One page of the information form. The member and spouse pages store what
// they show when asked to save silently; the other pages have nothing to
// store.
class CInfoPage {
 public:
  virtual ~CInfoPage() = default;
  virtual QWidget* PageWidget() = 0;
  // Stores what the page shows without asking.
  virtual void AutoSave() {}
};

// Stands in for a page whose feature is not built yet: an empty page in
// the form's colours that stores nothing.
class CPlaceholderPage : public QWidget, public CInfoPage {
  Q_OBJECT
 public:
  explicit CPlaceholderPage(QWidget* parent = nullptr);
  QWidget* PageWidget() override { return this; }
};
