#pragma once
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QMenu;
class QPainter;

// An owner-drawn menu: attached to a menu, it keeps each item's text and
// command id as the item's record; every item is 55 wide, and an item is
// drawn as a band of RGB(142, 159, 255) with its text centred 4 below its
// top, and a second band of that colour from five item widths to the right.
class CMyMenu {
 public:
  struct ItemRecord {
    QString text;
    int command = 0;
  };
  static constexpr int kItemWidth = 55;
  static inline const QColor kBand{142, 159, 255};

  // Takes every action of the menu (its data as the command id; separators
  // left out).
  void Attach(const QMenu& menu);
  const std::vector<ItemRecord>& Items() const { return items_; }
  // The item's size: the fixed width, the height it was given.
  QSize MeasureItem(int height) const { return {kItemWidth, height}; }
  // Draws item `index` in `rect`.
  void DrawItem(QPainter& painter, const QRect& rect, int index) const;

 private:
  std::vector<ItemRecord> items_;
};
