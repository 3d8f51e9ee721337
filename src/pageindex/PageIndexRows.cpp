/*
 * Turns the generation page map into headings and entries with positions in points, drawing
 * nothing itself. WalkIndexRows decides page, row and cell; LayOutPageIndexRows hands it two
 * callbacks that turn each slot into coordinates, using the page's face and the row pitch, and fit
 * the text through the heading and entry helpers. The two collision checks read a finished layout,
 * so they belong after it and before printing. Widths follow from steps x size x 72 / 600, the
 * size being half a glyph in 600-dpi units.
 */
#include "pageindex/PageIndexRows.h"

#include <algorithm>
#include <vector>

#include "booktext/BookText.h"
#include "pageindex/PageIndexLayout.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"

namespace {

// The pitch holds a rule, 5 points of space, a 25-point bar and 5 more points before the next
// row's rule.
constexpr int kIndexRowHeight = 35;
// The entries are set by the printer-form flows in 600-dpi device units.
constexpr int kIndexDeviceDpi = 600;

// Where the rows of one page face stand.
struct IndexRowFace {
  int headingX;  // H
  int ruleEnd;
  int firstCell;  // E
  bool front;
};

// Back-page offsets are the front's less 30 points. On both faces firstCell is 12 right of
// headingX, the bar's own left edge, so cell 0 entries of further rows line up under the bar.
IndexRowFace IndexFaceOf(const PageIndexLayout& l, bool front) {
  if (front)
    return {l.geometry.frontMargin + 38, l.geometry.frontMargin + l.geometry.frameWidth + 12,
            l.geometry.frontMargin + 50, true};
  return {l.geometry.backMargin + 8, l.geometry.backMargin + l.geometry.frameWidth - 18, l.geometry.backMargin + 20,
          false};
}

}  // namespace

// An empty generation word keeps the default. entrySize and rowsDown stay 0 here; the caller sets
// them before laying out, since they depend on the surface and the frame.
PageIndexRowsInputs PageIndexRowsInputsOf(const PrintConfig& config, bool frontFirst) {
  PageIndexRowsInputs in;
  if (!config.m_strGenerationWord.isEmpty()) in.generationWord = config.m_strGenerationWord;
  in.headingSize = WToI(config.m_strGeneFontWidth);
  in.fan = config.m_nFan == 1;
  in.frontFirst = frontFirst;
  return in;
}

QString PageIndexEntryName(const GenealogyData& tree, const QString& name, bool fan, int fill) {
  QString shown = name;
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  shown = tree.StripDuplicateMark(shown);
  // Converted before filling, so the blanks are counted against the characters that will print.
  if (fan) shown = ToDisplayText(shown);
  while (shown.size() < fill) shown += u' ';
  return shown;
}

int IndexEntrySteps(const QString& text) {
  int steps = 0;
  // UCS-4 makes a surrogate pair one glyph. "张三 12" is 2+2+2+1+1 = 8 steps: the filling blank is
  // as wide as a Chinese character, which keeps page numbers aligned after names of two or three.
  for (const char32_t c : text.toUcs4()) steps += c >= 0x80 || c == U' ' ? 2 : 1;
  return steps;
}

int IndexEntryWidth(const QString& text, int size) { return IndexEntrySteps(text) * size * 72 / kIndexDeviceDpi; }

void FitIndexEntry(PageIndexEntry& entry, int room, int size) {
  // With no size to fit to, entry.size stays as it was; 0 there means the body size.
  if (size <= 0) return;
  // In half steps: the text and half a step (a quarter glyph) to spare.
  const int halfSteps = 2 * IndexEntrySteps(entry.text) + 1;
  // For 8 steps in 100 points: 100 x 1200 / 72 = 1666, over 17 half steps gives at most 98. Too
  // little room still yields 1, never 0, which would mean the body size.
  entry.size = std::max(1, std::min(size, room * kIndexDeviceDpi * 2 / 72 / halfSteps));
}

int IndexHeadingWidth(const QString& text, int size) {
  int steps = 0;
  // A blank counts one step here but two in IndexEntrySteps, as the two flows advance differently.
  for (const char32_t c : text.toUcs4()) steps += c >= 0x80 ? 2 : 1;
  // Rounded up: the last glyph's far edge.
  return (steps * size * 72 + kIndexDeviceDpi - 1) / kIndexDeviceDpi;
}

int IndexHeadingHeight(int size) { return 2 * size * 72 / kIndexDeviceDpi; }

void PlaceIndexHeading(PageIndexHeading& h, int left, int right, int top, int height, int size) {
  const int room = right - left - 2;
  int fitted = size;
  while (fitted > 1 && IndexHeadingWidth(h.text, fitted) > room) --fitted;
  // 0 tells the drawing code to use the run's heading size; only a shrunken heading carries its
  // own.
  h.size = fitted == size ? 0 : fitted;
  h.x = left + (right - left - IndexHeadingWidth(h.text, fitted)) / 2;
  h.y = top + (height - IndexHeadingHeight(fitted)) / 2;
}

bool IndexEntryOnHeadingBar(const PageIndexRowsLayout& rows) {
  for (const PageIndexHeading& h : rows.headings) {
    if (!h.bar) continue;
    for (const PageIndexEntry& e : rows.entries) {
      if (e.page != h.page || e.y >= h.barBottom || e.y + std::max(1, IndexHeadingHeight(e.size)) <= h.barTop) continue;
      // Touching edges do not count. On a back page of LayOutPageIndexRows the bar is 63 points
      // wide, so cell 1 clears it from a frame width of 367: (367 - 20) / 5.5 gives 63, while 366
      // gives 62.
      if (e.x < h.barRight && e.x + std::max(1, IndexEntryWidth(e.text, e.size)) > h.barLeft) return true;
    }
  }
  return false;
}

bool IndexRowsOnOneAnother(const PageIndexRowsLayout& rows, int entrySize, int headingSize) {
  // The space an item covers, at least a point each way so that empty text or a tiny size still
  // takes part; a barred heading counts as its whole bar.
  struct Box {
    int page, left, top, right, bottom;
  };
  std::vector<Box> boxes;
  for (const PageIndexEntry& e : rows.entries) {
    const int size = e.size > 0 ? e.size : entrySize;
    boxes.push_back({e.page, e.x, e.y, e.x + std::max(1, IndexEntryWidth(e.text, size)),
                     e.y + std::max(1, IndexHeadingHeight(size))});
  }
  for (const PageIndexHeading& h : rows.headings) {
    const int size = h.size > 0 ? h.size : headingSize;
    if (h.bar) boxes.push_back({h.page, h.barLeft, h.barTop, h.barRight, h.barBottom});
    else
      boxes.push_back({h.page, h.x, h.y, h.x + std::max(1, IndexHeadingWidth(h.text, size)),
                       h.y + std::max(1, IndexHeadingHeight(size))});
  }
  // A point clear between one and the next down the column: by page and
  // top, each is compared with those that begin before it ends.
  constexpr int kClear = 1;
  std::sort(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.page != b.page ? a.page < b.page : a.top < b.top; });
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size() && boxes[b].page == boxes[a].page; ++b) {
      const Box &p = boxes[a], &q = boxes[b];
      // Sorted by top, later boxes on the page begin no higher, so the search can stop. A bottom
      // of 100 clashes with a top of 100 but not 101.
      if (q.top >= p.bottom + kClear) break;
      if (p.right > q.left && q.right > p.left) return true;
    }
  return false;
}

void WalkIndexRows(const BookPageRecords& records, int cellsPerRow, int rowsPerPage, bool lastRowTakesNoGeneration,
                   PageIndexRowsLayout& out,
                   const std::function<void(const QString& generation, const IndexRowSlot&)>& heading,
                   const std::function<void(const struPage& entry, const IndexRowSlot&)>& entry) {
  int page = 0, rows = 0, cell = 0;
  // False only while the current row was opened by a full one and is still empty; a new generation
  // may then use it instead of opening another.
  bool newRow = true;
  QString current;
  const auto placeOn = [&](int p) { out.pages = std::max(out.pages, p + 1); };
  for (const auto& [generation, entries] : records.m_pageMap) {
    const QString generationText = QString::number(generation);
    for (const auto& [key, e] : entries) {
      if (generationText != current) {
        // On the last row a generation turns the page if that row is occupied, or even if it is
        // empty when the caller forbids starting there.
        if (rows >= rowsPerPage && (newRow || lastRowTakesNoGeneration)) {
          ++page;
          rows = 0;
        }
        if (newRow || rows == 0) ++rows;
        heading(generationText, IndexRowSlot{page, rows, 0});
        placeOn(page);
        cell = 1;
      }
      entry(e, IndexRowSlot{page, rows, cell});
      placeOn(page);

      ++cell;
      // With 5 cells the heading and four entries fill a first row. A generation of exactly four
      // leaves row 2 empty for the next heading; one of three makes the next generation open row 2
      // itself.
      if (cell % cellsPerRow == 0 && current == generationText) {
        ++rows;
        cell = 0;
        newRow = false;
      } else {
        newRow = true;
      }
      current = generationText;
      // Turning here only moves the position: out.pages grows when placeOn runs, so a last row
      // filled by the final entry adds no blank page.
      if (rows == rowsPerPage + 1) {
        ++page;
        cell = 0;
        rows = 1;
      }
    }
  }
}

PageIndexRowsLayout LayOutPageIndexRows(const BookPageRecords& records, const PageIndexLayout& l,
                                        const PageIndexRowsInputs& in, const GenealogyData& tree,
                                        const CBookText& text) {
  PageIndexRowsLayout out;
  // Five cells share 5.5 widths, leaving half a cell spare at the right: a 570-point frame gives
  // cells of 100.
  const int cellWidth = int((l.geometry.frameWidth - 20) / 5.5);
  // Even run pages take the first page's face, so with frontFirst false page 0 is a back page and
  // page 1 a front.
  const auto faceOf = [&](int p) { return IndexFaceOf(l, (p % 2 == 0) == in.frontFirst); };
  const auto rowY = [&](int r) { return l.geometry.topMargin + in.rowsDown + r * kIndexRowHeight; };
  WalkIndexRows(
      records, 5, l.rowsPerColumn, false, out,
      [&](const QString& generationText, const IndexRowSlot& at) {
        const IndexRowFace face = faceOf(at.page);
        const int r = at.row - 1;
        PageIndexHeading h;
        h.page = at.page;
        h.text = generationText + in.generationWord;
        h.ruleX1 = face.headingX;
        h.ruleX2 = face.ruleEnd;
        h.ruleY = rowY(r) - 63;
        h.barLeft = face.headingX + 12;
        h.barTop = rowY(r) - 58;
        h.barRight = face.headingX + (face.front ? 65 : 75);
        h.barBottom = rowY(r) - 33;
        PlaceIndexHeading(h, h.barLeft, h.barRight, h.barTop, h.barBottom - h.barTop, in.headingSize);
        out.headings.push_back(h);
      },
      [&](const struPage& entry, const IndexRowSlot& at) {
        PageIndexEntry e;
        e.page = at.page;
        e.text = PageIndexEntryName(tree, entry.name, in.fan, 3) + text.FormatNumber(entry.page);
        e.x = faceOf(at.page).firstCell + at.cell * cellWidth;
        e.y = rowY(at.row - 1) - 58;
        FitIndexEntry(e, cellWidth, in.entrySize);
        out.entries.push_back(e);
      });
  return out;
}
