#pragma once
#include <QString>

#include "print/DeviceContext.h"

class CPrintRX;

class GenealogyData;

// The small member questions of the Su layout, over the open genealogy's
// in-memory maps and tree (no database access except the portrait).

// A member of the map: whether his record carries the portrait mark; any
// other name (a spouse): whether it owns a stored portrait.
bool SuMemberHasPortrait(const GenealogyData& tree, const QString& name);
// Draws the member's (or a spouse's) stored portrait stretched over the box;
// false when there is none, without reading the database for a member
// whose record has no portrait mark.
bool SuLoadMemberPhoto(const GenealogyData& tree, const QString& name, CDC& dc, const RECT& box);

// The width in points of "孙" in a light font of `face`, `width` wide and
// twice as high, measured on the print surface's device; 0 before a device
// is open. The horizontal layout keeps its rows clear of the right edge by it.
// A caller with a measuring font of its own gives its height and weight (the
// device caps the weight); the surface's font is selected again afterwards.
int SuMeasureGlyphWidth(CPrintRX& rx, const QString& face, int width);
int SuMeasureGlyphWidth(CPrintRX& rx, const QString& face, int width, int height, int weight);
