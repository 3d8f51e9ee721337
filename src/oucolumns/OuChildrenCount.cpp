/*
 * Turns the stored child count into a numeral, keeping a failed read (no value) apart from zero
 * (an empty string) so that callers can tell them apart.
 */
#include "oucolumns/OuChildrenCount.h"

#include "booktext/BookText.h"
#include "booktext/StoredChildren.h"
#include "store/GenealogyData.h"

std::optional<QString> OuChildrenCountNumeral(const GenealogyData& tree, const PrintConfig& config,
                                              const QString& parent) {
  const std::optional<int> count = CountStoredChildren(tree.GenealogyName(), parent);
  if (!count) return std::nullopt;
  if (*count == 0) return QString();
  return CBookText(tree, config).FormatNumeralCompact(*count);
}
