/*
 * Counts a parent's children by stepping a counter for each row of one query, with nullopt for
 * failure.
 */
#include "booktext/StoredChildren.h"

#include "store/StoreQuery.h"

std::optional<int> CountStoredChildren(const QString& genealogy, const QString& parent) {
  int count = 0;
  if (!ForEachRow("select name from vtre where bname=? and up=? order by listnum ", {genealogy, parent},
                  [&](CQXDataBase&) { ++count; }))
    return std::nullopt;
  return count;
}
