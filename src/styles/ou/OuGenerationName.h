#pragma once
#include <QString>

// A generation's name as the headings print it after the generation's
// numeral: in full-width brackets, "（永）"; nothing at all for a generation
// that has no name, so that no empty brackets stand in the heading.
QString BracketedGenerationName(const QString& name);
