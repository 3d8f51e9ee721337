#include "booktext/PrintRecord.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/MemberRecordReads.h"

PrintRecord& PrintRecordMap::Add(int gene, PrintRecord record, PrintRecord* parent) {
  record.parent = parent;
  if (parent) ++parent->childCount;
  auto& records = generations_[gene];
  records.push_back(std::make_unique<PrintRecord>(std::move(record)));
  return *records.back();
}

PrintRecord* PrintRecordMap::AddMemberOfItem(const GenealogyData& tree, const TreeItem* item) {
  if (!item) return nullptr;
  const QString name = tree.GetItemMemberName(item->text);
  // Read without building the member's record: a map of a whole genealogy
  // is made before a book's first page, and each record is built when its
  // member is laid out.
  std::optional<MemberFiling> member = ReadMemberFiling(tree, name);
  if (!member) return nullptr;
  PrintRecord record;
  record.name = name;
  record.up = std::move(member->up);
  record.father = std::move(member->father);
  record.brother = std::move(member->brother);
  record.listnum = member->listnum;
  return &Add(WToI(member->gene), std::move(record));
}

void PrintRecordMap::AddDescendantsOf(const GenealogyData& tree, const TreeItem* item) {
  if (!item) return;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    AddMemberOfItem(tree, child);
    AddDescendantsOf(tree, child);
  }
}

const PrintRecordMap::Records& PrintRecordMap::Generation(int gene) const {
  static const Records kNone;
  const auto found = generations_.find(gene);
  return found == generations_.end() ? kNone : found->second;
}
