/*
 * Works out how a coloured list looks: column alignment, cell colours, the header's shading and
 * height, and the text that is drawn. The Add methods append to four separate lists, and
 * Background and Text look in the column list first and then let a cell entry override it.
 */
#include "shell/ListColourRules.h"

#include <algorithm>

QChar AlignmentCode(int format) {
  // The codes do not follow the format numbers: right is format 1 but code '2', centre is format 2
  // but code '1'.
  switch (format) {
    case LVCFMT_LEFT: return u'0';
    case LVCFMT_CENTER: return u'1';
    case LVCFMT_RIGHT: return u'2';
    default: return u'1';
  }
}

Qt::Alignment AlignmentOfCode(QChar code) {
  if (code == u'0') return Qt::AlignLeft;
  if (code == u'2') return Qt::AlignRight;
  return Qt::AlignHCenter;
}

void ListColourRules::AddColumnBackground(int column, const QColor& colour) {
  columnBackgrounds_.push_back({-1, column, colour});
}
void ListColourRules::AddCellBackground(int column, int row, const QColor& colour) {
  cellBackgrounds_.push_back({row, column, colour});
}
void ListColourRules::AddColumnText(int column, const QColor& colour) {
  columnTexts_.push_back({-1, column, colour});
}
void ListColourRules::AddCellText(int column, int row, const QColor& colour) {
  cellTexts_.push_back({row, column, colour});
}

// The returned pointer points into the vector, so it must be used before another Add call, which
// may move the entries.
const ListColourRules::Entry* ListColourRules::Find(const std::vector<Entry>& entries, int row,
                                                    int column) {
  for (const Entry& e : entries)
    if (e.column == column && (e.row < 0 || e.row == row)) return &e;
  return nullptr;
}

QColor ListColourRules::Background(int row, int column, const QColor& listBackground) const {
  QColor colour = listBackground;
  if (const Entry* e = Find(columnBackgrounds_, row, column)) colour = e->colour;
  if (const Entry* e = Find(cellBackgrounds_, row, column)) colour = e->colour;
  return colour;
}

QColor ListColourRules::Text(int row, int column, const QColor& itemText) const {
  QColor colour = itemText;
  if (const Entry* e = Find(columnTexts_, row, column)) colour = e->colour;
  if (const Entry* e = Find(cellTexts_, row, column)) colour = e->colour;
  return colour;
}

QColor HeaderBandColour(const QColor& base, int step, int index) {
  const int fall = step * index;
  // With a base of 200 and a step of 10, row 5 gives 150 and row 25 would give -50, which is held
  // at 0. The upper bound matters when the step is negative.
  auto component = [fall](int value) { return std::clamp(value - fall, 0, 255); };
  return QColor(component(base.red()), component(base.green()), component(base.blue()));
}

int HeaderHeight(int defaultHeight, float factor) {
  // A default height of 17 with a factor of 1.5 gives 25.5, cut to 25.
  return static_cast<int>(defaultHeight * factor);
}

// Counts UTF-16 units; a shorter text comes back whole.
QString DrawnCellText(const QString& text) { return text.left(511); }
