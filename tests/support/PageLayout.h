#pragma once
#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <vector>

#include "print/RecordingDevice.h"

// What a recording device saw drawn on the pages of a document, in points
// from each page's top-left corner with y growing downwards whatever units
// the caller drew in: each text with the box of its glyph cells, each rule,
// each filled shape. Its text form is kept beside a blessed page and written
// by the driver beside every PDF it makes when asked (--layout: OUT.pdf.layout),
// so that a test can read back where things were drawn.

struct LaidText {
  QString text;
  QRectF box;  // the cells of its glyphs (one em high, advances by the layout rule), rotation applied
  QColor colour;
  QString face;
  double em = 0;
  double scale = 1;
  int weight = 400;
  double rotation = 0;
  int order = 0;  // drawing order on its page
};

struct LaidRule {
  QLineF line;
  double width = 0;
  QColor colour;
  int order = 0;
};

struct LaidFill {
  QPolygonF shape;
  QColor colour;
  int order = 0;
};

struct LaidPage {
  QSizeF paper;
  std::vector<LaidText> texts;
  std::vector<LaidRule> rules;
  std::vector<LaidFill> fills;
  QStringList others;  // ellipses and images, as their text lines
};

// The pages of a log (a page per begin-page), every figure in points.
std::vector<LaidPage> LaidPages(const CallLog& log);

// The text form: "page N WxH" and then one line per drawn thing, numbers
// rounded to hundredths of a point.
QString LayoutText(const std::vector<LaidPage>& pages);
// The text form of one page, numbered `number` (1-based): a document's text
// form is its pages' in order, so that it can be written a page at a time.
QString PageLayoutText(const LaidPage& page, int number);
// Reads the text form back (the rounding of the text form applies).
std::vector<LaidPage> ReadLayoutText(const QString& text);

// What is wrong with a page as a printed page: a glyph box crossing a frame
// rule (a rule 150 points long or more, not white), two glyph boxes
// overlapping, text drawn in the colour of a filled shape under it, anything
// outside the paper. One line per fault, empty when the page is sound. A
// glyph box is taken a tenth of an em inside its cell, where a glyph's ink
// stays; a small mark (。，、；： and their vertical forms) takes the quarter of
// its cell its ink lies in.
// Rules shorter than `shortestRule` points are left out of the rule test:
// on book pages the short strokes of connectors, circles and label boxes are
// drawn against the texts on purpose; a chart's connectors are not.
QStringList LayoutFaults(const LaidPage& page, double shortestRule = 150);
