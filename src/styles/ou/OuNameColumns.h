#pragma once
#include <QString>

#include "oucolumns/OuColumnDraws.h"

struct OuColumnContext;
struct OuColumnSlot;

// The member-name columns of an Ou-style page: the member's name below the
// top bar, then the member's composed text flowed down the page in columns
// (name runs in brackets, "T" and CR LF breaks) until it ends or reaches the
// flow limit. Each starts at the slot's x (0: the page's first column),
// leaves x at the member's left edge, and sets `more` and `remainder` as the
// flow reports them: the caller turns the page and draws the remainder again.

// A member's separator rule stands this many points left of the x where
// its member's columns end (the next member's slot x).
inline constexpr int kOuSeparatorInset = 5;

// The x of the classic name column for a slot.
int ClassicNameColumnX(const OuColumnContext& c, const OuColumnSlot& slot);
// No room for another member's column at x: x stands at or left of the
// page-full limit, or the name column a member would start at x would stand
// on the frame's left rules (a page-full limit of the form's values, such as
// LEFT_DIFFER 0, can fall left of them). Such a member starts the next page.
bool NoRoomForColumnAt(const OuColumnContext& c, int x, bool front);

// Where a name column puts a member's entry for a slot: the name column's x
// and the top y of the member's text (points).
struct OuEntryAt {
  int x = 0;
  int y = 0;
};
// The classic column and the page-number styles' (TOP + 名称栏位置 + 5).
OuEntryAt ClassicEntryAt(const OuColumnContext& c, const OuColumnSlot& slot);
// Beside a portrait: 37 right of the start x or 25 left of x, no column
// gap; the text 90 below the name band.
OuEntryAt SpacedEntryAt(const OuColumnContext& c, const OuColumnSlot& slot);
// The customer book's and the picture-frame pages' columns: 40 right of the
// start x or 20 left of x, the text from the top margin.
OuEntryAt CustomerEntryAt(const OuColumnContext& c, const OuColumnSlot& slot);
// The classic column. Styles 9 and 10 draw DrawMemberNameColumnPaged.
void DrawMemberNameColumn(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot);
// As the classic column; the name only loses its duplicate mark.
void DrawMemberNameColumnStripped(const OuColumnContext& c, const QString& name, const QString& text,
                                  OuColumnSlot& slot);
// The page-number styles: the name without brackets, in style 10 the ▲ mark
// of the member's page in the page index, the text with small runs.
void DrawMemberNameColumnPaged(const OuColumnContext& c, const QString& name, const QString& text,
                               OuColumnSlot& slot);
// Beside a portrait: the text lower and without name runs, its first
// `portraitColumns` columns shortened by the portrait's glyphs.
void DrawMemberNameColumnSpaced(const OuColumnContext& c, const QString& name, const QString& text,
                                OuColumnSlot& slot, int portraitColumns);
void DrawMemberNameColumnSpacedStripped(const OuColumnContext& c, const QString& name, const QString& text,
                                        OuColumnSlot& slot, int portraitColumns);
// Where a customer or picture-frame name column stands: from `nameY` at
// glyph size `nameSize`, set smaller where it would reach past `bandRule`
// (0: no band rule holds it); the text under it set with `flow` (none: the
// Ou flow).
struct OuNameOverText {
  int nameY = 0;
  int nameSize = 0;
  int bandRule = 0;
  OuColumnDraws::Flow flow;
};
// A member's name in its column at the slot's entry, and his text going on
// in the name's column under it, never from the top margin over the name;
// slot.x left at the member's left edge.
void DrawNameOverText(const OuColumnContext& c, const QString& name, const QString& text, OuColumnSlot& slot,
                      const OuNameOverText& at);
// The customer book (客户家谱): the name 40 points right of the start x or
// 20 left of x, the text from the top margin.
void DrawMemberNameColumnCustomer(const OuColumnContext& c, const QString& name, const QString& text,
                                  OuColumnSlot& slot);
