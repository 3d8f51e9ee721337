#include "store/PackedReplace.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

std::string ReplacedUtf8(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  std::size_t at = 0;
  for (std::size_t hit; (hit = text.find(from, at)) != std::string_view::npos;
       at = hit + from.size()) {
    replaced.append(text.substr(at, hit - at));
    replaced.append(to);
  }
  replaced.append(text.substr(at));
  return replaced;
}

// The replacement over a map whose packed records hold textsOf(packed)
// texts each, text k being the field when isField(k); changed(key) for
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
  // new one, its field replaced.
  PackedTexts fresh;
  for (auto it = map.begin(); it != map.end(); ++it) {
    auto* packed = map.PackedOnly(it);
    if (!packed) continue;
    PackedTexts::Reader reader(store, packed->offset);
    const std::size_t offset = fresh.Size();
    bool differs = false;
    for (int k = 0, n = textsOf(*packed); k < n; ++k) {
      const std::string_view text = reader.NextUtf8();
      if (!isField(k) || text.find(old) == std::string_view::npos) {
        fresh.Append(text);
        continue;
      }
      fresh.Append(ReplacedUtf8(text, old, replacement));
      differs = true;
    }
    packed->offset = offset;
    if (differs) changed(it.Key());
  }
  map.PackedStore() = std::move(fresh);
}

int FieldIndex(const std::vector<QString struInfo::*>& fields, QString struInfo::*field) {
  const auto found = std::find(fields.begin(), fields.end(), field);
  return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

}  // namespace

std::vector<QString> ReplaceInPackedMembers(MemberMap& members, QString struInfo::*field,
                                            const QString& from, const QString& to) {
  std::vector<QString> changed;
  const int index = FieldIndex(PackedMemberFields(), field);
  if (index < 0) return changed;
  const int texts = static_cast<int>(PackedMemberFields().size());
  ReplaceInPacked(
      members, [&](const PackedMember&) { return texts; }, [&](int k) { return k == index; },
      from, to, [&](const QString& name) { changed.push_back(name); });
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
      [&](int k) { return k % texts == index; }, from, to, [](const QString&) {});
}
