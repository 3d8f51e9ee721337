#pragma once
#include <QString>

class CDC;

// The printed chart sets its box, rank and label texts glyph by glyph in
// columns, one text-out per glyph, in device units of the page. Marks of the
// box texts: "[" … "]" a bracket (heavy) run, "{" … "}" a small-font run (the
// female mark), "(" … ")" the spouse run in the spouse font, "T" a new column.
enum class PrintTypesetter {
  Columns,                  // left to right
  ColumnsRightToLeft,       // columns break to the left; ")" returns to the column top
  TurnedColumns,            // 文字方向: glyphs a quarter turn clockwise
  TurnedColumnsSpouseLeft,  // the same for spouse-left boxes, breaking to the left
  Rank,                     // the rank over a box
  // Older forms: columns in two plain fonts (weight 500, 1.2 x the size)
  // with "(" opening a column and a bracket run that ")" ends, no spouse
  // font and no brace marks; and the rank in the chart face with a base
  // font as high as the glyph size.
  ColumnsPlain,
  RankChartFace,
  // The older form set in lines: the point moves along x, a new line moves
  // down 2 x the size back to x; the name font 2 x the glyph height, the
  // spouse run in a spouse font of weight 500, s x 1.2 s. The second form
  // takes x and y in points (turned into device units with the context's
  // resolution) and counts no lines.
  LinesPlain,
  LinesPlainPoints,
};

// What the typesetters take from the chart and the member tree.
struct PrintTypesetFonts {
  QString face;        // the chart face
  QString spouseFace;  // the spouse face
  QString rankFace;    // the rank face
  int charset = 134;
  int spouseSize = 0;  // the print spouse font size s
  int spouseLeft = 0;  // 左边配偶
  int redSpouse = 0;   // 红色字体: the spouse run in red
  double stepFactor = 2.25;  // the body glyph spacing f ([PRINT] WORD_DIFFER_2)
  // The face table's weight and height ratio of the chart face and the spouse face.
  float faceWeight = 400, faceRatio = 1.5f;
  float spouseWeight = 400, spouseRatio = 1.5f;
};

// Where a typesetter ended. The turned ones give the end position and the y
// after the last glyph; every one gives the right edge of the upright
// glyphs it drew (its x argument when it drew none) and the top of the
// highest glyph cell and the foot of the lowest (its y argument when it
// drew none).
struct TypesetEnd {
  int x = 0;
  int y = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Sets text from (x, y) in columns of at most `limit` glyphs (a half-width
// glyph counting 0.8); every column it opens adds one to *counter and moves
// the end position by `step`. Returns the end position - 13.
int SetPrintText(CDC& dc, PrintTypesetter form, const PrintTypesetFonts& fonts, int x, int y, int step,
                 int limit, const QString& text, int glyphWidth, int glyphHeight, int* counter,
                 TypesetEnd* end = nullptr);

// The generation-label typesetter: x, y and the step in points (turned into
// device units with the context's resolution), columns running leftwards,
// "[" … "]" a name run at twice the size, "T" a new column. Returns the end
// position in points - glyphWidth + 20.
struct LabelTypesetFonts {
  QString face;
  int charset = 134;
  int turned = 0;  // 文字方向: the name font a quarter turn clockwise
  float bodyWeight = 400;
  float nameWeight = 700;
};
int PrintLabelColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                      const QString& text, int glyphWidth, int glyphSize);

// The older heading setters, over the same walk as the label typesetter:
// bold fonts (1.5 and 2.25 times the size, upright), starting in the body
// font, a glyph moving down 1.5 times the size; the large form starts in
// the name font and moves a full-width glyph 2.5 column steps; the line form
// sets one line along x, turned a quarter counter-clockwise, "[" and "]"
// skipped, every other character a glyph, no columns.
int PrintHeadingColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                        const QString& text, int glyphWidth, int glyphSize);
int PrintLargeHeadingColumns(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                             const QString& text, int glyphWidth, int glyphSize);
int PrintHeadingLine(CDC& dc, const LabelTypesetFonts& fonts, int x, int y, int step, int limit,
                     const QString& text, int glyphWidth, int glyphSize);
