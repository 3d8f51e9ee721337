#pragma once
#include <QHash>
#include <QString>
#include <vector>

class GenealogyData;

struct struInfo;
struct TreeItem;

// The member's item in the member tree; null when the member records or the
// tree lack him.
TreeItem* MemberTreeItem(const GenealogyData& tree, const struInfo* record);

// The members a layout pass visits, in print order, each with his generation
// and whether his tree item has children beside him, and the place (from 1)
// of each member's last visit: what the block walkers scan. A run keeps its
// own (SuRunState::visits); nothing of it is written into the genealogy, and
// the member tree stands still while a run reads it.
class LayoutVisits {
 public:
  // Appends the member, his generation and whether he has children, and
  // notes his place there (a name the genealogy's member records lack gets
  // none).
  void Record(const GenealogyData& tree, const QString& member);
  // Starts a new pass: the list is emptied; the places of members the new
  // pass does not visit keep their older values.
  void Clear();

  const std::vector<QString>& Members() const { return members_; }
  const std::vector<int>& Genes() const { return genes_; }
  // 1 where the entry's tree item has children.
  const std::vector<char>& Parents() const { return parents_; }
  // The member's place in the list; -1 for a member never laid out.
  int PositionOf(const QString& member) const { return positions_.value(member, -1); }

  // No pass: for the walkers' questions about the member tree alone.
  static const LayoutVisits& None();

 private:
  std::vector<QString> members_;
  std::vector<int> genes_;
  std::vector<char> parents_;
  QHash<QString, int> positions_;
};
