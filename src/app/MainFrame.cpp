#include "MainFrame.h"

#include "MessageService.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(AppTitle());
  resize(1200, 750);
}
