#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "print/MarkupReader.h"

// The engine of the vertical column routines: sets a text one glyph under the
// other from the top down, in columns that follow each other from right to
// left. It reads the markup the routine honours, counts the glyphs of a column
// (each by the cells it steps down: a full-width or single-byte glyph 1, one
// the geometry steps shorter less, a blank space by the whole places it
// moves over), steps down by the glyph step, starts new columns, and keeps
// the tracker: the x, in points, the caller takes as the place of its next
// element to the left, moved by one column step for every column started.
//
// The engine decides where; the face that draws decides how (fonts, turned
// glyphs), through a ColumnPainter. Coordinates are those of the face: y grows
// down on the printer and up in PDF, the geometry says which way and how far.
// A face that sets its columns sideways swaps the two axes in its painter.

struct ColumnGlyph;

// How a face steps through its columns. Every move is trunc(factor x base),
// the base being the step in force unless said otherwise.
struct ColumnGeometry {
  int bodyStep = 0;  // the step outside name runs
  int nameStep = 0;  // the step inside a name run
  // y moves by this factor of the step after a glyph (negative: upwards),
  // full-width or not: a single-byte glyph stands upright in a cell as tall.
  double advance = 1.5;
  // When set, gives the y move after a glyph instead of the factors above.
  std::function<int(const ColumnGlyph&)> advanceOf;
  // A space: left blank (y moves by spaceAdvance when set, else by the glyph
  // advance; nothing drawn, counted by the whole places it moves over, and
  // where it would pass the column's foot it ends the column instead), or
  // drawn and counted as a glyph.
  bool spaceIsGlyph = false;
  std::optional<int> spaceAdvance;
  // A new column moves x left: after a column filled by a full-width glyph by
  // fullShift, by a half-width one by halfShift, at a break letter or line end
  // by breakShift (when set, else fullShift).
  double fullShift = 2.5;
  double halfShift = 2.0;
  std::optional<double> breakShift;
  // When set, the break's shift is taken of these bases instead of the step.
  std::optional<int> bodyBreakBase;
  std::optional<int> nameBreakBase;
  // When set, every new column moves x left by this instead.
  std::optional<int> fixedShift;
  // The tracker moves by the same amount as x instead of by the column step.
  bool trackerFollowsShift = false;
};

// Where the text starts and how its columns fill.
struct ColumnStart {
  int x = 0;              // first column, in the face's units
  int top = 0;            // top of every column, in the face's units
  int trackerX = 0;       // the tracker's start, points
  int columnStep = 0;     // points the tracker moves per column started
  double perColumn = 0;   // glyphs per column
  Marks honoured;         // the marks the routine reads
  // When set, the walk stops as soon as a new column would begin at or left
  // of this x; the rest of the text is handed back.
  std::optional<int> stopAtOrLeftOf;
};

// One glyph to draw, where the engine placed it.
struct ColumnGlyph {
  QString text;
  int x = 0;
  int y = 0;
  int step = 0;            // the step in force (the name step inside a name run)
  bool fullWidth = false;
  bool inNameRun = false;
  Runs runs;               // every run the glyph stands in
};

class ColumnPainter {
 public:
  virtual ~ColumnPainter() = default;
  // Draws the glyph; returns an extra move of y added to the glyph's advance
  // (0 for most glyphs).
  virtual int Draw(const ColumnGlyph& glyph) = 0;
  // A name run begins (true) or ends (false).
  virtual void NameRun(bool inside) = 0;
};

struct ColumnResult {
  int tracker = 0;   // the tracker after the last column started, points
  int columns = 0;   // columns started after the first
  int x = 0;         // where the next glyph would go
  int y = 0;
  bool stopped = false;  // stopped at ColumnStart::stopAtOrLeftOf
  QString remainder;     // what was not set ("[" in front inside a name run)
};

// A number is not split between two columns: whether a column that has
// used `used` of its `room` breaks before a run (WholeRuns.h) of `digits`
// glyphs, each taking `perDigit`. A single glyph, or a run longer than a
// whole column, is set where it falls.
bool BreaksBeforeNumber(double used, qsizetype digits, double perDigit, double room);

// The glyphs of the run (a number or a Latin word, WholeRuns.h) that starts
// at position i of the text; 0 when none starts there (no letter or digit,
// or one that goes on a run before it).
qsizetype NumberStartingAt(const QString& text, qsizetype i);

// Sets the whole text (or up to the stop); no length limit.
ColumnResult SetColumns(const QString& text, const ColumnGeometry& geometry,
                        const ColumnStart& start, ColumnPainter& painter);
