#pragma once
#include <QString>
#include <functional>

#include "print/PrintTypes.h"

class CPrintRX;
class GenealogyData;
class OuBiographies;
class OuPageRun;
struct BookPageRecords;

// The print-surface routines the table rows set their texts, rules and
// portraits with. The rows reach them through this set, so a test can see
// which routine set which text where, in points.
struct OuTableDraws {
  // The horizontal text blocks (x, y, body glyph w x h, text, overflow,
  // remainder, bottom, glyphs per line, name glyph w x h); the y where
  // setting stopped.
  using Block = std::function<int(CPrintRX&, int x, int y, int w, int h, QString text, unsigned char* overflow,
                                  QString* remainder, int bottom, int perLine, int nw, int nh)>;
  using Line = std::function<void(CPrintRX&, int x1, int y1, int x2, int y2, const CPen& pen)>;
  using TextLine = std::function<void(CPrintRX&, int x, int y, int w, int h, QString text)>;
  using Fill = std::function<void(CPrintRX&, const RECT& points)>;
  // A stored portrait in the fixed 500 x 680 device-unit box whose top-left
  // is (x, y) points; `member` for a member's own, else a spouse's key.
  // True when one was drawn.
  using Portrait = std::function<bool(CPrintRX&, const GenealogyData&, const QString& key, bool member, int x, int y)>;
  // Switches the text colour of the printer face (white on the tab, then
  // black again).
  using TextColour = std::function<void(CPrintRX&, const QColor&)>;

  Block block;  // CPrintRX::FlowTextBlock
  Block wide;   // CPrintRX::FlowTextBlockWide
  Block pdf;    // CPrintRX::FlowTextBlockPdf
  TextLine large;  // CPrintRX::DrawTextLineLarge
  Line line;       // CPrintRX::DrawLine
  Fill fill;       // CPrintRX::FillRect
  Portrait portrait;
  TextColour textColour;

  static OuTableDraws Standard();
};

// What one run's table rows share: its page run (surface, values, page
// sequence and the table page breaks), the composer, the page records the
// index marks read, the style (3 表格版式, 4 表格配偶, 11 and 12 横排齿录,
// 13 表格世代), the generation the register's header rows start after and
// the one whose header row was drawn last.
class OuTableRowKind;

struct OuTableContext {
  OuTableContext(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages, int style);

  OuPageRun& run;
  const OuBiographies& biographies;
  BookPageRecords& pages;
  int style = 3;
  int startGeneration = 0;    // 起始世代 of the run (its first generation gets no header row)
  int currentGeneration = 0;  // the register's last header row
  OuTableDraws draws = OuTableDraws::Standard();
  // Told where each member's own row begins: its x base (the cell's left in
  // 表格世代) and top, once the row has its page.
  std::function<void(const QString& member, int x, int y)> rowPlaced;
  // The page record takes each member where his own row starts (表格版式 and
  // 表格配偶 with the page-number switch on).
  bool recordsRowPages = false;
  // The page break a full page asked for after a row that left no text to
  // carry: taken when the next row comes, so that the run never ends on a
  // page holding its frame alone.
  const OuTableRowKind* pendingTurn = nullptr;
};

// A member's text that did not fit where its row began, carried from row to
// row of one member (the walk gives each member, or each register
// generation, a fresh one).
struct OuRowCarry {
  bool overflow = false;
  QString remainder;
};

// The rows. Each starts at *y on the current page (points), turns pages as
// its kind does when the page is full or a portrait row does not fit,
// carries a text that overflows over as many pages as it needs and leaves *y
// where the next row starts; a full page that leaves nothing to carry is
// turned only when the next row comes. A text that a fresh page cannot shorten ends the
// run ("内容无法排入页面，打印已停止！").
//
// 表格版式: one row per member (kinship and generation, name, portraits and
// text).
void DrawTableMemberRow(OuTableContext& c, const QString& name, int* y, OuRowCarry& carry);
// Takes the page break a full page left pending (the next row is coming).
void TurnPendingPage(OuTableContext& c, int* y);
// 表格配偶 and the register tables: the member's row, then one row per
// spouse (position 1, 2 ...; kind 1 for a single spouse, else 2).
void DrawTableMemberWithSpouses(OuTableContext& c, const QString& name, int* y, OuRowCarry& carry);
// One row of those, by the context's style: 13 表格世代, 11 and 12 the
// register, else 表格配偶. `spouse` empty (position and kind 0) for the
// member's own row.
void DrawSpouseTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y, OuRowCarry& carry,
                        int position, int kind);
void DrawRecordTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y, OuRowCarry& carry,
                        int position, int kind);
void DrawGenerationTableRow(OuTableContext& c, const QString& member, const QString& spouse, int* y,
                            OuRowCarry& carry, int position, int kind);
