#include "app/FormTxt.h"

#include "app/AppIcons.h"
#include "app/ColorTab.h"
#include "app/Colours.h"
#include "app/DialogInfo.h"
#include "platform/dialog/DialogUnits.h"
#include "app/InfoPage.h"
#include "app/MemberListTab.h"
#include "app/LineagePage.h"
#include "app/SpousePage.h"
#include "app/ToolTextPages.h"

namespace {

struct TabEntry {
  const char* text;
  int icon;
};

constexpr TabEntry kTabs[CFormTxt::kPageCount] = {
    {"族人详细信息", 130}, {"配偶信息", 190}, {"族人列表", 186},
    {"族谱概况", 187},     {"家族纪事", 188}, {"族人世系图", 189},
};

}  // namespace

CFormTxt::CFormTxt(QWidget* parent) : QWidget(parent), tab_(new CColorTab(this)) {
  setFont(DialogUnits::DialogFont(QStringLiteral("MS Shell Dlg"), 8));
  QPalette p = palette();
  p.setColor(QPalette::Window, colours::kFace);
  setPalette(p);
  setAutoFillBackground(true);
  for (int i = 0; i < kPageCount; ++i) pages_[i] = new CPlaceholderPage(tab_);
  SetPage(kMemberPage, new CDialogInfo);
  SetPage(kSpousePage, new CDialogWife(tab_));
  SetPage(kMemberListPage, new CMemberListTab(tab_));
  SetPage(kOverviewPage, new COverviewTab(tab_));
  SetPage(kChroniclePage, new CChronicleTab(tab_));
  SetPage(kLineagePage, new CLineageInfoPage(tab_));
  connect(tab_, &CColorTab::SelChange, this, &CFormTxt::OnSelchangeTab);
}

void CFormTxt::OnInitialUpdate() {
  if (initialised_) return;
  tab_->setGeometry(rect());
  for (int i = 0; i < kPageCount; ++i)
    tab_->InsertItem(i, QString::fromUtf8(kTabs[i].text), AppIcon(kTabs[i].icon));
  for (int i = 0; i < kPageCount; ++i) pages_[i]->PageWidget()->setVisible(i == kMemberPage);
  PlacePages(30, 1);
  tab_->SetCurSel(kMemberPage);
  initialised_ = true;
}

void CFormTxt::PlacePages(int topOffset, int bottomInset) {
  const QRect area = tab_->rect().adjusted(1, topOffset, 0, -bottomInset);
  for (CInfoPage* page : pages_) page->PageWidget()->setGeometry(area);
}

void CFormTxt::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!initialised_) return;
  tab_->setGeometry(rect());
  PlacePages(25, 0);
}

void CFormTxt::SetPage(int index, CInfoPage* page) {
  if (index < 0 || index >= kPageCount || !page || page == pages_[index]) return;
  QWidget* old = pages_[index]->PageWidget();
  const QRect geometry = old->geometry();
  const bool shown = !old->isHidden();
  pages_[index] = page;
  QWidget* widget = page->PageWidget();
  widget->setParent(tab_);
  widget->setWindowFlags(Qt::Widget);
  widget->setGeometry(geometry);
  // Before the initial update the form decides which page shows.
  if (initialised_) widget->setVisible(shown);
  delete old;
}

void CFormTxt::ShowOnlyPage(int index) {
  for (int i = 0; i < kPageCount; ++i) pages_[i]->PageWidget()->setVisible(i == index);
}

void CFormTxt::BringPageForward(int index) {
  if (index < 0 || index >= kPageCount) return;
  tab_->SetCurSel(index);
  OnSelchangeTab(index);
}

void CFormTxt::OnSelchangeTab(int index) {
  if (index < 0 || index >= kPageCount) return;
  ShowOnlyPage(index);
  switch (index) {
    case kMemberPage:
      pages_[kSpousePage]->AutoSave();
      break;
    case kSpousePage:
      pages_[kMemberPage]->AutoSave();
      break;
    default:
      pages_[kMemberPage]->AutoSave();
      pages_[kSpousePage]->AutoSave();
      break;
  }
}
