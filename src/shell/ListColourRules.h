#pragma once
#include <QChar>
#include <QColor>
#include <QString>
#include <Qt>
#include <vector>

// Column formats of a report list's columns.
enum ListColumnFormat { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };

// The alignment code a column keeps: '0' left, '1' centre, '2' right; an
// unknown format is centred.
QChar AlignmentCode(int format);
// The drawing alignment of a code; any other character centres.
Qt::Alignment AlignmentOfCode(QChar code);

// The colours a coloured list draws its cells with: the list's own colours,
// replaced by a column colour and then by a cell colour when those are set.
// Only the first entry set for a column or cell counts.
class ListColourRules {
 public:
  void AddColumnBackground(int column, const QColor& colour);
  void AddCellBackground(int column, int row, const QColor& colour);
  void AddColumnText(int column, const QColor& colour);
  void AddCellText(int column, int row, const QColor& colour);

  QColor Background(int row, int column, const QColor& listBackground) const;
  QColor Text(int row, int column, const QColor& itemText) const;

 private:
  struct Entry {
    int row;  // -1 for a column entry
    int column;
    QColor colour;
  };
  static const Entry* Find(const std::vector<Entry>& entries, int row, int column);
  std::vector<Entry> columnBackgrounds_, cellBackgrounds_, columnTexts_, cellTexts_;
};

// The colour of pixel row `index` (0 = top) of a header band that starts at
// `base` and falls by `step` per row in every component, never below 0.
QColor HeaderBandColour(const QColor& base, int step, int index);
// The header's height: its default height times the factor, truncated.
int HeaderHeight(int defaultHeight, float factor);
// The part of a cell's text that is drawn: at most 511 characters.
QString DrawnCellText(const QString& text);
