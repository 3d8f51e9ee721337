// The short one-line columns (SetColumns) let no mark hang below a full
// column: a number or word that fits a column goes on whole with the
// closing marks after it, one longer than a column is cut after a sign
// inside it or spreads over no more columns than it fills, and no closing
// mark or sign heads a column.
#include <gtest/gtest.h>

#include <QStringList>

#include "print/ColumnEngine.h"

namespace {

// Records the columns the engine sets: a glyph at a new x begins a column.
class ColumnsRecorded : public ColumnPainter {
 public:
  int Draw(const ColumnGlyph& glyph) override {
    if (columns.isEmpty() || glyph.x != lastX_) columns << QString();
    columns.back() += glyph.text;
    lastX_ = glyph.x;
    return 0;
  }
  void NameRun(bool) override {}
  QStringList columns;

 private:
  int lastX_ = 0;
};

QStringList ColumnsOf(const QString& text, int perColumn) {
  ColumnGeometry geometry;
  geometry.bodyStep = geometry.nameStep = 10;
  ColumnStart start;
  start.x = 1000;
  start.perColumn = perColumn;
  start.honoured = Mark::BreakLetter | Mark::LineEnd | Mark::NameRun;
  ColumnsRecorded painter;
  SetColumns(text, geometry, start, painter);
  return painter.columns;
}

struct RunCase {
  const char* text;
  int perColumn;
  QStringList columns;
};

TEST(ColumnRunsAndMarks, RunsGoOnWholeAndNoMarkOrSignHeadsAColumn) {
  const RunCase cases[] = {
      // The run fits a column, but not with its two marks: cut after its sign.
      {"学号A-1024）。", 7, {"学号A-", "1024）。"}},
      {"区）A-1024），电话", 7, {"区）A-", "1024），电", "话"}},
      // With room for its marks it goes on whole.
      {"居住区号A-1024），", 9, {"居住区号", "A-1024），"}},
      // An eleven-digit mobile spreads over two columns of seven, not three.
      {"手机13905941234，", 7, {"手机13905", "941234，"}},
      {"电话手机13905941234，", 7, {"电话手机", "1390594", "1234，"}},
      // A piece longer than a column leaves no sign at a column's head.
      {"电邮chen@example.com。", 7, {"电邮chen@", "exampl", "e.com。"}},
      // A glyph that fills its column goes on with its mark.
      {"一二三四五六七，八", 7, {"一二三四五六", "七，八"}},
  };
  for (const RunCase& c : cases)
    EXPECT_EQ(ColumnsOf(QString::fromUtf8(c.text), c.perColumn), c.columns) << c.text;
}

}  // namespace
