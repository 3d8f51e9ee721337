#pragma once
#include <QString>
#include <optional>

class GenealogyData;
struct PrintConfig;

// The number of a parent's children in the open genealogy's database, as
// the compact Chinese numeral the Ou frames write counts in; empty when
// there are none. Nothing when the database cannot be read: a count that
// could not be made is never shown as "no children".
std::optional<QString> OuChildrenCountNumeral(const GenealogyData& tree, const PrintConfig& config,
                                              const QString& parent);
