#include "app/HeaderCtrlCl.h"

#include <QPainter>
#include <QPaintEvent>

#include "shell/ListColourRules.h"

QFont SizedFont(const QString& face, int height, int width) {
  QFont font(face);
  font.setPixelSize(height > 0 ? height : 12);
  if (width > 0 && height > 0) font.setStretch(qBound(1, 200 * width / height, 4000));
  return font;
}

CHeaderCtrlCl::CHeaderCtrlCl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

void CHeaderCtrlCl::AddColumn(const QString& title, QChar alignmentCode) {
  titles_ << title;
  codes_ += alignmentCode;
}

void CHeaderCtrlCl::SetBaseColour(int red, int green, int blue, int step) {
  base_ = QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255));
  step_ = step;
  viewport()->update();
}

void CHeaderCtrlCl::SetHeightFactor(float factor) {
  heightFactor_ = factor;
  updateGeometry();
}

void CHeaderCtrlCl::SetFontSize(int height, int width) {
  fontHeight_ = height;
  fontWidth_ = width;
  viewport()->update();
}

void CHeaderCtrlCl::SetTextColour(const QColor& colour) {
  textColour_ = colour;
  viewport()->update();
}

QFont CHeaderCtrlCl::HeaderFont() const {
  return SizedFont(QStringLiteral("宋体"), fontHeight_, fontWidth_);
}

int CHeaderCtrlCl::DefaultHeight() const { return QHeaderView::sizeHint().height(); }

QSize CHeaderCtrlCl::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  size.setHeight(HeaderHeight(size.height(), heightFactor_));
  return size;
}

void CHeaderCtrlCl::PaintBands(QPainter* painter, const QRect& rect) const {
  for (int y = rect.top(), i = 0; y <= rect.bottom(); ++y, ++i)
    painter->fillRect(QRect(rect.left() + 1, y, rect.width() - 1, 1), HeaderBandColour(base_, step_, i));
}

void CHeaderCtrlCl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  painter->save();
  PaintBands(painter, rect);
  // A thin divider on the right keeps the columns apart on a flat colour.
  painter->setPen(QColor(160, 160, 160));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  const QFont font = HeaderFont();
  painter->setFont(font);
  painter->setPen(textColour_);
  const QChar code = logicalIndex < codes_.size() ? codes_.at(logicalIndex) : QChar(u'1');
  QRect textRect = rect;
  if (code == u'0') textRect.setLeft(textRect.left() + 3);
  if (code == u'2') textRect.setRight(textRect.right() - 3);
  const int lineHeight = QFontMetrics(font).height();
  textRect.setTop(textRect.top() + (textRect.height() - lineHeight) / 2);
  const QString title = logicalIndex < titles_.size()
                            ? titles_.at(logicalIndex)
                            : model() ? model()->headerData(logicalIndex, orientation()).toString()
                                      : QString();
  painter->drawText(textRect, AlignmentOfCode(code) | Qt::AlignTop, title);
  painter->restore();
}

void CHeaderCtrlCl::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  if (count() == 0) return;
  // The strip right of the last item gets the same bands.
  int last = -1;
  for (int visual = count() - 1; visual >= 0; --visual) {
    if (!isSectionHidden(logicalIndex(visual))) {
      last = logicalIndex(visual);
      break;
    }
  }
  if (last < 0) return;
  const int right = sectionViewportPosition(last) + sectionSize(last);
  if (right >= viewport()->width()) return;
  QPainter painter(viewport());
  PaintBands(&painter, QRect(right, 0, viewport()->width() - right, viewport()->height()));
}
