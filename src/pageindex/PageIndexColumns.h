#pragma once
#include "pageindex/PageIndexRows.h"

// The member index in columns, and both index layouts on single-sided A3
// sheets. The form reaches the A4 columns when its hidden 横向页码 is
// cleared; the sheet layouts only a tool reaches, since 打印页码 refuses A3
// sheets. Laid out as data like the rows: a page (or sheet) is counted only
// once something stands on it.

// What the columns need besides the rows' inputs.
struct PageIndexColumnsInputs {
  PageIndexRowsInputs rows;
  int lineWidth = 0;     // LINE_CONTENT, device units of a 600-dpi device
  bool redLines = true;  // DIFFER_COLOR "0"
  bool hideWomen = false;  // x隐藏女性: the one-book columns leave women out
};

// Four columns a page, `rowsPerColumn` rows of `rowSpacing` a column.
// Mode 0: the member page map, columns from the right, names filled to 4.
// Modes 1 (from the right) and 2 (from the left): the two-book index of the
// page index map, each entry "▲Su page※Ou page", the Ou page from the
// genealogy's first-page map (0 when it has none), headings with the
// generation's name.
PageIndexRowsLayout LayOutPageIndexColumns(const BookPageRecords& records, const PageIndexLayout& layout,
                                           const PageIndexColumnsInputs& in, int mode, const GenealogyData& tree,
                                           const CBookText& text);

// Eight columns a sheet: four on the right-hand page, then four on the
// left-hand one; names filled to 4.
PageIndexRowsLayout LayOutSheetIndexColumns(const BookPageRecords& records, const PageIndexLayout& layout,
                                            const PageIndexColumnsInputs& in, const GenealogyData& tree,
                                            const CBookText& text);

// Rows on a sheet: `rowsPerColumn` rows on the left-hand page, as many on
// the right-hand one; six cells a row (a generation's first row its
// heading and five entries); names filled to 3.
PageIndexRowsLayout LayOutSheetIndexRows(const BookPageRecords& records, const PageIndexLayout& layout,
                                         const PageIndexColumnsInputs& in, const GenealogyData& tree,
                                         const CBookText& text);

// The member's page in the genealogy's first-page map (the Ou book's) under
// the generation the text starts with; 0 when either is not there.
int LookupGenerationPage(const BookPageRecords& records, const QString& generationText, const QString& member);
