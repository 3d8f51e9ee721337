#pragma once
#include <string>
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
// The same with each text as long as `measure` makes it (a device drawing
// with the installed fonts: a Latin letter takes its own advance, not the
// layout rule's half em).
std::vector<LaidPage> LaidPages(const CallLog& log, PageDevice& measure);
// The calls of one drawing laid out on an A4 page, as the page checks read a
// page (page marks among the calls are passed over); with `measure`, each
// text as long as it draws.
LaidPage LaidA4Page(const CallLog& calls, PageDevice* measure = nullptr);

// The text form: "page N WxH" and then one line per drawn thing, numbers
// rounded to hundredths of a point.
QString LayoutText(const std::vector<LaidPage>& pages);
// The text form of one page, numbered `number` (1-based): a document's text
// form is its pages' in order, so that it can be written a page at a time.
QString PageLayoutText(const LaidPage& page, int number);
// Reads the text form back (the rounding of the text form applies).
std::vector<LaidPage> ReadLayoutText(const QString& text);

// A text read as typed: a glyph set in its full-width form (a fold cell sets
// the "2" of 2024 as "２") read as its half-width one, a square bracket set
// in its vertical form (﹇) as the bracket.
QString AsTypedText(const QString& text);
// A page's texts in drawing order as one string, read as typed.
QString DrawnPageText(const LaidPage& page);
// How often `glyph` is drawn on the pages, read as typed.
int DrawnGlyphCount(const std::vector<LaidPage>& pages, QChar glyph);

// A point as the text form writes it: "x,y" in hundredths of a point.
QString LaidPoint(const QPointF& p);

// What is wrong with a page as a printed page, one line per fault naming
// the glyph ("TEXT" at the top-left of its cell) and the rule or the other
// glyph it meets; empty when the page is sound. A glyph's ink is taken a
// tenth of an em inside its cell; a small mark (。，、) takes the quarter
// of its cell its ink lies in: the lower left for the upright forms, the
// upper right for the vertical forms (U+FE10-FE19, set a full em wide);
// ：； the middle of the cell's height, at its left upright, about its
// centre in their vertical forms; a bracket turned along a column the
// middle half of its length; an upright square bracket ([ ］) the whole
// height of its cell and an eighth of an em below it, as its stroke runs
// down past the baseline. Ink that touches other ink is a fault as much
// as ink over it.
//
// The kinds of fault, each line starting with its words:
// - "on a rule": a glyph across a rule (a rule `shortestRule` points long
//   or more, not white). By default every rule counts: no stroke, however
//   short (a connector, a circle, a label box), is drawn across a glyph; a
//   larger `shortestRule` looks at a page's long frame rules only. The
//   wave signs of the simple frame's border (≈) are the frame's own and
//   meet its lines.
// - "overlapping": two glyphs on each other, or their ink touching.
// - "invisible": a glyph on a shape filled in its own colour under it.
// - "outside the paper", "rule outside the paper".
// - "punctuation out of its cell": in a vertical column (the glyph drawn
//   before it stands right above it), one of ，、。 whose ink is not in the
//   upper right of its cell, ：； not in the right half of its middle, or
//   ！？ not in the middle of it.
// - "digit run split": digits at the foot of a column whose text goes on
//   (the glyph drawn next) with digits at the head of a column to its left,
//   when the whole number is shorter than the column; a number's signs
//   (. - : /) count with its digits ("3" | ".5").
// - "number as long as a column split": the same where the number is no
//   shorter than the column it leaves but no longer than the column it goes
//   on in (less a mark hanging at its foot): it would have filled a column
//   of its own, the mark after it hanging below.
// - "column begins with a pause mark": one of ，、。：； heading a column of
//   a text that goes on from the column to its right, or standing alone
//   at the head of the column after it.
// - "column begins with a closing bracket": the same for a closing bracket
//   or quotation mark (》』）」】〕〉］ ” ’, and ) ] as typed), turned down
//   the column or in its vertical form.
// - "column begins with a sign": a hyphen alone in a column, cut off from
//   both parts of the number or word it stands in.
// - "number split between lines": a line that ends with digits and the line
//   after it that begins with digits, the number shorter than the line.
// - "outside the frame": a glyph whose ink leaves the page's frame, the
//   rectangle closed by the page's longest rules, when the page has one;
//   but for a page number under or over the frame and the glyphs of the
//   texts the book sets beside its frame (`besideFrame`: the address) and
//   those of the running head it sets over the frame (`headOverFrame`: the
//   hall name, the date), these only wholly above the frame's top rule.
// - "frame without text": a framed page with no text in its body (the
//   parts of the frame wider than a quarter of it between its upright
//   rules, the fold strip being narrower), nor in a table's row (the frame
//   cut by rules across its whole width) beside it.
QStringList PageFaults(const LaidPage& page, double shortestRule = 0, const QStringList& besideFrame = {},
                       const QStringList& headOverFrame = {});
// The same over a document's pages, each line starting "page N: ".
QStringList DocumentFaults(const std::vector<LaidPage>& pages, double shortestRule = 0,
                           const QStringList& besideFrame = {}, const QStringList& headOverFrame = {});

// DocumentFaults over the pages recorded beside the PDF `pdf` (its
// ".layout" file); one fault naming the file where none was written.
QStringList PdfLayoutFaults(const QString& pdf);
// The count and the first eight of `faults`, one a line, for a failed
// expectation's message.
std::string FaultSummary(const QStringList& faults);

// "line begins with a pause mark": one of ，、。：； beginning a line of a
// text that goes on from the line above, over a document's pages, each line
// starting "page N: ". Apart from PageFaults: where a mark may not hang
// past a full line, the line rules of several books set it at the head of
// the next line.
QStringList LineHeadFaults(const std::vector<LaidPage>& pages);

// "split between columns" / "split between lines": one of `texts` (a Latin
// word, a number with its signs, as typed) cut at a column's foot or a
// line's end where the column or line it begins in holds more glyphs than
// the text, over a document's pages, each line starting "page N: ".
QStringList WholeTextFaults(const std::vector<LaidPage>& pages, const QStringList& texts);

// The first five kinds above only: glyph on a rule, glyphs overlapping,
// invisible text, anything outside the paper.
QStringList LayoutFaults(const LaidPage& page, double shortestRule = 0);

// The faults of LayoutFaults that name a glyph standing in the centre fold
// strip of an A3 sheet (between the page's two uprights nearest its middle
// that run more than half its height): its texts over each other, on the
// fold rules or the fish tails, off the sheet.
QStringList FoldStripFaults(const LaidPage& page);
