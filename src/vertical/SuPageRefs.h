#pragma once
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class GenealogyData;
struct BookPageRecords;

// The pages a Su tree book's layout pass recorded per member, in recording
// order: entry 0 where the member closes a block in its bottom band, entry 1
// where it heads the next block. Emptied at the start of each layout pass.
class SuMemberPageLists {
 public:
  void Add(const QString& member, int page) { pages_[member].push_back(page); }
  void Clear() { pages_.clear(); }
  bool Empty() const { return pages_.empty(); }
  const std::vector<int>* Find(const QString& member) const;
  // The page recorded last for the member becomes `page` (nothing when none is).
  void MoveLast(const QString& member, int page);
  // Every member's pages, for a record kept beyond the run's owner.
  using Lists = std::map<QString, std::vector<int>>;
  const Lists& All() const { return pages_; }
  void Assign(Lists lists) { pages_ = std::move(lists); }
  // The lists an earlier round of the same layout pass recorded, kept
  // beside this round's: a pass that lays the book out again sets the page
  // a bottom-band mark will name from them, so that its texts are as long
  // as the print's (see PassMemberPageRef).
  void SetEarlierRound(Lists lists) { earlier_ = std::move(lists); }
  // The page the earlier round recorded for the member heading his next
  // block; nothing when it recorded none.
  std::optional<int> EarlierHeadPage(const QString& member) const;

 private:
  std::map<QString, std::vector<int>> pages_;
  std::map<QString, std::vector<int>> earlier_;
};

// The page numbers of the cross-references between the blocks of a Su tree
// book. Nothing for a page the last layout pass did not record, so that a
// reference to an unknown page is left out rather than printed as -1.

// The 承 / 提 / 接 page of a member in the top band (the page where it closed
// the previous block) or in the bottom band (the page where it heads the
// next one); nothing in other bands and for the genealogy's first generation.
std::optional<int> LookupMemberPageRef(const SuMemberPageLists& lists, const QString& member,
                                       int blockFirstGeneration, int generation, int firstGeneration);
// The older reading of the same lists: one recorded page is enough, and both
// bands refer to the first page recorded.
std::optional<int> LookupMemberPageRefOld(const SuMemberPageLists& lists, const QString& member,
                                          int blockFirstGeneration, int generation, int firstGeneration);

// The member whose page a ▲ / ▼ mark beside `member` names: in the top band
// his parent, in any other band his first child in the member tree (empty:
// none).
QString PageMapKey(const GenealogyData& tree, const QString& member, int blockFirstGeneration, int generation);

// The ▲ / ▼ page from the generation page map of the run's page records: in the top band the page
// recorded last for the member's parent, in any other band that of its
// first child in the member tree.
std::optional<int> LookupPageFromPageMap(const BookPageRecords& records, const GenealogyData& tree, const QString& member,
                                         int blockFirstGeneration, int generation);

// A layout pass records the page `page` a member stands on at the seam of
// two blocks and answers the page his mark shows meanwhile, so that the
// pass sets the same texts the print will: at the head of a block the page
// he closed the block before on (recorded already by this pass), at the
// foot of a block with a later block to head the page an earlier round of
// the pass found him heading it on, or without one his own page, a stand-in
// of the later one; nothing where the print will show nothing.
// What RecordMemberPageRef would answer, recording nothing.
std::optional<int> PassMemberPageRef(const SuMemberPageLists& lists, const QString& member, int page,
                                     int blockFirstGeneration, int generation, int firstGeneration,
                                     bool headsALaterBlock);
std::optional<int> RecordMemberPageRef(SuMemberPageLists& lists, const QString& member, int page,
                                       int blockFirstGeneration, int generation, int firstGeneration,
                                       bool headsALaterBlock);

// A page mark such as "▲{%1}" with its page, or nothing for an unknown page.
QString PageMarkText(const QString& pattern, std::optional<int> page);
