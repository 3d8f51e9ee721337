#pragma once
#include <QAbstractScrollArea>

class CVerticalTree;

// The chart control on screen: a thin scroll area over a CVerticalTree. It
// paints the chart's layout with the scroll offsets, sets its scroll bars
// from the chart's extents, and hands clicks to the chart. The bitmap the
// expand command asks for is written after the paint, outside it.
class CChartView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CChartView(CVerticalTree& chart, QWidget* parent = nullptr);

  CVerticalTree& Chart() { return chart_; }
  // Repaints after the chart's items, expansion or settings changed.
  void Refresh();

 signals:
  // The user clicked a member's box (after it was opened or closed).
  void ItemClicked();
  // A paint finished (after the bars were set and any export ran).
  void Painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void AfterPaint();
  void SyncScrollBars();

  CVerticalTree& chart_;
  bool afterPaintQueued_ = false;
  bool syncing_ = false;
};
