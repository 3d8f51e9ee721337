#pragma once
#include <QString>
#include <optional>

// How many children the database holds for a parent of a genealogy:
// the member view's rows that name him as their parent. Nothing when the
// database cannot be read, so that a count not made is never taken for "no
// children".
std::optional<int> CountStoredChildren(const QString& genealogy, const QString& parent);
