#pragma once
#include <QString>

#include "print/DeviceContext.h"

class GenealogyData;

// Portraits beside the member texts of the printer pages: the stored picture
// stretched over the caller's rectangle (its shape not kept). True when a
// picture was drawn, so the caller reserves its room.

// Nothing in PDF mode (the PDF pages place the exported file instead) or
// for a member whose record has no portrait.
bool DrawMemberPortrait(const GenealogyData& tree, const QString& member, CDC& dc, const RECT& rect);
// The same in either mode: for the layouts whose PDF pages are their
// printer pages.
bool DrawStoredMemberPortrait(const GenealogyData& tree, const QString& member, CDC& dc, const RECT& rect);
// A spouse's portrait by its key (member name and spouse name).
bool DrawSpousePortrait(const GenealogyData& tree, const QString& key, CDC& dc, const RECT& rect);
// True when the member's portrait is stored and decodes; draws nothing.
bool MeasureMemberPortrait(const GenealogyData& tree, const QString& member);
// The same for a spouse's portrait by its key.
bool MeasureSpousePortrait(const GenealogyData& tree, const QString& key);
// A picture file of the folder ".\bmp" (its name with extension); nothing
// when it is missing, does not decode or names a place outside the folder.
void DrawBmpFolderPicture(const QString& fileName, CDC& dc, const RECT& rect);
