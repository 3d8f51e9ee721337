// The print layouts of the chart. One skeleton places a member: label, then
// the children (when it has any above the depth limit), then its box and
// connectors, then the next free x. The policy decides the row direction,
// where a parent stands over its children, how childless members are packed
// and when a paged pass stops.
#include "chart/ChartPrintLayout.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "booktext/BookText.h"
#include "chart/ChartShapes.h"
#include "chart/VerticalTree.h"
#include "platform/NumberParse.h"
#include "print/DeviceContext.h"
#include "print/GlyphWalk.h"
#include "print/ScopedSelection.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"

ChartPrintLayout::ChartPrintLayout(const CVerticalTree& chart, const GenealogyData& tree,
                                   const ChartPrintOptions& options, CDC& dc, ChartPrintTree& branch,
                                   ChartPageState& page, ChartPrintLog& log)
    : chart_(chart), tree_(tree), o_(options), dc_(dc), branch_(branch), page_(page), log_(log) {
  connectorPen_ = CPen(WToI(tree.Config().m_strLineContent),
                       tree.Config().m_strDifferColor == u"1" ? QColor(0, 0, 0) : QColor(255, 0, 0));
  placed_.assign(std::size_t(branch.size()), false);
  continuing_.assign(std::size_t(branch.size()), false);
  printed_.assign(std::size_t(branch.size()), false);
  depthLimit_ = options.generations;
}

int ChartPrintLayout::LayoutPrintItem(int node, int x, int depth) {
  depthLimit_ = o_.generations;
  if (o_.SpouseLeftHorizontal()) {
    policy_ = Policy::RightToLeft;
    return Place(node, o_.pageWidth, depth);
  }
  policy_ = Policy::Default;
  return Place(node, x, depth);
}

int ChartPrintLayout::LayoutCompactItem(int node, int x, int depth) {
  depthLimit_ = o_.generations;
  lastColumns_ = 0;
  rightEdge_ = 0;
  lastDrawn_ = -1;
  if (o_.SpouseLeftHorizontal()) {
    policy_ = Policy::CompactRightToLeft;
    return Place(node, o_.pageWidth, depth);
  }
  policy_ = Policy::Compact;
  return Place(node, x, depth);
}

int ChartPrintLayout::LayoutPagedItem(int node, int x, int depth) {
  depthLimit_ = o_.generations;
  policy_ = Policy::Paged;
  return Place(node, x, depth);
}

int ChartPrintLayout::LayoutLimitedItem(int node, int x, int depth, int depthLimit) {
  depthLimit_ = depthLimit;
  policy_ = Policy::Limited;
  return Place(node, x, depth);
}

int ChartPrintLayout::LayoutUnprintedItem(int node, int x, int depth, int depthLimit) {
  depthLimit_ = depthLimit;
  policy_ = Policy::Unprinted;
  return Place(node, x, depth);
}

void ChartPrintLayout::StartBandPass() {
  NewPage();
  placed_.assign(placed_.size(), false);
  childlessInPass_ = 0;
}

void ChartPrintLayout::ClearBandState() {
  printed_.assign(printed_.size(), false);
  overflow_.clear();
  stopped_ = false;
}

void ChartPrintLayout::UnmarkOverflowAncestors(int stop) {
  for (int item : overflow_) {
    int current = item;
    // Up the line to the stop item, or to the top when the stop item is no
    // ancestor (or is the overflow item itself).
    for (;;) {
      const int parent = branch_[current].parent;
      if (parent < 0) break;
      printed_[std::size_t(parent)] = false;
      current = parent;
      if (current == stop) break;
    }
  }
  overflow_.clear();
  stopped_ = false;
}

bool ChartPrintLayout::SkipsChild(int child) const {
  if (!Banded()) return false;
  return printed_[std::size_t(child)] || (policy_ == Policy::Limited && stopped_);
}

bool ChartPrintLayout::JoinsChild(int child) const {
  // Band passes join only the children that have a box on this page.
  return !Banded() || placed_[std::size_t(child)];
}

ChartPrintLayout::Texts ChartPrintLayout::Preamble(int node) const {
  Texts t;
  const QString& text = branch_[node].text;
  const qsizetype mark = text.indexOf(u'T');
  t.name = mark < 0 ? text : text.left(mark);
  if (mark >= 0) {
    QString spouse = text.mid(mark + 1);
    while (!spouse.isEmpty() && spouse.back().isSpace()) spouse.chop(1);
    t.spouse = tree_.StripChartDuplicateMarks(spouse);
  }
  if (o_.spouseSpaceBreak == 1) {
    // Every run of blanks starts a new column.
    static const QRegularExpression kBlanks(QStringLiteral(" +"));
    t.spouse.replace(kBlanks, QStringLiteral("T"));
  }
  t.female = chart_.IsFemaleMember(t.name);
  return t;
}

int ChartPrintLayout::Place(int node, int x, int depth) {
  const int next = PlaceItem(node, x, depth);
  if (Banded()) runningX_ = next;
  return next;
}

int ChartPrintLayout::PlaceItem(int node, int x, int depth) {
  if (policy_ == Policy::Paged) {
    if (pageFull_) return x;
    visited_.push_back(node);
    placed_[std::size_t(node)] = true;
  }
  const Texts t = Preamble(node);
  if (!Compact() || policy_ == Policy::CompactRightToLeft) Label(t.name, depth);
  const int y = RowY(depth);

  if (!LaysOutChildren(node, depth)) {
    if (policy_ == Policy::Limited && x >= kBandLimit) {
      // No room left on this page: the member waits for the next pass.
      overflow_.insert(node);
      stopped_ = true;
      return x;
    }
    if (Banded()) ++childlessInPass_;
    if (policy_ == Policy::Compact) {
      const int parent = branch_[node].parent;
      if (parent != lastDrawn_ && rightEdge_ != 0) x = rightEdge_;
      int bx = x;
      const int previous = branch_.PreviousSibling(node);
      if (!branch_[node].hadChildren && previous >= 0) {
        const BoxRecord& s = records_[previous];
        bx = s.x + Step() * (s.columns + 1);
      }
      const int c = DrawPrintBox(node, t.name, t.spouse, bx, y, t.female);
      lastColumns_ = c;
      lastDrawn_ = node;
      const int right = bx + Step() * (c + 1);
      if (bx >= x) {
        rightEdge_ = right;
        return rightEdge_;
      }
      rightEdge_ = std::max(rightEdge_, right);
      return x;
    }
    int c = DrawPrintBox(node, t.name, t.spouse, x, y, t.female);
    if (policy_ == Policy::Paged) return ChildlessPaged(node, x, c);
    if (Leftward()) {
      if (t.spouse.isEmpty()) c = 0;
      return x - Step() * (c + 1);
    }
    return records_[node].right + o_.xSpacing;
  }

  const int x0 = x;
  const std::vector<int>& children = branch_[node].children;
  for (int child : children) {
    if (SkipsChild(child)) continue;
    x = Place(child, x, depth + 1);
  }

  if (Compact()) {
    const int t0 = x - Step() * (lastColumns_ + 1);
    const BoxRecord& first = records_[children.front()];
    const BoxRecord& last = records_[children.back()];
    const int bx = (last.x - first.x) / 2 + first.x;
    const int c = DrawPrintBox(node, t.name, t.spouse, bx, y, t.female);
    lastColumns_ = c;
    Connectors(node, bx, depth);
    if (policy_ == Policy::CompactRightToLeft) return std::min(x, bx - Step() * (c + 1));
    rightEdge_ = std::max(rightEdge_, bx + Step() * (c + 1));
    const bool lastIsChild = lastDrawn_ >= 0 && branch_[lastDrawn_].parent == node;
    lastDrawn_ = node;
    return lastIsChild ? t0 + Step() * (c + 1) : rightEdge_;
  }

  // The parent's column centred over the children's span (`end` is the
  // right edge of the last child's branch).
  const int end = x - o_.xSpacing;
  int bx = (end - x0) / 2 + x0 - ColumnWidth() / 2;
  if (bx < x0 + o_.xSpacing) bx = x0;
  const int c = DrawPrintBox(node, t.name, t.spouse, bx, y, t.female);
  Connectors(node, bx, depth);
  if (Leftward() || (policy_ == Policy::Paged && o_.rightToLeft == 1))
    return std::min(x, bx - Step() * (c + 1));
  // A parent wider than its children's span pushes the next sibling on.
  return std::max(end, records_[node].right) + o_.xSpacing;
}

// ---- Generation labels ----

void ChartPrintLayout::Label(const QString& name, int depth) {
  const QString gene = chart_.GetMemberGeneration(name);
  if (gene.isEmpty()) return;
  const QString numeral =
      o_.chinese == 1 ? chart_.GenerationNumeralText(gene) : gene + tree_.Config().m_strGenerationWord;
  if (numeral.isEmpty()) return;
  // One label per generation and page, whatever the generation's number.
  if (!labelled_.insert(WToI64(gene)).second) return;
  const QString generationName = tree_.GetCachedGenerationName(gene);
  QString text = numeral;
  if (!generationName.isEmpty())
    text = Leftward() ? QStringLiteral("%1（%2）").arg(numeral, generationName) : numeral + generationName;
  if (tree_.Config().m_nFan == 1) text = ToDisplayText(text);
  const int y = RowY(depth);
  if (Leftward()) {
    const int x = o_.pageWidth + 500;
    // A line turned down the page: each glyph takes twice the width, 1.5 x the size.
    const int size = LabelSize(text, 2 * o_.generationFontSize / 3, true) * 3 / 2;
    const ScopedSelection<LOGFONT> selected(dc_, ChartFont(o_.fontFace, chart_.Charset(), 500, size, 2 * size, 2700));
    dc_.TextOut(x, y, text);
    log_.labels.push_back({page_.page, text, x, y});
    return;
  }
  if (policy_ == Policy::Paged && o_.a3 == 1) return;
  const int x = LabelX();
  DrawLabel(text, x, y);
  log_.labels.push_back({page_.page, text, x, y});
}

QString ChartPrintLayout::PagedLabelsOffPaperField() const {
  if (o_.a3 == 1 || o_.printFrame == 1 || UnframedLabelX() >= 0) return {};
  return o_.marginLeft - 150 >= 0 ? QStringLiteral("世代边距") : QStringLiteral("左边距");
}

int ChartPrintLayout::LabelX() const {
  if (policy_ != Policy::Paged)
    return o_.textDirection == 1 ? std::max(o_.pageWidth + 500, o_.turnedLabelX) : UnframedLabelX();
  if (o_.printFrame != 1) return UnframedLabelX();
  const int dpi = dc_.unitsPerInch();
  const ChartPageGeometry& g = page_.su;
  const bool front = page_.frontSide == 1;
  if (o_.generationFontBox == 1) {
    const int d = o_.chinese == 1 ? 30 : 50;
    // The side the numbering has reached, whatever side the page is drawn as.
    const bool frontRule = page_.numbering.FrontPage();
    return (frontRule ? g.frontMargin + g.width - d + 12 : g.backMargin + g.width - d - 18) * dpi / 72;
  }
  if (o_.a3 == 1)
    return (front ? g.frontMargin + g.width + 12 : g.backMargin + g.width - 18) * dpi / 72 - o_.generationMargin;
  return UprightFramedLabelX(front);
}

int ChartPrintLayout::UprightFramedLabelX(bool front) const {
  const ChartPageGeometry& g = page_.su;
  return (front ? g.frontMargin + g.width - 8 : g.backMargin + g.width - 38) * dc_.unitsPerInch() / 72;
}

bool ChartPrintLayout::UprightFramedLabels() const { return policy_ == Policy::Paged && UprightFramedLabelChoices(); }

bool ChartPrintLayout::UprightFramedLabelChoices() const {
  return o_.printFrame == 1 && o_.a3 != 1 && o_.frameHorizontal != 1 && o_.rightToLeft != 1 && o_.chinese == 1 &&
         o_.textDirection != 1 && o_.generationFontBox != 1;
}

int ChartPrintLayout::UprightFramedLabelMostSize() const {
  if (policy_ != Policy::Paged || o_.printFrame != 1 || o_.a3 == 1 || o_.frameHorizontal == 1 || o_.chinese != 1 ||
      o_.textDirection == 1 || o_.generationFontBox == 1)
    return 0;
  // Both sides' labels stand 20 points left of the inner right rule (front
  // width + 12 and width - 8, back width - 18 and width - 38). An upright
  // label glyph's cell is one and a half times its size across (a size in
  // half units of a 600-dpi printer: 144 / 600 points each), its ink ending
  // a tenth of that short of the cell's right, a point clear of the rule's
  // stroke.
  constexpr double kRoom = 20, kPointsPerUnit = 144.0 / 600;
  return int((kRoom - 1) / (0.9 * 1.5 * kPointsPerUnit));
}

int ChartPrintLayout::UprightFramedLabelsLimit(bool front) const {
  // The box that fills the page stands a column step past the last one
  // within the limit: it too ends left of the labels, its connector with it.
  return UprightFramedLabelX(front) - Step() - ColumnReach();
}

int ChartPrintLayout::ColumnReach() const {
  // 名称横向间距 moves the connectors left of the columns' middles: one
  // moved more than half a column the other way runs right of its column.
  return std::max(ColumnWidth(), ColumnConnectorX(0) + std::max(connectorPen_.width(), 1) / 2);
}

QString ChartPrintLayout::FramedColumnsOverLabelsField(int startX, bool front) const {
  if (o_.multiPage != 1 || !UprightFramedLabelChoices()) return {};
  // A page whose first box already fills it takes no pass.
  if (startX <= UprightFramedLabelsLimit(front)) return {};
  // Two columns that would not fit with no spacing at all are too large;
  // columns that fit but for their connectors moved right fit unmoved.
  const int labelX = UprightFramedLabelX(front);
  if (startX + 2 * ColumnWidth() > labelX) return QStringLiteral("字体大小");
  return startX <= labelX - Step() - ColumnWidth() ? QStringLiteral("名称横向间距") : QStringLiteral("横向间距");
}

int ChartPrintLayout::LabelSize(const QString& text, int size, bool down) const {
  // A third of the row stays clear above the next generation's label, so
  // that the labels read one by one, each beside its own row.
  const double room = 3.0 * o_.ySpacing * 2 / 3;
  double length = 3;  // one line across: three times the size high
  if (down) {
    // The label typesetter's advances: 3 x the size for a full-width glyph,
    // 2.25 x for another, and a new column after twelve cells.
    length = 0;
    double cells = 0;
    for (const Glyph& g : GlyphWalk(text)) {
      if (cells >= 12) break;
      length += g.fullWidth() ? 3 : 2.25;
      cells += g.fullWidth() ? 1 : 0.5;
    }
  }
  if (length <= 0 || size * length <= room) return size;
  return std::max(1, int(room / length));
}

void ChartPrintLayout::DrawLabel(const QString& text, int x, int y) {
  int w = LabelSize(text, WToI(tree_.Config().m_strGeneFontWidth), o_.chinese == 1);
  if (const int most = UprightFramedLabelMostSize(); most > 0) w = std::min(w, most);
  if (o_.chinese == 1) {
    const int dpi = dc_.unitsPerInch();
    LabelTypesetFonts fonts{o_.fontFace, chart_.Charset(), o_.textDirection, chart_.GetBodyWeight(o_.fontFace),
                            chart_.GetNameWeight(o_.fontFace)};
    // Turned glyphs lie left of their point, a name glyph's height (3 x the
    // size) wide: a label set from the left margin starts there as an
    // upright one does, rather than off the paper's left edge.
    if (o_.textDirection == 1 && policy_ == Policy::Paged && o_.printFrame != 1) x += 3 * w;
    PrintLabelColumns(dc_, fonts, x * 72 / dpi, y * 72 / dpi, 65, 12, text, w, w);
    return;
  }
  const double weight = policy_ == Policy::Paged ? 700 : chart_.GetNameWeight(o_.fontFace);
  const ScopedSelection<LOGFONT> selected(dc_, ChartFont(o_.fontFace, chart_.Charset(), weight, 1.5 * w, 3 * w));
  if (FramedLabels()) x = FramedLabelX(text, x);
  dc_.TextOut(x, y, text);
}

bool ChartPrintLayout::FramedLabels() const {
  return policy_ == Policy::Paged && o_.printFrame == 1 && o_.a3 != 1 && o_.chinese != 1;
}

int ChartPrintLayout::FramedLabelX(const QString& text, int x) {
  // The label (in the font selected for it) ends two points inside the
  // frame's inner right rule: set from its usual place it would run over
  // the border and into the address column beyond it.
  const int dpi = dc_.unitsPerInch();
  const ChartPageGeometry& g = page_.su;
  const int rule = page_.frontSide == 1 ? g.frontMargin + g.width + 12 : g.backMargin + g.width - 18;
  return std::min(x, (rule - 2) * dpi / 72 - dc_.GetTextExtent(text).width());
}

int ChartPrintLayout::FramedLabelsLeft() {
  if (framedLabelsLeft_ >= 0) return framedLabelsLeft_;
  // Every label the run's pages can carry, measured as DrawLabel sets it.
  int left = LabelX();
  const int size = WToI(tree_.Config().m_strGeneFontWidth);
  for (int i = 0; i < o_.generations; ++i) {
    const QString number = QString::number(startGeneration_ + o_.pageGenerations + i);
    QString text = number + tree_.Config().m_strGenerationWord + tree_.GetCachedGenerationName(number);
    if (tree_.Config().m_nFan == 1) text = ToDisplayText(text);
    const int w = LabelSize(text, size, false);
    const ScopedSelection<LOGFONT> selected(dc_, ChartFont(o_.fontFace, chart_.Charset(), 700, 1.5 * w, 3 * w));
    left = std::min(left, FramedLabelX(text, LabelX()));
  }
  framedLabelsLeft_ = left;
  return left;
}

// ---- Boxes and connectors ----

PrintTypesetFonts ChartPrintLayout::BoxFonts() const {
  PrintTypesetFonts f;
  f.face = o_.fontFace;
  f.spouseFace = o_.spouseFontFace;
  f.rankFace = o_.rankFontFace;
  f.charset = chart_.Charset();
  f.spouseSize = o_.spouseFontSize;
  f.spouseLeft = o_.spouseLeft;
  f.redSpouse = o_.spouseRed;
  f.stepFactor = tree_.Config().m_fWordDiffer2;
  f.faceWeight = chart_.GetBodyWeight(o_.fontFace);
  f.faceRatio = chart_.GetBodyRatio(o_.fontFace);
  f.spouseWeight = chart_.GetBodyWeight(o_.spouseFontFace);
  f.spouseRatio = chart_.GetBodyRatio(o_.spouseFontFace);
  return f;
}

QString ChartPrintLayout::BoxText(const QString& name, const QString& spouseText, int female) const {
  QString spouse = spouseText;
  if (o_.spousePrefix == 1 && !spouse.isEmpty() && female == 0) spouse = chart_.ComposeSpousePrefixText(name, spouse);
  const QString printed = tree_.GetPrintName(TrimmedName(name));
  while (!spouse.isEmpty() && spouse.back().isSpace()) spouse.chop(1);
  if (o_.printSpouses != 1) spouse.clear();

  const bool mark = female == 1 && o_.hideFemaleMark != 1 && o_.printRank != 1;
  const QString female_ = mark ? QStringLiteral("{女}") : QString();
  const bool spouseFirst = o_.spouseLeft == 1 && o_.rightToLeft != 1;
  QString text;
  if (!spouse.isEmpty()) {
    text = spouseFirst ? QStringLiteral("(%1)%2%3").arg(spouse, printed, female_)
                       : QStringLiteral("%1%2(%3)").arg(printed, female_, spouse);
  } else if (o_.printSpouses == 1 && spouseFirst) {
    text = QStringLiteral("()%1%2").arg(printed, female_);
  } else {
    text = printed + female_;
  }
  if (tree_.Config().m_nFan == 1) text = ToDisplayText(text);
  return text;
}

QString ChartPrintLayout::TrimmedName(const QString& name) {
  QString trimmed = name;
  while (!trimmed.isEmpty() && trimmed.back().isSpace()) trimmed.chop(1);
  return trimmed;
}

TypesetEnd ChartPrintLayout::SetBoxText(const QString& text, int x, int y, int* columns) const {
  const PrintTypesetFonts fonts = BoxFonts();
  TypesetEnd set;
  if (o_.textDirection != 1) {
    SetPrintText(dc_, o_.rightToLeft == 1 ? PrintTypesetter::ColumnsRightToLeft : PrintTypesetter::Columns, fonts,
                 x, y, 10, 10, text, o_.fontSize, o_.fontSize, columns, &set);
  } else {
    const PrintTypesetter form =
        o_.SpouseLeftHorizontal() ? PrintTypesetter::TurnedColumnsSpouseLeft : PrintTypesetter::TurnedColumns;
    SetPrintText(dc_, form, fonts, int(x + 2.5 * o_.fontSize), y, 10, 10, text, o_.fontSize, o_.fontSize, columns,
                 &set);
  }
  return set;
}

ChartPrintLayout::BoxReach ChartPrintLayout::BoxExtent(int node, bool withSpouse) const {
  const auto cached = boxExtents_.find({node, withSpouse});
  if (cached != boxExtents_.end()) return cached->second;
  Texts t = Preamble(node);
  if (!withSpouse) t.spouse.clear();
  // Set where it stands, drawing nothing: its highest and lowest glyph
  // cells against the point the box is set from.
  const bool quiet = dc_.SetQuiet(true);
  int columns = 0;
  const TypesetEnd set = SetBoxText(BoxText(t.name, t.spouse, t.female), 0, 0, &columns);
  dc_.SetQuiet(quiet);
  const BoxReach reach{set.top, set.bottom};
  boxExtents_[{node, withSpouse}] = reach;
  return reach;
}

int ChartPrintLayout::DrawPrintBox(int node, const QString& name, const QString& spouseText, int x, int y,
                                   int female) {
  int columns = 0;
  const TypesetEnd set = SetBoxText(BoxText(name, spouseText, female), x, y, &columns);
  if (o_.printRank == 1) DrawRank(node, name, x, y, &columns);

  if (Banded()) {
    placed_[std::size_t(node)] = true;
    if (policy_ == Policy::Limited) printed_[std::size_t(node)] = true;
  }
  BoxRecord& r = records_[node];
  r.x = x;
  r.y = y;
  r.width = o_.fontSize;
  r.height = 2 * o_.fontSize;
  r.columns = columns;
  r.right = std::max(x + ColumnWidth(), set.right);
  // 名称横向间距 can move the line through the box right of its text.
  maxX_ = std::max({maxX_, r.right, ConnectorX(x) + std::max(connectorPen_.width(), 1) / 2});
  if (y + r.height > maxY_) maxY_ = y + 2 * r.height;
  log_.boxes.push_back({page_.page, TrimmedName(name), x, y, columns});
  return columns;
}

void ChartPrintLayout::DrawRank(int node, const QString& name, int x, int y, int* columns) {
  const auto found = chart_.theChartMemberMap.find(name);
  QString rank = found == chart_.theChartMemberMap.end() ? QString() : found->second.rankName;
  if (o_.rankCustom != 1) rank = chart_.RankText(name);
  const long long generation = WToI64(chart_.GetMemberGeneration(name));
  if (generation == startGeneration_) return;
  if (o_.multiPage == 1 && generation == startGeneration_ + static_cast<long long>(o_.generations)) return;
  PrintTypesetFonts fonts = BoxFonts();
  int size = o_.rankFontSize;
  if (o_.textDirection == 1) {
    int top = y - 3 * o_.fontSize - o_.rankOffset;
    KeepRankClear(rank, node, y, fonts.stepFactor, &top, &size);
    SetPrintText(dc_, PrintTypesetter::TurnedColumns, fonts, int(x + 3.8 * o_.rankFontSize), top, 10, 10, rank,
                 size, size, columns);
  } else {
    int top = int(y - 2.5 * o_.fontSize) - o_.rankOffset;
    KeepRankClear(rank, node, y, 2, &top, &size);
    SetPrintText(dc_, PrintTypesetter::Rank, fonts, int(x + 1.5 * o_.fontSize), top, 10, 10, rank, size, size,
                 columns);
  }
}

int ChartPrintLayout::ConnectorBelow(int foot) const {
  // 4 x the size and 129 units under the row, moved by 名字竖向间距, clears a
  // name of three glyphs at the preset size; a longer or larger text is
  // cleared where its lowest glyph cell ends.
  return std::max(4 * o_.fontSize + 129 + o_.nameDrop, foot);
}

int ChartPrintLayout::ConnectorTop(int node, int rowY) const { return rowY + ConnectorBelow(BoxExtent(node, true).bottom); }

QString ChartPrintLayout::BoxesOverChildrenField() const {
  // The line comes down from below the parent's text, crosses at half way
  // and turns down into the child's box, from where it starts on: a text
  // reaching past that point has it run back up over its own glyphs.
  // In the compact rows the line crosses under the parent's neighbours too.
  const bool compact = o_.compact == 1 && o_.multiPage != 1;
  const auto foot = [&](int node, bool withSpouse) {
    return compact ? RowFoot(branch_[node].depth, withSpouse) : BoxExtent(node, withSpouse).bottom;
  };
  const int rowStep = 3 * o_.ySpacing;
  for (int node = 0; node < branch_.size(); ++node) {
    // One page draws its parents over their children down to the generation
    // limit; paged passes start a page at any generation.
    if (!branch_.HasChildren(node) || (o_.multiPage != 1 && branch_[node].depth + 1 >= o_.generations)) continue;
    const int start = ConnectorBelow(foot(node, true));
    for (int child : branch_[node].children) {
      const int end = ConnectorFoot(child, rowStep);
      if (start <= end) continue;
      // The field that moved the line's ends towards each other, where
      // they leave room unmoved; else the text size that is too large.
      if (o_.nameBottomGap < 0 && start <= rowStep + std::min(-50, BoxExtent(child, true).top))
        return QStringLiteral("名称底部间距");
      if (o_.nameDrop > 0 && std::max(4 * o_.fontSize + 129, foot(node, true)) <= end)
        return QStringLiteral("名字竖向间距");
      return ConnectorBelow(foot(node, false)) > end ? QStringLiteral("字体大小") : QStringLiteral("配偶字体大小");
    }
  }
  return {};
}

int ChartPrintLayout::ConnectorFoot(int child, int childY) const {
  // 50 units above the box, moved down by 名称底部间距: never past the top of
  // the box's text.
  return childY + std::min(o_.nameBottomGap - 50, BoxExtent(child, true).top);
}

int ChartPrintLayout::RowFoot(int depth, bool withSpouse) const {
  const auto cached = rowFeet_.find({depth, withSpouse});
  if (cached != rowFeet_.end()) return cached->second;
  int foot = 0;
  for (int node = 0; node < branch_.size(); ++node)
    if (branch_[node].depth == depth) foot = std::max(foot, BoxExtent(node, withSpouse).bottom);
  rowFeet_[{depth, withSpouse}] = foot;
  return foot;
}

int ChartPrintLayout::JoinY(int child, int childY) const {
  const int parent = branch_[child].parent;
  const int parentY = childY - 3 * o_.ySpacing;
  const int from = parent < 0 ? parentY + ConnectorBelow(0) : ConnectorTop(parent, parentY);
  const int to = ConnectorFoot(child, childY);
  const int half = (to - from) / 2 + from;
  // The compact rows set a parent's children under his neighbours as well:
  // the line crosses below every text of the parent's row.
  if (!Compact() || parent < 0) return half;
  return std::min(to, std::max(half, parentY + RowFoot(branch_[parent].depth, true)));
}

void ChartPrintLayout::KeepRankClear(const QString& rank, int node, int boxY, double step, int* top,
                                     int* size) const {
  // The rank typesetters set a glyph twice its size high, `step` times its
  // size below the one before, down from 30 units above the point they are
  // given, up to ten to a column.
  int glyphs = 0;
  for (const Glyph& g : GlyphWalk(rank))
    if (!QStringView(u"[]()T").contains(g.text)) ++glyphs;
  glyphs = std::min(glyphs, 10);
  if (glyphs == 0) return;
  const int line = JoinY(node, boxY);
  const int gap = std::max(connectorPen_.width(), 1) / 2 + std::max(o_.fontSize / 8, 1);
  const auto height = [&](int n, int glyphSize) { return int(((n - 1) * step + 2) * glyphSize); };
  const int cellTop = *top - 30;
  const int bottom = cellTop + height(glyphs, *size);
  // Above the line a rank stands below its parent's text, whose column the
  // rank of a child set straight under it would otherwise reach into.
  const int parent = branch_[node].parent;
  const int under = parent < 0 ? std::numeric_limits<int>::min() : boxY - 3 * o_.ySpacing + BoxExtent(parent, true).bottom;
  if ((cellTop >= under && bottom + gap <= std::min(line, boxY)) || (cellTop >= line + gap && bottom + gap <= boxY))
    return;
  if (cellTop < under && under + height(glyphs, *size) + gap <= std::min(line, boxY)) {
    *top = under + 30;
    return;
  }
  const int below = line + gap;
  const int room = boxY - gap - below;
  // Sized as two glyphs at the least, so that 子 comes out as large as 长子.
  *size = std::clamp(int(room / ((std::max(glyphs, 2) - 1) * step + 2)), 1, *size);
  *top = below + 30;
}

int ChartPrintLayout::GlyphWidthH() {
  if (glyphH_ < 0) glyphH_ = MeasureGlyphWidth(dc_, o_.fontFace, chart_.Charset(), o_.fontSize);
  return glyphH_;
}

void ChartPrintLayout::Connectors(int node, int boxX, int depth) {
  // From the middle of the parent's first column to the middle of each child's.
  const int px = ConnectorX(boxX);
  const int py = ConnectorTop(node, RowY(depth));
  const ScopedSelection<CPen> pen(dc_, connectorPen_);
  for (int child : branch_[node].children) {
    // A paged pass joins only the children it placed, up to the first it did not.
    if (policy_ == Policy::Paged && !placed_[std::size_t(child)]) break;
    if (!JoinsChild(child)) continue;
    BoxRecord& r = records_[child];
    r.width = o_.fontSize;
    const QPoint a(px, py);
    const QPoint b(ConnectorX(r.x), ConnectorFoot(child, r.y));
    const int m = JoinY(child, r.y);
    dc_.MoveTo(a.x(), a.y());
    dc_.LineTo(a.x(), m);
    dc_.LineTo(b.x(), m);
    dc_.LineTo(b.x(), b.y());
  }
}

// ---- Paged passes ----

int ChartPrintLayout::PagedPass(int node, int x) {
  pageFull_ = false;
  for (int v : visited_) {
    placed_[std::size_t(v)] = false;
    continuing_[std::size_t(v)] = false;
  }
  visited_.clear();
  removedInPass_ = 0;
  childlessInPass_ = 0;
  passRoot_ = node;
  const int result = LayoutPagedItem(node, x, 0);
  // What the pass visited is printed, except the ancestors whose branch
  // goes on on the next page.
  std::vector<int> keep;
  for (int v : visited_) {
    if (continuing_[std::size_t(v)]) {
      keep.push_back(v);
    } else if (!branch_.removed(v)) {
      branch_.Remove(v);
      ++removedInPass_;
    }
  }
  for (int k : keep) branch_.Compact(k);
  return result;
}

int ChartPrintLayout::ChildlessPaged(int node, int x, int c) {
  ++childlessInPass_;
  const int right = records_[node].right;
  // A box whose further columns reach past the limit fills the page as one
  // that starts past it.
  // Read from the right, a page (unframed, or framed with its fold strip
  // on the left) is full once a box's last column (its leftmost: a spouse's,
  // say) passes the left limit, as one read from the left is once its last
  // column passes the right edge; a framed box's spouse column would stand
  // on the fold strip's rule otherwise, its connector running into the strip.
  const bool leftward = o_.rightToLeft == 1 && o_.a3 != 1;
  const int at = o_.rightToLeft != 1 ? right - ColumnWidth() : leftward ? x - Step() * c : x;
  if (PageFullAt(at)) {
    pageFull_ = true;
    MarkContinuing(node);
  }
  return o_.rightToLeft == 1 ? x - Step() * (c + 1) : right + o_.xSpacing;
}

bool ChartPrintLayout::PageFullAt(int x) {
  const int dpi = dc_.unitsPerInch();
  const int p = (o_.pageWidth - 8000) / 10;
  if (o_.a3 == 1) {
    const ChartSheetGeometry& g = page_.sheet;
    const int half = (g.width + 4) / 2;
    const int s = 3 * Step();
    if (o_.rightToLeft != 1) {
      const int foldLeft = (half + g.left - g.fold + 8) * dpi / 72;
      const int bandLeft = foldLeft - s + p;
      const int limitRight = (g.left + g.width + 12) * dpi / 72 - s + p;
      page_.sheetHalf = x <= limitRight ? 1 : 0;
      return (bandLeft < x && x < foldLeft) || x > limitRight;
    }
    const int foldRight = (half + g.left + g.fold + 8) * dpi / 72;
    const int bandRight = foldRight + s - p;
    const int limitLeft = (g.left + 8) * dpi / 72 + s - p;
    page_.sheetHalf = x < limitLeft ? 1 : 0;
    return (foldRight < x && x < bandRight) || x < limitLeft;
  }
  int limit = o_.pageWidth;
  // Unframed and read from the right: the boxes stand right of the place a
  // page read from the left starts them, clear of the generation labels.
  if (o_.printFrame != 1 && o_.rightToLeft == 1) return x < o_.marginLeft + 500;
  if (o_.printFrame == 1 && o_.rightToLeft == 1) {
    // Right to left the boxes run towards the fold: the page is full before
    // a box would reach the inner rule beside the fold strip (front) or the
    // frame's inner left rule (back), 6 points clear of it.
    const ChartPageGeometry& g = page_.su;
    const int inner = page_.frontSide == 1 ? g.frontMargin + 38 : g.backMargin + 8;
    return x < (inner + 6) * dpi / 72 + endRoom_;
  }
  if (o_.printFrame == 1) {
    const ChartPageGeometry& g = page_.su;
    const int edge = page_.frontSide == 1 ? g.frontMargin + g.width + 12 : g.backMargin + g.width - 18;
    limit = edge * dpi / 72 + p - o_.generationMargin;
    // The boxes keep a column step clear of the labels.
    if (FramedLabels()) limit = std::min(limit, FramedLabelsLeft() - Step());
    if (UprightFramedLabels()) limit = std::min(limit, UprightFramedLabelsLimit(page_.frontSide == 1) - endRoom_);
    // Turned, a label in Chinese numerals lies left of its point, a name
    // glyph's height (3 x its size) wide, over the last boxes otherwise.
    if (o_.a3 != 1 && o_.chinese == 1 && o_.textDirection == 1 && o_.generationFontBox != 1)
      limit = std::min(limit, LabelX() - 3 * WToI(tree_.Config().m_strGeneFontWidth) - Step());
  }
  return x > limit;
}

bool ChartPrintLayout::ClearOfFramedEnd(const QRectF& drawn) const {
  const double dpi = dc_.unitsPerInch();
  const bool front = page_.frontSide == 1;
  if (o_.rightToLeft == 1) {
    const ChartPageGeometry& g = page_.su;
    const int rule = front ? g.frontMargin + 38 : g.backMargin + 8;
    return drawn.isNull() || drawn.left() >= (rule + 2) * dpi / 72;
  }
  // The pass drew the labels too: the boxes' and connectors' own right
  // edge tells.
  return maxX_ <= UprightFramedLabelX(front);
}

void ChartPrintLayout::MarkContinuing(int node) {
  // Up from the member that filled the page to the pass's start member: the
  // parent of the first item with a later sibling, and every ancestor above
  // it, keep their branch for the next page.
  bool marked = false;
  int current = node;
  while (current != passRoot_) {
    const int parent = branch_[current].parent;
    if (parent < 0) break;
    if (branch_.NextSibling(current) >= 0 || marked) {
      continuing_[std::size_t(parent)] = true;
      marked = true;
    }
    current = parent;
  }
}

void ChartPrintLayout::SetGenerationLabels(int node, int count, bool turned) {
  const QString& text = branch_[node].text;
  const QString name = text.left(text.indexOf(u'T') < 0 ? text.size() : text.indexOf(u'T'));
  const long long first = WToI64(chart_.GetMemberGeneration(name));
  const int g = WToI(tree_.Config().m_strGeneFontWidth);
  const int dpi = dc_.unitsPerInch();
  for (int i = 0; i < count; ++i) {
    const QString number = QString::number(first + i);
    const QString numeral =
        o_.chinese == 1 ? chart_.GenerationNumeralText(number) : number + tree_.Config().m_strGenerationWord;
    QString label = numeral + tree_.GetCachedGenerationName(number);
    if (tree_.Config().m_nFan == 1) label = ToDisplayText(label);
    const int x = turned ? o_.pageWidth + 500 : o_.marginLeft - o_.generationMargin - 150;
    const int y = i * 3 * o_.ySpacing + o_.marginTop + 200;
    const int size = LabelSize(label, g, o_.chinese == 1 || turned);
    if (o_.chinese == 1) {
      const LabelTypesetFonts fonts{o_.fontFace, chart_.Charset(), o_.textDirection,
                                    chart_.GetBodyWeight(o_.fontFace), chart_.GetNameWeight(o_.fontFace)};
      PrintLabelColumns(dc_, fonts, x * 72 / dpi, y * 72 / dpi, 65, 12, label, size, size);
    } else {
      const ScopedSelection<LOGFONT> selected(
          dc_, ChartFont(o_.fontFace, chart_.Charset(), 700, 1.5 * size, 3 * size, turned ? 2700 : 0));
      dc_.TextOut(x, y, label);
    }
    log_.labels.push_back({page_.page, label, x, y});
  }
}
