#pragma once
#include <QString>
#include <vector>

#include "store/PackedRecords.h"

// A text replaced in one stored field of every record of the member or
// spouse map that was not built yet, in its packed texts, so that a change
// of many records builds none of them. Every occurrence of `from` (not
// empty) is replaced by `to`, left to right, as QString::replace does; the
// built records are the caller's to change. The store is written anew only
// when some record changes, and then holds nothing of the old texts.

// The members whose field changed, in key order.
std::vector<MemberMap::iterator> ReplaceInPackedMembers(MemberMap& members, QString struInfo::*field,
                                                        const QString& from, const QString& to);
void ReplaceInPackedSpouses(SpouseMap& spouses, QString struInfo::*field, const QString& from,
                            const QString& to);
