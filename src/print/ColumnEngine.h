#pragma once
#include <QString>
#include <optional>

#include "print/MarkupReader.h"

// The engine of the vertical column routines: sets a text one glyph under the
// other from the top down, in columns that follow each other from right to
// left. It reads the markup the routine honours, counts the glyphs of a column
// (a full-width glyph 1, a half-width one 0.5), steps down by the glyph step,
// starts new columns, and keeps the tracker: the x, in points, the caller
// takes as the place of its next element to the left, moved by one column
// step for every column started.
//
// The engine decides where; the face that draws decides how (fonts, turned
// glyphs), through a ColumnPainter. Coordinates are those of the face: y grows
// down on the printer and up in PDF, the geometry says which way and how far.

// How a face steps through its columns.
struct ColumnGeometry {
  int bodyStep = 0;  // the step outside name runs
  int nameStep = 0;  // the step inside a name run
  // y moves by trunc(advance x step) after each glyph (negative: upwards).
  double advance = 1.5;
  // y moves by this after a space instead of the glyph advance (nothing is
  // drawn and nothing counted for a space either way).
  std::optional<int> spaceAdvance;
  // A new column moves x left by trunc(factor x step): after a full-width
  // glyph or a break letter by fullShift, after a half-width glyph by halfShift.
  double fullShift = 2.5;
  double halfShift = 2.0;
  // When set, every new column moves x left by this instead.
  std::optional<int> fixedShift;
};

// Where the text starts and how its columns fill.
struct ColumnStart {
  int x = 0;              // first column, in the face's units
  int top = 0;            // top of every column, in the face's units
  int trackerX = 0;       // the tracker's start, points
  int columnStep = 0;     // points the tracker moves per column started
  double perColumn = 0;   // glyphs per column
  Marks honoured;         // the marks the routine reads
};

// One glyph to draw, where the engine placed it.
struct ColumnGlyph {
  QString text;
  int x = 0;
  int y = 0;
  int step = 0;            // the step in force (the name step inside a name run)
  bool fullWidth = false;
  bool inNameRun = false;
};

class ColumnPainter {
 public:
  virtual ~ColumnPainter() = default;
  virtual void Draw(const ColumnGlyph& glyph) = 0;
  // A name run begins (true) or ends (false).
  virtual void NameRun(bool inside) = 0;
};

struct ColumnResult {
  int tracker = 0;   // the tracker after the last column started, points
  int columns = 0;   // columns started after the first
  int x = 0;         // where the next glyph would go
  int y = 0;
};

// Sets the whole text; no length limit.
ColumnResult SetColumns(const QString& text, const ColumnGeometry& geometry,
                        const ColumnStart& start, ColumnPainter& painter);
