#pragma once
#include <QString>

struct OuColumnContext;
struct OuColumnSlot;

// The columns of the picture-frame pages, a layout no print command reaches
// yet: kept so that the layout can be brought back, and drawn by the driver.

// The member's taboo title first, then a small red 讳 mark over the name set
// at one and a half times the name size, and the text in fixed fonts from
// the top margin. x and the overflow as the customer book's name column.
void DrawMemberNameColumnTaboo(const OuColumnContext& c, const QString& name, const QString& text,
                               OuColumnSlot& slot);
// How far left of the member before it a generation's label column stands, points.
constexpr int kOuLabelColumnStep = 40;

// The generation's label ("五世" and the generation name) at the page's
// first column (16 points right of the start x) or 40 points left of x; the
// run's first generation has the book's address in a column before it.
// Leaves x at the label's column.
void DrawGenerationLabelColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation);
