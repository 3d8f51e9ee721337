#include "app/App.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/AboutDlg.h"
#include "app/DialogBase.h"
#include "shell/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MakerInfo.h"
#include "store/QXDataBase.h"

CappApp::CappApp() { commands_.Add(ID_APP_ABOUT, [this] { OnAppAbout(); }); }

CappApp::~CappApp() = default;

bool CappApp::InitInstance(CMemberTreePane* treePane) {
  InstallProgramControls();
  frame_ = std::make_unique<CMainFrame>(this, treePane);
  frame_->setWindowTitle(StartupCaption());
  frame_->resize(1200, 750);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect geometry = frame_->frameGeometry();
    geometry.moveCenter(screen->availableGeometry().center());
    frame_->move(geometry.topLeft());
  }
  // A folder that cannot be written or locked is said once, as the window
  // starts, not left to an empty genealogy list.
  ReportDatabaseTroubleAtStart();
  return true;
}

int CappApp::ExitInstance() {
  frame_.reset();
  return 0;
}

void CappApp::OnAppAbout() {
  CAboutDlg dialog(frame_.get());
  dialog.DoModal();
}
