#include "chart/dialog/ChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "chart/ChartImage.h"
#include "chart/VerticalTree.h"

CChartView::CChartView(CVerticalTree& chart, QWidget* parent) : QAbstractScrollArea(parent), chart_(chart) {
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A line step is one pixel, as the chart's own scroll table has it.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
}

void CChartView::Refresh() { viewport()->update(); }


void CChartView::paintEvent(QPaintEvent*) {
  const QImage image = RenderChart(chart_, viewport()->size());
  QPainter painter(viewport());
  painter.drawImage(0, 0, image);
  // The bars, the bitmap export and its message come after the paint.
  if (!afterPaintQueued_) {
    afterPaintQueued_ = true;
    QTimer::singleShot(0, this, &CChartView::AfterPaint);
  }
}

void CChartView::AfterPaint() {
  afterPaintQueued_ = false;
  SyncScrollBars();
  if (chart_.TakeExport()) ExportChartBitmap(chart_);
  emit Painted();
}

void CChartView::SyncScrollBars() {
  const ChartLayout& layout = chart_.Layout(chart_.ViewSize(viewport()->size()));
  ChartScroll& scroll = chart_.Scroll();
  const ChartScroll before = scroll;
  scroll.Update(layout.maxX, layout.maxY, viewport()->size());
  syncing_ = true;
  const auto apply = [](QScrollBar* bar, const ChartScrollBar& state) {
    bar->setRange(0, state.visible ? state.Limit() : 0);
    bar->setPageStep(state.page);
    bar->setValue(state.pos);
  };
  apply(horizontalScrollBar(), scroll.horizontal);
  apply(verticalScrollBar(), scroll.vertical);
  setHorizontalScrollBarPolicy(scroll.horizontal.visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(scroll.vertical.visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  syncing_ = false;
  // Showing or hiding a bar moves the chart (offsets change): paint again.
  if (before.horizontal.visible != scroll.horizontal.visible ||
      before.vertical.visible != scroll.vertical.visible || before.vertical.pos != scroll.vertical.pos ||
      before.horizontal.pos != scroll.horizontal.pos)
    viewport()->update();
}

void CChartView::scrollContentsBy(int, int) {
  if (syncing_) return;
  chart_.Scroll().horizontal.pos = horizontalScrollBar()->value();
  chart_.Scroll().vertical.pos = verticalScrollBar()->value();
  viewport()->update();
}

void CChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  if (!chart_.Click(event->position().toPoint())) return;
  viewport()->update();
  emit ItemClicked();
}

// The wheel does not scroll the chart.
void CChartView::wheelEvent(QWheelEvent* event) { event->ignore(); }

void CChartView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncScrollBars();
  viewport()->update();
}
