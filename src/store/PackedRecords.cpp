#include "store/PackedRecords.h"

#include <algorithm>

#include "platform/NumberParse.h"
#include "store/InfoDetailColumns.h"

// A member's map node (tree links, key, packed record, record pointer) is
// kept to the pool's 80-byte blocks on 64-bit builds.
static_assert(sizeof(void*) != 8 || sizeof(PackedMember) <= 16);

const std::vector<QString struInfo::*>& PackedMemberFields() {
  static const std::vector<QString struInfo::*> fields = [] {
    std::vector<QString struInfo::*> list = {
        &struInfo::id,     &struInfo::upid,         &struInfo::up,    &struInfo::gene,
        &struInfo::sex,    &struInfo::upsex,        &struInfo::listnum_name,
        &struInfo::bdate,  &struInfo::date2,        &struInfo::wife,  &struInfo::statistic,
        &struInfo::son2};
    for (const InfoDetailColumn& column : InfoDetailColumns()) list.push_back(column.field);
    return list;
  }();
  return fields;
}

struInfo MemberRecordTraits::Expand(const PackedTexts& texts, const PackedMember& packed,
                                    const QString& key) {
  struInfo record;
  record.name = key;
  PackedTexts::Reader reader(texts, packed.offset);
  for (QString struInfo::*field : PackedMemberFields()) record.*field = reader.Next();
  record.listnum = packed.listnum;
  if (packed.portrait) record.portrait = key;
  return record;
}

const std::vector<SpouseColumn>& PackedSpouseColumns() {
  static const std::vector<SpouseColumn> columns = {
      {"name", &struInfo::name},         {"father", &struInfo::father},
      {"mother", &struInfo::mother},     {"gene", &struInfo::gene},
      {"sename", &struInfo::sename},     {"name2", &struInfo::name2},
      {"memo", &struInfo::memo},         {"listnum", &struInfo::listnum_name},
      {"brother", &struInfo::brother},   {"sister", &struInfo::sister},
      {"bdate", &struInfo::bdate},       {"date2", &struInfo::date2},
      {"ad", &struInfo::ad},             {"live", &struInfo::live},
      {"guan", &struInfo::guan},         {"happy", &struInfo::happy},
      {"love", &struInfo::love},         {"hight", &struInfo::hight},
      {"weight", &struInfo::weight},     {"study", &struInfo::study},
      {"face", &struInfo::face},         {"marrylist", &struInfo::marrylist},
      {"name1", &struInfo::name1},
  };
  return columns;
}

std::vector<struInfo> SpouseRecordTraits::Expand(const PackedTexts& texts,
                                                 const PackedSpouses& packed,
                                                 const QString& husband) {
  std::vector<struInfo> spouses(static_cast<std::size_t>(packed.count));
  PackedTexts::Reader reader(texts, packed.offset);
  for (struInfo& spouse : spouses) {
    spouse.husband = husband;
    for (const SpouseColumn& column : PackedSpouseColumns()) spouse.*column.field = reader.Next();
  }
  return spouses;
}

int PackedMemberId(const MemberMap& members, MemberMap::const_iterator member, bool* hasId) {
  if (const PackedMember* packed = members.PackedOnly(member)) {
    *hasId = packed->hasId;
    return packed->id;
  }
  *hasId = !member->second.id.isEmpty();
  return WToI(member->second.id);
}

void MarkMemberPortrait(MemberMap& members, MemberMap::iterator member) {
  if (PackedMember* packed = members.PackedOnly(member))
    packed->portrait = true;
  else
    member->second.portrait = member.Key();
}

bool ReadPackedMemberUtf8(const MemberMap& members, MemberMap::const_iterator member,
                          std::initializer_list<QString struInfo::*> fields, std::string_view* into) {
  const PackedMember* packed = members.PackedOnly(member);
  if (!packed) return false;
  // The texts are read in store order, up to the last one asked for.
  PackedTexts::Reader reader(members.PackedStore(), packed->offset);
  std::size_t left = fields.size();
  for (QString struInfo::*field : PackedMemberFields()) {
    if (left == 0) break;
    const auto asked = std::find(fields.begin(), fields.end(), field);
    if (asked == fields.end()) {
      reader.Skip();
      continue;
    }
    into[asked - fields.begin()] = reader.NextUtf8();
    --left;
  }
  return true;
}

bool HasParent(const MemberMap& members, MemberMap::const_iterator member, const QString& parent) {
  const PackedMember* packed = members.PackedOnly(member);
  if (!packed) return member->second.up == parent;
  // up is the third text (after id and upid).
  PackedTexts::Reader reader(members.PackedStore(), packed->offset);
  reader.Skip();
  reader.Skip();
  return reader.Next() == parent;
}
