#pragma once
#include <QString>
#include <optional>

// A number typed into a dialog field. Only a plain integer counts: leading
// blanks, at most one sign, then digits and nothing else ("007" is 7). Any
// other text ("12a", "", "1 2", a quote) is no number, so it can never reach a
// statement as something the user did not mean.
std::optional<int> ReadNumberField(const QString& text);
