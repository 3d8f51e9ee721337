#include "app/MenuOutline.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void Outline(const QList<QAction*>& actions, int depth, QStringList& lines) {
  const QString indent(depth * 2, u' ');
  for (const QAction* action : actions) {
    if (!action->isVisible()) continue;
    if (action->isSeparator()) {
      lines << indent + u'-';
    } else if (const QMenu* menu = action->menu()) {
      lines << indent + action->text();
      Outline(menu->actions(), depth + 1, lines);
    } else {
      lines << indent + QString::number(action->data().toInt()) + u' ' + action->text();
    }
  }
}

}  // namespace

QStringList MenuOutline(const QMenuBar* menuBar) {
  QStringList lines;
  Outline(menuBar->actions(), 0, lines);
  return lines;
}
