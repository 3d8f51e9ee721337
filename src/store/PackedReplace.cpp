#include "store/PackedReplace.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The text with every `from` replaced, into `replaced` (its room kept from
// one text to the next).
void ReplaceUtf8(std::string_view text, std::string_view from, std::string_view to, std::string& replaced) {
  replaced.clear();
  std::size_t at = 0;
  for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos;
       at = hit + from.size()) {
    replaced.append(text.substr(at, hit - at));
    replaced.append(to);
  }
  replaced.append(text.substr(at));
}

// The replacement over a map whose packed records hold textsOf(packed)
// texts each, text k being the field when isField(k); changed(iterator) for
// every record whose field changed. UTF-8 keeps a character's bytes
// together, so replacing bytes replaces characters.
template <typename Map, typename TextsOf, typename IsField, typename Changed>
void ReplaceInPacked(Map& map, TextsOf textsOf, IsField isField, const QString& from,
                     const QString& to, Changed changed) {
  if (from.isEmpty()) return;
  const std::string old = from.toStdString(), replacement = to.toStdString();
  const PackedTexts& store = map.PackedStore();
  auto holds = [&](const auto& packed) {
    PackedTexts::Reader reader(store, packed.offset);
    for (int k = 0, n = textsOf(packed); k < n; ++k) {
      if (!isField(k))
        reader.Skip();
      else if (reader.NextUtf8().find(old) != std::string_view::npos)
        return true;
    }
    return false;
  };
  bool any = false;
  for (auto it = map.begin(); it != map.end() && !any; ++it)
    if (const auto* packed = map.PackedOnly(it)) any = holds(*packed);
  if (!any) return;
  // Texts are only ever added to a store: every packed record moves into a
  // new one, its field replaced. The texts around the field move as they
  // are stored, in one piece before it and one after.
  PackedTexts fresh;
  fresh.Reserve(store.Size() + store.Size() / 8);
  std::string replaced;
  for (auto it = map.begin(); it != map.end(); ++it) {
    auto* packed = map.PackedOnly(it);
    if (!packed) continue;
    PackedTexts::Reader reader(store, packed->offset);
    const std::size_t offset = fresh.Size();
    std::size_t unmoved = packed->offset;  // the first stored byte not moved yet
    bool differs = false;
    for (int k = 0, n = textsOf(*packed); k < n; ++k) {
      if (!isField(k)) {
        reader.Skip();
        continue;
      }
      const std::size_t at = reader.Offset();
      const std::string_view text = reader.NextUtf8();
      if (text.find(old) == std::string_view::npos) continue;
      fresh.AppendStored(store.Stored(unmoved, at));
      ReplaceUtf8(text, old, replacement, replaced);
      fresh.Append(std::string_view(replaced));
      unmoved = reader.Offset();
      differs = true;
    }
    fresh.AppendStored(store.Stored(unmoved, reader.Offset()));
    packed->offset = offset;
    if (differs) changed(it);
  }
  map.PackedStore() = std::move(fresh);
}

int FieldIndex(const std::vector<QString struInfo::*>& fields, QString struInfo::*field) {
  const auto found = std::find(fields.begin(), fields.end(), field);
  return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

}  // namespace

std::vector<MemberMap::iterator> ReplaceInPackedMembers(MemberMap& members, QString struInfo::*field,
                                                        const QString& from, const QString& to) {
  std::vector<MemberMap::iterator> changed;
  const int index = FieldIndex(PackedMemberFields(), field);
  if (index < 0) return changed;
  const int texts = static_cast<int>(PackedMemberFields().size());
  ReplaceInPacked(
      members, [&](const PackedMember&) { return texts; }, [&](int k) { return k == index; },
      from, to, [&](MemberMap::iterator member) { changed.push_back(member); });
  return changed;
}

void ReplaceInPackedSpouses(SpouseMap& spouses, QString struInfo::*field, const QString& from,
                            const QString& to) {
  std::vector<QString struInfo::*> fields;
  for (const SpouseColumn& column : PackedSpouseColumns()) fields.push_back(column.field);
  const int index = FieldIndex(fields, field);
  if (index < 0) return;
  const int texts = static_cast<int>(fields.size());
  ReplaceInPacked(
      spouses, [&](const PackedSpouses& packed) { return packed.count * texts; },
      [&](int k) { return k % texts == index; }, from, to, [](SpouseMap::iterator) {});
}
