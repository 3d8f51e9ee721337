#include "app/MessageBoxResponder.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/MessageService.h"

void InstallMessageBoxResponder() {
  SetMessageResponder([](const MessageRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.caption);
    box.setText(r.text);
    switch (r.icon) {
      case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
      case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
      case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
      case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
      case MessageIcon::None: break;
    }
    switch (r.buttons) {
      case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return static_cast<int>(IDYES);
      case QMessageBox::No: return static_cast<int>(IDNO);
      case QMessageBox::Cancel: return static_cast<int>(IDCANCEL);
      default: return static_cast<int>(IDOK);
    }
  });
}
