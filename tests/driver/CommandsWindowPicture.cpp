// clanbook-driver window-picture: the main window as a user sees it with a
// genealogy open and a member selected, drawn offscreen into a PNG (the
// README's picture of the window).
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QWindow>

#include "DriverCommand.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "tree/TreeList.h"

namespace {

// window-picture GENEALOGY OUT.png [--select MEMBER] [--size WIDTHxHEIGHT]
int WindowPicture(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  WindowPrintRequest open;
  open.genealogy = a.at(0);
  const QString out = QFileInfo(a.at(1)).absoluteFilePath();
  QSize size(1000, 700);
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    static const QRegularExpression kSize(QStringLiteral("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$"));
    if (o == u"--select" && hasValue) {
      open.select = a.at(++i);
    } else if (const auto m = kSize.match(hasValue ? a.at(i + 1) : QString()); o == u"--size" && m.hasMatch()) {
      size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
      ++i;
    } else {
      return UsageError(context);
    }
  }
  // Lives to the process end, as window-print's window does.
  static CappApp* const app = new CappApp;
  if (!app->InitInstance(new CTreeList)) return kDriverFailed;
  CMainFrame& frame = *app->MainFrame();
  OpenGenealogyAndSelect(frame, open);
  if (frame.TreePane()->TreeData().GenealogyName() != open.genealogy) {
    PrintLine(QStringLiteral("no genealogy: ") + open.genealogy);
    return kDriverFailed;
  }
  frame.UpdateTitle();
  frame.resize(size);
  frame.show();
  // Drawn once the platform has exposed it, however long a busy machine takes.
  const QDeadlineTimer deadline(60000);
  while (!(frame.windowHandle() && frame.windowHandle()->isExposed()) && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  frame.resize(size);  // showing may have resized it
  QApplication::processEvents();
  const QImage picture = frame.grab().toImage();
  if (picture.isNull() || !picture.save(out, "PNG")) {
    PrintLine(QStringLiteral("cannot write ") + out);
    return kDriverFailed;
  }
  PrintLine(QStringLiteral("size=%1x%2").arg(picture.width()).arg(picture.height()));
  return kDriverOk;
}

DRIVER_COMMAND("window-picture", "window-picture GENEALOGY OUT.png [--select MEMBER] [--size WIDTHxHEIGHT]",
               WindowPicture);

}  // namespace
