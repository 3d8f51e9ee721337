#pragma once
#include <QString>
#include <map>
#include <memory>
#include <vector>

class GenealogyData;
struct PrintConfig;
struct TreeItem;

// What an output style keeps of one member it lays out.
struct PrintRecord {
  int childCount = 0;      // records whose parent record is this one
  bool placed = false;     // drawn on a page already
  QString name;            // stored name, duplicate mark included
  QString sex;
  QString rankText;        // the birth-order word
  QString bdate;
  QString date2;
  QString wifeList;        // spouse names separated by ","
  QString up;              // parent's name
  QString father;
  QString brother;         // the stored brother field (a family group)
  QString statistic;       // the stored statistics mark ("1": marked)
  int listnum = 0;         // birth-order code
  QString spouseLine;      // the spouse line printed after 贤配
  PrintRecord* parent = nullptr;  // the parent's record of the same map (not owned)
};

// The records of one layout pass by generation, each generation's in the
// order the members were visited. The map owns its records: each is deleted
// exactly once, when the map is cleared or destroyed.
class PrintRecordMap {
 public:
  using Records = std::vector<std::unique_ptr<PrintRecord>>;

  // Appends the record to its generation; with a parent record, links it and
  // counts it among that record's children.
  PrintRecord& Add(int gene, PrintRecord record, PrintRecord* parent = nullptr);
  // The member an item stands for: name, parent, father and birth-order
  // code, under its stored generation. Null for an item without a record.
  PrintRecord* AddMemberOfItem(const GenealogyData& tree, const TreeItem* item);
  // The same for every descendant of the item, depth first in tree order.
  void AddDescendantsOf(const GenealogyData& tree, const TreeItem* item);

  const std::map<int, Records>& Generations() const { return generations_; }
  // The records of one generation; empty when it has none.
  const Records& Generation(int gene) const;
  void Clear() { generations_.clear(); }

 private:
  std::map<int, Records> generations_;
};
