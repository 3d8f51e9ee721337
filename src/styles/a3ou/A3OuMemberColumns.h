#pragma once
#include <QString>

struct A3OuBlockContext;
struct A3OuBlockFlow;

// The member columns of the normal style (普通欧式) of the A3 Ou-style book:
// the member's bracketed name in the name face below the top band and his
// text flowed down the spread from right to left; the heading with his parent
// and rank in the top band is drawn once, over the columns where he began.

// The name column and the text from flow.x (0: a side's first member); sets
// flow.x to where the next member may start (the name's end when a name of
// two columns reaches further left than the text), the overflow code (1 at
// the fold band, 2 at the left limit: LEFT + LEFT_DIFFER_2) and the rest.
void DrawA3OuMemberColumns(const A3OuBlockContext& c, const QString& member, const QString& text,
                           A3OuBlockFlow& flow);

// The parent-and-rank heading over the member's first columns, `startX`
// being the x he began at (0: a side's first member); none for the lowest
// generation or a name the genealogy does not hold.
void DrawA3OuMemberColumnHeading(const A3OuBlockContext& c, const QString& member, int startX);
// Its plain form: the first column of a side 35 right of the text's right
// limit, no TOP_POS, 45 above the frame's top + SU_TITLE_HEIGHT, in the face
// in force.
void DrawMemberHeadingPlain(const A3OuBlockContext& c, const QString& member, int startX);
// A given text where the heading stands, 40 above the frame's top +
// SU_TITLE_HEIGHT, in the date face (日期字体2).
void DrawHeadingText(const A3OuBlockContext& c, const QString& text, int startX);

// How far left the member's name and heading columns reach when he begins
// at x (not 0): a name of two columns and the heading's rank column stand
// left of where his text starts. The page turns, or the member goes on left
// of the fold, before they would stand on the border or the fold's line.
int A3OuMemberColumnsLeftEdge(const A3OuBlockContext& c, const QString& member, int x);
