#include "convert/dialog/ConvertMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/MessageService.h"

void InstallConvertMessageBoxes() {
  SetMessageResponder([](const MessageRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.caption);
    box.setText(r.text);
    box.setIcon(r.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return static_cast<int>(IDOK);
  });
}
