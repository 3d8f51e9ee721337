#include "oucolumns/OuChildrenCount.h"

#include "booktext/BookText.h"
#include "store/StoreQuery.h"
#include "store/GenealogyData.h"

std::optional<QString> OuChildrenCountNumeral(const GenealogyData& tree, const PrintConfig& config,
                                              const QString& parent) {
  int count = 0;
  if (!ForEachRow("select name from vtre where bname=? and up=? order by listnum ", {tree.GenealogyName(), parent},
                  [&](CQXDataBase&) { ++count; }))
    return std::nullopt;
  if (count == 0) return QString();
  return CBookText(tree, config).FormatNumeralCompact(count);
}
