#pragma once
#include <QWidget>
#include <array>

#include "shell/CommandTarget.h"

class CColorTab;
class CInfoPage;

// The information form, the main window's right-hand pane: a tab control
// with six tabs over six pages, of which only the chosen one shows. Whenever
// the user switches tabs the member page and the spouse page store what they
// show (the page being shown is never saved on the way in).
class CFormTxt : public QWidget, public CCommandTarget {
  Q_OBJECT
 public:
  enum Page { kMemberPage = 0, kSpousePage, kMemberListPage, kOverviewPage, kChroniclePage,
              kLineagePage, kPageCount };

  explicit CFormTxt(QWidget* parent = nullptr);

  // Builds the tabs and places the pages; runs once, when the main window
  // builds its panes.
  void OnInitialUpdate();
  bool IsInitialised() const { return initialised_; }

  // Installs the page of tab `index` in place of the one there (which is
  // deleted); the form takes ownership of the page's widget.
  void SetPage(int index, CInfoPage* page);
  CInfoPage* GetPage(int index) const { return pages_[index]; }
  CColorTab* TabControl() const { return tab_; }

  // Shows one page and hides the others, leaving the selected tab and the
  // pages' contents as they are.
  void ShowOnlyPage(int index);
  // A command brings page `index` forward: its tab is selected with it, and
  // the pages left store what they show as a tab change does.
  void BringPageForward(int index);

  // The user chose tab `index`: show its page, then save as the tab
  // requires. Indexes outside the pages change nothing.
  void OnSelchangeTab(int index);

  // Commands offered to the form while it is the active pane: it has none.
  bool HasCommandHandler(int) const override { return false; }
  void OnCommand(int) override {}

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlacePages(int topOffset, int bottomInset);

  CColorTab* tab_;
  std::array<CInfoPage*, kPageCount> pages_{};
  bool initialised_ = false;
};
