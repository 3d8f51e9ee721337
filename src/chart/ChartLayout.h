#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

struct TreeItem;

// What one layout of the on-screen chart places, in chart coordinates (the
// scroll offsets are added only when painting).
struct ChartBox {
  TreeItem* item = nullptr;
  QString label;       // the composed label ("[name]{女}T spouse")
  QString memberName;  // empty for an item text without 'T'
  bool female = false;
  int x = 0, y = 0, width = 0, height = 0;
  QRect ink;           // everything the box's texts and portraits can cover
  bool Contains(const QPoint& p) const {
    return x <= p.x() && p.x() <= x + width && y <= p.y() && p.y() <= y + height;
  }
};

struct ChartLabel {
  int generation = 0;
  QString text;
  int x = 0, y = 0;
  bool fixedX = false;  // turned labels keep their x whatever the scroll
};

struct ChartLine {
  QPoint from, to;
};

struct ChartLayout {
  std::vector<ChartBox> boxes;  // in drawing order (depth first)
  std::vector<ChartLine> lines;
  std::vector<ChartLabel> labels;
  int maxX = 0, maxY = 0;
  QString rootText;
};
