// Every page of the Su book in every layout choice, in a PDF and on the
// printer face, as a printed page must be: no glyph on a rule, no glyph on
// another, no text lost on a ground of its own colour, nothing off the paper.
// The pages are read from the layout the driver writes beside its PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "SuBookFixture.h"

namespace {

// The box's height doubles as the em, which fits an upright glyph. A glyph turned into the column
// has its em across the box, so the cases that turn one set em, rotation and, for a narrowed face,
// scale themselves after this call. The drawing order is left unset here; the loops over the cases
// number it later.
LaidText Glyph(const QString& text, QRectF box, QColor colour = Qt::black) {
  LaidText t;
  t.text = text;
  t.box = box;
  t.colour = colour;
  t.em = box.height();
  return t;
}

// The four sides of a frame on an A4 page.
void Frame(LaidPage& page) {
  // Corner points, not a size: x runs from 50 to 545 and y, growing downwards, from 50 to 792.
  // Other cases place their glyphs against these four numbers (30 is left of the frame, 800 below
  // it), so moving the frame changes what they test.
  const QRectF frame(QPointF(50, 50), QPointF(545, 792));
  // Four separate lines, since a laid page holds rules and no rectangles. Order 0 puts them before
  // the texts, which the case loop numbers from 10.
  for (const QLineF& side : {QLineF(frame.topLeft(), frame.topRight()), QLineF(frame.topRight(), frame.bottomRight()),
                             QLineF(frame.bottomRight(), frame.bottomLeft()), QLineF(frame.bottomLeft(), frame.topLeft())})
    page.rules.push_back({side, 1, Qt::black, 0});
}

// A frame parted by a fold strip (its rules run head to foot) into two
// pages, the right one with a band rule (at `band`) and member columns
// hanging from it.
// A bracket open at its foot, 30 points wide from `left`, from `top` down to
// `foot`.
void BracketOverFrame(LaidPage& page, double top, double foot, double left = 290) {
  // The head bar joins the tops of the two legs. There is no foot rule, so whether the shape
  // belongs to the frame rests on where the legs end: at 48 they stop 2 points short of the
  // frame's head at 50, at 34 they stop 16 short.
  page.rules.push_back({QLineF(left, top, left + 30, top), 1, Qt::black, 0});
  for (const double x : {left, left + 30}) page.rules.push_back({QLineF(x, top, x, foot), 1, Qt::black, 0});
}

// The strip lies between x 280 and 310, which leaves the left page from 50 to 280 without a rule
// or a text of its own. A case that wants text in the strip puts it at about x 289, and text in
// the last member column at about 520.
void Spread(LaidPage& page, double band = 120) {
  Frame(page);
  // These two rules share the frame's full height, 50 to 792, unlike the member rules below, which
  // start at the band.
  for (const double x : {280.0, 310.0}) page.rules.push_back({QLineF(x, 50, x, 792), 1, Qt::black, 0});
  page.rules.push_back({QLineF(310, band, 545, band), 1, Qt::black, 0});
  // With the band at 120 these rules are 672 points long against the frame's 742; with the band at
  // 80 they are 712, close enough to the full height to be mistaken for sides of a frame.
  for (const double x : {360.0, 410.0, 460.0, 510.0}) page.rules.push_back({QLineF(x, band, x, 792), 1, Qt::black, 0});
}

// A4 in points, with y growing downwards from the head. No rule, fill or text is on it, so the
// faults found on a page come from what its case draws.
LaidPage Paper() {
  LaidPage page;
  page.paper = QSizeF(595, 842);
  return page;
}

// The checks themselves on pages of one or two things each.
TEST(PageLayoutFaults, CatchEveryKindOfFaultAndLetTheNamedDrawingsBe) {
  // One row of the table: a name for the failure message, a drawing made on a blank page, and the
  // outcome.
  struct Case {
    const char* what;
    // Adds to the page it is given. The order in which it pushes texts matters, because the loop
    // numbers them in that order; rules and fills keep the order written in the case.
    std::function<void(LaidPage&)> draw;
    // Compared with startsWith, so it holds just the kind of fault, not the glyph or position that
    // follows. A null pointer means the page must give no fault whatever.
    const char* fault;  // the start of the one fault expected, or none
  };
  // Many rows come in pairs that differ in one number, colour or order, one side passing and the
  // other failing. Such a pair pins down where the check changes its mind, so change both rows
  // together.
  const Case cases[] = {
      {"a glyph clear of a rule", [](LaidPage& p) {
         // The cell ends at x 112 and the rule, 1 wide at 113, begins at 112.5, which leaves half
         // a point between them.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.rules.push_back({QLineF(113, 50, 113, 300), 1, Qt::black, 1});
       }, nullptr},
      {"a glyph whose cell edge touches a rule (no ink there)", [](LaidPage& p) {
         // The rule covers x 100 to 101, the first point of a 12-point cell. The boxes do overlap,
         // so a check that compared the rule with the bare cell would report this.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.rules.push_back({QLineF(100.5, 50, 100.5, 300), 1, Qt::black, 1});
       }, nullptr},
      {"a fold rule through a glyph", [](LaidPage& p) {
         // A rule 3 wide at 69 covers 67.5 to 70.5, inside a cell that runs from 65 to 75.
         p.texts.push_back(Glyph("王", QRectF(65, 100, 10, 10)));
         p.rules.push_back({QLineF(69, 20, 69, 800), 3, Qt::black, 1});
       }, "on a rule"},
      {"a top rule through a glyph", [](LaidPage& p) {
         // The rule comes before the glyph here and after it in the case above, and its order is
         // lower than the text's. Both directions of drawing, and both a level and an upright
         // rule, must be caught.
         p.rules.push_back({QLineF(20, 105, 500, 105), 2, Qt::black, 0});
         p.texts.push_back(Glyph("石", QRectF(30, 100, 10, 10)));
       }, "on a rule"},
      {"a white stroke over a glyph", [](LaidPage& p) {
         // The geometry is that of the top rule above, a stroke at 105 through a cell from 100 to
         // 110. The stroke's colour turns the outcome, since white on white paper leaves no mark.
         p.texts.push_back(Glyph("石", QRectF(30, 100, 10, 10)));
         p.rules.push_back({QLineF(20, 105, 500, 105), 1, Qt::white, 1});
       }, nullptr},
      {"a frame line meeting its wave border", [](LaidPage& p) {
         // The rule covers x 68 to 72 from y 26 down, so it runs into the last 5 points of the
         // wave's cell. The wave is let off the rule check because border and frame are meant to
         // meet.
         p.texts.push_back(Glyph("≈", QRectF(68, 19, 12, 12)));
         p.rules.push_back({QLineF(70, 26, 70, 790), 4, Qt::black, 1});
       }, nullptr},
      {"a wave border over a name", [](LaidPage& p) {
         // The wave's exemption ends at other glyphs: the two boxes share x 70 to 80 and y 19 to
         // 24, and that is a fault.
         p.texts.push_back(Glyph("≈", QRectF(68, 19, 12, 12)));
         p.texts.push_back(Glyph("陈", QRectF(70, 14, 10, 10)));
       }, "overlapping"},
      {"two glyphs of one column", [](LaidPage& p) {
         // The first cell ends at y 112 where the second begins, the closest spacing a column
         // takes without a shared strip.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("一", QRectF(100, 112, 12, 12)));
       }, nullptr},
      {"two glyphs on each other", [](LaidPage& p) {
         // The boxes share 8 points across and 6 down, half the em, far past the margin the next
         // two cases measure.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("一", QRectF(104, 106, 12, 12)));
       }, "overlapping"},
      {"two glyphs whose ink touches", [](LaidPage& p) {
         // This row and the next mark the limit. Here the cells share 112 - 109.6 = 2.4 points, a
         // fifth of the 12-point em, and that counts as touching ink; with 2.3 points shared it
         // does not. A change to the margin in the checker shows up in one of the two.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("一", QRectF(100, 109.6, 12, 12)));
       }, "overlapping"},
      {"two glyphs whose cells overlap short of their ink", [](LaidPage& p) {
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("一", QRectF(100, 109.7, 12, 12)));
       }, nullptr},
      {"an upright bracket stepped an em above a glyph of its column", [](LaidPage& p) {
         // The boxes only meet at 112, the same spacing that passes for 王 and 一. An upright
         // bracket must be reported all the same, so comparing boxes alone can't find it.
         p.texts.push_back(Glyph("[", QRectF(100, 100, 6, 12)));
         p.texts.push_back(Glyph("颍", QRectF(100, 112, 12, 12)));
       }, "overlapping"},
      {"a closing bracket stepped an em above a glyph of its column", [](LaidPage& p) {
         // The full-width closing bracket behaves like the narrow opening one above: its cell is
         // 12 wide instead of 6, and the outcome is the same.
         p.texts.push_back(Glyph("］", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("堂", QRectF(100, 112, 12, 12)));
       }, "overlapping"},
      {"a bracket's vertical form an em above a glyph", [](LaidPage& p) {
         // Position and size are those of the case before; the character alone differs. A vertical
         // form is drawn for a column, so one em is enough for it.
         p.texts.push_back(Glyph("﹈", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("堂", QRectF(100, 112, 12, 12)));
       }, nullptr},
      {"an upright bracket on a line above another line", [](LaidPage& p) {
         // The lower glyph starts at 115, leaving 3 points after the bracket's cell. That quarter
         // of an em is the distance between two lines, where an upright bracket is in its right
         // place.
         p.texts.push_back(Glyph("[", QRectF(100, 100, 6, 12)));
         p.texts.push_back(Glyph("颍", QRectF(100, 115, 12, 12)));
       }, nullptr},
      {"black text on a black box", [](LaidPage& p) {
         // The box reaches from 90 to 130 both ways and holds the whole glyph. Its order 0 is
         // lower than the text's 10, so it is the ground under the glyph.
         p.fills.push_back({QPolygonF(QRectF(90, 90, 40, 40)), Qt::black, 0});
         p.texts.push_back(Glyph("堂", QRectF(100, 100, 12, 12)));
       }, "invisible"},
      {"white text on a black box", [](LaidPage& p) {
         p.fills.push_back({QPolygonF(QRectF(90, 90, 40, 40)), Qt::black, 0});
         p.texts.push_back(Glyph("世", QRectF(100, 100, 12, 12), Qt::white));
       }, nullptr},
      {"a white label on a black block that covers a band rule", [](LaidPage& p) {
         // The orders are what make this pass: rule 0, block 1, then the text. The block spans y
         // 40 to 170 and so hides the rule at 105 before the label is set on it.
         p.rules.push_back({QLineF(20, 105, 500, 105), 1, Qt::black, 0});
         p.fills.push_back({QPolygonF(QRectF(90, 40, 30, 130)), Qt::black, 1});
         p.texts.push_back(Glyph("世", QRectF(100, 100, 12, 12), Qt::white));
         p.texts.back().order = 2;
       }, nullptr},
      {"a band rule drawn over the block and its label", [](LaidPage& p) {
         // The same shapes with block and rule exchanged: the rule now has order 1, lies on top of
         // the block and stays visible through the label.
         p.fills.push_back({QPolygonF(QRectF(90, 40, 30, 130)), Qt::black, 0});
         p.rules.push_back({QLineF(20, 105, 500, 105), 1, Qt::black, 1});
         p.texts.push_back(Glyph("世", QRectF(100, 100, 12, 12), Qt::white));
         p.texts.back().order = 2;
       }, "on a rule"},
      {"a label reaching out of the block onto the rule", [](LaidPage& p) {
         // The block starts at y 104 and covers the rule itself, but the label's cell starts at
         // 100 and sticks out by 4 points. A block that holds just part of a glyph doesn't excuse
         // the rule.
         p.rules.push_back({QLineF(20, 105, 500, 105), 1, Qt::black, 0});
         p.fills.push_back({QPolygonF(QRectF(90, 104, 30, 130)), Qt::black, 1});
         p.texts.push_back(Glyph("世", QRectF(100, 100, 12, 12), Qt::white));
         p.texts.back().order = 2;
       }, "on a rule"},
      {"a box drawn over black text later", [](LaidPage& p) {
         // The loop gives the text order 10 and the fill keeps 20, so the fill isn't the ground
         // the text was set on. An order under 10 would turn this into the black-on-black case
         // above.
         p.texts.push_back(Glyph("堂", QRectF(100, 100, 12, 12)));
         p.fills.push_back({QPolygonF(QRectF(90, 90, 40, 40)), Qt::black, 20});
       }, nullptr},
      {"a glyph past the right edge", [](LaidPage& p) {
         // The cell ends at 590 + 12 = 602 on paper 595 wide.
         p.texts.push_back(Glyph("址", QRectF(590, 100, 12, 12)));
       }, "outside the paper"},
      {"a rule below the foot", [](LaidPage& p) {
         // The paper ends at 842. A rule has its own wording for this fault, which begins with the
         // word rule, so the two kinds can be told apart by their start.
         p.rules.push_back({QLineF(20, 850, 500, 850), 1, Qt::black, 0});
       }, "rule outside the paper"},
      // Marks of a vertical column: a glyph above them, none beside.
      {"a vertical comma form under a glyph", [](LaidPage& p) {
         // The comma's cell begins one em below 王, at 112, and is half an em wide. A vertical form
         // already has its ink where a column needs it and must not be moved.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("︐", QRectF(100, 112, 6, 12)));
       }, nullptr},
      {"an upright comma moved into the upper right of its cell", [](LaidPage& p) {
         // The cell a next glyph would take is at (100, 112); the mark is moved 6 right and 6 up
         // from there. Its box then covers a quarter of 王's, which must not count as an overlap,
         // because a comma's ink is in the lower left of its cell.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(106, 106, 12, 12)));
       }, nullptr},
      {"an upright comma left in the lower left of its cell", [](LaidPage& p) {
         // The same mark left at (100, 112), with neither move made.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(100, 112, 12, 12)));
       }, "punctuation out of its cell"},
      // A wide 字间距: the glyphs 17.2 points apart, a mark half a cell
      // above the place a glyph would take. Where a column holds one glyph
      // and its mark, the page's other columns tell that step.
      {"a full stop after a column's one glyph, the page's columns a wide step apart", [](LaidPage& p) {
         // These three show a step of 17.2 points. The place after 三 is then 100 + 17.2 = 117.2,
         // and the stop, raised by half of 12, belongs at 111.2, where it is set.
         for (int k = 0; k < 3; ++k) p.texts.push_back(Glyph("王", QRectF(120, 100 + 17.2 * k, 12, 12)));
         p.texts.push_back(Glyph("三", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(106, 111.2, 12, 12)));
       }, nullptr},
      // The page's other columns dates, each glyph followed by a digit
      // turned into the column, a smaller face in a cell of the column's.
      {"a full stop after a column's one glyph, the page's dates a wide step apart", [](LaidPage& p) {
        // No two upright glyphs follow each other here: 年 and 月 are 34.4 points apart with a digit
        // between. The step of 17.2 can be read only from pairs of a glyph and a turned digit.
        const QString date = QStringLiteral("年1月9");
        for (int k = 0; k < date.size(); ++k) {
          LaidText t = Glyph(date.at(k), QRectF(120, 100 + 17.2 * k, 12, 12));
          if (date.at(k).isDigit()) {
            // A turned digit's em runs across the column, so the box is 9.6 wide and 8 long. Its
            // top stays on the column's step, which is what lets the pair with the glyph above
            // tell 17.2.
            t.box = QRectF(121.5, t.box.top(), 9.6, 8);
            t.rotation = 270;
            t.em = 9.6;
          }
          p.texts.push_back(t);
        }
        p.texts.push_back(Glyph("日", QRectF(100, 100, 12, 12)));
        p.texts.push_back(Glyph("。", QRectF(106, 111.2, 12, 12)));
      }, nullptr},
      // A small body under the preset 字间距: 6.72-point glyphs 14.04 points
      // apart, more than two of their ems.
      {"a comma in the upper right of its cell, a step over two glyphs high", [](LaidPage& p) {
         // The glyphs stand at 222.12 and 236.16, so the next place is 250.20 and the comma,
         // raised by 3 (half its width), belongs at 247.20. The glyph after it, at 264.24, keeps
         // the same step. A search for neighbours that stops at two ems, 13.44 points, would miss
         // this column.
         for (const double y : {222.12, 236.16}) p.texts.push_back(Glyph("日", QRectF(259.92, y, 6, 6.72)));
         p.texts.push_back(Glyph("，", QRectF(262.92, 247.20, 6, 6.72)));
         p.texts.push_back(Glyph("居", QRectF(259.92, 264.24, 6, 6.72)));
       }, nullptr},
      {"a comma in the lower half of its cell, a step over two glyphs high", [](LaidPage& p) {
         // The comma is moved right but not up: it stands at 250.20, the plain next place, 3
         // points under the position that passes above.
         for (const double y : {222.12, 236.16}) p.texts.push_back(Glyph("日", QRectF(259.92, y, 6, 6.72)));
         p.texts.push_back(Glyph("，", QRectF(262.92, 250.20, 6, 6.72)));
         p.texts.push_back(Glyph("居", QRectF(259.92, 264.24, 6, 6.72)));
       }, "punctuation out of its cell"},
      {"a full stop after a column's one glyph, no column telling the step", [](LaidPage& p) {
         // Three glyphs are gone from the page, the rest is as in the case with 王 above. The em,
         // 12, now serves as the step, so the stop is expected at 100 + 12 - 6 = 106 and 111.2 is
         // too low.
         p.texts.push_back(Glyph("三", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(106, 111.2, 12, 12)));
       }, "punctuation out of its cell"},
      // A digit turned into the column takes half a step: the glyph under
      // it tells no step (the text's glyphs 22 points apart at 17).
      {"a vertical comma a step under a glyph that follows a turned digit", [](LaidPage& p) {
         // From the digit's top at 627 to 世 at 639.04 is 12.04 points, while 世, the comma and 族
         // stand 22 apart. Taking 12.04 as the step would put the comma's place near 651 and
         // report it at 661.04.
         LaidText digit = Glyph("5", QRectF(430.96, 627, 17, 8.5));
         digit.rotation = -90;
         digit.em = 17;
         p.texts.push_back(digit);
         p.texts.push_back(Glyph("世", QRectF(431, 639.04, 17, 17)));
         LaidText comma = Glyph("︐", QRectF(431, 661.04, 8.5, 17));
         p.texts.push_back(comma);
         p.texts.push_back(Glyph("族", QRectF(431, 683.04, 17, 17)));
       }, nullptr},
      {"a full stop sunk below the wide step the page's columns take", [](LaidPage& p) {
         // The step of 17.2 puts the stop at 111.2, as above; at 122 it is even under the unraised
         // place, 117.2. Knowing the wide step must not excuse a mark that has truly sunk.
         for (int k = 0; k < 3; ++k) p.texts.push_back(Glyph("王", QRectF(120, 100 + 17.2 * k, 12, 12)));
         p.texts.push_back(Glyph("三", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(106, 122, 12, 12)));
       }, "punctuation out of its cell"},
      {"an upright comma in the lower right of its cell", [](LaidPage& p) {
         // Moved right by half a cell and not up. Compared with the passing comma at (106, 106),
         // this shows that the height is checked as well as the side.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(106, 112, 12, 12)));
       }, "punctuation out of its cell"},
      {"an upright colon moved half a cell right, in the middle of its cell's height", [](LaidPage& p) {
         // The same offset that fails for the comma above passes for a colon, whose ink is at the
         // middle of its cell's height. The rule depends on the mark.
         p.texts.push_back(Glyph("话", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("：", QRectF(106, 112, 12, 12)));
       }, nullptr},
      {"a vertical colon under a text's first glyph, a larger name above them", [](LaidPage& p) {
         // The colon is one em under its glyph: 174 + 17.76 = 191.76. The name above is 34.44
         // points from 曰 and its face is larger, 22.32 against 17.76, so that distance must not be
         // read as the column's step.
         p.texts.push_back(Glyph("昌", QRectF(489, 139.56, 19.92, 22.32)));
         p.texts.push_back(Glyph("曰", QRectF(492, 174, 15.84, 17.76)));
         p.texts.push_back(Glyph("︓", QRectF(492, 191.76, 7.92, 17.76)));
       }, nullptr},
      // A name set a shade smaller than the text, in its own weight, in the
      // band above the text's first glyph: the gap between them is no step
      // of the text's column.
      {"a vertical colon under a text's first glyph, a name of its own weight a shade smaller above", [](LaidPage& p) {
         // The two faces are 17.52 and 17.76 high, too close for size to part them, so the weight
         // does. The colon is right at 154.92 + 17.76 = 172.68, though the name stands 25.2 above
         // 曰.
         LaidText name = Glyph("昌", QRectF(441.96, 129.72, 15.6, 17.52));
         name.weight = 300;
         p.texts.push_back(name);
         p.texts.push_back(Glyph("曰", QRectF(444.96, 154.92, 15.84, 17.76)));
         p.texts.push_back(Glyph("︓", QRectF(444.96, 172.68, 7.92, 17.76)));
       }, nullptr},
      {"a vertical colon sunk half a cell under a text's first glyph, a name of its own weight above", [](LaidPage& p) {
         // The fault that a wrong step would hide. With the name's distance of 25.2 as the step,
         // the colon would belong at 180.12, and 181.56 would look nearly right; with the text's
         // own em it belongs at 172.68, half a cell higher.
         LaidText name = Glyph("昌", QRectF(441.96, 129.72, 15.6, 17.52));
         name.weight = 300;
         p.texts.push_back(name);
         p.texts.push_back(Glyph("曰", QRectF(444.96, 154.92, 15.84, 17.76)));
         p.texts.push_back(Glyph("︓", QRectF(444.96, 181.56, 7.92, 17.76)));
       }, "punctuation out of its cell"},
      // A name set alike with the text, a shade smaller, in its own cell
      // above it: the cell's rule parts them, and the gap between them is
      // no step of the text's column.
      {"a vertical colon under a text's first glyph, a name set alike above it across a rule", [](LaidPage& p) {
         // Size and weight tell nothing here, only the rule does: it lies at 148.92, between the
         // name's end at 146.76 and 曰 at 153.96. The colon stands at 153.96 + 17.76 = 171.72.
         p.texts.push_back(Glyph("昌", QRectF(187.92, 129.48, 15.36, 17.28)));
         p.rules.push_back({QLineF(39, 148.92, 219.96, 148.92), 1.92, Qt::black, 0});
         p.texts.push_back(Glyph("曰", QRectF(192, 153.96, 15.84, 17.76)));
         p.texts.push_back(Glyph("︓", QRectF(192, 171.72, 7.92, 17.76)));
       }, nullptr},
      {"a vertical colon sunk half a cell under a text's first glyph, a name set alike above it across a rule",
       [](LaidPage& p) {
         // As with the lighter name above, the distance to the name, 24.48, would put the colon at
         // 178.44 and make 180.6 look close. Stopping at the rule leaves the em as the step and
         // shows the mark 8.88 too low.
         p.texts.push_back(Glyph("昌", QRectF(187.92, 129.48, 15.36, 17.28)));
         p.rules.push_back({QLineF(39, 148.92, 219.96, 148.92), 1.92, Qt::black, 0});
         p.texts.push_back(Glyph("曰", QRectF(192, 153.96, 15.84, 17.76)));
         p.texts.push_back(Glyph("︓", QRectF(192, 180.6, 7.92, 17.76)));
       }, "punctuation out of its cell"},
      {"a vertical colon form set in its cell", [](LaidPage& p) {
         // A vertical form with a full 12-point box, where other cases give it half the width. The
         // box's width must not decide whether the mark is in place.
         p.texts.push_back(Glyph("话", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("︓", QRectF(100, 112, 12, 12)));
       }, nullptr},
      {"an upright semicolon moved up a third of its cell, its dot above the middle", [](LaidPage& p) {
         // The semicolon's plain place is y 112; at 108 it has been raised by 4, a third of its
         // cell. That is neither left at its own height nor raised by half.
         p.texts.push_back(Glyph("曰", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("；", QRectF(106, 108, 12, 12)));
       }, "punctuation out of its cell"},
      {"a question mark in the middle of its cell a step apart", [](LaidPage& p) {
         // The glyphs are 14 apart in a 12-point face, and the mark keeps the step without any
         // move: 100, 114, 128. It is checked against its plain cell, not against a raised one.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("一", QRectF(100, 114, 12, 12)));
         p.texts.push_back(Glyph("？", QRectF(100, 128, 12, 12)));
       }, nullptr},
      {"an exclamation mark sunk half a cell", [](LaidPage& p) {
         // The next place is 112; at 118 the mark is half a cell under it.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("！", QRectF(100, 118, 12, 12)));
       }, "punctuation out of its cell"},
      {"a comma moved right in its column, the next column close by", [](LaidPage& p) {
         // The neighbouring column begins at 113, one point from this one. The comma, moved from
         // (100, 124) to (106, 118), has a box that reaches to 118 and so over the corner of 乙 and
         // over 侧. Neither is a fault, since its ink isn't there.
         p.texts.push_back(Glyph("甲", QRectF(113, 100, 12, 12)));
         p.texts.push_back(Glyph("乙", QRectF(113, 112, 12, 12)));
         p.texts.push_back(Glyph("之", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("侧", QRectF(100, 112, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(106, 118, 12, 12)));
       }, nullptr},
      {"a comma of a line of text", [](LaidPage& p) {
         // Each comma has a glyph at its left on the same y, the sign of a level line. There the
         // lower left of the cell is the right place, though the second comma also has something
         // above it.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(112, 100, 12, 12)));
         p.texts.push_back(Glyph("石", QRectF(100, 124, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(112, 124, 12, 12)));
       }, nullptr},
      {"a bracket turned along the column under a glyph", [](LaidPage& p) {
         // Turned, the opening bracket has its ink in the lower half of its length. The box,
         // 138.24 to 156.24, runs 6 points into 年, but the lower half begins at 147.24, after 年
         // has ended at 144.24.
         p.texts.push_back(Glyph("年", QRectF(309.48, 130.80, 12, 13.44)));
         LaidText bracket = Glyph("（", QRectF(310.44, 138.24, 10.8, 18));
         // Glyph took the box's height, 18, as the em; the face is the 10.8 across it.
         bracket.em = 10.8;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("乙", QRectF(309.48, 156.24, 12, 13.44)));
       }, nullptr},
      {"a turned bracket over the glyph above it", [](LaidPage& p) {
         // With its box from 126 to 144, the bracket's lower half is 135 to 144, which lies on 年
         // from 130.80 to 144.24.
         p.texts.push_back(Glyph("年", QRectF(309.48, 130.80, 12, 13.44)));
         LaidText bracket = Glyph("（", QRectF(310.44, 126, 10.8, 18));
         bracket.em = 10.8;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
       }, "overlapping"},
      {"a comma after a turned digit at a column's head, in the body glyph's cell", [](LaidPage& p) {
         // There is no upright glyph above the comma to tell a step. Undoing its raise of 6 gives
         // a cell at 213.00, which is 14.04 above 手 at 227.04, so the glyph after it bears the
         // position out.
         LaidText digit = Glyph("0", QRectF(319.84, 198.96, 10.8, 9));
         digit.em = 10.8;
         digit.rotation = 270;
         p.texts.push_back(digit);
         LaidText comma = Glyph("，", QRectF(323.92, 207.00, 12, 13.44));
         comma.em = 13.44;
         p.texts.push_back(comma);
         LaidText next = Glyph("手", QRectF(317.92, 227.04, 12, 13.44));
         next.em = 13.44;
         p.texts.push_back(next);
       }, nullptr},
      {"a comma after a turned digit at a column's head, a wide glyph step below it", [](LaidPage& p) {
         // Undoing the raise of 6 gives a cell at 210.48, and 手 follows 16.56 below, more than the
         // 13.44 em. The comma's place depends on the step, so a wider one must be allowed for
         // here too.
         LaidText digit = Glyph("0", QRectF(324.84, 193.92, 10.8, 9));
         digit.em = 10.8;
         digit.rotation = 270;
         p.texts.push_back(digit);
         LaidText comma = Glyph("，", QRectF(328.92, 204.48, 12, 13.44));
         comma.em = 13.44;
         p.texts.push_back(comma);
         LaidText next = Glyph("手", QRectF(322.92, 227.04, 12, 13.44));
         next.em = 13.44;
         p.texts.push_back(next);
       }, nullptr},
      {"a comma under a glyph whose step a turned digit above tells, a wide 字间距", [](LaidPage& p) {
         // 5 / 日 / ， / 1: the glyph step (14.04) is wider than the face
         // (9.72); the digits are set in a smaller face.
         LaidText five = Glyph("5", QRectF(108.84, 98.00, 7.68, 6.48));
         five.em = 7.68;
         five.rotation = 270;
         p.texts.push_back(five);
         LaidText day = Glyph("日", QRectF(106.92, 112.04, 8.64, 9.72));
         day.em = 9.72;
         p.texts.push_back(day);
         LaidText comma = Glyph("，", QRectF(111.24, 121.76, 8.64, 9.72));
         comma.em = 9.72;
         p.texts.push_back(comma);
         LaidText one = Glyph("1", QRectF(108.84, 140.12, 7.68, 6.48));
         one.em = 7.68;
         one.rotation = 270;
         p.texts.push_back(one);
       }, nullptr},
      {"a comma after a turned digit at a column's head, sunk into the lower half of its wide cell", [](LaidPage& p) {
         // Only the comma differs from the passing case with 手 at the same place: it stands at
         // 214.48 instead of 204.48, 10 points lower.
         LaidText digit = Glyph("0", QRectF(324.84, 193.92, 10.8, 9));
         digit.em = 10.8;
         digit.rotation = 270;
         p.texts.push_back(digit);
         LaidText comma = Glyph("，", QRectF(328.92, 214.48, 12, 13.44));
         comma.em = 13.44;
         p.texts.push_back(comma);
         LaidText next = Glyph("手", QRectF(322.92, 227.04, 12, 13.44));
         next.em = 13.44;
         p.texts.push_back(next);
       }, "punctuation out of its cell"},
      {"a stretched opening bracket turned down the column, inked in its lower half", [](LaidPage& p) {
         // The box is 21.6 long in a 12.96 face and shares 9.36 points with 年. Its lower half
         // begins at 253.68, past 年's end at 252.24, so the ink stays clear by less than 2 points.
         p.texts.push_back(Glyph("年", QRectF(477.96, 236.04, 14.4, 16.2)));
         LaidText bracket = Glyph("（", QRectF(479.16, 242.88, 12.96, 21.6));
         bracket.em = 12.96;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("月", QRectF(477.96, 264.48, 14.4, 16.2)));
       }, nullptr},
      // A fold strip's face drawn narrower than its em: a turned bracket's
      // box is then wider than long, its ink still the half of its length
      // the turn puts it in (measured on the printed strip).
      {"a closing bracket turned down a narrowed fold column, inked in its upper half", [](LaidPage& p) {
         // The box ends at 159.60, 5 points into G at 154.56. The ink of a closing bracket is in
         // the upper half, which ends at 149.64. Had the longer side of the box been taken as its
         // direction, the wrong half would be tested.
         p.texts.push_back(Glyph("甲", QRectF(45, 109.92, 19.92, 22.32)));
         LaidText bracket = Glyph("）", QRectF(45, 139.68, 22.32, 19.92));
         bracket.em = 22.32;
         // The em is 22.32 across the column and the scale shortens the length: 22.32 x 0.89 is
         // about 19.9, the box's height. Em, scale and box have to agree for the turned glyph to
         // be recognised as narrowed.
         bracket.scale = 0.89;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         LaidText g = Glyph("G", QRectF(45, 154.56, 9.96, 22.32));
         p.texts.push_back(g);
       }, nullptr},
      {"an opening bracket turned down a narrowed fold column, inked in its lower half", [](LaidPage& p) {
         // The mirror of the case above: the box starts at 53.28, before 卷 ends at 57.96, while
         // the lower half, where this bracket's ink is, starts at 62.64.
         p.texts.push_back(Glyph("卷", QRectF(501.96, 36.96, 18.72, 21)));
         LaidText bracket = Glyph("《", QRectF(501.96, 53.28, 21, 18.72));
         bracket.em = 21;
         bracket.scale = 0.89;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("鹭", QRectF(501.96, 78.96, 18.72, 21)));
       }, nullptr},
      {"the same bracket of a face whose scale the record keeps rounded up (0.895 as 0.90)", [](LaidPage& p) {
         // With the rounded scale the length comes to 16.32 x 0.90 = 14.69, a little more than the
         // box's 14.64; with 0.895 it would be 14.61. The comparison needs room for that rounding,
         // or the bracket's box, which runs 3.72 points into 甲, would be reported.
         LaidText bracket = Glyph("）", QRectF(501.96, 485.64, 16.32, 14.64));
         bracket.em = 16.32;
         bracket.scale = 0.90;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("甲", QRectF(501.96, 496.56, 14.64, 16.44)));
       }, nullptr},
      {"a closing bracket turned down a narrowed fold column onto the glyph under it", [](LaidPage& p) {
         // Moved down to 148, the bracket has its upper half from 148 to 157.96, which reaches 3.4
         // points into G.
         p.texts.push_back(Glyph("甲", QRectF(45, 109.92, 19.92, 22.32)));
         LaidText bracket = Glyph("）", QRectF(45, 148, 22.32, 19.92));
         bracket.em = 22.32;
         bracket.scale = 0.89;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("G", QRectF(45, 154.56, 9.96, 22.32)));
       }, "overlapping"},
      {"an opening bracket turned down a narrowed fold column onto the glyph above it", [](LaidPage& p) {
         // Moved up to 44, the bracket has its lower half from 53.36 to 62.72, which begins before
         // 卷 ends at 57.96.
         p.texts.push_back(Glyph("卷", QRectF(501.96, 36.96, 18.72, 21)));
         LaidText bracket = Glyph("《", QRectF(501.96, 44, 21, 18.72));
         bracket.em = 21;
         bracket.scale = 0.89;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
       }, "overlapping"},
      // Opening brackets at the foot of a column.
      {"a turned bracket of a smaller face in its cell between two glyphs a wide 字间距 sets far apart",
       [](LaidPage& p) {
         // The column steps by 14.04: 194.04, 208.08, then the bracket's cell at 222.12, then
         // 236.16. After the bracket's end at 228.48 there are 7.68 points to 路, more than the
         // bracket's own 5.76 em, so measuring the gap by the bracket's face would end the column
         // too early.
         p.texts.push_back(Glyph("著", QRectF(254.92, 194.04, 6.48, 7.2)));
         p.texts.push_back(Glyph("有", QRectF(254.92, 208.08, 6.48, 7.2)));
         LaidText bracket = Glyph("《", QRectF(255.40, 218.88, 5.76, 9.6));
         bracket.em = 5.76;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("路", QRectF(254.92, 236.16, 6.48, 7.2)));
       }, nullptr},
      {"the same bracket at its column's foot, the glyph it opens heading the next column", [](LaidPage& p) {
         // Only 路 has moved, from under the bracket to the head of the column at the left. Columns
         // follow each other from right to left, so a smaller x is the later column.
         p.texts.push_back(Glyph("著", QRectF(254.92, 194.04, 6.48, 7.2)));
         p.texts.push_back(Glyph("有", QRectF(254.92, 208.08, 6.48, 7.2)));
         LaidText bracket = Glyph("《", QRectF(255.40, 218.88, 5.76, 9.6));
         bracket.em = 5.76;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("路", QRectF(233.92, 194.04, 6.48, 7.2)));
       }, "column ends with an opening bracket"},
      // The printing house's fold sets its book name's brackets small and
      // turned, each in a cell of its own: "河】《林" is one column.
      {"a closing and an opening bracket in cells of their own between two glyphs of a column", [](LaidPage& p) {
         // The two marks are less than half as wide as the glyphs around them and stand inside
         // their width, 279.36 to 310.56. From 《's end at 250.68 to 林 at 271.20 there are over 20
         // points, more than the mark's em but less than the name's 29.64.
         p.texts.push_back(Glyph("河", QRectF(279.36, 187.68, 31.2, 29.64)));
         for (const auto& [mark, top] : {std::pair{"】", 215.52}, std::pair{"《", 236.76}}) {
           LaidText bracket = Glyph(mark, QRectF(292.32, top, 13.2, 13.92));
           bracket.em = 13.2;
           bracket.rotation = 270;
           p.texts.push_back(bracket);
         }
         p.texts.push_back(Glyph("林", QRectF(279.36, 271.20, 31.2, 29.64)));
       }, nullptr},
      {"the same brackets at a column's foot, the glyph they open heading the next column", [](LaidPage& p) {
         // Here 林 stands at the left and starts at 159.84, higher than 河. The head of the next
         // column doesn't have to be level with anything in the first.
         p.texts.push_back(Glyph("河", QRectF(279.36, 187.68, 31.2, 29.64)));
         for (const auto& [mark, top] : {std::pair{"】", 215.52}, std::pair{"《", 236.76}}) {
           LaidText bracket = Glyph(mark, QRectF(292.32, top, 13.2, 13.92));
           bracket.em = 13.2;
           bracket.rotation = 270;
           p.texts.push_back(bracket);
         }
         p.texts.push_back(Glyph("林", QRectF(240.0, 159.84, 31.2, 29.64)));
       }, "column ends with an opening bracket"},
      {"a column that ends with an opening bracket, the glyph it opens heading the next", [](LaidPage& p) {
         // The plain form of the fault: upright glyphs of one face, a step of 12, and the next
         // column 14 points to the left.
         p.texts.push_back(Glyph("年", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("生", QRectF(200, 112, 12, 12)));
         p.texts.push_back(Glyph("《", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph("谱", QRectF(186, 100, 12, 12)));
       }, "column ends with an opening bracket"},
      {"a turned bracket at the foot of a page's last column", [](LaidPage& p) {
         // Nothing follows, so the fault can't depend on finding the glyph that the bracket opens.
         // The bracket's box also shares 6 points with 书, but the case allows just one fault, so
         // that must not be reported as well.
         p.texts.push_back(Glyph("书", QRectF(364.08, 756, 12, 12)));
         LaidText bracket = Glyph("《", QRectF(365.04, 762, 10.8, 18));
         bracket.em = 10.8;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
       }, "column ends with an opening bracket"},
      {"a line of text that ends with an opening bracket", [](LaidPage& p) {
         // The bracket follows 王 on the same y, so it ends a line and no column, even though
         // nothing stands below it.
         p.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
         p.texts.push_back(Glyph("（", QRectF(112, 100, 12, 12)));
         p.texts.push_back(Glyph("女", QRectF(100, 124, 12, 12)));
       }, nullptr},
      {"a table cell's generation name in brackets on the line under the name", [](LaidPage& p) {
         // 阳, 甲 and the opening bracket share x 88.92 at steps of 12 and look like a column that
         // ends with the bracket. The glyph it opens stands right beside it at 100.92, which makes
         // this a line.
         p.texts.push_back(Glyph("欧", QRectF(76.92, 267.96, 12, 12)));
         p.texts.push_back(Glyph("阳", QRectF(88.92, 267.96, 12, 12)));
         p.texts.push_back(Glyph("文", QRectF(100.92, 267.96, 12, 12)));
         p.texts.push_back(Glyph("甲", QRectF(88.92, 279.96, 12, 12)));
         p.texts.push_back(Glyph("（", QRectF(88.92, 291.96, 12, 12)));
         p.texts.push_back(Glyph("文", QRectF(100.92, 291.96, 12, 12)));
         p.texts.push_back(Glyph("）", QRectF(112.92, 291.96, 12, 12)));
       }, nullptr},
      {"a closing bracket turned down the column, its upper half on the glyph above", [](LaidPage& p) {
         // The box is that of the opening bracket that passes with 年 and 月. A closing bracket has
         // its ink in the other half, 242.88 to 253.68, and that lies on 年.
         p.texts.push_back(Glyph("年", QRectF(477.96, 236.04, 14.4, 16.2)));
         LaidText bracket = Glyph("）", QRectF(479.16, 242.88, 12.96, 21.6));
         bracket.em = 12.96;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
       }, "overlapping"},
      // Numbers at the foot of a column.
      {"a number split between two columns", [](LaidPage& p) {
         // A text may hold two digits set in one cell, so the number is 19 at the foot and 68 at
         // the next head. The first column has room for five cells, and 1968 needs just two, so it
         // could have been kept whole.
         p.texts.push_back(Glyph("生", QRectF(200, 88, 12, 12)));
         p.texts.push_back(Glyph("于", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("公", QRectF(200, 112, 12, 12)));
         p.texts.push_back(Glyph("元", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph("19", QRectF(200, 136, 12, 12)));
         p.texts.push_back(Glyph("68", QRectF(186, 88, 12, 12)));
         p.texts.push_back(Glyph("年", QRectF(186, 100, 12, 12)));
       }, "digit run split"},
      // A number that fills a column from its head, its last digit carried
      // to the next column with the mark after it: the next column holds
      // as many glyphs as the number has digits, so the number would have
      // stood whole in one.
      {"a number as long as a column split at its last digit", [](LaidPage& p) {
         // The count of texts serves as the index: it is read before the glyph is added, so the
         // four tops are 88, 100, 112 and 124. A text pushed ahead of such a loop moves all of its
         // glyphs.
         for (const char* glyph : {"电", "话", "号", "码"})
           p.texts.push_back(Glyph(glyph, QRectF(214, 88 + 12 * double(p.texts.size()), 12, 12)));
         for (int k = 0; k < 3; ++k) p.texts.push_back(Glyph(QString::number(k + 2), QRectF(200, 88 + 12 * k, 12, 12)));
         // The digits 2, 3, 4 fill the column at 200 and 5 starts the next. That column goes on to
         // y 136 with four places, the stop's included (its cell is at 100, moved to 94), which
         // matches the four digits.
         p.texts.push_back(Glyph("5", QRectF(186, 88, 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(192, 94, 12, 12)));
         p.texts.push_back(Glyph("生", QRectF(186, 112, 12, 12)));
         p.texts.push_back(Glyph("子", QRectF(186, 124, 12, 12)));
       }, "number as long as a column split"},
      // The text ends in the column the number goes on in: that column
      // says nothing of how many a column holds.
      {"a number split before the short last column of its text", [](LaidPage& p) {
         for (const char* glyph : {"电", "话", "号", "码"})
           p.texts.push_back(Glyph(glyph, QRectF(214, 88 + 12 * double(p.texts.size()), 12, 12)));
         for (int k = 0; k < 3; ++k) p.texts.push_back(Glyph(QString::number(k + 2), QRectF(200, 88 + 12 * k, 12, 12)));
         // The digits are split as in the case before, but 生 and 子 are missing, so this column
         // shows two places only. Without proof that four digits fit, no fault may be given.
         p.texts.push_back(Glyph("5", QRectF(186, 88, 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(192, 94, 12, 12)));
       }, nullptr},
      {"a text cut after a number, the next text starting with one in another band", [](LaidPage& p) {
         // The first text ends in 2 at x 200, low on the page; the other begins at x 120 and y 30,
         // while the first column's head is at 150. Joining them by their digits alone would
         // report a number that doesn't exist.
         for (const char* glyph : {"生", "于", "公", "元", "某", "年"})
           p.texts.push_back(Glyph(glyph, QRectF(200, 150 + 12 * double(p.texts.size()), 12, 12)));
         p.texts.push_back(Glyph("2", QRectF(200, 222, 12, 12)));
         p.texts.push_back(Glyph("1759", QRectF(120, 30, 12, 24)));
         p.texts.push_back(Glyph("年", QRectF(120, 54, 12, 12)));
       }, nullptr},
      {"a short decimal split at its point", [](LaidPage& p) {
         // The next column starts with the point and not a digit, so a test for a digit on both
         // sides of the break would miss this one.
         for (const char* glyph : {"距", "村", "道"})
           p.texts.push_back(Glyph(glyph, QRectF(200, 88 + 12 * double(p.texts.size()), 12, 12)));
         p.texts.push_back(Glyph("3", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph(".5", QRectF(186, 88, 12, 12)));
         p.texts.push_back(Glyph("公", QRectF(186, 100, 12, 12)));
       }, "digit run split"},
      {"a telephone number's hyphen alone in a column", [](LaidPage& p) {
         // The number runs through three columns, 0594, the hyphen, 2681. One fault is expected
         // for all of it, so the sign at the column's head must not also be counted as a split run
         // of digits.
         for (const char* glyph : {"电", "话"})
           p.texts.push_back(Glyph(glyph, QRectF(214, 88 + 12 * double(p.texts.size()), 12, 12)));
         p.texts.push_back(Glyph("05", QRectF(214, 112, 12, 12)));
         p.texts.push_back(Glyph("94", QRectF(214, 124, 12, 12)));
         p.texts.push_back(Glyph("-", QRectF(200, 88, 12, 12)));
         p.texts.push_back(Glyph("26", QRectF(186, 88, 12, 12)));
         p.texts.push_back(Glyph("81", QRectF(186, 100, 12, 12)));
       }, "column begins with a sign"},
      {"a word and a number after a dash ending a column are two texts", [](LaidPage& p) {
         // The column's last text ends with a sign and the next column begins with a word, so no
         // number goes on and nothing is split.
         for (const char* glyph : {"甲", "乙", "丙"})
           p.texts.push_back(Glyph(glyph, QRectF(200, 88 + 12 * double(p.texts.size()), 12, 12)));
         p.texts.push_back(Glyph("12-", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph("年", QRectF(186, 88, 12, 12)));
       }, nullptr},
      {"a number longer than a column", [](LaidPage& p) {
         // The digits are 6 points each, so eleven of them need 66, while the column from 100 to
         // 136 gives 36. A break can't be avoided, and so it is no fault.
         p.texts.push_back(Glyph("话", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("1380", QRectF(200, 112, 12, 24)));
         p.texts.push_back(Glyph("2456", QRectF(186, 100, 12, 24)));
         p.texts.push_back(Glyph("789", QRectF(186, 124, 12, 18)));
       }, nullptr},
      {"a number ending a column before a word", [](LaidPage& p) {
         // The whole number 1968 is in one column. A break between it and the word after it is
         // allowed.
         p.texts.push_back(Glyph("年", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("1968", QRectF(200, 112, 12, 24)));
         p.texts.push_back(Glyph("年", QRectF(186, 100, 12, 12)));
         p.texts.push_back(Glyph("生", QRectF(186, 112, 12, 12)));
       }, nullptr},
      {"a pause mark heading the column after a number", [](LaidPage& p) {
         // The comma also stands in the plain place of its cell, without a move. The one fault
         // expected is the mark at the column's head, not a second one for its position.
         p.texts.push_back(Glyph("话", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("22", QRectF(200, 112, 12, 12)));
         p.texts.push_back(Glyph("78", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(186, 100, 12, 12)));
         p.texts.push_back(Glyph("手", QRectF(186, 112, 12, 12)));
       }, "column begins with a pause mark"},
      {"a full stop alone at the head of the column after its text's", [](LaidPage& p) {
         // The stop's cell is (198, 100), moved to (192, 94), so its box starts 6 points over the
         // column's head and not level with 甲. It is alone in its column, with no neighbour to
         // show where that column lies.
         for (const char* glyph : {"甲", "乙", "丙"})
           p.texts.push_back(Glyph(glyph, QRectF(210, 100 + 12 * double(p.texts.size()), 12, 12)));
         p.texts.push_back(Glyph("。", QRectF(192, 94, 12, 12)));
       }, "column begins with a pause mark"},
      {"a turned closing bracket and its stop heading a column", [](LaidPage& p) {
         // The bracket heads the column at the left and the stop comes second, at 563.04: 手 at
         // 592.2 less a step of 20.16 gives 572.04, raised by 9. Only the bracket is named, since
         // the stop doesn't begin the column.
         for (const char* glyph : {"读", "传", "家"})
           p.texts.push_back(Glyph(glyph, QRectF(451, 551.88 + 20.16 * double(p.texts.size()), 18, 20.16)));
         LaidText bracket = Glyph("』", QRectF(428.6, 551.88, 16.2, 26.88));
         bracket.em = 16.2;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("。", QRectF(436.04, 563.04, 18, 20.16)));
         p.texts.push_back(Glyph("手", QRectF(427.04, 592.2, 18, 20.16)));
       }, "column begins with a closing bracket"},
      // As the A4 Su book set "...培[甲辰" | "]年生。" of a typed text.
      {"a typed square bracket turned at the head of the column after its text's", [](LaidPage& p) {
         // The next column starts at 106, well above 培 at 182.2, so the columns can't be paired by
         // equal heads. The bracket is a typed, narrow one: 10 across and 5 along the column.
         for (const char* glyph : {"培", "甲", "辰"})
           p.texts.push_back(Glyph(glyph, QRectF(432, 182.2 + 10 * double(p.texts.size()), 10, 10)));
         LaidText bracket = Glyph("]", QRectF(419.8, 106, 10, 5));
         bracket.em = 10;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("年", QRectF(419.8, 111, 10, 10)));
       }, "column begins with a closing bracket"},
      {"a turned closing bracket hanging below a full column", [](LaidPage& p) {
         // The glyphs end at 136 and the bracket takes 136 to 154, past the foot the column would
         // have without it. Hanging there is accepted, because the alternative is a bracket
         // heading the next column.
         for (const char* glyph : {"甲", "乙", "丙"})
           p.texts.push_back(Glyph(glyph, QRectF(200, 100 + 12 * double(p.texts.size()), 12, 12)));
         LaidText bracket = Glyph("』", QRectF(201.5, 136, 10.8, 18));
         bracket.em = 10.8;
         bracket.rotation = 270;
         p.texts.push_back(bracket);
         p.texts.push_back(Glyph("丁", QRectF(186, 100, 12, 12)));
       }, nullptr},
      {"a pause mark hanging under the number it closes", [](LaidPage& p) {
         // The mark's cell is at (200, 136), moved to (206, 130), so it hangs beyond the last
         // digit. It is the accepted counterpart of the comma that heads its column after the same
         // number.
         p.texts.push_back(Glyph("话", QRectF(200, 100, 12, 12)));
         p.texts.push_back(Glyph("22", QRectF(200, 112, 12, 12)));
         p.texts.push_back(Glyph("78", QRectF(200, 124, 12, 12)));
         p.texts.push_back(Glyph("，", QRectF(206, 130, 12, 12)));
         p.texts.push_back(Glyph("手", QRectF(186, 100, 12, 12)));
         p.texts.push_back(Glyph("机", QRectF(186, 112, 12, 12)));
       }, nullptr},
      // Numbers at the end of a line.
      {"a number split between two lines", [](LaidPage& p) {
         // The first line ends with 1 at x 160 and the second starts with 7, 2, 9, each 6 wide.
         // The number could have stood whole in a line this long, which holds 72 points.
         for (const char* glyph : {"生", "于", "公", "元", "某", "1"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size()), 100, 12, 12)));
         p.texts.push_back(Glyph("7", QRectF(100, 124, 6, 12)));
         p.texts.push_back(Glyph("2", QRectF(106, 124, 6, 12)));
         p.texts.push_back(Glyph("9", QRectF(112, 124, 6, 12)));
         p.texts.push_back(Glyph("年", QRectF(118, 124, 12, 12)));
       }, "number split between lines"},
      // 横排's bands: a text ends its band's last line with a number (its
      // next glyph on the next page), the next band's carried text begins
      // with one, past the band's rule more than a line step below.
      {"a band's text ending with a number, the next band's beginning with one", [](LaidPage& p) {
         // Lines of one text are 14 apart here, 100 to 114. The third line is at 146, 32 further
         // down and past the rule at 131, so 54 and 227 belong to different texts. The subtracted
         // 6 and 12 are the glyphs already pushed, so that each line starts again at x 100.
         for (const char* glyph : {"生", "于", "公", "元", "某", "年"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size()), 100, 12, 12)));
         for (const char* glyph : {"载", "捐", "资", "者", "5", "4"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size() - 6), 114, 12, 12)));
         p.rules.push_back({QLineF(90, 131, 200, 131), 1, Qt::black, 0});
         for (const char* glyph : {"2", "2", "7", "手", "机"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size() - 12), 146, 12, 12)));
       }, nullptr},
      {"a number longer than a line", [](LaidPage& p) {
         // The digits 138024 at 12 points each need 72, while the first line is 36 long in all. As
         // with columns, a number that can't fit may be broken.
         for (const char* glyph : {"话", "1", "3"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size()), 100, 12, 12)));
         for (const char* glyph : {"8", "0", "2", "4"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size() - 3), 124, 12, 12)));
       }, nullptr},
      {"a line ending with a number, the next beginning with a word", [](LaidPage& p) {
         for (const char* glyph : {"生", "于", "1968"})
           p.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(p.texts.size()), 100, 12, 12)));
         p.texts.push_back(Glyph("年", QRectF(100, 124, 12, 12)));
       }, nullptr},
      // Frames: four long rules close the frame.
      {"a glyph left of its frame", [](LaidPage& p) {
         // The glyph ends at 42 and the frame starts at 50. 王 is there so that the page has text
         // in its body; without it a second fault, for an empty frame, could join the one
         // expected. The cases that follow use it for the same reason.
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("址", QRectF(30, 300, 12, 12)));
       }, "outside the frame"},
      {"a page number under the frame", [](LaidPage& p) {
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("12", QRectF(290, 800, 12, 12)));
       }, nullptr},
      {"the address beside the frame", [](LaidPage& p) {
         // The place is the one that fails for 址 above. 莆 is a glyph of the address the loop
         // passes to PageFaults, and that is what lets it stand beside the frame.
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("莆", QRectF(30, 300, 12, 12)));
       }, nullptr},
      {"the hall name heading the page over the frame", [](LaidPage& p) {
         // This text is in the list of headings the loop passes in, and it lies above the frame's
         // head at 50.
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("颍川堂", QRectF(480, 18, 36, 12)));
       }, nullptr},
      {"the hall name set below the frame", [](LaidPage& p) {
         // The same heading at y 800 is a fault, so being in the list is not enough: the side of
         // the frame counts too.
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("颍川堂", QRectF(480, 800, 36, 12)));
       }, "outside the frame"},
      {"a text not of the head over the frame", [](LaidPage& p) {
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("生", QRectF(300, 18, 12, 12)));
       }, "outside the frame"},
      // The simple frame's family heading: a bracket open at its foot
      // standing on the frame's head, the names inside it.
      {"a family heading in its bracket on the frame's head", [](LaidPage& p) {
         // The bracket spans x 290 to 320 and its legs end at 48, near enough to the frame's head
         // at 50 to stand on it. The name, 300 to 310 across, is between the legs.
         Frame(p);
         BracketOverFrame(p, 18, 48);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("林", QRectF(300, 22, 10, 10)));
       }, nullptr},
      {"a name in a bracket that stops short of the frame's head", [](LaidPage& p) {
         // The legs end at 34, 16 points over the frame, so this shape isn't joined to it and
         // shelters nothing.
         Frame(p);
         BracketOverFrame(p, 8, 34);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("林", QRectF(300, 12, 10, 10)));
       }, "outside the frame"},
      {"a name beside a bracket on the frame's head", [](LaidPage& p) {
         // The bracket stands properly on the frame, but the name starts at 340 and the right leg
         // is at 320.
         Frame(p);
         BracketOverFrame(p, 18, 48);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("林", QRectF(340, 22, 10, 10)));
       }, "outside the frame"},
      {"a name in a bracket on the frame's head, past its side", [](LaidPage& p) {
         // The legs are at 530 and 560, with the frame's right side at 545 between them. The name
         // is inside the bracket, yet the bracket reaches past the frame and so doesn't count as
         // its heading.
         Frame(p);
         BracketOverFrame(p, 18, 48, 530);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("林", QRectF(540, 22, 10, 10)));
       }, "outside the frame"},
      {"the wave border around the frame", [](LaidPage& p) {
         // The wave's cell runs from 40 to 52, across the frame's left side at 50. It is let off
         // both the frame check and the check against rules.
         Frame(p);
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("≈", QRectF(40, 300, 12, 12)));
       }, nullptr},
      {"a chart drawn above its frame, its own bars long rules", [](LaidPage& p) {
         // The bar at y 30 is 180 points long. If it were taken for the frame's head, the frame
         // would grow upwards and the name at 34 would seem to be inside.
         Frame(p);
         p.rules.push_back({QLineF(100, 30, 280, 30), 1, Qt::black, 0});
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("林", QRectF(200, 34, 12, 12)));
       }, "outside the frame"},
      {"a frame open on its band's outer side, a bar above it, the band's text inside", [](LaidPage& p) {
         // Head and foot start at x 30, but the leftmost upright is at 80. The glyph at 40 is in
         // the open part between them and has to count as inside, while the bar at y 30 must again
         // not become the head.
         for (const double y : {50.0, 792.0}) p.rules.push_back({QLineF(30, y, 545, y), 1, Qt::black, 0});
         for (const double x : {80.0, 545.0}) p.rules.push_back({QLineF(x, 50, x, 792), 1, Qt::black, 0});
         p.rules.push_back({QLineF(100, 30, 280, 30), 1, Qt::black, 0});
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
         p.texts.push_back(Glyph("谱", QRectF(40, 300, 12, 12)));
       }, nullptr},
      {"a framed page with text only in its fold strip", [](LaidPage& p) {
         // The strip is the part between x 50 and 100. Its text, at 69, doesn't count as text of
         // the page, and the body from 100 to 545 is empty.
         Frame(p);
         p.rules.push_back({QLineF(100, 50, 100, 792), 1, Qt::black, 0});
         p.texts.push_back(Glyph("谱", QRectF(69, 300, 12, 12)));
       }, "frame without text"},
      {"a framed page with text only in its fold strip, a band rule across its body", [](LaidPage& p) {
         // The same page with a rule across the body at 120. A rule that parts the empty body must
         // not make the strip look like a cell of a table.
         Frame(p);
         p.rules.push_back({QLineF(100, 50, 100, 792), 1, Qt::black, 0});
         p.rules.push_back({QLineF(100, 120, 545, 120), 1, Qt::black, 0});
         p.texts.push_back(Glyph("谱", QRectF(69, 80, 12, 12)));
       }, "frame without text"},
      // A table's last page may hold one member without a biography: his
      // name and kinship in their narrow cells, his text cell empty.
      {"a table whose one row holds a name beside an empty text cell", [](LaidPage& p) {
         // Two narrow cells, 50 to 110 and 110 to 165, both hold a glyph in the row above the rule
         // at 90. This is what sets a table's row apart from a fold strip, although the wide cell
         // from 165 on is empty.
         Frame(p);
         for (const double x : {110.0, 165.0}) p.rules.push_back({QLineF(x, 50, x, 792), 1, Qt::black, 0});
         p.rules.push_back({QLineF(50, 90, 545, 90), 1, Qt::black, 0});
         p.texts.push_back(Glyph("陈", QRectF(55, 55, 12, 12)));
         p.texts.push_back(Glyph("华", QRectF(115, 55, 16, 16)));
       }, nullptr},
      {"a table's empty rows under a heading row over its narrow cells", [](LaidPage& p) {
         // The rules are those of the case above. Here a single narrow cell holds a glyph, at y
         // 400 and not in the row with its neighbour, and the page counts as empty.
         Frame(p);
         for (const double x : {110.0, 165.0}) p.rules.push_back({QLineF(x, 50, x, 792), 1, Qt::black, 0});
         p.rules.push_back({QLineF(50, 90, 545, 90), 1, Qt::black, 0});
         p.texts.push_back(Glyph("陈", QRectF(55, 400, 12, 12)));
       }, "frame without text"},
      {"a framed page with text in its body", [](LaidPage& p) {
         // The counterpart of the empty framed page: the strip is the same, and one glyph in the
         // body at x 300 is enough.
         Frame(p);
         p.rules.push_back({QLineF(100, 50, 100, 792), 1, Qt::black, 0});
         p.texts.push_back(Glyph("谱", QRectF(69, 300, 12, 12)));
         p.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
       }, nullptr},
      {"a spread whose right page holds its text between the rules hanging from its band rule", [](LaidPage& p) {
         // 王 is between the member rule at 510 and the frame's side at 545. If those rules were
         // taken as sides of the page, it would be outside the body or the body would seem empty.
         Spread(p);
         p.texts.push_back(Glyph("谱", QRectF(289, 300, 12, 12)));
         p.texts.push_back(Glyph("王", QRectF(520, 300, 12, 12)));
       }, nullptr},
      // A band rule moved up near the frame's head: the rules hanging from it
      // still part members, not the frame.
      {"a spread whose band rule stands near its head, the right page's text between the rules", [](LaidPage& p) {
         // Now the hanging rules are 712 points long, close to the frame's 742. A check that knew
         // frame sides by their length alone would go wrong here and not in the case above.
         Spread(p, 80);
         p.texts.push_back(Glyph("谱", QRectF(289, 300, 12, 12)));
         p.texts.push_back(Glyph("王", QRectF(520, 300, 12, 12)));
       }, nullptr},
      {"a spread whose columns hanging from its band rule hold no text", [](LaidPage& p) {
         // The strip holds a glyph, the columns none. Accepting text between the hanging rules
         // must not go so far that a spread without any is let through.
         Spread(p);
         p.texts.push_back(Glyph("谱", QRectF(289, 300, 12, 12)));
       }, "frame without text"},
      {"a rule a white line erases after it under a glyph", [](LaidPage& p) {
         // The rule at y 100 runs through the middle of the glyph's cell, 94 to 106. The white
         // line, 2 wide over a rule 1 wide, is drawn later and covers x 290 to 400, which includes
         // the whole glyph.
         p.texts.push_back(Glyph("福", QRectF(300, 94, 12, 12)));
         p.rules.push_back({QLineF(100, 100, 400, 100), 1, Qt::black, 1});
         p.rules.push_back({QLineF(290, 100, 400, 100), 2, Qt::white, 2});
       }, nullptr},
      {"a white line drawn before the rule it runs along", [](LaidPage& p) {
         // The orders are exchanged: white 1, black 2. The black rule is drawn last and stays.
         p.texts.push_back(Glyph("福", QRectF(300, 94, 12, 12)));
         p.rules.push_back({QLineF(290, 100, 400, 100), 2, Qt::white, 1});
         p.rules.push_back({QLineF(100, 100, 400, 100), 1, Qt::black, 2});
       }, "on a rule"},
      {"a white line that stops short of the glyph on the rule", [](LaidPage& p) {
         // The white line starts at 305, so between 300 and 305 the rule is still there under the
         // glyph.
         p.texts.push_back(Glyph("福", QRectF(300, 94, 12, 12)));
         p.rules.push_back({QLineF(100, 100, 400, 100), 1, Qt::black, 1});
         p.rules.push_back({QLineF(305, 100, 400, 100), 2, Qt::white, 2});
       }, "on a rule"},
  };
  // A fresh sheet for each case, so no row depends on the ones before it and they can be moved or
  // taken out freely.
  for (const Case& c : cases) {
    LaidPage page = Paper();
    c.draw(page);
    // Texts are numbered from 10 in the order they were pushed. A case puts a rule or a fill under
    // them with an order below 10 and over them with a higher one, such as 20. A case with many
    // texts needs a number above 10 plus their count.
    for (size_t i = 0; i < page.texts.size(); ++i) page.texts[i].order = int(10 + i);
    // The address and the hall name are the same for all cases. Those with 莆 and 颍川堂 pass or fail
    // because of them, so other texts here would change their outcome.
    const QStringList faults = PageFaults(page, 0, {QStringLiteral("福建莆田")}, {QStringLiteral("颍川堂")});
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    // Exactly one: a second fault on the page is as much a failure as none. EXPECT lets the loop
    // go on, so one run shows all the cases that fail.
    EXPECT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    // The line after this takes the first element, which an empty list doesn't have.
    if (faults.isEmpty()) continue;
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

// The simple frame on the printer face: thick rules left and right, open at
// head and foot, band rules from its left rule to the label column, and
// beside it the fold strip, whose hall-name box (drawn with an outline)
// ends above the page number going up from beside the frame's foot. However
// long the hall name, its box is no side of the frame: the page number at
// the strip's foot stands beside the frame, not across its foot, and a
// glyph of the strip set left of the box is beside it too.
TEST(PageLayoutFaults, SimpleFrameHallBoxOfAnyLengthLeavesTheFoldStripBesideTheFrame) {
  // The box grows upwards from a fixed bottom at 773: one glyph gives a top of 773 - 66 = 707,
  // eight give 773 - 297 = 476.
  constexpr double kHallGlyph = 33, kBoxBottom = 773;
  // The lengths cover a box from 66 to 297 points high. The taller ones are long enough to
  // resemble an upright of the frame, which a single fixed length wouldn't show.
  for (int glyphs = 1; glyphs <= 8; ++glyphs) {
    LaidPage page = Paper();
    // The body lies between 70 and 497 and the label column between 497 and 540. Head and foot
    // have no rule, so these three uprights and the band rules are what the frame can be found
    // from.
    for (const double x : {70.0, 497.0, 540.0}) page.rules.push_back({QLineF(x, 26, x, 790), 4, Qt::black, 0});
    for (const double y : {181.0, 333.0, 485.0, 637.0})
      page.rules.push_back({QLineF(70, y, 497, y), 2, Qt::black, 0});
    // The box is one glyph taller than the name.
    const QRectF box(QPointF(18, kBoxBottom - kHallGlyph * (glyphs + 1)), QPointF(65, kBoxBottom));
    // The sides are 0.12 wide against 4 for the frame's uprights, and x 65 is just 5 points from
    // the frame's left side at 70.
    for (const QLineF& side : {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                               QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())})
      page.rules.push_back({side, 0.12, Qt::black, 0});
    // Text in the body, so that the page can't be reported as a frame without any.
    page.texts.push_back(Glyph("王", QRectF(300, 300, 12, 12)));
    // The page number covers y 782 to 795, across the end of the uprights at 790, and x 37 to 50,
    // left of the frame at 70. With the box's left side at 18 taken as the frame's, it would lie
    // across the foot.
    page.texts.push_back(Glyph("一", QRectF(37, 782, 13, 13)));
    for (size_t i = 0; i < page.texts.size(); ++i) page.texts[i].order = int(10 + i);
    // Both lists are empty, so no address or heading excuses a glyph in the strip. The page passes
    // by its geometry alone.
    const QStringList faults = PageFaults(page, 0, {}, {});
    EXPECT_TRUE(faults.isEmpty()) << glyphs << "-glyph hall name: " << faults.join(u'\n').toStdString();
  }
}

// A document's faults name their page; the first checks alone leave the
// column marks and the frame to the full checker.
TEST(PageLayoutFaults, DocumentFaultsNameThePage) {
  LaidPage sound = Paper();
  sound.texts.push_back(Glyph("王", QRectF(100, 100, 12, 12)));
  // A copy of the clean page with one mark added, so the single fault expected can come from that
  // mark only.
  LaidPage marked = sound;
  // The comma stands in the plain next cell, (100, 112), without the move to the upper right.
  marked.texts.push_back(Glyph("，", QRectF(100, 112, 12, 12)));
  const QStringList faults = DocumentFaults({sound, marked});
  // ASSERT, because the lines after it read the first fault and an empty list has none.
  ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
  // Pages are counted from 1 here: the marked page is the second in the list.
  EXPECT_TRUE(faults.first().startsWith(QStringLiteral("page 2: punctuation out of its cell"))) << faults.first().toStdString();
  // A fault ends with the text in quotes and the left and top of its box with two decimals, so
  // that the glyph can be found in the layout.
  EXPECT_TRUE(faults.first().endsWith(QStringLiteral("\"，\" 100.00,112.00"))) << faults.first().toStdString();
  // LayoutFaults finds nothing on the same page, which shows that it leaves the comma's place
  // unchecked.
  EXPECT_TRUE(LayoutFaults(marked).isEmpty());
}

// A page holding only the last glyph of a text carried over and its mark
// ("六。") shows no step of its own: under a wide 字间距 the book's other
// pages tell it; a mark off that step is still out of its cell, and a page
// alone (nothing telling the step) still reads it at the glyph's em.
TEST(PageLayoutFaults, ALoneCarriedGlyphsMarkTakesTheStepTheBooksOtherPagesShow) {
  LaidPage columns = Paper();
  // The step these show, 17.2, exists on this page alone. The lone page has one glyph and a mark,
  // which tell nothing by themselves.
  for (int k = 0; k < 3; ++k) columns.texts.push_back(Glyph("王", QRectF(120, 100 + 17.2 * k, 12, 12)));
  // The mark's x stays right for a raised stop, half a cell to the side; its top is the only thing
  // a caller changes.
  const auto lone = [](double markTop) {
    LaidPage p = Paper();
    p.texts.push_back(Glyph("六", QRectF(100, 100, 12, 12)));
    p.texts.push_back(Glyph("。", QRectF(106, markTop, 12, 12)));
    return p;
  };
  // 100 + 17.2 - 6 = 111.2, the raised place at the step borrowed from the first page.
  EXPECT_TRUE(DocumentFaults({columns, lone(111.2)}).isEmpty()) << DocumentFaults({columns, lone(111.2)}).join(u'\n').toStdString();
  // At 118 the stop is 6.8 under the borrowed place and even under the unraised one, 117.2, so the
  // wide step doesn't excuse it.
  const QStringList off = DocumentFaults({columns, lone(118)});
  ASSERT_EQ(off.size(), 1) << off.join(u'\n').toStdString();
  EXPECT_TRUE(off.first().startsWith(QStringLiteral("page 2: punctuation out of its cell"))) << off.first().toStdString();
  // The position that passed above fails when the page is read alone: the em of 12 puts the stop
  // at 106. The borrowed step is therefore what made the difference.
  EXPECT_FALSE(PageFaults(lone(111.2)).isEmpty());
}

// A pause mark at the head of a line, read apart from the other faults.
TEST(PageLayoutFaults, LineHeadFaultsNameAMarkBeginningALine) {
  struct Case {
    const char* what;
    const char* lineEnd;   // the last glyph of the first line
    const char* nextHead;  // the first glyph of the second line
    // A pause mark at the line's head is expected to be reported when this is true. The question
    // mark's row is false: it isn't among the marks this check looks for.
    bool fault;
  };
  const Case cases[] = {
      {"a line that begins with a full stop", "村", "。", true},
      {"a line that begins with a colon", "话", "：", true},
      {"a line whose full stop ends it, the next beginning with a word", "。", "其", false},
      {"a line that begins with a question mark (it stands in the middle of its cell)", "乎", "？", false},
  };
  for (const Case& c : cases) {
    LaidPage page = Paper();
    // Three glyphs at x 100, 112 and 124; the line's last glyph follows at 136. The next line
    // begins again at x 100, 24 points lower.
    for (const char* glyph : {"生", "于", "某"})
      page.texts.push_back(Glyph(glyph, QRectF(100 + 12 * double(page.texts.size()), 100, 12, 12)));
    page.texts.push_back(Glyph(c.lineEnd, QRectF(136, 100, 12, 12)));
    page.texts.push_back(Glyph(c.nextHead, QRectF(100, 124, 12, 12)));
    page.texts.push_back(Glyph("文", QRectF(112, 124, 12, 12)));
    for (size_t i = 0; i < page.texts.size(); ++i) page.texts[i].order = int(10 + i);
    // A blank page goes first so that the fault has to name page 2. It also shows that a page
    // without texts gives no fault.
    const QStringList faults = LineHeadFaults({Paper(), page});
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QStringLiteral("page 2: line begins with a pause mark")))
        << c.what << ": " << faults.first().toStdString();
    // The full page check stays silent about the same mark, so a caller who wants this fault has
    // to ask for LineHeadFaults itself.
    EXPECT_TRUE(PageFaults(page).isEmpty()) << c.what;
  }
}

// The text form reads back as it was written, and a rotated text keeps the
// box its glyphs cover.
TEST(PageLayoutFaults, TheTextFormReadsBack) {
  // The drawing goes through the device's calls and is read back from its log, so the test covers
  // the turning of units and anchors into boxes as well as the text form.
  RecordingDevice device;
  device.BeginDocument({});
  device.BeginPage(QSizeF(595, 842));
  // 72 units to the inch with y growing upwards: a y of 700 on a page 842 high becomes 142 from
  // the head.
  device.SetUnits({72, true});
  // The text has double quotes in it, so the written form must keep them apart from any of its
  // own. Two full-width glyphs of 10 and two quotes of 5 make the width of 30 expected below.
  device.DrawText(QPointF(100, 700), TextAnchor::Baseline, FontStyle{QStringLiteral("宋体"), 10}, QStringLiteral("王\"一\""),
                  Qt::black);
  FontStyle turned{QStringLiteral("宋体"), 10};
  // Set on a copy of its own style, since the first text has to stay upright.
  turned.rotation = -90;
  device.DrawText(QPointF(300, 700), TextAnchor::CellTopLeft, turned, QStringLiteral("12"), Qt::red);
  // Units change in the middle of the page, now 600 to the inch with y growing downwards. The
  // lines after it use these, while the texts drawn before keep the old ones.
  device.SetUnits({600, false});
  // 600 units are 72 points, so the line runs from (72, 72) to (72, 144), and the pen of 10
  // becomes 10 x 72 / 600 = 1.2 points.
  device.DrawLine(QPointF(600, 600), QPointF(600, 1200), Pen{10});
  // Without a pen and with a fill colour, the rectangle must appear among the fills and add
  // nothing to the rules; the counts below check both.
  device.DrawRect(QPointF(0, 0), QPointF(60, 120), QSizeF(), std::nullopt, QColor(Qt::black));
  device.EndDocument();

  const std::vector<LaidPage> pages = LaidPages(device.log());
  // The counts are asserted before an element is read, because front and the indexes that follow
  // need it to be there.
  ASSERT_EQ(pages.size(), 1u);
  const LaidPage& page = pages.front();
  ASSERT_EQ(page.texts.size(), 2u);
  EXPECT_EQ(page.texts[0].box, QRectF(100, 142 - 8.8, 30, 10));  // y down, baseline 0.88 em below the top
  EXPECT_EQ(page.texts[1].box, QRectF(290, 142, 10, 10));        // turned clockwise: runs down, cell to its left
  ASSERT_EQ(page.rules.size(), 1u);
  EXPECT_EQ(page.rules[0].line, QLineF(72, 72, 72, 144));
  EXPECT_DOUBLE_EQ(page.rules[0].width, 1.2);
  ASSERT_EQ(page.fills.size(), 1u);

  const QString text = LayoutText(pages);
  // The comparison goes from text to pages to text again. Equal texts show that reading loses
  // nothing that is written, without asking that each number in the pages be kept to its last
  // digit.
  const std::vector<LaidPage> again = ReadLayoutText(text);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(LayoutText(again), text);
  EXPECT_EQ(again[0].texts[0].text, QStringLiteral("王\"一\""));
  EXPECT_EQ(again[0].texts[1].colour, QColor(Qt::red));
}

// The tests of this fixture share one folder with one book, since making the genealogy is needed
// only once for them.
class SuBookPages : public ::testing::Test {
 protected:
  // Called once before the first test of the suite. The result is kept instead of checked here,
  // and the test asserts it before it uses the folder.
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    made = SuBookFixture::Create(folder->path());
  }
  static void TearDownTestSuite() {
    // Deleting the QTemporaryDir also removes the folder from the disk, with the genealogy, the
    // PDFs and the layouts in it. To look at them after a failure, keep the folder before this
    // point.
    delete folder;
    folder = nullptr;
  }
  // Owned by the suite: made in SetUpTestSuite, deleted in TearDownTestSuite, and null outside of
  // that time.
  static QTemporaryDir* folder;
  static bool made;
};

// Static members of the class need this definition outside it.
QTemporaryDir* SuBookPages::folder = nullptr;
bool SuBookPages::made = false;

// The layout choices a book prints in, each on both faces.
struct Face {
  // Passed on unchanged as the value of the driver's --layout option.
  int layout;
  bool printer;
};

// Eight layouts on two faces make sixteen runs of the driver. The numbers go from 0 to 8 without
// 3, so a new layout has to be added here by hand to be checked.
constexpr Face kFaces[] = {
    {0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}, {4, false}, {4, true},
    {5, false}, {5, true}, {6, false}, {6, true}, {7, false}, {7, true}, {8, false}, {8, true},
};

// For each face the driver prints the book in a process of its own and writes the layout beside
// the PDF; the test reads that layout back and checks page after page. The PDF itself is not
// opened.
TEST_F(SuBookPages, EveryPageOfEveryLayoutKeepsItsTextsClearOnBothFaces) {
  ASSERT_TRUE(made);
  const QString dir = folder->path();
  for (const Face& face : kFaces) {
    const QString what = QStringLiteral("layout %1, %2").arg(face.layout).arg(face.printer ? "printer" : "PDF");
    // Written again ahead of each run, so that a run starts from the same keys whatever the one
    // before left in key.ini.
    ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir));
    // Layout and face are both part of the name. Each run gets files of its own, and the layout
    // read below can't be one left by another run.
    const QString pdf = QStringLiteral("%1/book-%2-%3.pdf").arg(dir).arg(face.layout).arg(face.printer);
    QStringList args{"su-book", "陈氏", pdf, "--layout", QString::number(face.layout)};
    if (face.printer) args << "--printer";
    // The form of the A4 book goes last, after the options of this run.
    const ProcessOutput run = RunDriverWithLayoutIn(dir, args + SuBookFixture::A4Book());
    // A failed run ends the whole test, so the layouts after it are not tried. The driver's output
    // is added because the exit code alone doesn't tell what went wrong.
    ASSERT_EQ(run.exitCode, 0) << what.toStdString() << "\n" << run.out.toStdString();
    // The suffix is added to the full name, so the file ends in .pdf.layout.
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what.toStdString();
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    // Without a lower bound an empty layout would pass, because the loop below would have no page
    // to check.
    EXPECT_GE(pages.size(), 3u) << what.toStdString();
    // Every rule counts, the connectors too: a father's starts below his
    // name, never beside its glyphs.
    for (size_t n = 0; n < pages.size(); ++n) {
      // The first checks only: a page is held to rules, overlaps, ground colours and the paper's
      // edge, while marks in their cells and the frame are left to PageFaults.
      const QStringList found = LayoutFaults(pages[n], 0);
      // At most eight faults are printed for a page, with the full count ahead of them, so that
      // one bad layout doesn't bury the others. EXPECT lets the remaining pages and faces be
      // checked too.
      EXPECT_TRUE(found.isEmpty()) << what.toStdString() << ", page " << n + 1 << ", " << found.size()
                                   << " faults:\n  " << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

}  // namespace
