#pragma once
#include <QString>
#include <vector>

#include "store/MemberRecord.h"

// The descriptive columns of a member's info row (parents, generation name,
// notes, siblings, addresses and the personal details), each with the record
// field it fills. The loaders of whole members select and copy them from this
// one list, so a column is added or renamed in one place.
struct InfoDetailColumn {
  const char* name;
  QString struInfo::*field;
  bool repeats;  // the same few values recur from member to member
};

const std::vector<InfoDetailColumn>& InfoDetailColumns();

// The column names joined by commas, for a select list.
QString InfoDetailColumnList();
