#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <functional>

#include "app/App.h"
#include "DriverCommand.h"
#include "app/MainFrame.h"
#include "app/MenuOutline.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "tree/TreeList.h"

namespace {

// Prints the main window's menu as the user sees it after start-up.
int Menu(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  CappApp app;
  if (!app.InitInstance()) return kDriverFailed;
  for (const QString& line : MenuOutline(app.MainFrame()->menuBar())) PrintLine(line);
  return kDriverOk;
}

// Answers the next modal dialog that opens while the guard lives.
class NextDialog {
 public:
  explicit NextDialog(std::function<void(QDialog*)> act) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, act = std::move(act)] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      timer_.stop();
      act(dialog);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// window-start [--new NAME]: the main window started offscreen as the
// program starts it, its messages as "box:" lines; then the genealogies its
// 打开族谱 list offers, "genealogy=NAME" each. With --new, 新建族谱 NAME is
// made through the window first; exit 1 when it was not.
int WindowStart(DriverContext& context) {
  const QStringList& a = context.args;
  if (!a.isEmpty() && (a.size() != 2 || a.at(0) != u"--new")) return UsageError(context);
  const QString made = a.value(1);
  CappApp app;
  if (!app.InitInstance(new CTreeList)) return kDriverFailed;
  int rc = kDriverOk;
  if (!made.isEmpty()) {
    const NextDialog name([&made](QDialog* dialog) {
      if (auto* field = dialog->findChild<QLineEdit*>()) field->setText(made);
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == u"确定") {
          button->click();
          break;
        }
      // A name the dialog refused leaves it open.
      if (dialog->isVisible()) dialog->reject();
    });
    app.MainFrame()->SendCommand(ID_NEW_GENEALOGY);
    if (!CTreeListData::ListGenealogies().contains(made)) rc = kDriverFailed;
  }
  QStringList offered;
  {
    const NextDialog list([&offered](QDialog* dialog) {
      if (const auto* names = dialog->findChild<QComboBox*>())
        for (int i = 0; i < names->count(); ++i) offered << names->itemText(i);
      dialog->reject();
    });
    app.MainFrame()->SendCommand(ID_OPEN_GENEALOGY);
  }
  for (const QString& name : offered) PrintLine(QStringLiteral("genealogy=") + name);
  return rc;
}

DRIVER_COMMAND("menu", "menu", Menu);
DRIVER_COMMAND("window-start", "window-start [--new NAME]", WindowStart);

}  // namespace
