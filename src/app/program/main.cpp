#include <QApplication>
#include <QDir>

#include "App.h"
#include "FontSetup.h"
#include "MainFrame.h"
#include "MessageBoxResponder.h"
#include "QXDataBase.h"
#include "TreeList.h"
#include "WorkingFolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetWorkingFolder(QDir::currentPath());
  LoadFontAliases();
  InstallMessageBoxResponder();
  CappApp theApp;
  // The main window takes ownership of the member tree.
  if (!theApp.InitInstance(new CTreeList)) return 1;
  // Features register their dialogs with theApp.MainFrame()->RegisterDialog
  // here as they are built.
  theApp.MainFrame()->show();
  const int rc = app.exec();
  theApp.ExitInstance();
  CQXDataBase::CloseAll();
  return rc;
}
