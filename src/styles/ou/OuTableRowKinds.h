#pragma once
#include <limits>
#include <QString>

#include "styles/ou/OuTableRows.h"

struct struInfo;

// One row being laid out: whose it is, where it stands and what it found.
// Points throughout.
struct OuTableRow {
  QString member;
  QString spouse;    // empty for the member's own row
  int position = 0;  // the spouse's place in the member's list
  int kind = 0;      // 1 the only spouse, 2 one of several
  const struInfo* record = nullptr;  // the member's record, null when the maps hold none

  int top = 0;    // where the row starts (yc)
  int x = 0;      // the row's x base on this page side
  int right = 0;  // the x its rules end at
  int cell = 0;   // 表格世代: where its rules begin (C)
  bool hasPortrait = false;
  int portraits = 0;  // portraits drawn
  int textX = 0;      // where the text begins beside the portraits
  int bottom = 0;     // the lowest text so far (r)
  int headingEnd = 0;
  int nameEnd = 0;
  int headingChars = 0;  // the kinship's characters
  int nameChars = 0;     // the print name's characters
  bool tabOverflow = false;  // 表格世代: the tab reached the bottom; the kinship waits
  bool kinshipDeferredDrawn = false;
};

// What sets one kind of row apart; DrawTableRow runs the steps in order.
class OuTableRowKind {
 public:
  virtual ~OuTableRowKind() = default;
  // The row's x positions for the current page side.
  virtual void Place(const OuTableContext& c, OuTableRow& row) const = 0;
  virtual bool HasPortrait(const OuTableContext& c, const OuTableRow& row) const = 0;
  // A row with a portrait starting below it goes to the next page first.
  virtual int PortraitRoomLimit(const OuTableContext& c) const = 0;
  // What the page is finished with before that look-ahead break (y: the
  // row's top, where the previous row closed).
  virtual void FinishPageBeforePortraits(OuTableContext& c, const OuTableRow& row, int y) const = 0;
  // The kind's page break: the row and *y resume on the new page, placed
  // for its side.
  virtual void TurnPage(OuTableContext& c, OuTableRow& row, int* y) const = 0;
  // The lowest y a row may start at: its side cells (kinship and
  // generation, name) are set whole where it starts, so a row whose cells
  // would run past the foot of the text starts the next page instead.
  virtual int LowestStart(const OuTableContext&, const OuTableRow&) const { return std::numeric_limits<int>::max(); }
  // What stands above the row itself (the register's generation header
  // row); it may turn the page.
  virtual void OpenRow(OuTableContext&, OuTableRow&, int*) const {}
  virtual void DrawColumns(OuTableContext& c, OuTableRow& row, int* y) const = 0;
  // The portraits and the text: sets the row's bottom and the carry.
  virtual void DrawBody(OuTableContext& c, OuTableRow& row, OuRowCarry& carry) const = 0;
  virtual void ApplyMinimumHeight(const OuTableContext& c, OuTableRow& row) const = 0;
  // A row whose bottom passes it does not fit on the page.
  virtual int PageFullLimit(const OuTableContext& c) const = 0;
  virtual void BeforePageFullBreak(OuTableContext&, const OuTableRow&) const {}
  virtual void AfterPageFullBreak(OuTableContext&, OuTableRow&, const OuRowCarry&) const {}
  // The carried rest of the text on a fresh page.
  virtual void FlowCarried(OuTableContext& c, OuTableRow& row, const QString& text, OuRowCarry& carry) const = 0;
  // The closing rule below the row, and where the next row starts.
  virtual void Close(OuTableContext& c, OuTableRow& row, int* y) const = 0;
};

const OuTableRowKind& MemberRowKind();      // 表格版式
const OuTableRowKind& SpouseRowKind();      // 表格配偶
const OuTableRowKind& RecordRowKind();      // 横排齿录
const OuTableRowKind& GenerationRowKind();  // 表格世代

void DrawTableRow(OuTableContext& c, const OuTableRowKind& kind, OuTableRow& row, int* y, OuRowCarry& carry);
