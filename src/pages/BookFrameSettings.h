#pragma once
#include <QString>

#include "pages/BookFrame.h"

struct PrintConfig;

// What the print configuration decides about a book's base frame, the same
// for every style: rule widths, the glyph sizes and faces of the fold-strip
// texts, the lower fish tail and how the page number is written.
void FillBookFrameSettings(BookFrameValues& values, const PrintConfig& config);

// A text in the book's script when the configuration asks for it, else as
// it stands.
QString BookScriptText(const PrintConfig& config, const QString& text);

// A heading as the book prints it: in the book's script, and the user's
// text, never print markup: a "T" or a bracket the user typed is escaped as
// every data value is (platform/MarkupData.h), one UTF-16 unit for one, so
// its length and glyph count are those typed.
QString BookHeadingText(const PrintConfig& config, const QString& typed);
