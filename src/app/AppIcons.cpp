#include "app/AppIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <map>

namespace {

struct GlyphIcon {
  const char* glyph;
  QColor colour;
};

// Icons that show one character on a coloured tile.
const std::map<int, GlyphIcon>& GlyphIcons() {
  static const std::map<int, GlyphIcon> icons = {
      {141, {"新", QColor(46, 139, 87)}},   {150, {"开", QColor(30, 100, 180)}},
      {153, {"改", QColor(210, 120, 30)}},  {154, {"增", QColor(46, 139, 87)}},
      {155, {"删", QColor(190, 40, 40)}},   {156, {"修", QColor(210, 120, 30)}},
      {157, {"出", QColor(0, 128, 128)}},   {158, {"配", QColor(128, 60, 150)}},
      {237, {"展", QColor(30, 100, 180)}},  {184, {"查", QColor(0, 128, 128)}},
      {235, {"图", QColor(150, 90, 40)}},   {236, {"退", QColor(190, 40, 40)}},
      {238, {"显", QColor(90, 90, 160)}},   {239, {"统", QColor(60, 120, 60)}},
  };
  return icons;
}

void DrawTile(QPainter& p, int size, const QColor& colour) {
  const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
  QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
  gradient.setColorAt(0, colour.lighter(135));
  gradient.setColorAt(1, colour);
  p.setPen(colour.darker(140));
  p.setBrush(gradient);
  p.drawRoundedRect(tile, size / 5.0, size / 5.0);
}

void DrawGlyph(QPainter& p, int size, const GlyphIcon& icon) {
  DrawTile(p, size, icon.colour);
  QFont font(QStringLiteral("黑体"));
  font.setPixelSize(qMax(8, size * 3 / 4));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUtf8(icon.glyph));
}

void DrawPerson(QPainter& p, const QPointF& centre, qreal scale, const QColor& colour) {
  p.setPen(colour.darker(150));
  p.setBrush(colour);
  p.drawEllipse(centre + QPointF(0, -scale * 0.35), scale * 0.22, scale * 0.22);
  QPainterPath body;
  body.moveTo(centre + QPointF(-scale * 0.38, scale * 0.45));
  body.quadTo(centre + QPointF(-scale * 0.38, -scale * 0.08), centre + QPointF(0, -scale * 0.08));
  body.quadTo(centre + QPointF(scale * 0.38, -scale * 0.08), centre + QPointF(scale * 0.38, scale * 0.45));
  body.closeSubpath();
  p.drawPath(body);
}

void DrawChartNode(QPainter& p, const QRectF& r) {
  p.setBrush(QColor(255, 250, 235));
  p.drawRect(r);
}

void DrawPictogram(QPainter& p, int resourceId, int size) {
  const qreal s = size;
  switch (resourceId) {
    case 130:  // one member
      DrawPerson(p, QPointF(s / 2, s / 2 + s * 0.05), s * 0.95, QColor(70, 110, 190));
      break;
    case 190:  // a couple
      DrawPerson(p, QPointF(s * 0.34, s / 2 + s * 0.08), s * 0.7, QColor(70, 110, 190));
      DrawPerson(p, QPointF(s * 0.66, s / 2 + s * 0.08), s * 0.7, QColor(200, 80, 110));
      break;
    case 186: {  // a page of lines
      p.setPen(QColor(90, 90, 90));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(s * 0.18, s * 0.08, s * 0.64, s * 0.84));
      p.setPen(QPen(QColor(40, 90, 160), qMax(1.0, s / 16)));
      for (int i = 0; i < 4; ++i) {
        const qreal y = s * (0.26 + i * 0.17);
        p.drawLine(QPointF(s * 0.28, y), QPointF(s * 0.72, y));
      }
      break;
    }
    case 187:    // a lineage chart
    case 189: {  // a pagoda chart
      p.setPen(QPen(QColor(120, 70, 30), qMax(1.0, s / 18)));
      const qreal w = s * 0.26, h = s * 0.2;
      const QRectF top(s / 2 - w / 2, s * 0.08, w, h);
      const QRectF left(s * 0.1, s * 0.66, w, h), right(s * 0.64, s * 0.66, w, h);
      p.drawLine(QPointF(s / 2, top.bottom()), QPointF(s / 2, s * 0.5));
      p.drawLine(QPointF(left.center().x(), s * 0.5), QPointF(right.center().x(), s * 0.5));
      p.drawLine(QPointF(left.center().x(), s * 0.5), QPointF(left.center().x(), left.top()));
      p.drawLine(QPointF(right.center().x(), s * 0.5), QPointF(right.center().x(), right.top()));
      if (resourceId == 189) {
        const QRectF middle(s / 2 - w / 2, s * 0.66, w, h);
        p.drawLine(QPointF(s / 2, s * 0.5), QPointF(s / 2, middle.top()));
        DrawChartNode(p, middle);
      }
      DrawChartNode(p, top);
      DrawChartNode(p, left);
      DrawChartNode(p, right);
      break;
    }
    case 188: {  // an open book
      p.setPen(QPen(QColor(110, 60, 20), qMax(1.0, s / 18)));
      p.setBrush(QColor(250, 240, 215));
      QPainterPath leftPage, rightPage;
      leftPage.moveTo(s / 2, s * 0.25);
      leftPage.quadTo(s * 0.3, s * 0.12, s * 0.06, s * 0.2);
      leftPage.lineTo(s * 0.06, s * 0.84);
      leftPage.quadTo(s * 0.3, s * 0.76, s / 2, s * 0.88);
      leftPage.closeSubpath();
      rightPage.moveTo(s / 2, s * 0.25);
      rightPage.quadTo(s * 0.7, s * 0.12, s * 0.94, s * 0.2);
      rightPage.lineTo(s * 0.94, s * 0.84);
      rightPage.quadTo(s * 0.7, s * 0.76, s / 2, s * 0.88);
      rightPage.closeSubpath();
      p.drawPath(leftPage);
      p.drawPath(rightPage);
      break;
    }
    case 191: {  // a question
      const QRectF circle(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
      QRadialGradient gradient(circle.center() - QPointF(s * 0.15, s * 0.15), s * 0.6);
      gradient.setColorAt(0, QColor(120, 170, 240));
      gradient.setColorAt(1, QColor(30, 80, 170));
      p.setPen(QColor(20, 60, 130));
      p.setBrush(gradient);
      p.drawEllipse(circle);
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(qMax(8, size * 2 / 3));
      font.setBold(true);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    default:
      DrawTile(p, size, QColor(128, 128, 128));
      break;
  }
}

}  // namespace

namespace {

int& PixmapsDrawn() {
  static int drawn = 0;
  return drawn;
}

// The sizes an icon comes in.
constexpr std::array<int, 4> kIconSizes = {16, 19, 22, 32};

// An icon of the sizes above, each drawn the first time a window asks for a
// pixmap it is made from: the toolbar and the tabs show one size each, and
// drawing every size of every icon (text shaping included) was a good share
// of the window's start. The pixmaps drawn so far are kept in an icon of
// Qt's own, which scales them and makes the disabled and selected looks, so
// the icon shows as one holding every size from the start would.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(int resourceId) : resourceId_(resourceId) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize actual(BestSize(size), BestSize(size));
    if (actual.width() > size.width() || actual.height() > size.height())
      actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // Every pixmap is drawn at one device pixel a pixel: the scale chooses
  // nothing among them.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    Draw(BestSize(size));
    return drawn_.pixmap(size, 1.0, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (int size : kIconSizes) sizes.append(QSize(size, size));
    return sizes;
  }

  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

 private:
  // The size Qt picks among the icon's sizes for a request: the smallest
  // that covers its area, else the largest. Drawing only that one keeps the
  // pick: every other size drawn so far is either smaller than the request
  // or larger than it.
  static int BestSize(const QSize& request) {
    const qint64 area = static_cast<qint64>(request.width()) * request.height();
    for (int size : kIconSizes)
      if (static_cast<qint64>(size) * size >= area) return size;
    return kIconSizes.back();
  }

  void Draw(int size) {
    const auto index = static_cast<size_t>(std::find(kIconSizes.begin(), kIconSizes.end(), size) -
                                           kIconSizes.begin());
    if (drawnSizes_[index]) return;
    drawnSizes_[index] = true;
    drawn_.addPixmap(AppIconPixmap(resourceId_, size));
  }

  int resourceId_;
  QIcon drawn_;
  std::array<bool, kIconSizes.size()> drawnSizes_{};
};

}  // namespace

QPixmap AppIconPixmap(int resourceId, int size) {
  ++PixmapsDrawn();
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const auto glyph = GlyphIcons().find(resourceId);
  if (glyph != GlyphIcons().end()) DrawGlyph(p, size, glyph->second);
  else DrawPictogram(p, resourceId, size);
  return pixmap;
}

QIcon AppIcon(int resourceId) { return QIcon(new DrawnIconEngine(resourceId)); }

int AppIconPixmapsDrawn() { return PixmapsDrawn(); }

int ToolbarIconId(int image) {
  static const int ids[] = {141, 150, 153, 154, 155, 156, 157, 158, 237,
                            184, 191, 235, 236, 238, 239, 187, 188, 186};
  return image >= 0 && image < 18 ? ids[image] : 0;
}
