/*
 * Prints a genealogy as tables that each cover a block of five generations, one table a page, each
 * page built around one parent. Pages loads the members into memory, then walks the blocks from
 * the oldest on, and inside a block from the deepest generation up. For each parent met, the Add
 * functions fill the page's lists: the children, the parent's own siblings, then the forefathers'
 * sibling groups. The names in `listed_` carry over from one step to the next, so the order of the
 * walk decides on which page a person is placed. Fill then turns list numbers into table rows.
 */
#include "word/FiveGenerationTables.h"

#include <algorithm>
#include <set>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "word/ThreeGenerationTexts.h"
#include "word/WordOutputRun.h"

QString FiveGenerationTables::WriteDocument() {
  return RunWordOutput(source_.genealogy, QStringLiteral("temp_su_5"), [this](DocxWriter& writer) { Fill(writer); });
}

int FiveGenerationTables::GetMinGeneration() const {
  return LastValue(QStringLiteral("select min(gene) as gene from info where bname=? "), {source_.genealogy}, "gene")
      .toInt();
}

int FiveGenerationTables::GetMaxGeneration() const {
  return LastValue(QStringLiteral("select max(gene) as gene from info where bname=? "), {source_.genealogy}, "gene")
      .toInt();
}

int FiveGenerationTables::CountParentsInGeneration(int generation) const {
  int rows = 0;
  if (!ForEachRow(QStringLiteral("select distinct up from vtre  where bname=? and gene= ?"),
                  {source_.genealogy, generation}, [&](CQXDataBase&) { ++rows; }))
    return 0;
  return rows;
}

std::vector<int> FiveGenerationTables::MemberGenerations() const {
  std::vector<int> generations;
  ForEachRow(QStringLiteral("select distinct gene from info where bname=? "), {source_.genealogy},
             [&](CQXDataBase& db) { generations.push_back(db.GetString("gene").toInt()); });
  return generations;
}

// Blocks are counted from `lowest`, and the last one is cut at `highest`. With 1 to 12 and members
// in generations 3, 7 and 12, the ends are 5, 10 and 12. The set removes duplicates and sorts, and
// a block without members gets no end, so a gap in the generations costs no walk.
std::vector<int> FiveGenerationTables::BlockEnds(int lowest, int highest, const std::vector<int>& generations) {
  // Summed wide: the generations may reach the ends of int.
  std::set<int> ends;
  for (const int g : generations) {
    if (g < lowest || g > highest) continue;
    const long long end = lowest + (static_cast<long long>(g) - lowest) / 5 * 5 + 4;
    ends.insert(static_cast<int>(std::min<long long>(end, highest)));
  }
  if (ends.empty()) ends.insert(highest);
  return {ends.begin(), ends.end()};
}

// The position is that of the children's row less one: with `lowest` 1, a parent in generation 4
// gives 4 and the children go to row 5; a parent in 5 gives 0 and the children open the next block
// in row 1. Negative remainders are brought back into 0 to 4.
int FiveGenerationTables::RowPosition(int generation, int lowest) {
  const int p = static_cast<int>((static_cast<long long>(generation) - lowest + 1) % 5);
  return p < 0 ? p + 5 : p;
}

const QString& FiveGenerationTables::ParentOf(const QString& member) {
  auto at = parents_.find(member);
  if (at == parents_.end())
    at = parents_.emplace(member, ThreeGenerationTexts(source_).GetParentName(member)).first;
  return at->second;
}

void FiveGenerationTables::ReadMembers() {
  // Every member row once, in entry (id) order, filed under its parent: the
  // walk then asks the database nothing per parent or per member.
  children_.clear();
  ForEachRow(QStringLiteral("select   name,up,wife,listnum,bdate,date2, flag from  vtre where bname=  ? order by id "),
             {source_.genealogy}, [&](CQXDataBase& db) {
               ChildRow row{db.GetString("name"), db.GetString("wife"),  db.GetString("listnum"),
                            db.GetString("bdate"), db.GetString("date2"), db.GetIntValue("flag")};
               const QString parent = db.GetString("up");
               // This comes before the move below, which takes the row's name. A name already
               // present keeps its first parent, so with duplicate names the lowest id decides.
               parents_.emplace(row.name, parent);
               children_[parent].push_back(std::move(row));
             });
}

const std::vector<FiveGenerationTables::ChildRow>& FiveGenerationTables::Children(const QString& parent) {
  static const std::vector<ChildRow> kNone;
  // Rows with no parent are filed under the empty name; returning nothing for it keeps unrelated
  // members from being shown as siblings.
  if (parent.isEmpty()) return kNone;
  const auto at = children_.find(parent);
  return at == children_.end() ? kNone : at->second;
}

QString FiveGenerationTables::MemberLine(const ChildRow& row, const QString& father, bool forefather) const {
  // The brackets mark, within a sibling group, the one through whom the page's line descends.
  const QString name = forefather ? QStringLiteral("【%1】").arg(row.name) : row.name;
  QString line = QStringLiteral("%1；父亲：%2；配偶：%3；排行：%4；生辰：%5~%6")
                     .arg(name, source_.PrintedFather(father), row.wife, row.listnum, row.bdate, row.date2);
  if (row.flag != 1) line += QStringLiteral("【末】");
  return line + u' ';
}

void FiveGenerationTables::AddChildRow(const QString& key, int generation) {
  for (const ChildRow& child : Children(key)) {
    // A child already shown, for instance in the sibling list of a deeper page, is not placed
    // again. A parent whose children are all listed gets no page from this step.
    if (listed_.count(child.name)) continue;
    const QString line = MemberLine(child, key, false);
    auto page = pages_.find(key);
    if (page == pages_.end()) {
      Page made;
      made.generation = generation - 1;
      page = pages_.emplace(key, std::move(made)).first;
    }
    page->second.lists[0].push_back(line);
    listed_.insert(child.name);
  }
}

void FiveGenerationTables::AddSiblingRow(const QString& key, int generation) {
  const QString father = ParentOf(key);
  for (const ChildRow& child : Children(father)) {
    const bool self = child.name == key;
    auto page = pages_.find(key);
    // The name is listed before its own turn when a sibling's page has already shown the group.
    // This page then repeats the siblings but leaves the older forefathers to that earlier page.
    // The test must stay ahead of the insert below, or each page would mark itself.
    if (self && listed_.count(key) && page != pages_.end()) page->second.sharedAncestors = true;
    if (page == pages_.end()) {
      Page made;
      made.generation = generation - 1;
      page = pages_.emplace(key, std::move(made)).first;
    }
    page->second.lists[1].push_back(MemberLine(child, father, self));
    listed_.insert(child.name);
  }
}

void FiveGenerationTables::AddAncestorRow(const QString& key, int depth) {
  auto page = pages_.find(key);
  if (page == pages_.end() || page->second.sharedAncestors) return;
  // forefathers[0] is the father, [depth]: whose children make the group.
  QString forefather = ParentOf(key);
  QString above = ParentOf(forefather);
  // At depth 1 the loop does not run: the father is marked among the grandfather's children, in
  // list 2. Depth 3 climbs two steps more and fills list 4 with the great-grandfather's group.
  for (int step = 1; step < depth; ++step) {
    forefather = above;
    above = ParentOf(forefather);
  }
  if (above.isEmpty()) return;
  for (const ChildRow& child : Children(above))
    page->second.lists[depth + 1].push_back(MemberLine(child, above, child.name == forefather));
}

void FiveGenerationTables::WalkBlockLevel(int level, int generation) {
  QStringList keys;
  ForEachRow(QStringLiteral("select distinct up from vtre where bname=? and gene=? order by upid"),
             {source_.genealogy, generation}, [&](CQXDataBase& db) { keys.push_back(db.GetString("up")); });
  for (const QString& key : keys) {
    // The deepest level fills all five lists, each higher one a list fewer;
    // the block's first generation (level 4) only places the children.
    const int writers = 5 - level;
    AddChildRow(key, generation);
    if (writers >= 2) AddSiblingRow(key, generation);
    for (int depth = 1; depth <= 3 && writers >= depth + 2; ++depth) AddAncestorRow(key, depth);
  }
}

void FiveGenerationTables::WalkGenerationBlock(int lowest, int end) {
  // Only the last block can be short: with `lowest` 1, an `end` of 12 leaves 2 generations, 12 and
  // 11, while an `end` of 10 leaves 0, which stands for a full five.
  int count = (end - lowest + 1) % 5;
  if (count <= 0) count = 5;
  for (int level = 0; level < count; ++level) WalkBlockLevel(level, end - level);
}

std::vector<std::pair<QString, FiveGenerationTables::Page>> FiveGenerationTables::Pages() {
  pages_.clear();
  listed_.clear();
  parents_.clear();
  // The walk reads children and parents from memory, so the members must be loaded after the
  // clearing and before the first block.
  ReadMembers();
  const int lowest = GetMinGeneration();
  const int highest = GetMaxGeneration();
  for (int end : BlockEnds(lowest, highest, MemberGenerations())) WalkGenerationBlock(lowest, end);
  std::vector<std::pair<QString, Page>> pages(pages_.begin(), pages_.end());
  // Pages of one generation keep their key order.
  std::stable_sort(pages.begin(), pages.end(),
                   [](const auto& a, const auto& b) { return a.second.generation < b.second.generation; });
  return pages;
}

void FiveGenerationTables::Fill(DocxWriter& writer) {
  const int lowest = GetMinGeneration();
  const std::vector<std::pair<QString, Page>> pages = Pages();
  // Page k is written to the body's table k, which relies on the template's block holding one
  // table. The copies must be requested before any is filled, and the loop goes upwards because
  // copies well behind are written out and out of reach.
  writer.RepeatBlock(int(pages.size()));
  for (size_t i = 0; i < pages.size(); ++i) {
    const int k = int(i) + 1;
    const Page& page = pages[i].second;
    // The third column takes the generation labels; it goes in at the right, so the first two keep
    // their places.
    if (writer.TableColumns(k) < 3) writer.WidenTable(k, 3, 3);
    writer.SetCellText(k, 3, 1, source_.genealogy);
    writer.SetCellText(k, 5, 1, QStringLiteral("第%1页").arg(k));
    const int p = RowPosition(page.generation, lowest);
    for (int list = 0; list < 5; ++list) {
      // List n holds generation g + 1 - n in row p + 1 - n.
      const int row = p + 1 - list;
      // Lists that reach above the page's block are dropped here: with `lowest` 1 and a parent in
      // generation 11, p is 1, so the children take row 2, the siblings row 1, and list 2 would
      // fall on row 0.
      if (row < 1 || page.lists[list].isEmpty()) continue;
      QString text;
      // The line end after the last entry leaves an empty paragraph at the foot of the cell.
      for (const QString& line : page.lists[list]) text += line + QStringLiteral("\r\n");
      writer.SetCellText(k, row, 2, text);
      writer.SetCellText(k, row, 3, ShortGenerationLabel(page.generation + 1 - list));
    }
  }
}
