/*
 * Copies member and spouse data out of the open genealogy's maps without building packed records.
 * Each function finds the entry and tries its packed form first, reaching for it->second only when
 * that form does not serve. The order matters: touching it->second on a packed entry would build
 * the record and keep it.
 */
#include "store/MemberRecordReads.h"

#include <string_view>

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

std::optional<struInfo> ReadMember(const GenealogyData& data, const QString& name) {
  const MemberMap& members = data.theMemberMap;
  const auto it = members.find(name);
  if (it == members.end()) return std::nullopt;
  if (const PackedMember* packed = members.PackedOnly(it))
    return MemberRecordTraits::Expand(members.PackedStore(), *packed, it.Key());
  return it->second;
}

QString MemberField(const GenealogyData& data, const QString& name, QString struInfo::*field) {
  const MemberMap& members = data.theMemberMap;
  const auto it = members.find(name);
  if (it == members.end()) return {};
  std::string_view text;
  // Only the one requested field is decoded here, where ReadMember expands the whole record.
  if (ReadPackedMemberUtf8(members, it, {field}, &text))
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return it->second.*field;
}

std::optional<MemberFiling> ReadMemberFiling(const GenealogyData& data, const QString& name) {
  const MemberMap& members = data.theMemberMap;
  const auto it = members.find(name);
  if (it == members.end()) return std::nullopt;
  if (const PackedMember* packed = members.PackedOnly(it)) {
    std::string_view texts[4];
    // The texts come back in the order of this field list, which must stay in step with the
    // initializer below: texts[2] is father.
    ReadPackedMemberUtf8(members, it, {&struInfo::gene, &struInfo::up, &struInfo::father, &struInfo::brother}, texts);
    const auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };
    return MemberFiling{text(texts[0]), text(texts[1]), text(texts[2]), text(texts[3]), packed->listnum, packed->id};
  }
  const struInfo& member = it->second;
  return MemberFiling{member.gene, member.up, member.father, member.brother, member.listnum, WToI(member.id)};
}

std::vector<struInfo> ReadSpouses(const GenealogyData& data, const QString& husband) {
  const SpouseMap& spouses = data.theSpouseMap;
  const auto it = spouses.find(husband);
  if (it == spouses.end()) return {};
  if (const PackedSpouses* packed = spouses.PackedOnly(it))
    return SpouseRecordTraits::Expand(spouses.PackedStore(), *packed, it.Key());
  return it->second;
}
