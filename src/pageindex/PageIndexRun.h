#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/PaperWatch.h"
#include "pageindex/PageIndexRows.h"

class CPrintRX;
class GenealogyData;
class PageIndexSettings;

// The run's record: each page's frame by its kind ("front-pdf", "sheet"...)
// and page text.
struct PageIndexRunResult : BookRunRecord {
  PageIndexRowsLayout rows;  // pages counted from 0
};

// An overview text with every line break (CR LF, CR, LF, the paragraph and
// line separators an edit leaves) as the CR LF the column flows break at:
// a paragraph begins a column instead of printing its break as a glyph.
QString OverviewParagraphs(QString text);

// The print commands of the page-number output, without a window: opens
// the print surface once per opening of the form (a PDF file on every run),
// reads the form's layout, configures the surface and prints. One object
// lives as long as the form. Once a Su book was laid out as a brief lineage
// with the genealogy open, the standard frames become the brief-lineage ones.
class PageIndexRun {
 public:
  PageIndexRun(CPrintRX& rx, const GenealogyData& tree, BookPageRecords& records)
      : rx_(rx), tree_(tree), records_(records) {}

  // 打印页码: the member index in rows from the generation page map, each
  // page in its front, back or variant frame; then offers to empty the map
  // ("清空族人索引页码 ？"). Refused on 单面(a3纸张).
  PageIndexRunResult PrintNumbers(PageIndexSettings& settings);

  // 打印概况: `overview` (the genealogy's overview text), or the text the
  // opener handed over, in vertical columns on book pages, page after page
  // in alternating frames, or on A3 sheets the right-hand page, then the
  // left-hand one, then a new sheet. A pass that can place nothing on a
  // fresh page stops the run ("内容无法排入页面，打印已停止！"); a column
  // spacing of 0 on a sheet is refused. With 打印图形 the markup
  // "{name;W*H}" sets a picture of the picture folder into the columns.
  PageIndexRunResult PrintOverview(PageIndexSettings& settings, const QString& overview);

  bool printerOpen = false;
  // A Su book was laid out as a brief lineage (what the book runs left):
  // the standard frames become the brief-lineage ones.
  bool briefLineageLayout = false;
  // 打印页码 on single-sided A3 sheets, in the sheet index layouts, which
  // the form never reaches (it refuses A3 sheets): for tools.
  bool sheetIndex = false;

 private:
  bool OpenSurface(PageIndexSettings& settings, QString* failure);
  // Opens the surface and reads the form; false when the run must stop.
  bool Prepare(PageIndexSettings& settings, PageIndexRunResult& result);
  // The text with its pictures ("{name;W*H}" from the picture folder) on
  // book pages; `nextPage` turns the page.
  void FlowOverviewWithPictures(PageIndexSettings& settings, QString text, PageIndexRunResult& result,
                                const std::function<void()>& nextPage);
  // The text on single-sided A3 sheets.
  void FlowSheetOverview(PageIndexSettings& settings, QString text, PageIndexRunResult& result);
  // Ends the page and the document; the PDF's message after a written file.
  void Finish(PageIndexRunResult& result);
  int SurfaceDpi() const;

  CPrintRX& rx_;
  const GenealogyData& tree_;
  BookPageRecords& records_;
  // What the run draws, watched from its surface's opening to its end.
  std::optional<PaperWatch> watch_;
};
