#pragma once
#include <QString>

struct A3OuBlockContext;
struct A3OuBlockValues;

// The column style of the A3 Ou-style book (分栏版式): each sheet side is cut
// into twenty equal slots, ten a half, numbered from 0 at the right edge;
// a member takes one slot or more with its group heading, its parent-and-rank
// line, its name and its text.

// The width of a slot: (half the spread - 30) / 10.
int A3OuColumnSlotWidth(const A3OuBlockValues& v);
// The x of slot s: right half (0 to 9) from LEFT + half + 46, left half
// (10 to 19) from LEFT + 16, each counted from the half's left end.
int A3OuColumnSlotX(const A3OuBlockValues& v, int slot);

// The line over a member's slot: the parent's name and the member's rank
// (the heir text in its place when there is one), its characters in reverse
// order, read from the bottom of the horizontal line up.
QString A3OuColumnParentRankLine(const A3OuBlockContext& c, const QString& member, const QString& parent);

// What the slots of a side leave: the slot the next member starts at (the
// column style's counter, 0 to 20), the overflow code of the member's text
// (1 when the right half filled, 2 when the side did) and the text not placed.
struct A3OuColumnSlotFlow {
  int slot = 0;
  int overflow = 0;
  QString remainder;
};

// One member at flow.slot: the group heading when it is not blank, the
// parent-and-rank line, the name (broken after its third character) and the
// text, counted into the slots. When all the text fits, the next member
// starts at the next even slot.
void DrawA3OuMemberSlot(const A3OuBlockContext& c, const QString& member, const QString& text,
                        const QString& parent, const QString& groupHeading, A3OuColumnSlotFlow& flow);
