#pragma once
#include <QString>

#include "pages/BookFrame.h"

struct PrintConfig;

// What the print configuration decides about a book's base frame, the same
// for every style: rule widths, the glyph sizes and faces of the fold-strip
// texts, the lower fish tail and how the page number is written.
void FillBookFrameSettings(BookFrameValues& values, const PrintConfig& config);

// A heading as the book prints it: in the book's script when the
// configuration asks for it, else as typed.
QString BookHeadingText(const PrintConfig& config, const QString& typed);
