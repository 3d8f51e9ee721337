#pragma once
#include <QString>
#include <map>
#include <vector>

class CTreeListData;

// The edits the sample genealogies are made with, through the same editors
// the member and spouse pages save with, so every field is stored as a user
// would have typed it. Each fails the running test when it cannot be done.

// Picks the member on the member page, changes the named fields (the page's
// column names: memo, bdate, guan...) and saves as 保存 does.
bool SaveTypedFields(CTreeListData& data, const QString& member, const std::map<QString, QString>& changes);

struct TypedSpouse {
  QString name;
  int generation = 0;
  QString birthDate;
  QString birthAddress;
};

// Adds the member's spouses in turn as the spouse page's 增加 and 保存 do.
bool AddTypedSpouses(CTreeListData& data, const QString& member, const std::vector<TypedSpouse>& spouses);
