#include "styles/a3ou/A3OuColumnFrame.h"

#include <algorithm>

#include "pages/BookFrame.h"
#include "styles/a3ou/A3OuSpreadFrame.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace spread_frame;

namespace {

// The column frame's pens, device units.
constexpr int kThinPen = 15;
constexpr int kThickPen = 50;

FrameLine ColumnPen(int x1, int y1, int x2, int y2, int width) {
  return StrokeLine(FrameLine::Stroke::Pen, width, x1, y1, x2, y2);
}

// The column width of the grid: a fifth of a half less the fold's share.
int ColumnWidth(const A3OuFrameValues& v) { return (v.Half() - 30) / 5; }

// One half's grid from x0 to `x1`: half-column and column lines alternately,
// a half-column line first, then the parent and text rules.
void AddHalfGrid(PageFrame& f, const A3OuFrameValues& v, int x0, int x1, bool right) {
  const int T = v.geometry.topMargin, B = v.geometry.frameBottom;
  const FrameElementName& halfLine = right ? kRightHalfColumnLine : kLeftHalfColumnLine;
  const FrameElementName& columnLine = right ? kRightColumnLine : kLeftColumnLine;
  for (int k = 0; k < 5; ++k) {
    const int xh = A3OuGridLineX(v, x0, 2 * k + 1);
    f.Add(Numbered(halfLine, k + 1), ColumnPen(xh, T + 155, xh, B - 8, kThinPen));
    if (k + 1 < 5) {
      const int xc = A3OuGridLineX(v, x0, 2 * (k + 1));
      f.Add(Numbered(columnLine, k + 1), ColumnPen(xc, T - 2, xc, B - 8, kThinPen));
    }
  }
  f.Add(right ? kRightParentRule : kLeftParentRule, ColumnPen(x0, T + 35, x1, T + 35, kThinPen));
  f.Add(right ? kRightTextRule : kLeftTextRule, ColumnPen(x0, T + 155, x1, T + 155, kThinPen));
}

// A text of the fold in a cell 60 points wide from 3 points left of the
// fold: glyph height 1.5 x its size.
FrameText FoldCellText(const QString& text, const A3OuFrameValues& v, int y, int size) {
  FrameText t = FoldCell(FrameText::Form::Cell, text, QString(), v.Fold(), y, 15, size, int(size * 1.5));
  t.x -= 3;
  return t;
}

// The glyph size at which a fold cell text ends within `room` points: its
// own, or smaller where it would run on past the piece below it (a cell
// glyph of size s is 2.25 x 1.5 s printer dots tall, the next 2.3 x 1.5 s
// below it).
int CellLength(const QString& text, int size) {
  const int h = int(size * 1.5);
  return text.isEmpty() ? 0 : (int(2.25 * h) + (int(GlyphCount(text)) - 1) * int(2.3 * h)) * 72 / 600;
}

int CellGlyphWithin(const QString& text, int size, int room) {
  if (text.isEmpty()) return size;
  for (int s = size; s > 1; --s)
    if (CellLength(text, s) <= room) return s;
  return 1;
}

// The branch name for the heading band, whose line is read from right to
// left: its characters in reverse order.
QString Reversed(const QString& text) {
  QList<uint> code = text.toUcs4();
  std::reverse(code.begin(), code.end());
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(code.constData()), code.size());
}

// The glyph size of the heading band's branch name: the frame text size,
// but never so large that the line, set from T - 37, runs into the thick
// rule whose upper edge is at T - 13 (a glyph of size s is s x 2 x 72 /
// 600 points tall; a point is kept clear).
int HeadingBandGlyph(const A3OuFrameValues& v) {
  constexpr int kClearHeight = 37 - 13 - 1;
  return std::min(v.frameGlyph, kClearHeight * 600 / 72 / 2);
}

}  // namespace

int A3OuGridLineX(const A3OuFrameValues& v, int x0, int p) { return x0 + p * ColumnWidth(v) / 2; }

PageFrame A3OuColumnSpreadFrame(const A3OuFrameValues& v, int sheet) {
  const int L = v.geometry.frontMargin, T = v.geometry.topMargin, B = v.geometry.frameBottom, R = v.Right();
  const Fold fold = v.Fold();
  PageFrame f;
  f.Add(kOuterLeftLine, ColumnPen(L, T - 55, L, B, kThickPen));
  f.Add(kInnerLeftLine, ColumnPen(L + 8, T - 10, L + 8, B - 8, kThinPen));
  f.Add(kInnerRightLine, ColumnPen(R - 8, T - 10, R - 8, B - 8, kThinPen));
  f.Add(kOuterRightLine, ColumnPen(R, T - 55, R, B, kThickPen));
  for (const int x : {fold.Left(), fold.Right()}) f.Add(kFoldLine, ColumnPen(x, T - 2, x, B - 8, kThinPen));
  f.Add(kTopOuterRule, ColumnPen(L, T - 55, R, T - 55, kThickPen));
  f.Add(kHeadingBandInnerRule, ColumnPen(L, T - 47, R, T - 47, kThinPen));
  f.Add(kHeadingBandRule, ColumnPen(L, T - 10, R, T - 10, kThickPen));
  f.Add(kTopInnerRule, ColumnPen(L + 8, T - 2, R - 8, T - 2, kThinPen));
  f.Add(kBottomOuterRule, ColumnPen(L, B, R, B, kThickPen));
  f.Add(kBottomInnerRule, ColumnPen(L + 8, B - 8, R - 8, B - 8, kThinPen));
  AddHalfGrid(f, v, L + 8, fold.Left(), false);
  AddHalfGrid(f, v, fold.Right(), R - 8, true);
  f.Add(kTextColour, FrameTextColour{QColor(0, 0, 0)});
  f.Add(kFoldGenealogyName, FoldCellText(v.genealogyName, v, T + 25, v.bookNameGlyph));
  // The genealogy's name and the page number keep their size: the rules
  // and the fish tail go down below what stands above them where their
  // stored places (set for the book's own headings) would set them over it.
  const int nameEnd = T + 25 + CellLength(v.genealogyName, v.bookNameGlyph) + 2;
  const QString number = A3OuColumnPageNumber(v, sheet);
  const bool numberFirst = v.fishTailY > v.hallNameY;
  const int H = numberFirst ? std::max(v.hallNameY, nameEnd) : v.hallNameY, foot = B - 10;
  const int F = numberFirst ? std::max(v.fishTailY, H + 15 + CellLength(number, v.foldCellGlyph) + 2)
                            : std::max(v.fishTailY, nameEnd);
  AddFishTail(f, kUpperFishTail, fold, F, true, FishTailShape{55, 25, 10});
  f.Add(Numbered(kPageNumberRule, 1), ColumnPen(fold.Left(), H, fold.Right(), H, kThinPen));
  f.Add(Numbered(kPageNumberRule, 2), ColumnPen(fold.Left(), H + 8, fold.Right(), H + 8, kThinPen));
  // The number runs down from under its rules, the date from under the
  // fish tail, each to the piece below it (the other's tail or rules, else
  // 2 points above the inner foot rule): longer ones are set smaller rather
  // than over that piece or past the frame. The cell column drops
  // single-byte characters, so the date's digits are set full width.
  const int numberRoom = (numberFirst ? F - 2 : foot) - (H + 15);
  f.Add(kPageNumber, FoldCellText(number, v, H + 15, CellGlyphWithin(number, v.foldCellGlyph, numberRoom)));
  // A date the room cannot hold even at the smallest size a fold text is
  // set at is left out whole and named by its field.
  const QString date = book_frame::FullWidthCellText(v.frontDate);
  const int dateRoom = (numberFirst ? foot : H - 2) - (F + 65);
  const int smallest = ScaledStripGlyph(v.foldCellGlyph, kSmallestStripPercent / 100.0);
  FrameText dateText = FoldCellText(date, v, F + 65, std::max(smallest, CellGlyphWithin(date, v.foldCellGlyph, dateRoom)));
  NameFoldTextByHeading(dateText, book_frame::kFrontDateField, CellLength(date, smallest) > dateRoom);
  f.Add(kDate, dateText);
  FrameText branch;
  branch.form = FrameText::Form::BlockPage;
  branch.text = Reversed(v.branchName);
  branch.x = L + 18;
  branch.y = T - 37;
  branch.w = branch.h = branch.cellWidth = HeadingBandGlyph(v);
  branch.count = v.columnChars;
  branch.bottom = B;
  f.Add(kHeadingBranchName, branch);
  if (v.pdf) A3OuPdfForm(f);
  return f;
}

PageFrame A3OuColumnGenerationHeader(const A3OuFrameValues& v, int slot, int generation) {
  PageFrame f;
  if (slot < 0 || slot > 19) return f;
  const int T = v.geometry.topMargin, B = v.geometry.frameBottom;
  const bool rightHalf = slot < 10;
  const int p = rightHalf ? 9 - slot : 19 - slot;
  const int x0 = rightHalf ? v.Fold().Right() : v.geometry.frontMargin + 8;
  // The header stands on the grid's own lines, so that the line it erases
  // is the one drawn there. The grid's last column reaches the half's edge
  // (its width is not a multiple of five): a header in it ends there too,
  // its tick on the edge line, no piece of the text rule left beside it.
  const int halfEnd = rightHalf ? v.Right() - 8 : v.Fold().Left();
  const int x = A3OuGridLineX(v, x0, p), xl = A3OuGridLineX(v, x0, p - 1);
  const int xr = p + 1 == 10 ? halfEnd : A3OuGridLineX(v, x0, p + 1);
  const auto white = [](int x1, int y1, int x2, int y2) {
    return StrokeLine(FrameLine::Stroke::White, kThinPen, x1, y1, x2, y2);
  };
  f.Add(kHeaderLineErase, white(x, T + 155, x, B - 8));
  f.Add(kHeaderRuleErase, white(xl, T + 155, xr, T + 155));
  f.Add(Numbered(kHeaderTick, 1), ColumnPen(xl, T + 150, xl, T + 160, kThinPen));
  f.Add(Numbered(kHeaderTick, 2), ColumnPen(xr, T + 150, xr, T + 160, kThinPen));
  f.Add(kHeaderBottomRule, ColumnPen(xl, B - 8, xr, B - 8, kThinPen));
  FrameText text;
  text.form = FrameText::Form::ColumnsPhoto;
  text.text = QStringLiteral("第") + A3OuGenerationLabel(v, generation);
  text.x = xl + (v.Half() - 30) / 10 / 2;
  text.y = T + 180;
  text.step = v.columnStep;
  text.count = v.columnChars;
  text.w = text.h = v.generationGlyph;
  f.Add(kGenerationHeader, text);
  if (v.pdf) A3OuPdfForm(f);
  return f;
}
