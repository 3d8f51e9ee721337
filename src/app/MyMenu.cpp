#include "app/MyMenu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

void CMyMenu::Attach(const QMenu& menu) {
  items_.clear();
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) items_.push_back({action->text(), action->data().toInt()});
}

void CMyMenu::DrawItem(QPainter& painter, const QRect& rect, int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  painter.fillRect(rect, kBand);
  QRect text = rect;
  text.setTop(rect.top() + 4);
  painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, items_[static_cast<size_t>(index)].text);
  const int left = 5 * rect.width();
  painter.fillRect(QRect(QPoint(left, rect.top()), QPoint(left + 2400, rect.bottom())), kBand);
}
