#include <QApplication>
#include <QDir>

#include "FontSetup.h"
#include "MainFrame.h"
#include "MessageBoxResponder.h"
#include "QXDataBase.h"
#include "WorkingFolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetWorkingFolder(QDir::currentPath());
  LoadFontAliases();
  InstallMessageBoxResponder();
  CMainFrame frame;
  frame.show();
  const int rc = app.exec();
  CQXDataBase::CloseAll();
  return rc;
}
