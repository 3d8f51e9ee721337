/*
 * Polls from the event loop every ten milliseconds, so it also runs inside a menu's own loop.
 */
#include "PopupMenus.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

void WorkNextPopupMenu(std::function<void(QMenu*)> work) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll,
                   [poll, work = std::move(work), deadline = QDeadlineTimer(60000)] {
                     auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     if (menu && menu->isVisible()) {
                       // The timer is stopped before the work, which may run a nested event loop
                       // where another tick would call it again.
                       poll->stop();
                       poll->deleteLater();
                       work(menu);
                     } else if (deadline.hasExpired()) {
                       poll->stop();
                       poll->deleteLater();
                     }
                   });
  poll->start();
}
