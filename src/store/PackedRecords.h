#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "store/CompactRecordMap.h"
#include "store/MemberRecord.h"
#include "store/PackedTexts.h"

// How the member and spouse maps keep the records of a whole-genealogy load
// until someone reaches them: texts in one PackedTexts store, a few numbers
// in the map node. A reached record is a plain struInfo (or the husband's
// vector of them) with every field the loader read.

// The texts of a packed member, in store order. The name is the map key and
// is not stored again.
const std::vector<QString struInfo::*>& PackedMemberFields();

// Sixteen bytes, so a member's map node fits the pool's 80-byte blocks.
struct PackedMember {
  std::uint64_t offset : 62 = 0;  // first text in the store
  bool hasId : 1 = false;         // the id text is not empty
  bool portrait : 1 = false;      // a portrait row exists: the record's portrait is its name
  int listnum = 0;
  int id = 0;                     // the id text as a number (the tree item's key)
};

struct MemberRecordTraits {
  using Value = struInfo;
  using Packed = PackedMember;
  using Store = PackedTexts;
  static struInfo Expand(const PackedTexts& texts, const PackedMember& packed, const QString& key);
};

using MemberMap = CompactRecordMap<MemberRecordTraits>;

// The wife-table columns of a spouse record and the fields they fill, in
// store order; husband is the map key.
struct SpouseColumn {
  const char* name;
  QString struInfo::*field;
};
const std::vector<SpouseColumn>& PackedSpouseColumns();

struct PackedSpouses {
  std::size_t offset = 0;  // first text of the first spouse
  int count = 0;           // spouses, in spouse order
};

struct SpouseRecordTraits {
  using Value = std::vector<struInfo>;
  using Packed = PackedSpouses;
  using Store = PackedTexts;
  static std::vector<struInfo> Expand(const PackedTexts& texts, const PackedSpouses& packed,
                                      const QString& husband);
};

using SpouseMap = CompactRecordMap<SpouseRecordTraits>;

// The member's tree id and portrait mark without building his record.
int PackedMemberId(const MemberMap& members, MemberMap::const_iterator member, bool* hasId);
void MarkMemberPortrait(MemberMap& members, MemberMap::iterator member);

// The asked fields of a member whose record was not built yet, as views of
// their UTF-8 bytes in the packed texts (into[i] for fields[i], valid while
// the map is not changed), for scans that need a few fields of every member.
// False, nothing read, once his record was built: read the record instead.
// Only stored fields can be asked for (not the name, which is the key).
bool ReadPackedMemberUtf8(const MemberMap& members, MemberMap::const_iterator member,
                          std::initializer_list<QString struInfo::*> fields, std::string_view* into);

// Whether the member's parent (up) is `parent`, read from the packed texts
// when his record was not built yet, so that a scan for children builds
// only the children.
bool HasParent(const MemberMap& members, MemberMap::const_iterator member, const QString& parent);

// Calls fn(key, record) for each member whose parent is `parent`, in key
// order, building only their records.
template <typename Map, typename Fn>
void ForEachChildRecord(Map& members, const QString& parent, Fn&& fn) {
  for (auto it = members.begin(); it != members.end(); ++it)
    if (HasParent(members, it, parent)) fn(it.Key(), it->second);
}

// Whether some child of `parent` passes the test (stops at the first).
template <typename Test>
bool AnyChildRecord(const MemberMap& members, const QString& parent, Test&& test) {
  for (auto it = members.begin(); it != members.end(); ++it)
    if (HasParent(members, it, parent) && test(it->second)) return true;
  return false;
}
