/*
 * Turns page records into positioned headings, entries and separator lines for a member index,
 * without drawing anything. The two column layouts keep a cursor of page, column and row, and
 * WalkIndexColumns drives it through callbacks: a heading or entry is placed at the cursor, then
 * advance counts the page, steps a row and closes a full column. The row layout leaves the
 * stepping to WalkIndexRows and only converts a row number and cell into coordinates. Y grows
 * downwards, and a row's Y lies below its contents, which is why offsets are subtracted from it.
 */
#include "pageindex/PageIndexColumns.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "pageindex/PageIndexLayout.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

namespace {

// The sheet's row layout uses this fixed pitch; the column layouts take theirs from rowSpacing.
constexpr int kSheetRowHeight = 35;

// Counts a page once something stands on it.
struct IndexPages {
  PageIndexRowsLayout& out;
  int page = 0;
  // The page index counts from 0, the total from 1. When the last column of page 0 fills up, the
  // cursor already moves to page 1, but the total stays 1 until something is placed there.
  void Place() { out.pages = std::max(out.pages, page + 1); }
};

// With frontFirst set, pages 0, 2, 4 are fronts; without it, pages 1, 3, 5 are.
bool FrontPage(const PageIndexColumnsInputs& in, int page) { return (page % 2 == 0) == in.rows.frontFirst; }

// Where column j of a page stands, its width, and how its heading and
// entries sit in it, by mode.
struct IndexColumnPlace {
  int left;  // X
  int width;  // C
};

// Mode 2 numbers columns from the left, the other modes from the right. With a frame width of 1000
// and a front margin of 100, the width is 974 / 4 = 243; column 0 starts at 130 + 3 * 243 + 8 =
// 867 and column 3 at 138. In mode 2 the step is 1020 / 4 = 255, so columns 0 and 1 start at 98
// and 353.
IndexColumnPlace ColumnOf(const PageIndexLayout& l, int mode, bool front, int j) {
  const int width = (l.geometry.frameWidth - 26) / 4;
  if (mode == 2) {
    const int origin = front ? l.geometry.frontMargin : l.geometry.backMargin;
    return {origin + j * ((l.geometry.frameWidth + 20) / 4) - 2, width};
  }
  const int band = front ? l.geometry.frontMargin + 30 : l.geometry.backMargin;
  return {band + (3 - j) * width + 8, width};
}

// The mode-0 heading: the label centred on a bar across the column.
PageIndexHeading BarHeading(int page, const QString& label, int left, int width, int y, int size) {
  // The bar is inset 5 units on both sides and is 63 - 38 = 25 units high. A column at 867 with
  // width 243 gets a bar from 872 to 1105.
  PageIndexHeading h;
  h.page = page;
  h.text = label;
  h.rule = false;
  h.barLeft = left + 5;
  h.barTop = y - 63;
  h.barRight = left + width - 5;
  h.barBottom = y - 38;
  PlaceIndexHeading(h, h.barLeft, h.barRight, h.barTop, h.barBottom - h.barTop, size);
  return h;
}

// Walks a page map generation by generation in index columns: a heading
// before a generation's first kept entry, then its entries, each taking a
// row; `advance` moves to the next row and closes a full column.
template <class Map, class Keep, class Heading, class Entry, class Advance>
void WalkIndexColumns(const Map& map, Keep keep, Heading heading, Entry entry, Advance advance) {
  // The heading waits for the first kept entry, so a generation whose entries are all filtered out
  // takes no row. Each callback must run before advance, because it reads the cursor that advance
  // changes.
  for (const auto& [generation, entries] : map) {
    bool headed = false;
    for (const auto& [key, e] : entries) {
      if (!keep(e)) continue;
      if (!headed) {
        heading(generation);
        advance();
        headed = true;
      }
      entry(generation, e);
      advance();
    }
  }
}

}  // namespace

int LookupGenerationPage(const BookPageRecords& records, const QString& generationText, const QString& member) {
  const auto generation = records.m_pageByName.find(WToI(generationText));
  if (generation == records.m_pageByName.end()) return 0;
  const auto found = generation->second.find(member);
  return found == generation->second.end() ? 0 : found->second;
}

// The lambdas share i, j and pages.page by reference. A column's position also depends on which
// side the current page is, so it has to be looked up afresh for each item.
PageIndexRowsLayout LayOutPageIndexColumns(const BookPageRecords& records, const PageIndexLayout& l,
                                           const PageIndexColumnsInputs& in, int mode, const GenealogyData& tree,
                                           const CBookText& text) {
  PageIndexRowsLayout out;
  IndexPages pages{out};
  const bool dual = mode == 1 || mode == 2;
  const auto rowY = [&](int i) { return l.geometry.topMargin + i * l.rowSpacing; };
  const auto column = [&](int j) { return ColumnOf(l, mode, FrontPage(in, pages.page), j); };
  int i = 0, j = 0;
  // A full column is closed by a line at its edge; the last one turns the page.
  const auto columnCheck = [&] {
    // Runs after the row index has been raised, so with rowsPerColumn at 3 the third item closes
    // the column. A value of 1 or less gives one item per column.
    if (i < l.rowsPerColumn) return;
    // The fourth column gets no closing line; the page turns instead.
    if (j == 3) {
      ++pages.page;
      j = 0;
    } else {
      PageIndexColumnLine line;
      line.page = pages.page;
      if (mode == 2) {
        const bool front = FrontPage(in, pages.page);
        // Columns run to the right here, so the closing line stands where the next column begins:
        // the same value ColumnOf gives for j + 1.
        line.x =
            (front ? l.geometry.frontMargin : l.geometry.backMargin) + (j + 1) * ((l.geometry.frameWidth + 20) / 4) - 2;
        line.top = l.geometry.topMargin - 50;
        line.bottom = l.geometry.frameBottom + 15;
      } else {
        // Columns run to the left in these modes, so the boundary with the next column is this
        // column's own left edge.
        line.x = column(j).left;
        line.top = l.geometry.topMargin - 63;
        line.bottom = l.geometry.frameBottom - (mode == 1 ? 5 : 8);
      }
      line.width = mode == 1 ? 1 : in.lineWidth;
      line.red = in.redLines;
      out.lines.push_back(line);
      ++j;
    }
    i = 0;
  };
  const auto advance = [&] {
    pages.Place();
    ++i;
    columnCheck();
  };
  // Women are left out in mode 0 alone, and only when hideWomen is set; the two-book index keeps
  // every entry.
  const auto keep = [&](const struPage& entry) {
    return dual || !in.hideWomen || tree.GetMemberSex(entry.member) != u"女";
  };
  const auto heading = [&](int generation) {
    const IndexColumnPlace c = column(j);
    if (!dual) {
      out.headings.push_back(
          BarHeading(pages.page, text.FormatGenerationLabel(generation), c.left, c.width, rowY(i), in.rows.headingSize));
      return;
    }
    PageIndexHeading h;
    h.page = pages.page;
    h.text = text.FormatGenerationLabel(generation) + tree.QueryGenerationName(generation);
    h.rule = false;
    h.bar = mode == 1;
    h.barLeft = c.left + 12;
    h.barTop = rowY(i) - 58;
    h.barRight = c.left + 75;
    h.barBottom = rowY(i) - 33;
    // Without a bar (mode 2) the black text stands 13 points lower.
    PlaceIndexHeading(h, h.barLeft, h.barRight, rowY(i) - (mode == 1 ? 58 : 45), 25, in.rows.headingSize);
    out.headings.push_back(h);
  };
  const auto place = [&](int generation, const struPage& entry) {
    // An entry on page 12 whose name is found on page 30 of the first-page map reads "▲12※30".
    const QString pageText =
        dual ? QStringLiteral("▲%1※%2").arg(entry.page).arg(
                   LookupGenerationPage(records, QString::number(generation), entry.name))
             : text.FormatNumber(entry.page);
    const IndexColumnPlace c = column(j);
    PageIndexEntry e;
    e.page = pages.page;
    e.text = PageIndexEntryName(tree, entry.name, in.rows.fan, dual ? 3 : 4) + pageText;
    if (mode == 2) {
      const bool front = FrontPage(in, pages.page);
      const int step = (l.geometry.frameWidth + 20) / 4;
      e.x = (front ? l.geometry.frontMargin : l.geometry.backMargin) + 2 + j * step;
      e.y = rowY(i) - 45;
      // With a step of 255 and a margin of 100, column 0's text starts at 102 and may take 251
      // units, ending at 353, exactly where the closing line is drawn.
      FitIndexEntry(e, step - 4, in.rows.entrySize);  // up to the line at the column's right
    } else {
      const int inset = mode == 1 ? 2 : 12;
      e.x = c.left + inset;
      e.y = rowY(i) - 58;
      FitIndexEntry(e, c.width - inset, in.rows.entrySize);
    }
    out.entries.push_back(e);
  };
  WalkIndexColumns(dual ? records.m_pageIndex : records.m_pageMap, keep, heading, place, advance);
  return out;
}

PageIndexRowsLayout LayOutSheetIndexColumns(const BookPageRecords& records, const PageIndexLayout& l,
                                            const PageIndexColumnsInputs& in, const GenealogyData& tree,
                                            const CBookText& text) {
  PageIndexRowsLayout out;
  IndexPages pages{out};
  const int left = l.geometry.frontMargin;
  // The frame is split into two halves of four columns. At a frame width of 1000, half is 502 and
  // a column 944 / 8 = 118 wide. Measured from the left margin, columns 0 to 3 start at 894, 776,
  // 658 and 540, and columns 4 to 7 at 362, 244, 126 and 8.
  const int half = (l.geometry.frameWidth + 4) / 2;
  const int width = (l.geometry.frameWidth - 56) / 8;
  const auto columnLeft = [&](int j) {
    return j < 4 ? left + half + (3 - j) * width + 38 : left + (7 - j) * width + 8;
  };
  const auto rowY = [&](int i) { return l.geometry.topMargin + i * l.rowSpacing; };
  int i = 0, j = 0;
  const auto columnCheck = [&] {
    // Works like the page version, but the sheet turns only after the eighth column, so a line can
    // stand after columns 0 to 2 and 4 to 6.
    if (i < l.rowsPerColumn) return;
    if (j == 7) {
      ++pages.page;
      j = 0;
    } else {
      // The right-hand page's last column ends at the fold.
      if (j != 3)
        out.lines.push_back(
            {pages.page, columnLeft(j), l.geometry.topMargin - 63, l.geometry.frameBottom - 8, in.lineWidth, true});
      ++j;
    }
    i = 0;
  };
  const auto advance = [&] {
    pages.Place();
    ++i;
    columnCheck();
  };
  const auto heading = [&](int generation) {
    out.headings.push_back(BarHeading(pages.page, text.FormatGenerationLabel(generation), columnLeft(j), width,
                                      rowY(i), in.rows.headingSize));
  };
  const auto place = [&](int, const struPage& entry) {
    PageIndexEntry e;
    e.page = pages.page;
    e.text = PageIndexEntryName(tree, entry.name, in.rows.fan, 4) + text.FormatNumber(entry.page);
    e.x = columnLeft(j) + 10;
    e.y = rowY(i) - 58;
    FitIndexEntry(e, width - 10, in.rows.entrySize);
    out.entries.push_back(e);
  };
  WalkIndexColumns(records.m_pageMap, [](const struPage&) { return true; }, heading, place, advance);
  return out;
}

PageIndexRowsLayout LayOutSheetIndexRows(const BookPageRecords& records, const PageIndexLayout& l,
                                         const PageIndexColumnsInputs& in, const GenealogyData& tree,
                                         const CBookText& text) {
  PageIndexRowsLayout out;
  const int left = l.geometry.frontMargin;
  const int half = (l.geometry.frameWidth + 4) / 2;
  const int perPage = l.rowsPerColumn;
  // Six cells have to fit in one half of the sheet: a frame width of 1000 gives 980 / 13 = 75 per
  // cell, or 450 of the 502 units in a half.
  const int cellWidth = (l.geometry.frameWidth - 20) / 13;
  // Row r (from 1) of a sheet: the left-hand page's rows first.
  struct SheetRow {
    int heading;  // S
    int ruleEnd;
    int firstCell;
    int y;  // R
  };
  // Rows are numbered through both halves, and the right half starts again at the top margin. With
  // 20 rows a page, row 20 lies 19 * 35 = 665 below it, and row 21 is level with row 1.
  const auto rowOf = [&](int r) {
    const bool leftPage = r <= perPage;
    const int height = l.geometry.topMargin + (leftPage ? r - 1 : r - 1 - perPage) * kSheetRowHeight;
    if (leftPage) return SheetRow{left + 8, left + half - 22, left + 13, height};
    return SheetRow{left + half + 38, left + l.geometry.frameWidth + 12, left + half + 43, height};
  };
  // The walker sees a sheet as one run of twice perPage rows; rowOf alone knows where the halves
  // divide, so both callbacks must go through it.
  WalkIndexRows(
      records, 6, 2 * perPage, true, out,
      [&](const QString& generationText, const IndexRowSlot& at) {
        const SheetRow row = rowOf(at.row);
        PageIndexHeading h;
        h.page = at.page;
        h.text = generationText + in.rows.generationWord;
        h.ruleX1 = row.heading;
        h.ruleX2 = row.ruleEnd;
        // The rule lies 5 units above the heading bar and spans the half the row is in.
        h.ruleY = row.y - 63;
        h.barLeft = row.heading + 5;
        h.barTop = row.y - 58;
        h.barRight = row.heading + 58;
        h.barBottom = row.y - 33;
        PlaceIndexHeading(h, h.barLeft, h.barRight, h.barTop, h.barBottom - h.barTop, in.rows.headingSize);
        out.headings.push_back(h);
      },
      [&](const struPage& entry, const IndexRowSlot& at) {
        const SheetRow row = rowOf(at.row);
        PageIndexEntry e;
        e.page = at.page;
        e.text = PageIndexEntryName(tree, entry.name, in.rows.fan, 3) + text.FormatNumber(entry.page);
        e.x = row.firstCell + at.cell * cellWidth;
        e.y = row.y - 58;
        FitIndexEntry(e, cellWidth, in.rows.entrySize);
        out.entries.push_back(e);
      });
  return out;
}
