#include "app/ColorTab.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

#include "app/Colours.h"

namespace {

// Tabs painted in the form's colour with the icon after a small indent;
// selected and unselected tabs differ only in where the text stands.
class ColourTabBar : public QTabBar {
 public:
  explicit ColourTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setIconSize(QSize(16, 16));
    setUsesScrollButtons(false);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral("   ")) + iconSize().width() +
                      metrics.horizontalAdvance(tabText(index)) + 18;
    // Low enough for the pages, which start 25 pixels below the top.
    return QSize(width, 24);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      const bool selected = i == currentIndex();
      QRect r = tabRect(i);
      const int edge = 2;
      r.setTop(r.top() + edge);
      painter.fillRect(r.adjusted(2, selected ? 1 : 2, -2, selected ? 0 : -1), colours::kFace);
      const QIcon icon = tabIcon(i);
      if (!icon.isNull()) {
        r.setLeft(r.left() + fontMetrics().horizontalAdvance(QStringLiteral("   ")));
        const QSize size = iconSize();
        painter.drawPixmap(QPoint(r.left(), r.top() + (r.height() - size.height()) / 2),
                           icon.pixmap(size));
        r.setLeft(r.left() + size.width());
      }
      painter.setPen(Qt::black);
      if (selected) {
        r.setTop(r.top() - edge);
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
      } else {
        painter.drawText(r.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                         tabText(i));
      }
    }
  }
};

}  // namespace

CColorTab::CColorTab(QWidget* parent) : QWidget(parent), bar_(new ColourTabBar(this)) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colours::kFace);
  setPalette(p);
  setAutoFillBackground(true);
  connect(bar_, &QTabBar::currentChanged, this, &CColorTab::SelChange);
}

int CColorTab::InsertItem(int index, const QString& text, const QIcon& icon) {
  const QSignalBlocker block(bar_);
  const int at = bar_->insertTab(index, icon, text);
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
  return at;
}

void CColorTab::SetCurSel(int index) {
  const QSignalBlocker block(bar_);
  bar_->setCurrentIndex(index);
}

void CColorTab::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(2, 0, qMin(width() - 2, bar_->sizeHint().width()), bar_->sizeHint().height());
}

void CColorTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colours::kFace);
  // The frame of the page area, from under the tabs to the bottom.
  const int top = bar_->geometry().bottom();
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(QRect(0, top, width() - 1, height() - top - 1));
}
