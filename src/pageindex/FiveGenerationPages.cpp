#include "pageindex/FiveGenerationPages.h"

#include <algorithm>
#include <cmath>

#include "flows/MemberFlowServices.h"
#include "pages/LayoutRefusal.h"
#include "print/ColumnEngine.h"
#include "print/ColumnGlyphs.h"
#include "print/PrintRX.h"
#include "print/WholeRuns.h"

namespace {

constexpr int kFiveGenPageLeft = 35;
constexpr int kFiveGenPageTop = 75;

int PrintedBandY(int band) {
  const int base = kFiveGenPageTop + 50;
  const int height = (750 - base) / 5;
  return base + (band - 1) * height + 10;
}

// A family page sets its first member and his ancestors from 40 points left
// of this x (the odd page's fold column on the right, the even page's on the
// left); no member column may start left of the frame's inner side.
int FamilyPageRightX(bool odd) { return kFiveGenPageLeft + (odd ? 455 : 480); }
int FamilyPageInnerLeft(bool odd) { return kFiveGenPageLeft + (odd ? 5 : 30) + 2; }
// The pen of the red links, in printer dots.
constexpr int kFamilyLinkPen = 15;

int PreviewBandY(int band) { return kFiveGenPageTop + (band - 1) * (170 - 100) - 20; }

RECT FiveGenCircle(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

}  // namespace

QString FiveGenerationPrintedText(const FiveGenerationMember& m, bool asAncestor) {
  const QString name = !asAncestor && m.sex != QStringLiteral("男") ? m.name + QStringLiteral(" 女") : m.name;
  return QStringLiteral("[%1]T%2生%3纪%4T贤配%5").arg(name, m.listnumName, m.bdate, m.date2, m.spouseText);
}

QString FiveGenerationPreviewText(const FiveGenerationMember& m) {
  return QStringLiteral("[%1]T贤配%2%3生%4纪%5").arg(m.name, m.wife, m.listnumName, m.bdate, m.date2);
}

QString FiveGenerationColumnsWithin(const QString& text, int maxAdvances, double perColumn) {
  QString out;
  int advances = 0;
  double count = 0;
  bool name = false;
  // The glyph set last, or the number it ends, outside the name: where it
  // begins in `out`, what it takes of its column, and whether glyphs stand
  // before it there. A pause mark a column would begin with takes it along
  // into that column instead.
  struct Unit {
    qsizetype at = -1;
    int advances = 0;
    double count = 0;
    bool afterOthers = false;
  } last;
  bool brokeAfterLast = false;  // the routine's own break came after it
  const auto newColumn = [&] {
    advances = 0;
    count = 0;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'[' || c == u']') {
      name = c == u'[';
      out += c;
      last = {};
      continue;
    }
    if (c == u'T') {
      newColumn();
      out += c;
      last = {};
      continue;
    }
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString glyph = text.mid(i, length);
    const int advance = name ? 2 : 1;
    // The routine counts a single-byte glyph a place, as it steps a full
    // cell, and a blank the same; a blank that would pass its count ends
    // the column there.
    const double counted = 1;
    if (c == u' ' && count > 0 && count + counted > perColumn) {
      out += glyph;
      newColumn();
      brokeAfterLast = true;
      continue;
    }
    // A year is read whole: the routine begins a new column before a number
    // its count cannot hold, and the band's room does the same.
    const qsizetype digits = NumberStartingAt(text, i);
    bool broke = brokeAfterLast;
    if (BreaksBeforeNumber(count, digits, 1, perColumn)) {
      newColumn();
      broke = true;
    } else if (BreaksBeforeNumber(advances, digits, advance, maxAdvances)) {
      out += u'T';
      newColumn();
      broke = true;
    }
    const bool overRoom = advances > 0 && advances + advance > maxAdvances;
    // A pause mark never heads a column: the glyph (or number) before it
    // goes on with it, where it leaves glyphs in its own column and the two
    // fit in one.
    const bool mark = !name && IsCornerMark(glyph);
    if (mark && (overRoom || brokeAfterLast) && last.at >= 0 && last.afterOthers &&
        last.advances + advance <= maxAdvances && last.count + counted < perColumn) {
      out.insert(last.at, u'T');
      advances = last.advances;
      count = last.count;
      last = {};
    } else if (overRoom) {
      out += u'T';
      newColumn();
      broke = true;
    }
    const bool continuesNumber = !name && last.at >= 0 && !broke && ContinuesRunInText(text, i);
    if (continuesNumber) {
      last.advances += advance;
      last.count += counted;
    } else if (c != u' ') {
      last = {name ? -1 : out.size(), advance, counted, advances > 0};
    }
    out += glyph;
    i += length - 1;
    advances += advance;
    count += counted;
    brokeAfterLast = false;
    if (count >= perColumn) {  // the routine breaks the column itself
      newColumn();
      brokeAfterLast = true;
    }
  }
  return out;
}

namespace {

int FiveGenMemberColumnStep(int size) {
  return static_cast<int>(std::lround(2.5 * size * 72 / CPrintRX::kPrinterResolution));
}

QString FiveGenMemberColumns(const QString& text, int size, int room) {
  const int maxAdvances = std::max(1, static_cast<int>(room / FiveGenerationColumnLength(1, size)));
  return FiveGenerationColumnsWithin(text, maxAdvances, 10);
}

}  // namespace

int FiveGenerationMemberText(CPrintRX& rx, int x, int y, const QString& text, int size, int room) {
  const int step = FiveGenMemberColumnStep(size);
  return rx.DrawVerticalText(x, y, step, 10, FiveGenMemberColumns(text, size, room), FiveGenerationGlyphWidth(size),
                             size) -
         step;
}

int FiveGenerationMemberRoom(int bandStep, int penWidth) {
  const int penHalf = static_cast<int>(std::ceil(penWidth * 72.0 / CPrintRX::kPrinterResolution / 2));
  return bandStep - (50 - 35) - penHalf - 2;
}

int FiveGenerationNameFoot(int y, const QString& name, int size) {
  int glyphs = 0;
  for (qsizetype i = 0; i < name.size(); ++i)
    if (!name.at(i).isSpace() && !name.at(i).isLowSurrogate()) ++glyphs;
  if (glyphs == 0) return y;
  // A name glyph moves two advances down; its cell is one and a half high.
  return static_cast<int>(std::ceil(y + (glyphs - 1) * FiveGenerationColumnLength(2, size) +
                                    FiveGenerationColumnLength(1, size) * 1.5));
}

int FiveGenerationMemberTextLastColumn(int x, const QString& text, int size, int room) {
  const QString set = FiveGenMemberColumns(text, size, room);
  // A column break inside the name moves the column by the name's step,
  // twice the body's: the column after it stands two steps left, one left
  // empty beside the wide name glyphs.
  int nameBreaks = 0;
  bool inName = false;
  for (const QChar c : set) {
    if (c == u'[' || c == u']') inName = c == u'[';
    else if (inName && c == u'T') ++nameBreaks;
  }
  const int columns = CPrintRX::VerticalTextColumns(set, 10) + nameBreaks;
  return x - (columns - 1) * FiveGenMemberColumnStep(size);
}

FiveGenerationManager::FiveGenerationManager(const QString& genealogy, int startGene, int endGene)
    : loader_(genealogy, startGene, endGene), startGene_(startGene), endGene_(endGene) {
  headings.genealogy = genealogy;
  preview_ = saved_ = print_ = Cursor{startGene, 1, 0};
}

FiveGenerationBlock& FiveGenerationManager::BlockAt(int first) {
  if (blocks_.empty()) blocks_.push_back(loader_.FirstBlock());
  while (blocks_.back().first < first) blocks_.push_back(loader_.NextBlock(blocks_.back()));
  return blocks_[static_cast<size_t>((static_cast<long long>(first) - startGene_) / 5)];
}

std::optional<FiveGenerationManager::Span> FiveGenerationManager::Advance(Cursor& c) {
  for (;;) {
    if (c.block > endGene_) return std::nullopt;
    const std::vector<FiveGenerationMember>& band = BlockAt(c.block).bands[static_cast<size_t>(c.band - 1)];
    const int size = static_cast<int>(band.size());
    if (c.index < size) {
      Span s{c.block, c.band, c.index, c.index + 1};
      while (s.end < size && band[static_cast<size_t>(s.end)].up == band[static_cast<size_t>(s.begin)].up) ++s.end;
      c.index = s.end;
      return s;
    }
    if (c.band < 5) {
      c = Cursor{c.block, c.band + 1, 0};
    } else {
      // Only blocks that hold members are visited: a generation stored far
      // below or above the others never makes the walk step through the
      // empty blocks up to it.
      if (!loader_.HasBlockAfter(BlockAt(c.block))) return std::nullopt;
      c = Cursor{c.block + 5, 1, 0};
    }
  }
}

void FiveGenerationManager::SelectLayout(int row) {
  layout = row;
  if (row == 0) blockStarted_ = false;
}

void FiveGenerationManager::ShowFirstPage() {
  printerOpen_ = false;
  blockStarted_ = false;
  blocks_.clear();
  pageCount_ = 0;
  preview_ = saved_ = Cursor{startGene_, 1, 0};
  previewTexts_.clear();
  shown_span_ = Advance(preview_);
  if (shown_span_) ComposePreview(*shown_span_, nullptr);
  shown_ = true;
}

void FiveGenerationManager::ShowNextPage() {
  if (!NextPageEnabled()) return;
  printerOpen_ = false;
  saved_ = preview_;
  previewTexts_.clear();
  shown_span_ = Advance(preview_);
  if (shown_span_) ComposePreview(*shown_span_, nullptr);
}

bool FiveGenerationManager::NextPageEnabled() const {
  if (!shown_) return false;
  Cursor probe = preview_;
  return const_cast<FiveGenerationManager*>(this)->Advance(probe).has_value();
}

int FiveGenerationManager::PrintCurrentPage(CPrintRX& rx) {
  if (layout == 1) return PrintNextBlock(rx);
  if (!printerOpen_) {
    if (rx.OpenPrinter(QString(), 1) < 0) return -1;
    print_ = saved_;
    printerOpen_ = true;
  }
  const std::optional<Span> s = Advance(print_);
  if (!s) return 0;
  rx.StartDoc();
  rx.StartPage();
  // Brothers the page has no room left for go on on the next page, under
  // their ancestors again.
  if (const int stopped = PrintPage(rx, *s); stopped < s->end) print_ = Cursor{s->block, s->band, stopped};
  rx.EndPage();
  rx.EndDoc();
  return 1;
}

int FiveGenerationManager::PrintContinuous(CPrintRX& rx) {
  ShowFirstPage();
  int printed = 0;
  for (int r = PrintCurrentPage(rx); r == 1; r = PrintCurrentPage(rx)) ++printed;
  return printed == 0 && !printerOpen_ ? -1 : printed;
}

void FiveGenerationManager::DrawPreview(CPrintRX& rx, int windowDpi) {
  if (!shown_span_) return;
  previewTexts_.clear();
  ComposePreview(*shown_span_, &rx, windowDpi);
}

void FiveGenerationManager::ComposePreview(const Span& s, CPrintRX* rx, int windowDpi) {
  const FiveGenerationBlock& block = BlockAt(s.block);
  const int k = s.band;
  const int glyph = FiveGenerationPreviewGlyph(headings.bodySize - 23, windowDpi);
  const int headingGlyph = FiveGenerationPreviewGlyph(12, windowDpi);
  const CPen pen(5, QColor(255, 0, 0));
  // Member columns stay within their band, as on paper.
  const int maxAdvances =
      std::max(1, static_cast<int>((PreviewBandY(2) - PreviewBandY(1) - 5) / FiveGenerationColumnLength(1, glyph)));
  // Sets a text; the columns it takes.
  auto text = [&](int x, int y, const QString& t, int step, int count, int size) {
    previewTexts_.push_back({0, x, y, t});
    const QString set = count == 5 ? FiveGenerationColumnsWithin(t, maxAdvances, count) : t;
    if (rx) rx->DrawVerticalText(x, y, step, count, set, FiveGenerationGlyphWidth(size), size);
    return CPrintRX::VerticalTextColumns(set, count);
  };
  // A brother stands 50 points left of the one before, and further when the
  // one before fills more than two columns, so that 20 points stay between
  // his last column and the next brother's first.
  auto nextBrother = [](int x, int columns) { return x - std::max(50, 30 * columns - 10); };
  int columns = 0;
  auto circle = [&](int l, int t) {
    if (rx) rx->DrawEllipse(FiveGenCircle(l, t, l + 6, t + 6), &pen, 0);
  };
  auto line = [&](int x1, int y1, int x2, int y2) {
    if (rx) rx->DrawLine(x1, y1, x2, y2, &pen);
  };
  if (rx) DrawPageFrame(*rx, FiveGenerationPreviewFrame(block.first, headings, windowDpi), MemberFlowServices());
  const int yk = PreviewBandY(k);
  int x = kFiveGenPageLeft + 300;
  for (int i = s.begin; i < s.end; ++i) {
    const FiveGenerationMember& m = block.bands[static_cast<size_t>(k - 1)][static_cast<size_t>(i)];
    if (i != s.begin) {
      x = nextBrother(x, columns);
      columns = text(x - 30, yk + 10, FiveGenerationPreviewText(m), 30, 5, glyph);
      if (k > 1) {
        circle(x - 26, yk);
        line(x - 23, yk, x - 23, yk - 5);
        line(x - 23, yk - 5, x + 27, yk - 5);
      }
      continue;
    }
    columns = text(x - 30, yk + 10, FiveGenerationPreviewText(m), 30, 5, glyph);
    // The heading names the parent of the page's band-1 ancestor.
    const FiveGenerationMember* top = &m;
    std::vector<std::pair<int, const FiveGenerationMember*>> chain;
    for (int c = k; c > 1 && top->parent >= 0; --c) {
      top = &block.bands[static_cast<size_t>(c - 2)][static_cast<size_t>(top->parent)];
      chain.push_back({c - 1, top});
    }
    text(x + 30, 50, QStringLiteral("%1世系").arg(top->up), 30, 100, headingGlyph);
    for (const auto& [band, ancestor] : chain) {
      const int yc = PreviewBandY(band + 1), yp = PreviewBandY(band);
      circle(x - 26, yc);
      text(x - 30, yp + 10, FiveGenerationPreviewText(*ancestor), 30, 5, glyph);
      circle(x - 26, yp + 56);
      line(x - 23, yp + 61, x - 23, yc + 1);
    }
  }
}

int FiveGenerationManager::PrintPage(CPrintRX& rx, const Span& s) {
  ++pageCount_;
  const bool odd = pageCount_ % 2 == 1;
  printedPages_.push_back({pageCount_, odd, s.band});
  const FiveGenerationBlock& block = BlockAt(s.block);
  const int k = s.band;
  const int glyph = FiveGenerationBodyGlyph(headings.bodySize);
  const CPen pen(kFamilyLinkPen, QColor(255, 0, 0));
  // The page's brothers stand in its lowest band and take the band's
  // height; an ancestor's text ends above the bar of the band below it.
  const int bandStep = PrintedBandY(2) - PrintedBandY(1);
  auto text = [&](int x, int y, const QString& t, bool ancestor = false) {
    printedTexts_.push_back({pageCount_, x, y, t});
    return FiveGenerationMemberText(rx, x, y, t, glyph,
                                    ancestor ? FiveGenerationMemberRoom(bandStep, pen.width()) : bandStep - 5);
  };
  DrawPageFrame(rx, FiveGenerationPrintedFrame(odd, block.first, headings), MemberFlowServices());
  const int yk = PrintedBandY(k);
  int x = FamilyPageRightX(odd);
  const std::vector<FiveGenerationMember>& band = block.bands[static_cast<size_t>(k - 1)];
  const FiveGenerationMember& first = band[static_cast<size_t>(s.begin)];
  int next = text(x - 40, yk - 35, FiveGenerationPrintedText(first, false));
  const FiveGenerationMember* child = &first;
  for (int c = k; c > 1 && child->parent >= 0; --c) {
    const FiveGenerationMember& parent = block.bands[static_cast<size_t>(c - 2)][static_cast<size_t>(child->parent)];
    const int yc = PrintedBandY(c), yp = PrintedBandY(c - 1);
    rx.DrawEllipse(FiveGenCircle(x - 36, yc - 45, x - 30, yc - 39), &pen, 0);
    text(x - 40, yp - 35, FiveGenerationPrintedText(parent, true), true);
    // The circle under the father's name stands below its foot (a large
    // type's name reaches lower), the line to his son from there.
    const int top = std::max(yp + 25, FiveGenerationNameFoot(yp - 35, parent.name, glyph) + 1);
    rx.DrawEllipse(FiveGenCircle(x - 36, top, x - 30, top + 6), &pen, 0);
    if (top + 6 < yc - 45) rx.DrawLine(x - 33, top + 6, x - 33, yc - 45, &pen);
    child = &parent;
  }
  // The leftmost x a member column may start at: right of the frame's
  // inner side (the odd page's inner rule, the even page's fold edge).
  const int innerLeft = FamilyPageInnerLeft(odd);
  const int room = bandStep - 5;
  int lineEnd = k == 1 ? x - 40 : x - 33;
  for (int i = s.begin + 1; i < s.end; ++i) {
    x = next;
    const QString brother = FiveGenerationPrintedText(band[static_cast<size_t>(i)], false);
    if (FiveGenerationMemberTextLastColumn(x, brother, glyph, room) < innerLeft) return i;
    next = text(x, yk - 35, brother);
    if (k < 2) continue;
    rx.DrawEllipse(FiveGenCircle(x + 5, yk - 45, x + 11, yk - 39), &pen, 0);
    rx.DrawLine(x + 8, yk - 45, x + 8, yk - 50, &pen);
    rx.DrawLine(x + 8, yk - 50, lineEnd, yk - 50, &pen);
    lineEnd = x + 8;
  }
  return s.end;
}

QString FiveGenerationManager::Refusal() {
  if (const QString refusal = FiveGenerationSizeRefusal(headings); !refusal.isEmpty()) return refusal;
  return TextsFitTheirPages() ? QString() : LayoutRefusalOf(QStringLiteral("正文大小"));
}

bool FiveGenerationManager::TextsFitTheirPages() {
  if (layout == 1) return BlockTextsFit();
  const int glyph = FiveGenerationBodyGlyph(headings.bodySize);
  const int bandStep = PrintedBandY(2) - PrintedBandY(1);
  // Any member may begin a page (a brother the page before had no room
  // for does), his ancestors above him.
  const auto fits = [&](const QString& text, int room) {
    for (const bool odd : {true, false})
      if (FiveGenerationMemberTextLastColumn(FamilyPageRightX(odd) - 40, text, glyph, room) < FamilyPageInnerLeft(odd))
        return false;
    return true;
  };
  for (int first = startGene_; first <= endGene_; first += 5) {
    const FiveGenerationBlock& block = BlockAt(first);
    for (size_t k = 0; k < block.bands.size(); ++k)
      for (const FiveGenerationMember& m : block.bands[k]) {
        if (!fits(FiveGenerationPrintedText(m, false), bandStep - 5)) return false;
        if (k == 0 || m.parent < 0 || size_t(m.parent) >= block.bands[k - 1].size()) continue;
        const FiveGenerationMember& parent = block.bands[k - 1][size_t(m.parent)];
        if (!fits(FiveGenerationPrintedText(parent, true), FiveGenerationMemberRoom(bandStep, kFamilyLinkPen)))
          return false;
      }
    if (!loader_.HasBlockAfter(block)) break;
  }
  return true;
}
