#include "styles/ou/OuTableRows.h"

#include <algorithm>
#include <utility>

#include "booktext/PageMaps.h"
#include "flows/MemberPortraits.h"
#include "pages/PageNumber.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableRowKinds.h"

OuTableDraws OuTableDraws::Standard() {
  OuTableDraws d;
  d.block = [](CPrintRX& rx, int x, int y, int w, int h, QString text, unsigned char* overflow, QString* remainder,
               int bottom, int perLine, int nw, int nh) {
    return rx.FlowTextBlock(x, y, w, h, std::move(text), overflow, remainder, bottom, perLine, nw, nh);
  };
  d.wide = [](CPrintRX& rx, int x, int y, int w, int h, QString text, unsigned char* overflow, QString* remainder,
              int bottom, int perLine, int nw, int nh) {
    return rx.FlowTextBlockWide(x, y, w, h, std::move(text), overflow, remainder, bottom, perLine, nw, nh);
  };
  d.pdf = [](CPrintRX& rx, int x, int y, int w, int h, QString text, unsigned char* overflow, QString* remainder,
             int bottom, int perLine, int nw, int nh) {
    return rx.FlowTextBlockPdf(x, y, w, h, std::move(text), overflow, remainder, bottom, perLine, nw, nh);
  };
  d.large = [](CPrintRX& rx, int x, int y, int w, int h, QString text) {
    rx.DrawTextLineLarge(x, y, w, h, std::move(text));
  };
  d.line = [](CPrintRX& rx, int x1, int y1, int x2, int y2, const CPen& pen) { rx.DrawLine(x1, y1, x2, y2, &pen); };
  d.fill = [](CPrintRX& rx, const RECT& r) { rx.FillRect(&r, 0, 0); };
  d.portrait = [](CPrintRX& rx, const GenealogyData& tree, const QString& key, bool member, int x, int y) {
    // The box is fixed in device units of the printer face.
    const int left = x * CPrintRX::kPrinterResolution / 72, top = y * CPrintRX::kPrinterResolution / 72;
    const RECT box{left, top, left + 500, top + 680};
    return member ? DrawMemberPortrait(tree, key, *rx.GetDC(), box) : DrawSpousePortrait(tree, key, *rx.GetDC(), box);
  };
  d.textColour = [](CPrintRX& rx, const QColor& colour) { rx.GetDC()->SetTextColor(colour); };
  return d;
}

OuTableContext::OuTableContext(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages, int style)
    : run(run), biographies(biographies), pages(pages), style(style), startGeneration(run.values.startGeneration) {}

namespace {

// Carries the rest of a row's text over the pages that follow: each pass on
// a fresh page (the first already turned), until the text is placed, the run
// ends, or a fresh page cannot shorten it (the run is stopped: it would turn
// pages for ever).
void CarryRemainder(OuTableContext& c, const OuTableRowKind& kind, OuTableRow& row, int* y, OuRowCarry& carry) {
  OuPageRun& run = c.run;
  for (int pass = 0; !carry.remainder.isEmpty(); ++pass) {
    if (pass > 0) {
      kind.TurnPage(c, row, y);
      if (run.sequence.aborted) return;
    }
    const QString text = carry.remainder;
    carry.overflow = false;
    carry.remainder.clear();
    kind.FlowCarried(c, row, text, carry);
    if (carry.remainder.isEmpty()) {
      kind.Close(c, row, y);
      // A carried text that ends past the page-full limit leaves the turn to
      // the next row, as a row ending there does: that row would else start
      // on the frame's foot.
      if (row.bottom > kind.PageFullLimit(c)) c.pendingTurn = &kind;
      return;
    }
    if (carry.remainder == text) {
      run.sequence.AbortCannotFit();
      return;
    }
  }
}

}  // namespace

// The one row skeleton every kind follows: the look-ahead page for a row of
// portraits, the heading and name columns, the portraits and the text, the
// minimum height, the page-full test with the carried remainder, and the
// closing rule.
void DrawTableRow(OuTableContext& c, const OuTableRowKind& kind, OuTableRow& row, int* y, OuRowCarry& carry) {
  OuPageRun& run = c.run;
  if (run.sequence.aborted) return;
  TurnPendingPage(c, y);
  if (run.sequence.aborted) return;
  row.record = run.tree.FindMember(row.member);
  row.top = *y;
  kind.Place(c, row);
  row.hasPortrait = kind.HasPortrait(c, row);
  if (row.hasPortrait && *y > kind.PortraitRoomLimit(c)) {
    kind.FinishPageBeforePortraits(c, row, *y);
    kind.TurnPage(c, row, y);
    if (run.sequence.aborted) return;
  }
  if (*y > kind.LowestStart(c, row)) {
    kind.TurnPage(c, row, y);
    if (run.sequence.aborted) return;
  }
  kind.OpenRow(c, row, y);
  if (run.sequence.aborted) return;
  // The row starts on this page, after any turn its portraits, its side
  // cells or its generation's header asked for: 横排齿录排版 records it as
  // the member's first page for the output pass, the tables as his page.
  if (row.spouse.isEmpty() && run.config.m_nPrintPage == 1) {
    CPageMaps maps(c.pages, run.tree);
    if (c.style == 11) maps.RecordMemberFirstPage(row.member, run.sequence.PrintedPageNumber());
    // The tables record the number their page's stamp prints, on either side.
    else if (c.recordsRowPages)
      maps.RecordMemberPage(row.member, PrintedPageNumber(run.sequence.pageCounter, run.sequence.StartPageNumber()));
  }
  run.sequence.LogMember(row.spouse.isEmpty() ? row.member : row.spouse);
  if (row.spouse.isEmpty() && c.rowPlaced) c.rowPlaced(row.member, row.cell != 0 ? row.cell : row.x, row.top);
  kind.DrawColumns(c, row, y);
  if (run.sequence.aborted) return;
  kind.DrawBody(c, row, carry);
  kind.ApplyMinimumHeight(c, row);
  if (row.bottom > kind.PageFullLimit(c) || carry.overflow || row.tabOverflow) {
    kind.BeforePageFullBreak(c, row);
    // A row that left nothing for the next page (no text to carry, no
    // kinship under a tab at the foot) leaves the turn to the row after it:
    // the run's last row would else end the book on a frame alone.
    if (!carry.overflow && carry.remainder.isEmpty() && !row.tabOverflow) {
      c.pendingTurn = &kind;
      return;
    }
    kind.TurnPage(c, row, y);
    if (run.sequence.aborted) return;
    kind.AfterPageFullBreak(c, row, carry);
    // A tab at the foot sent only its kinship over: the row closes under
    // it, or the next row would be set over it.
    if (carry.remainder.isEmpty() && row.tabOverflow) kind.Close(c, row, y);
    CarryRemainder(c, kind, row, y, carry);
    return;
  }
  kind.Close(c, row, y);
}

void TurnPendingPage(OuTableContext& c, int* y) {
  const OuTableRowKind* kind = std::exchange(c.pendingTurn, nullptr);
  if (!kind) return;
  OuTableRow row;
  kind->TurnPage(c, row, y);
}

void DrawTableMemberRow(OuTableContext& c, const QString& name, int* y, OuRowCarry& carry) {
  OuTableRow row;
  row.member = name;
  DrawTableRow(c, MemberRowKind(), row, y, carry);
}

void DrawSpouseTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y, OuRowCarry& carry,
                        int position, int kind) {
  if (c.style == 13) return DrawGenerationTableRow(c, member, spouse, y, carry, position, kind);
  if (c.style == 11 || c.style == 12) return DrawRecordTableRow(c, member, spouse, y, carry, position, kind);
  OuTableRow row{member, spouse, position, kind};
  DrawTableRow(c, SpouseRowKind(), row, y, carry);
}

void DrawRecordTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y, OuRowCarry& carry,
                        int position, int kind) {
  OuTableRow row{member, spouse, position, kind};
  DrawTableRow(c, RecordRowKind(), row, y, carry);
}

void DrawGenerationTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y,
                            OuRowCarry& carry, int position, int kind) {
  OuTableRow row{member, spouse, position, kind};
  DrawTableRow(c, GenerationRowKind(), row, y, carry);
}

void DrawTableMemberWithSpouses(OuTableContext& c, const QString& name, int* y, OuRowCarry& carry) {
  OuPageRun& run = c.run;
  DrawSpouseTableRow(c, name, QString(), y, carry, 0, 0);
  const QStringList spouses = run.tree.GetSpouseNames(name).split(u',', Qt::SkipEmptyParts);
  const int kind = spouses.size() == 1 ? 1 : 2;
  int position = 0;
  for (const QString& spouse : spouses) {
    if (run.sequence.aborted) return;
    DrawSpouseTableRow(c, name, spouse, y, carry, ++position, kind);
  }
}
