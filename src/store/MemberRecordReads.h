#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "store/MemberRecord.h"

class GenealogyData;

// Reads of the open genealogy's member records that leave them as the open
// packed them. FindMember builds the record it reaches and keeps it: right
// for the few members a page works on, but a read of every member (an
// export, a scan) would leave the whole genealogy built.

// A copy of the member's record as it stands; nothing for a name the map
// does not hold.
std::optional<struInfo> ReadMember(const GenealogyData& data, const QString& name);

// One stored field of the member; empty for a name the map does not hold.
QString MemberField(const GenealogyData& data, const QString& name, QString struInfo::*field);

// What a generation map files a member by: his generation, his parent,
// father and brother fields, his birth-order code and his tree id (the id
// text as a number).
struct MemberFiling {
  QString gene;
  QString up;
  QString father;
  QString brother;
  int listnum = 0;
  int id = 0;
};
// The member's filing; nothing for a name the map does not hold. A map of
// every member filed before a book's first page is drawn builds no record.
std::optional<MemberFiling> ReadMemberFiling(const GenealogyData& data, const QString& name);

// A copy of the member's spouse records in spouse order; none for a name
// the spouse map does not hold.
std::vector<struInfo> ReadSpouses(const GenealogyData& data, const QString& husband);
