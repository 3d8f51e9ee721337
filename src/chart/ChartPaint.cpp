// Painting the laid-out chart through a device context: the white ground,
// the title and page texts, the generation labels, the connectors and the
// boxes in view, each box's text set in columns by the screen typesetters.
#include <QStringList>

#include "chart/ChartTypesetters.h"
#include "chart/VerticalTree.h"
#include "flows/MemberPortraits.h"
#include "platform/NumberParse.h"
#include "print/DeviceContext.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"

namespace {

constexpr int kPaintCellWidth = 20;
constexpr int kPaintCellHeight = 10;

// Escapement is in tenths of a degree, so the 2700 tested below is text turned by 270 degrees.
LOGFONT TextFont(const QString& face, int charset, int width, int height, int escapement) {
  LOGFONT font;
  font.lfFaceName = face;
  font.lfWeight = 500;
  font.lfWidth = width;
  font.lfHeight = height;
  font.lfEscapement = escapement;
  font.lfCharSet = charset;
  return font;
}

// Lives for one paint. The scroll offsets are taken once in the constructor, and layout
// coordinates stay unscrolled until a method adds them as it draws.
class ChartPainter {
 public:
  ChartPainter(const CVerticalTree& chart, CDC& dc, const QRect& area)
      : chart_(chart), s_(chart.Settings()), dc_(dc), area_(area),
        hoff_(chart.Scroll().HorizontalOffset()), voff_(chart.Scroll().VerticalOffset()) {
    fonts_.face = Face();
    fonts_.charset = chart.Charset();
    fonts_.spouseSize = s_.spouseFontSize;
    fonts_.escapement = s_.escapement;
    // With text direction 0 only the 2700 turn reaches titles and labels: an escapement of 900
    // becomes 0 there, but is kept with another direction. The box texts take the setting as it
    // is.
    labelEscapement_ = s_.textDirection == 0 && s_.escapement != 2700 ? 0 : s_.escapement;
  }

  QString Face() const { return s_.fontFace.isEmpty() ? QStringLiteral("宋体") : s_.fontFace; }

  void Ground() {
    const CPen pen = dc_.SelectPen(CPen::Null());
    const CBrush brush = dc_.SelectBrush(CBrush(Qt::white));
    // QRect::right() is left + width - 1, so the 1 is added back to reach the far edge: an area
    // 800 wide ends at 800, not 799.
    dc_.Rectangle(area_.left(), area_.top(), area_.right() + 1, area_.bottom() + 1);
    dc_.SelectPen(pen);
    dc_.SelectBrush(brush);
  }

  void TitleAndPage() {
    if (s_.escapement != 2700) return;
    const int fs = s_.fontSize;
    // A title of "0" counts as no title.
    if (!s_.title.isEmpty() && s_.title != u"0") {
      const LOGFONT previous = dc_.SelectFont(TextFont(Face(), chart_.Charset(), 2 * fs, 4 * fs, labelEscapement_));
      dc_.TextOut(s_.canvasWidth - 100, s_.ySpacing + voff_ + 70, s_.title);
      dc_.SelectFont(previous);
    }
    if (!s_.pageText.isEmpty()) {
      const LOGFONT previous = dc_.SelectFont(
          TextFont(Face(), chart_.Charset(), int(0.8 * fs), int(1.5 * fs), labelEscapement_));
      // At the top the page text moves with the vertical scroll; at the bottom its height is fixed
      // by the canvas.
      const int y = s_.pageAtTop == 1 ? s_.ySpacing + voff_ + 70 : s_.canvasHeight - 100;
      dc_.TextOut(hoff_ + 100 + s_.generationMargin, y, QStringLiteral(".%1.").arg(s_.pageText));
      dc_.SelectFont(previous);
    }
  }

  void Labels(const ChartLayout& layout) {
    const LOGFONT previous =
        dc_.SelectFont(TextFont(Face(), chart_.Charset(), s_.fontSize, 2 * s_.fontSize, labelEscapement_));
    // A fixedX label keeps its place when the chart scrolls sideways and follows only the vertical
    // scroll.
    for (const ChartLabel& label : layout.labels)
      dc_.TextOut(label.fixedX ? label.x : label.x + hoff_, label.y + voff_, label.text);
    dc_.SelectFont(previous);
  }

  void Connectors(const ChartLayout& layout) {
    const GenealogyData* tree = chart_.MemberTree();
    const QColor colour = tree && tree->Config().m_strDifferColor == u"1" ? Qt::black : Qt::red;
    // Whole division: a setting of 20 gives a width of 3, and one below 6 gives 0, as does a chart
    // without a tree.
    const CPen previous = dc_.SelectPen(CPen(tree ? WToI(tree->Config().m_strLineContent) / 6 : 0, colour));
    for (const ChartLine& line : layout.lines) {
      const QPoint from = line.from + QPoint(hoff_, voff_), to = line.to + QPoint(hoff_, voff_);
      // A line may run in either direction, so its rectangle is normalized before the test; the
      // extra pixel on each side keeps lines lying just at the edge of the area.
      if (!area_.intersects(QRect(from, to).normalized().adjusted(-1, -1, 1, 1))) continue;
      dc_.MoveTo(from.x(), from.y());
      dc_.LineTo(to.x(), to.y());
    }
    dc_.SelectPen(previous);
  }

  // Tests the ink rectangle rather than the box's own x, y, width and height.
  bool InView(const ChartBox& box) const { return area_.intersects(box.ink.translated(hoff_, voff_)); }

  void Box(const ChartBox& box) {
    QString first = box.label;
    // The first and last characters are taken as brackets and replaced on both lines: [ABCDEFG]
    // has 9 characters and becomes [ABCD] and, 15 lower, [EFG].
    if (s_.horizontalText == 1 && box.label.size() > 6) {
      first = QStringLiteral("[%1]").arg(box.label.mid(1, 4));
      const QString second = QStringLiteral("[%1]").arg(box.label.mid(5, box.label.size() - 6));
      Draw(box, first, box.y);
      Draw(box, second, box.y + 15);
      FemaleMark(box, box.y + 15);
      return;
    }
    Draw(box, first, box.y);
  }

 private:
  void Draw(const ChartBox& box, const QString& label, int y) {
    const int x = box.x + hoff_;
    const int top = y + voff_;
    const CPen pen = dc_.SelectPen(CPen::Null());
    const CBrush brush = dc_.SelectBrush(CBrush(Qt::white));
    dc_.Rectangle(x, top, x + box.width, top + box.height);
    dc_.SelectPen(pen);
    dc_.SelectBrush(brush);
    dc_.SetTextColor(Qt::black);
    const GenealogyData* tree = chart_.MemberTree();
    // Converted for this drawing only; the box keeps the label it was laid out with.
    const QString text = tree && tree->Config().m_nFan == 1 ? ToDisplayText(label.toStdString()) : label;
    if (s_.portraits == 1) Portraits(box, x, top);
    int columns = 0;
    const int fs = s_.fontSize;
    // With portraits the text starts at top + 59, which is 30 below the portrait's lower edge at
    // top + 29, and is set by the Name typesetter even when horizontal text is on.
    if (s_.portraits == 1)
      SetScreenText(dc_, ScreenTypesetter::Name, fonts_, x, top - kPaintCellHeight + 69, 10, 10, text, fs, fs, &columns);
    else
      SetScreenText(dc_, s_.horizontalText == 1 ? ScreenTypesetter::Lines : ScreenTypesetter::Name, fonts_, x,
                    top, 10, 10, text, fs, fs, &columns);
    if (s_.printRank == 1 && !box.memberName.isEmpty()) Rank(box, top);
  }

  void Portraits(const ChartBox& box, int x, int top) {
    const GenealogyData* tree = chart_.MemberTree();
    if (!tree || box.memberName.isEmpty()) return;
    const int px = int(x - kPaintCellWidth / 2.2 - 10);
    const int py = top - kPaintCellHeight - 15;
    // Spouses are tried only after the member's own portrait has been drawn.
    if (!DrawMemberPortrait(*tree, box.memberName, dc_, RECT{px, py, px + 42, py + 54})) return;
    int slot = 1;
    for (const QString& spouse : tree->GetMemberWife(box.memberName).split(u',', Qt::SkipEmptyParts)) {
      const RECT rect{px + 42 * slot, py, px + 42 * slot + 42, py + 54};
      // The slot moves on only when a portrait was drawn, so a spouse without one leaves no gap:
      // if the second of three has none, the third stands at px + 84.
      if (DrawSpousePortrait(*tree, box.memberName + spouse, dc_, rect)) ++slot;
    }
  }

  void Rank(const ChartBox& box, int top) {
    const QString rank = chart_.RankText(box.memberName);
    if (rank.isEmpty()) return;
    const int fs = s_.fontSize;
    const int size = int(0.7 * fs);
    const int w = box.width;
    // Turned text puts the rank two box widths along, upright text at the middle of the box. For a
    // box at 100, 20 wide, with no scroll or connector shift, that is 115 or 85 after the 25 come
    // off.
    const int x = (s_.textDirection == 1 || s_.escapement != 0 ? box.x + 2 * w : box.x + w / 2) + hoff_ -
                  s_.connectorShift - 25;
    int columns = 0;
    SetScreenText(dc_, ScreenTypesetter::Rank, fonts_, x, top - 3 * fs, 10, 10, rank, size, size, &columns);
  }

  // The female mark beside the second line of a split label.
  void FemaleMark(const ChartBox& box, int y) {
    if (!box.female || s_.hideFemaleMark == 1 || s_.printRank == 1) return;
    const int fs = s_.fontSize;
    QString namePart;
    int segments = 0;
    if (s_.spouseLeft == 1) segments = CVerticalTree::SplitSpouseSegments(box.label, &namePart);
    else namePart = CVerticalTree::CutAtLineBreak(box.label).trimmed();
    // Each name character is reckoned as two font sizes high, and the mark starts two characters
    // before the name's end: 4 characters at size 10 put it 40 below y. A one-character name puts
    // it above y.
    int top = y + voff_ + (int(namePart.size()) - 2) * 2 * fs;
    // The same 59 by which Draw lowers the text when portraits are on.
    if (s_.portraits == 1) top += 69 - kPaintCellHeight;
    int x = box.x + hoff_ + fs / 3;
    // Steps over the spouse columns, 1.5 font sizes for each segment and at least one: two
    // segments at size 10 move the mark 30 to the right.
    if (s_.spouseLeft == 1) x += int(std::max(1, segments) * fs * 1.5);
    const int size = int(0.7 * fs);
    int columns = 0;
    SetScreenText(dc_, ScreenTypesetter::Name, fonts_, x, top, 10, 10, QStringLiteral("[女]"), size, size,
                  &columns);
  }

  const CVerticalTree& chart_;
  const ChartSettings& s_;
  CDC& dc_;
  QRect area_;
  int hoff_, voff_;
  ScreenFonts fonts_;
  int labelEscapement_ = 0;
};

}  // namespace

// The painted list and count are emptied before the check for a tree, so a chart without one shows
// only ground, title and page text and leaves no boxes from the previous paint behind.
void CVerticalTree::Paint(CDC& dc, const QSize& area) {
  const ChartLayout& layout = Layout(ViewSize(area));
  ChartPainter painter(*this, dc, QRect(QPoint(0, 0), area));
  painter.Ground();
  painted_.clear();
  boxesPainted_ = 0;
  if (!memberTree_) return painter.TitleAndPage();
  painter.TitleAndPage();
  painter.Labels(layout);
  for (const ChartBox& box : layout.boxes) {
    if (!painter.InView(box)) continue;
    painter.Box(box);
    // Kept in layout coordinates, without the scroll offsets, and only for boxes in view; whoever
    // compares these with a point on the screen must allow for the scroll.
    painted_.emplace_back(box.item, QRect(box.x, box.y, box.width, box.height));
    ++boxesPainted_;
  }
  // Connectors come last because each box first fills its rectangle white, which would wipe out
  // lines already drawn there.
  painter.Connectors(layout);
}
