/*
 * Builds the main window around three panes, joins them to one command router, and keeps the
 * active pane, the greying of commands and the pane sizes in step with the user. Construction has
 * a fixed order: the panes and the menu come first, because the installers, the initial updates
 * and the command refresh after them use both. Menu, toolbar and key actions end in SendCommand,
 * which routes the id and then refreshes the actions. Focus changes and mouse presses both lead to
 * ActivatePane, while resizes and window state changes both lead to OnSize. Closing hands a set of
 * steps to the exit sequence, whose result decides whether the window goes.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "shell/CommandIds.h"
#include "app/ConfirmationDialogs.h"
#include "app/DialogInfo.h"
#include "store/DatabaseBackup.h"
#include "platform/dialog/DialogUnits.h"
#include "shell/ExitSequence.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/InfoPage.h"
#include "app/MakerInfo.h"
#include "store/TreeListData.h"
#include "app/TreePlaceholder.h"

namespace {

// Gives the first pane of a two-pane splitter `size` pixels and the second
// the rest of the splitter's room.
void SetFirstPaneSize(QSplitter* splitter, int size) {
  const QList<int> current = splitter->sizes();
  int total = 0;
  for (int s : current) total += s;
  // A splitter that has not been laid out may report sizes that add up to zero. Its own length
  // less one handle then stands in: a width of 904 with a handle of 4 gives 900, so a first pane
  // of 300 leaves 600.
  if (total <= 0) {
    total = (splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height()) -
            splitter->handleWidth();
  }
  // The inner qMax keeps the upper bound from falling below the lower one when the splitter is
  // narrower than its handle. A size of 1000 in a room of 900 becomes 900 and 0, so the second
  // size is never negative.
  size = qBound(0, size, qMax(0, total));
  splitter->setSizes({size, total - size});
}

}  // namespace

CMainFrame::CMainFrame(CCommandTarget* application, CMemberTreePane* treePane, QWidget* parent)
    : QMainWindow(parent) {
  setFont(DialogUnits::DialogFont(QStringLiteral("MS Shell Dlg"), 9));
  // Before the panes exist the window has the size the desktop gives a new
  // window; the left column keeps a share of that width.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableGeometry().size() * 3 / 4);
  router_.SetFrame(&commands_);
  exitBackup_ = [] { return BackupDatabase(); };
  router_.SetApplication(application);
  // This also builds the menu. It needs the router's frame table in place, since it makes the tree
  // the router's active pane.
  OnCreateClient(treePane);
  BuildToolBar();
  BuildStatusBar();
  BuildAccelerators();
  InstallFrameHandlers();
  InstallSpousePages();
  InstallPrintSettingsDialog();
  InstallSuOutputDialog();
  InstallOuOutputDialog();
  InstallGuaOutputDialog();
  InstallPageIndexDialog();
  InstallFiveGenerationDialog();
  InstallA3OuOutputDialog();
  InstallA3SuOutputDialog();
  InstallHouseOutputDialog();
  InstallWordOutputDialogs();
  InstallNetworkDatabaseDialogs();
  InstallLookupListDialogs();
  InstallToolDialogs();
  InstallExchangeCommands();
  InstallLineageChart();
  setWindowTitle(QStringLiteral("  "));
  // The tree comes last, so both panes handed to it in OnCreateClient have had their initial
  // update by then.
  form_->OnInitialUpdate();
  biography_->OnInitialUpdate();
  tree_->OnInitialUpdate();
  // A filter on the application sees the events of all its widgets, dialogs included, so
  // eventFilter has to sort out which belong to a pane. It goes in after the panes exist because
  // Panes() dereferences tree_.
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &CMainFrame::OnFocusChanged);
  // Handlers put straight into commands_ do not refresh the actions, so this last call brings the
  // greying up to date.
  UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
  // The panes go before the base classes: no more focus or mouse reports.
  qApp->removeEventFilter(this);
  // The child widgets are deleted by a base destructor, after this class's members are gone. A
  // focus change at that point would otherwise call OnFocusChanged on a partly destroyed frame.
  disconnect(qApp, nullptr, this, nullptr);
}

void CMainFrame::OnCreateClient(CMemberTreePane* treePane) {
  outer_ = new QSplitter(Qt::Horizontal, this);
  nested_ = new QSplitter(Qt::Vertical, outer_);
  tree_ = treePane ? treePane : new CTreePlaceholder;
  biography_ = new CFormWife;
  form_ = new CFormTxt;
  // addWidget makes the splitter the parent of each pane widget, and so its owner; the panes made
  // here start without a parent.
  nested_->addWidget(tree_->PaneWidget());
  nested_->addWidget(biography_);
  outer_->addWidget(nested_);
  outer_->addWidget(form_);
  for (QSplitter* splitter : {outer_, nested_}) {
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(4);
    // As in a static splitter, the first pane keeps its size and the second
    // takes what the window gains or loses.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
  }
  setCentralWidget(outer_);
  BuildMenu();

  const int clientWidth = width();
  // The menu must already be filled, because its size hint depends on its entries and the panes
  // share only the height below it.
  const int clientHeight = height() - menuBar()->sizeHint().height();
  created_ = CreationWidths(clientWidth);
  const PaneSizes initial = InitialPaneSizes(clientWidth, clientHeight);
  // No layout has run yet, so both splitters get their size by hand before the room is divided.
  outer_->resize(clientWidth, clientHeight);
  nested_->resize(initial.leftColumnWidth, clientHeight);
  SetFirstPaneSize(outer_, initial.leftColumnWidth);
  SetFirstPaneSize(nested_, initial.treeRowHeight);

  commands_.SetTree(&tree_->TreeData());
  // The print dialogs open on the open genealogy's lowest and highest generation.
  commands_.SetGenerationRangeSource([](const CTreeListData& tree) {
    CTreeListData::GeneRange range = tree.GetGeneRange();
    return std::pair<QString, QString>(std::move(range.lowest), std::move(range.highest));
  });
  biography_->SetTree(&tree_->TreeData());
  tree_->SetPanes(form_, biography_, &messages_);
  tree_->SetCommandRouter(&router_);
  // The queued connection runs the biography's slot from the event loop, after the code that sent
  // the message has returned.
  connect(&messages_, &CPaneMessages::MemberSelectedToBiography, biography_,
          &CFormWife::OnMemberSelected, Qt::QueuedConnection);
  ConnectMemberPage(form_->GetPage(CFormTxt::kMemberPage), messages_, biography_);
  router_.SetActivePane(tree_);
  // Set last: OnSize passes this flag to the layout function, so a resize during construction is
  // told that the panes are not ready.
  panesCreated_ = true;
}

void CMainFrame::InstallFrameHandlers() {
  commands_.SetHandler(ID_APP_EXIT, [this] { close(); });
  commands_.SetHandler(ID_VIEW_TOOLBAR, [this] {
    // isHidden reports only an explicit hide. isVisible would also be false while the frame itself
    // is not shown, and the toggle would then go the wrong way.
    toolbar_->setHidden(!toolbar_->isHidden());
    UpdateCommandUI();
  });
  commands_.SetHandler(ID_VIEW_STATUS_BAR, [this] {
    statusBar()->setHidden(!statusBar()->isHidden());
    UpdateCommandUI();
  });
  commands_.SetHandler(ID_NEXT_PANE, [this] { ActivateNextPane(1); });
  commands_.SetHandler(ID_PREV_PANE, [this] { ActivateNextPane(-1); });
  InstallFrameCommands();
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
    // Triggering a checkable action flips its mark by itself; this sets the mark from the real
    // state of the bar. setChecked does not emit triggered, so no command is sent again.
    if (id == ID_VIEW_TOOLBAR) action->setChecked(toolbar_ && !toolbar_->isHidden());
    if (id == ID_VIEW_STATUS_BAR) action->setChecked(!statusBar()->isHidden());
  }
}

void CMainFrame::UpdateTitle() { setWindowTitle(GenealogyCaption(tree_->TreeData().GenealogyName())); }

// Key actions are found too. An id with a menu entry, a button and a key gives three actions in
// that order, the order of creation; an unknown id gives an empty list.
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

// Climbs from the widget through its parents until it meets a pane. The result is null for a null
// widget, for the frame's own bars and for a dialog whose parent is the frame.
QWidget* CMainFrame::PaneOf(QWidget* widget) const {
  const auto panes = Panes();
  for (QWidget* w = widget; w && w != this; w = w->parentWidget())
    for (const auto& pane : panes)
      if (pane.first == w) return w;
  return nullptr;
}

std::array<std::pair<QWidget*, CCommandTarget*>, 3> CMainFrame::Panes() const {
  return {{{tree_->PaneWidget(), tree_}, {biography_, biography_}, {form_, form_}}};
}

void CMainFrame::ActivatePane(QWidget* paneWidget) {
  for (const auto& [widget, target] : Panes()) {
    // A click often reports the same pane twice, by focus and by mouse press; the second report
    // stops here without another refresh.
    if (widget != paneWidget || target == router_.ActivePane()) continue;
    router_.SetActivePane(target);
    UpdateCommandUI();
  }
}

void CMainFrame::ActivateNextPane(int step) {
  const auto panes = Panes();
  int current = 0;
  for (int i = 0; i < static_cast<int>(panes.size()); ++i)
    if (panes[i].second == router_.ActivePane()) current = i;
  // Adding the pane count before the remainder makes a backward step wrap: from index 0 with step
  // -1, (0 - 1 + 3) % 3 is 2, the form.
  QWidget* next = panes[(current + step + panes.size()) % panes.size()].first;
  next->setFocus(Qt::OtherFocusReason);
  // Focus may not change at once, for instance while the window is inactive, so the pane is
  // activated directly as well.
  ActivatePane(next);
}

// When the application loses focus, `now` is null and PaneOf finds nothing, so the last active
// pane keeps receiving commands.
void CMainFrame::OnFocusChanged(QWidget*, QWidget* now) {
  if (QWidget* pane = PaneOf(now)) ActivatePane(pane);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The application also delivers events of objects that are not widgets, for which the cast below
  // would be invalid. The press is only observed and goes on to its target.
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
  // Ignoring the event keeps the window open.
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
  // The state is a set of flags, and a maximized window that is minimized carries both, so
  // minimized is tested first.
  if (windowState() & Qt::WindowMinimized) type = FrameSizeType::Minimized;
  else if (windowState() & Qt::WindowMaximized) type = FrameSizeType::Maximized;
  const int cx = width();
  const int cy = height() - (menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height());
  const auto sizes = PaneSizesAfterResize(type, cx, cy, panesCreated_, created_);
  // An empty result leaves the panes as they are.
  if (!sizes) return;
  SetFirstPaneSize(outer_, sizes->leftColumnWidth);
  SetFirstPaneSize(nested_, sizes->treeRowHeight);
}
