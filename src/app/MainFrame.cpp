#include "MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "CommandIds.h"
#include "ConfirmationDialogs.h"
#include "DialogUnits.h"
#include "ExitSequence.h"
#include "FormTxt.h"
#include "FormWife.h"
#include "InfoPage.h"
#include "MakerInfo.h"
#include "TreeListData.h"
#include "TreePlaceholder.h"

CMainFrame::CMainFrame(CCommandTarget* application, CMemberTreePane* treePane, QWidget* parent)
    : QMainWindow(parent) {
  setFont(DialogUnits::DialogFont(QStringLiteral("MS Shell Dlg"), 9));
  // Before the panes exist the window has the size the desktop gives a new
  // window; the left column keeps a share of that width.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableGeometry().size() * 3 / 4);
  router_.SetFrame(&commands_);
  router_.SetApplication(application);
  OnCreateClient(treePane);
  BuildToolBar();
  BuildStatusBar();
  BuildAccelerators();
  InstallFrameHandlers();
  setWindowTitle(QStringLiteral("  "));
  form_->OnInitialUpdate();
  biography_->OnInitialUpdate();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &CMainFrame::OnFocusChanged);
  UpdateCommandUI();
}

CMainFrame::~CMainFrame() { qApp->removeEventFilter(this); }

void CMainFrame::OnCreateClient(CMemberTreePane* treePane) {
  outer_ = new QSplitter(Qt::Horizontal, this);
  nested_ = new QSplitter(Qt::Vertical, outer_);
  tree_ = treePane ? treePane : new CTreePlaceholder;
  biography_ = new CFormWife;
  form_ = new CFormTxt;
  nested_->addWidget(tree_->PaneWidget());
  nested_->addWidget(biography_);
  outer_->addWidget(nested_);
  outer_->addWidget(form_);
  for (QSplitter* splitter : {outer_, nested_}) {
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(4);
  }
  setCentralWidget(outer_);
  BuildMenu();

  const int clientWidth = width();
  const int clientHeight = height() - menuBar()->sizeHint().height();
  created_ = CreationWidths(clientWidth);
  const PaneSizes initial = InitialPaneSizes(clientWidth, clientHeight);
  outer_->setSizes({initial.leftColumnWidth, clientWidth - initial.leftColumnWidth});
  nested_->setSizes({initial.treeRowHeight, clientHeight - initial.treeRowHeight});

  commands_.SetTree(&tree_->TreeData());
  biography_->SetTree(&tree_->TreeData());
  tree_->SetPanes(form_, biography_, &messages_);
  connect(&messages_, &CPaneMessages::MemberSelectedToBiography, biography_,
          &CFormWife::OnMemberSelected, Qt::QueuedConnection);
  router_.SetActivePane(tree_);
  panesCreated_ = true;
}

void CMainFrame::InstallFrameHandlers() {
  commands_.SetHandler(ID_APP_EXIT, [this] { close(); });
  commands_.SetHandler(ID_VIEW_TOOLBAR, [this] {
    toolbar_->setVisible(!toolbar_->isVisible());
    UpdateCommandUI();
  });
  commands_.SetHandler(ID_VIEW_STATUS_BAR, [this] {
    statusBar()->setVisible(!statusBar()->isVisible());
    UpdateCommandUI();
  });
  commands_.SetHandler(ID_NEXT_PANE, [this] { ActivateNextPane(1); });
  commands_.SetHandler(ID_PREV_PANE, [this] { ActivateNextPane(-1); });
}

bool CMainFrame::SendCommand(int id) {
  const bool handled = router_.Route(id);
  UpdateCommandUI();
  return handled;
}

void CMainFrame::UpdateCommandUI() {
  for (QAction* action : actions_) {
    const int id = action->data().toInt();
    action->setEnabled(router_.IsAvailable(id));
    if (id == ID_VIEW_TOOLBAR) action->setChecked(toolbar_ && !toolbar_->isHidden());
    if (id == ID_VIEW_STATUS_BAR) action->setChecked(!statusBar()->isHidden());
  }
}

void CMainFrame::UpdateTitle() { setWindowTitle(GenealogyCaption(tree_->TreeData().GenealogyName())); }

std::vector<QAction*> CMainFrame::ActionsFor(int id) const {
  std::vector<QAction*> found;
  for (QAction* action : actions_)
    if (action->data().toInt() == id) found.push_back(action);
  return found;
}

void CMainFrame::SetCommandHandler(int id, CFrameCommands::Handler handler) {
  commands_.SetHandler(id, std::move(handler));
  UpdateCommandUI();
}

void CMainFrame::RegisterDialog(const QString& dialogClass, DialogRunner runner) {
  commands_.RegisterDialog(dialogClass, std::move(runner));
  UpdateCommandUI();
}

QWidget* CMainFrame::PaneOf(QWidget* widget) const {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == tree_->PaneWidget() || w == form_ || w == biography_) return w;
    if (w == this) return nullptr;
  }
  return nullptr;
}

void CMainFrame::ActivatePane(QWidget* paneWidget) {
  CCommandTarget* target = nullptr;
  if (paneWidget == tree_->PaneWidget()) target = tree_;
  else if (paneWidget == form_) target = form_;
  else if (paneWidget == biography_) target = biography_;
  if (!target || target == router_.ActivePane()) return;
  router_.SetActivePane(target);
  UpdateCommandUI();
}

void CMainFrame::ActivateNextPane(int step) {
  const std::vector<QWidget*> order = {tree_->PaneWidget(), biography_, form_};
  int current = 0;
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    if ((i == 0 && router_.ActivePane() == tree_) || (i == 1 && router_.ActivePane() == biography_) ||
        (i == 2 && router_.ActivePane() == form_))
      current = i;
  QWidget* next = order[(current + step + 3) % 3];
  next->setFocus(Qt::OtherFocusReason);
  ActivatePane(next);
}

void CMainFrame::OnFocusChanged(QWidget*, QWidget* now) {
  if (QWidget* pane = PaneOf(now)) ActivatePane(pane);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    if (QWidget* pane = PaneOf(static_cast<QWidget*>(watched))) ActivatePane(pane);
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  ExitSteps steps;
  steps.confirm = [this] { return CDialogEx(this).DoModal(); };
  steps.saveMemberPage = [this] { form_->GetPage(CFormTxt::kMemberPage)->AutoSave(); };
  steps.saveSpousePage = [this] { form_->GetPage(CFormTxt::kSpousePage)->AutoSave(); };
  steps.rememberSelectedMember = [this] { tree_->SaveTreeName(); };
  steps.backupDatabase = exitBackup_;
  if (RunExitSequence(steps)) event->accept();
  else event->ignore();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  OnSize();
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) OnSize();
}

void CMainFrame::OnSize() {
  FrameSizeType type = FrameSizeType::Restored;
  if (windowState() & Qt::WindowMinimized) type = FrameSizeType::Minimized;
  else if (windowState() & Qt::WindowMaximized) type = FrameSizeType::Maximized;
  const int cx = width();
  const int cy = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
  const auto sizes = PaneSizesAfterResize(type, cx, cy, panesCreated_, created_);
  if (!sizes) return;
  const int outerWidth = outer_->width() > 0 ? outer_->width() : cx;
  outer_->setSizes({sizes->leftColumnWidth, qMax(0, outerWidth - sizes->leftColumnWidth)});
  const int leftHeight = nested_->height() > 0 ? nested_->height() : cy;
  nested_->setSizes({sizes->treeRowHeight, qMax(0, leftHeight - sizes->treeRowHeight)});
}
