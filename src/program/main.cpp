#include <QApplication>
#include <QDir>

#include "app/App.h"
#include "platform/FontSetup.h"
#include "app/MainFrame.h"
#include "app/MessageBoxResponder.h"
#include "store/QXDataBase.h"
#include "store/SettingsWriteSet.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "tree/TreeList.h"
#include "platform/WorkingFolder.h"
#include "print/dialog/PrintDialogChooser.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetWorkingFolder(QDir::currentPath());
  FinishPendingSettingsWrites();
  // A print form whose key.ini section is missing opens on its first preset.
  WriteNewFolderPrintKeys();
  LoadFontAliases();
  InstallMessageBoxResponder();
  CappApp theApp;
  // The main window takes ownership of the member tree.
  if (!theApp.InitInstance(new CTreeList)) return 1;
  // Every printer run asks for its printer with the system's print dialog.
  InstallPrintDialogChooser(theApp.MainFrame());
  // Features register their dialogs with theApp.MainFrame()->RegisterDialog
  // here as they are built.
  theApp.MainFrame()->show();
  const int rc = app.exec();
  theApp.ExitInstance();
  CQXDataBase::CloseAll();
  return rc;
}
