#include "app/MyTab.h"

#include <QTabWidget>

namespace {

DialogTemplate PageTemplate(int id) {
  DialogTemplate t;
  t.resourceId = id;
  t.caption = QStringLiteral("Dialog");
  t.cx = 186;
  t.cy = 90;
  t.controls = {{1, ControlKind::PushButton, QStringLiteral("确定"), 129, 7, 50, 14, kDefault},
                {2, ControlKind::PushButton, QStringLiteral("取消"), 129, 24, 50, 14, 0}};
  return t;
}

DialogTemplate TabTemplate() {
  DialogTemplate t;
  t.resourceId = 148;
  t.caption = QStringLiteral("Dialog");
  t.cx = 415;
  t.cy = 206;
  t.controls = {{1, ControlKind::PushButton, QStringLiteral("确定"), 358, 7, 50, 14, kDefault},
                {2, ControlKind::PushButton, QStringLiteral("取消"), 358, 24, 50, 14, 0}};
  return t;
}

}  // namespace

CMyProperPage1::CMyProperPage1(QWidget* parent) : CDialogBase(PageTemplate(146), parent) {}
CMyProperPage2::CMyProperPage2(QWidget* parent) : CDialogBase(PageTemplate(147), parent) {}

CMyTab::CMyTab(QWidget* parent) : CDialogBase(TabTemplate(), parent) {}

void CMyTab::OnOK() {
  QTabWidget sheet(this);
  auto* first = new CMyProperPage1(&sheet);
  auto* second = new CMyProperPage2(&sheet);
  sheet.addTab(first, first->windowTitle());
  sheet.addTab(second, second->windowTitle());
  sheet.setFocusPolicy(Qt::TabFocus);
  sheet.move(0, 0);
  sheet.show();
  if (sheetShown) sheetShown(sheet);
  // The sheet lives as long as this handler; the dialog stays open.
}
