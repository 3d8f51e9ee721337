// The main window's menu, toolbar, status bar and keys.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppIcons.h"
#include "app/Colours.h"
#include "shell/CommandIds.h"
#include "app/MainFrame.h"
#include "shell/MenuLayout.h"

namespace {

const QString kStatusHint = QStringLiteral(
    "温馨提示:点击左边世系图的节点,在右侧族人信息窗口完善族人其他信息;右击该节点修改,改动家族关系;"
    "右击该节点完成创建、修改、删除操作");

// Gives a bar the face colour through its palette. Child widgets inherit that palette, which is
// why the menus below are given the application's own again.
void PaintFace(QWidget* widget) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colours::kFace);
  p.setColor(QPalette::Button, colours::kFace);
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

// Calls itself for each popup, so menus may nest to any depth. The action maker is passed in
// because MakeCommandAction is private to the frame.
void AddItems(CMainFrame* frame, QMenu* menu, const std::vector<MenuItem>& items,
              const std::function<QAction*(int, const QString&)>& makeAction) {
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Command:
        menu->addAction(makeAction(item.id, item.text));
        break;
      case MenuItem::Separator:
        menu->addSeparator();
        break;
      case MenuItem::Popup:
      {
        QMenu* submenu = menu->addMenu(item.text);
        submenu->setAttribute(Qt::WA_WindowPropagation);
        submenu->setPalette(QApplication::palette(submenu));
        AddItems(frame, submenu, item.items, makeAction);
      }
        break;
    }
  }
}

}  // namespace

// Each action made here carries its command id as data and joins actions_; UpdateCommandUI and
// ActionsFor find it only that way. An action created elsewhere would be neither greyed nor
// checked.
QAction* CMainFrame::MakeCommandAction(int id, const QString& text) {
  auto* action = new QAction(text, this);
  action->setData(id);
  action->setIconVisibleInMenu(false);
  if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) action->setCheckable(true);
  connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
  actions_.push_back(action);
  return action;
}

void CMainFrame::BuildMenu() {
  QMenuBar* bar = menuBar();
  PaintFace(bar);
  const auto makeAction = [this](int id, const QString& text) { return MakeCommandAction(id, text); };
  for (const MenuItem& popup : MainMenuLayout()) {
    QMenu* menu = bar->addMenu(popup.text);
    // A menu is a window of its own and takes its parent's font and palette only with this
    // attribute. The palette would be the painted one of the bar, so it is replaced next.
    menu->setAttribute(Qt::WA_WindowPropagation);
    menu->setPalette(QApplication::palette(menu));  // only the bar gets the face colour
    AddItems(this, menu, popup.items, makeAction);
    // Availability can change without a command being sent, so it is evaluated again just before
    // the menu appears.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
  }
}

void CMainFrame::BuildToolBar() {
  toolbar_ = addToolBar(QStringLiteral("toolbar"));
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  toolbar_->setMovable(true);
  toolbar_->setFloatable(false);
  toolbar_->setAllowedAreas(Qt::TopToolBarArea);
  toolbar_->setIconSize(QSize(22, 22));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  PaintFace(toolbar_);
  for (const ToolbarSlot& slot : ToolbarLayout()) {
    // Id 0 marks a gap between buttons, not a command.
    if (slot.id == 0) {
      toolbar_->addSeparator();
      continue;
    }
    // The button gets an action of its own even if the menu already has one for the id; the shared
    // id keeps their states equal.
    QAction* action = MakeCommandAction(slot.id, slot.tip);
    action->setIcon(AppIcon(ToolbarIconId(slot.image)));
    action->setToolTip(slot.tip);
    toolbar_->addAction(action);
  }
}

void CMainFrame::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  PaintFace(bar);
  hint_ = new QLabel(kStatusHint, bar);
  hint_->setObjectName(QStringLiteral("statusHint"));
  // The hint may be wider than the window; it is cut, never widening it.
  hint_->setMinimumWidth(1);
  hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(hint_, 1);
}

void CMainFrame::BuildAccelerators() {
  for (const AcceleratorKey& key : AcceleratorLayout()) {
    QAction* action = MakeCommandAction(key.id, QString());
    // A shortcut works only while its action is enabled, so UpdateCommandUI switches the key off
    // together with the menu entry.
    action->setShortcut(QKeySequence(key.key));
    action->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu and has no text; adding it to the window is what makes its key
    // respond.
    addAction(action);
  }
}
