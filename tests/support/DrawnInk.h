#pragma once
#include <QStringList>
#include <functional>

#include "print/RecordingDevice.h"

// Where the glyphs of a drawing really ink, as the installed fonts draw
// them: each text call of `calls` (on an A4 page) is drawn alone at
// `pixelsPerInch`, and every two texts, one of them a text `among` names,
// whose dark pixels (darker than mid grey) lie on or beside each other are
// named, one line a pair: "ink touching: "A" and "B"". The layout checks take a glyph's ink from its cell;
// this reads the outline itself (a turned "A" whose legs reach before its
// origin, a "于" whose hook reaches its cell's foot).
QStringList InkTouches(const CallLog& calls, const std::function<bool(const QString&)>& among,
                       double pixelsPerInch = 600);
