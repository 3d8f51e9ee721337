#pragma once
#include <QString>

// The column breaks the Ou-style books put into their texts: four glyphs to
// a column, as their name and title columns are set.

// A long print text broken every four full-width glyphs; the count starts
// again after a column break the text already holds, so no column runs
// short or long.
QString OuBreakLongText(const QString& text);
// The text with its first bracketed name run broken every four glyphs: the
// rest of the text, and a text without a name run, is left as it is.
QString OuBreakFirstNameRun(const QString& text);
