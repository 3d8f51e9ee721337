#pragma once
#include <QRectF>

#include "print/RecordingDevice.h"

// The box that holds everything a recorded run drew on its pages, in the
// units the calls gave: a text as its glyph cells (one em high, as wide as
// the recording device measures it, turned with its rotation), a line or
// shape by its points with half its pen around them, a picture by its
// corners. Null when nothing was drawn.
QRectF DrawnBounds(const CallLog& log);

// The same for one call (null for calls that draw nothing).
QRectF DrawnBounds(const RecordedCall& call);

// The glyph cells of `text` drawn at `at` with its reference point at
// `anchor`, in the units of `at` and the font's size (null when it sets no
// glyph): what DrawnBounds gives for such a text call.
QRectF TextCellsAt(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text);
