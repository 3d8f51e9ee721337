/*
 * Runs one modal dialog under a Qt application, with the font and message box set-up called before
 * the dialog is constructed. The dialog's result is dropped, so the exit code is 0.
 */
#include <QApplication>

#include "convert/dialog/ConvertDlg.h"
#include "convert/dialog/ConvertMessageBox.h"
#include "platform/FontSetup.h"

// The era-conversion program: one modal window; the program ends with it.
class CConvertApp : public QApplication {
 public:
  CConvertApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Convert"));
  }

  int InitInstance() {
    LoadFontAliases();
    InstallConvertMessageBoxes();
    CConvertDlg dialog;
    dialog.exec();
    return 0;
  }
};

int main(int argc, char** argv) {
  CConvertApp app(argc, argv);
  return app.InitInstance();
}
