#pragma once
#include <QString>

#include "styles/sujp/HouseOuLayout.h"

// The pieces both Ou layouts draw with.

// The text in the book's script when the print configuration asks for it.
QString HouseOuScript(const HouseOuContext& c, const QString& text);
// The member's title in a relation line or note: the heir text, else the
// rank among the siblings.
QString HouseOuTitle(const HouseOuContext& c, const QString& name);
// The member's Ou text (no name, no rank).
QString HouseOuMemberText(const HouseOuContext& c, const QString& name);
// The generation label box with its left edge at x and top y0: a black
// rounded box, its outline, the numeral and generation word in white 黑体.
void HouseOuLabelBox(HouseOuContext& c, int x, int y0, int generation);
// Turns to the next sheet: it is started, counted and framed when the
// layout next draws (HouseOuOpenSheet).
void HouseOuNextSheet(HouseOuContext& c, HouseOuFrame frame, int generation);
void HouseOuOpenSheet(HouseOuContext& c);
// Notes where a member's first column went.
void HouseOuLogPlacement(HouseOuContext& c, const QString& name, int column, int x);
