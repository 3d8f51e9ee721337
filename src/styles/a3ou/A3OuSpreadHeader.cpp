/*
 * Builds the column that opens a new generation, as frame elements together with the x and
 * first-page state the run continues from. The entry function picks the long-line or short-line
 * form; each turns the running x into the column's left edge `t`, adds its rules, and puts the box
 * in before the text that stands on it. Columns advance from right to left. The caller must carry
 * both returned values into the next call: with the state left at 1, a later fresh side would
 * again leave room for the branch column.
 */
#include "styles/a3ou/A3OuSpreadHeader.h"

#include "pages/BookFrame.h"
#include "styles/a3ou/A3OuShortLine.h"
#include "styles/a3ou/A3OuSpreadFrame.h"

using namespace frame_element;

namespace {

constexpr int kHeaderPen = 8;
constexpr int kEraser = 20;
constexpr int kHeaderCorner = 65;

FrameLine HeaderLine(int x1, int y1, int x2, int y2, int width, FrameLine::Stroke stroke) {
  FrameLine line;
  line.from = {x1, y1};
  line.to = {x2, y2};
  line.stroke = stroke;
  line.width = width;
  return line;
}

FrameLine BlackLine(int x, int y1, int y2) { return HeaderLine(x, y1, x, y2, kHeaderPen, FrameLine::Stroke::Pen); }
FrameLine EraseRule(int x1, int x2, int y) { return HeaderLine(x1, y, x2, y, kEraser, FrameLine::Stroke::White); }

// The text set white on the black box, black again after it (on either face).
void AddWhiteText(PageFrame& f, const FrameText& text, bool white) {
  if (white) f.Add(kSpreadHeaderText, FrameTextColour{QColor(255, 255, 255)});
  f.Add(kSpreadHeaderText, text);
  if (white) f.Add(kSpreadHeaderText, FrameTextColour{QColor(0, 0, 0)});
}

FrameText HeaderText(const A3OuFrameValues& v, const A3OuSpreadHeaderPlace& p, int x, int y, int cell) {
  FrameText text;
  text.form = FrameText::Form::Cell;
  text.text = p.text;
  text.x = x;
  text.y = y;
  text.step = v.columnStep;
  text.count = v.columnChars;
  text.w = text.h = v.generationGlyph;
  text.cellWidth = cell;
  return text;
}

A3OuSpreadHeader LongLine(const A3OuFrameValues& v, const A3OuSpreadHeaderPlace& p) {
  A3OuSpreadHeader out;
  out.firstPageState = p.firstPageState;
  PageFrame& f = out.frame;
  const int L = v.geometry.frontMargin, T = v.geometry.topMargin, B = v.geometry.frameBottom, h = v.Half(),
            R = v.Right();
  const int RL = L + v.geometry.frameWidth - 45, TH = v.topBandY, NH = v.nameBandDepth;
  const bool fold = p.x == L + h - 22;
  int t = 0;
  // Beside the branch column the header starts 55 points further left than on a plain fresh side
  // (RL - 34 against RL + 21). State 2 sends the next call with x 0 to the plain start.
  if (p.x == 0 && p.firstPageState == 1) {
    t = RL - 34;
    if (p.openColumn) f.Add(kSpreadHeaderTopErase, EraseRule(t + 1, R - 63, TH));
    out.firstPageState = 2;
  } else if (p.x == 0) {
    t = RL + 21;
    f.Add(kSpreadHeaderTopErase, EraseRule(t + 1, R - 10, TH));
  } else if (fold) {
    // Puts the column's right edge, t + 35, exactly on the running x.
    t = L + h - 57;
    f.Add(kSpreadHeaderTopErase, EraseRule(t + 1, t + 33, TH));
  } else {
    t = p.x - 40;
    // The right-hand line at t + 35 is drawn only clear of the threshold. With a threshold of 120,
    // x = 160 gives 130 > 120 and draws it; x = 150 gives 120 > 120 and does not.
    if (t + 10 > p.leftThreshold) {
      f.Add(kSpreadHeaderTopErase, EraseRule(t + 1, p.x - 6, TH));
      f.Add(Numbered(kSpreadHeaderLine, 2), BlackLine(p.x - 5, T - 63, B - 8));
    } else {
      f.Add(kSpreadHeaderTopErase, EraseRule(t + 1, p.x - 7, TH));
    }
  }
  f.Add(kSpreadHeaderLine, BlackLine(t, T - 63, B - 8));
  // Counted in code points, so a character stored as a surrogate pair takes one glyph's height,
  // not two.
  const int n = int(p.text.toUcs4().size());
  int y = 0;
  if (p.openColumn) {
    // The eraser starts on the left line already drawn, so the upper parts of both side lines are
    // added after it.
    f.Add(kSpreadHeaderNameErase, EraseRule(t, fold ? t + 33 : t + 35, T + NH));
    f.Add(Numbered(kSpreadHeaderLine, 3), BlackLine(t, T - 63, T + NH + 2));
    f.Add(Numbered(kSpreadHeaderLine, 4), BlackLine(t + 35, T - 63, T + NH + 2));
    y = T - 63 + ((B - 8) - (T - 63) - n * p.glyphHeight) / 2 - 100;
  } else {
    FrameBox box;
    box.rect = {t, T - 63, t + 35, T + NH};
    box.form = FrameBox::Form::Filled;
    f.Add(kSpreadHeaderBox, box);
    // Centres the label in the box, which is NH + 63 high: with NH = 97 and three glyphs of 20 it
    // starts (160 - 60) / 2 = 50 below the box's top.
    y = T - 63 + (NH + 63 - n * p.glyphHeight) / 2;
  }
  AddWhiteText(f, HeaderText(v, p, t, y, 35), !p.openColumn);
  // A header placed directly at this x draws its right line at x - 5, which is this column's left
  // line, so the two share it.
  out.nextX = t + 5;
  return out;
}

A3OuSpreadHeader ShortLine(const A3OuFrameValues& v, const A3OuSpreadHeaderPlace& p) {
  A3OuSpreadHeader out;
  out.firstPageState = p.firstPageState;
  PageFrame& f = out.frame;
  const int L = v.geometry.frontMargin, T = v.geometry.topMargin, B = v.geometry.frameBottom, h = v.Half(),
            R = v.Right();
  const int TH = v.topBandY, NH = v.nameBandDepth, S8 = A3OuShortLineSlot(v.geometry.frameWidth);
  int t = 0;
  if (p.x == 0 && p.firstPageState == 1) {
    // Two slots in from the inner rule: the branch column takes the first, the header the second.
    t = R - 8 - 2 * S8;
    out.firstPageState = 2;
  } else if (p.x == 0) {
    t = R - 8 - S8;
  } else if (p.x == L + h - 22) {
    t = L + h - 22 - S8;
  } else {
    t = p.x - S8;
  }
  // No line is drawn around the fold or within a slot of the left edge. With L + h = 500 and a
  // slot of 60, `t` from 483 to 592 counts as the fold.
  const bool inFold = t >= L + h - S8 + 43 && t < L + h + S8 + 33;
  if (t > L + S8 + 8 && !inFold) f.Add(kSpreadHeaderLine, BlackLine(t, T + NH, B - 8));
  const int n = int(p.text.toUcs4().size());
  int y = 0;
  int glyph = v.generationGlyph;
  if (p.openColumn) {
    y = TH + ((B - 8) - (T - 63) - n * p.glyphHeight) / 2 - 100;
  } else {
    // A narrow slot sets the label smaller, to stand inside its box.
    glyph = A3OuShortLineHeaderGlyph(v.generationGlyph, S8);
    // The height shrinks in proportion to the glyph, so the label stays centred: 20 high at size
    // 16 becomes 15 at size 12. A zero generation glyph keeps the given height, avoiding a
    // division by zero.
    const int glyphHeight = v.generationGlyph > 0 ? p.glyphHeight * glyph / v.generationGlyph : p.glyphHeight;
    y = TH + (T + NH - TH - n * glyphHeight) / 2;
    FrameBox filled;
    filled.rect = {t + 16, TH + 16, t + S8 - 16, T + NH - 16};
    filled.form = FrameBox::Form::RoundFilled;
    filled.corner = kHeaderCorner;
    f.Add(kSpreadHeaderBox, filled);
    FrameBox outline = filled;
    outline.rect = {t + 12, TH + 12, t + S8 - 12, T + NH - 12};
    outline.form = FrameBox::Form::RoundOutline;
    f.Add(Numbered(kSpreadHeaderBox, 2), outline);
  }
  // The cell matches the filled box, 16 points in from either side of the slot.
  FrameText text = HeaderText(v, p, t + 16, y, S8 - 32);
  text.w = text.h = glyph;
  AddWhiteText(f, text, !p.openColumn);
  out.nextX = t;
  return out;
}

}  // namespace

A3OuSpreadHeader A3OuSpreadGenerationHeader(const A3OuFrameValues& v, const A3OuSpreadHeaderPlace& place) {
  A3OuSpreadHeader out = v.shortLine ? ShortLine(v, place) : LongLine(v, place);
  if (v.pdf) A3OuPdfForm(out.frame);
  return out;
}
