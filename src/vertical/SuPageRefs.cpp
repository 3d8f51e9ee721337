/*
 * Works out the page numbers that marks at the seams between blocks refer to. While a layout pass
 * runs, RecordMemberPageRef appends each member's page to SuMemberPageLists and answers a
 * provisional number. The lookups later read those lists by position, so pages must be added in
 * layout order. A second route, LookupPageFromPageMap, reads the generation page map for a parent
 * or first child instead. An unknown page stays nullopt throughout, and PageMarkText turns it into
 * empty text.
 */
#include "vertical/SuPageRefs.h"

#include "booktext/BlockWalkers.h"
#include "booktext/BookPageRecords.h"
#include "store/GenealogyData.h"

const std::vector<int>* SuMemberPageLists::Find(const QString& member) const {
  const auto found = pages_.find(member);
  return found == pages_.end() ? nullptr : &found->second;
}

// A single entry is only the page where he closed a block, so two are needed before entry 1 can be
// read.
std::optional<int> SuMemberPageLists::EarlierHeadPage(const QString& member) const {
  const auto found = earlier_.find(member);
  if (found == earlier_.end() || found->second.size() < 2) return std::nullopt;
  return found->second[1];
}

// Overwrites in place, so the number of entries, which the lookups test, stays the same.
void SuMemberPageLists::MoveLast(const QString& member, int page) {
  const auto found = pages_.find(member);
  if (found != pages_.end() && !found->second.empty()) found->second.back() = page;
}

namespace {

// A member's reference page from its recorded pages: the entry a band
// refers to, once at least `fewestPages` are recorded.
std::optional<int> RecordedPageRef(const SuMemberPageLists& lists, const QString& member, int blockFirstGeneration,
                                   int generation, int firstGeneration, size_t fewestPages, size_t bottomEntry) {
  // Tested first because the first generation also heads its block and would otherwise pass as a
  // top band.
  if (generation == firstGeneration) return std::nullopt;
  size_t entry = 0;
  if (generation == blockFirstGeneration) entry = 0;
  else if (generation == blockFirstGeneration + 4) entry = bottomEntry;
  else return std::nullopt;
  const std::vector<int>* pages = lists.Find(member);
  // bottomEntry must stay below fewestPages, since this size test is all that guards the index.
  if (!pages || pages->size() < fewestPages) return std::nullopt;
  return (*pages)[entry];
}

}  // namespace

// With pages {12, 15}, a member of generation 5 gets 15 in the block starting at 1 and 12 in the
// block starting at 5.
std::optional<int> LookupMemberPageRef(const SuMemberPageLists& lists, const QString& member,
                                       int blockFirstGeneration, int generation, int firstGeneration) {
  // Both pages are recorded once the member has closed a block and headed
  // the next one; a single page is not enough to tell which it is.
  return RecordedPageRef(lists, member, blockFirstGeneration, generation, firstGeneration, 2, 1);
}

std::optional<int> LookupMemberPageRefOld(const SuMemberPageLists& lists, const QString& member,
                                          int blockFirstGeneration, int generation, int firstGeneration) {
  return RecordedPageRef(lists, member, blockFirstGeneration, generation, firstGeneration, 1, 0);
}

std::optional<int> PassMemberPageRef(const SuMemberPageLists& lists, const QString& member, int page,
                                     int blockFirstGeneration, int generation, int firstGeneration,
                                     bool headsALaterBlock) {
  if (generation == firstGeneration) return std::nullopt;
  if (generation == blockFirstGeneration) {
    // The page he closed the block before on, recorded by this pass.
    const std::vector<int>* pages = lists.Find(member);
    if (pages && !pages->empty()) return pages->front();
    return std::nullopt;
  }
  if (generation == blockFirstGeneration + 4 && headsALaterBlock) {
    if (const std::optional<int> earlier = lists.EarlierHeadPage(member)) return earlier;
    return page;
  }
  return std::nullopt;
}

std::optional<int> RecordMemberPageRef(SuMemberPageLists& lists, const QString& member, int page,
                                       int blockFirstGeneration, int generation, int firstGeneration,
                                       bool headsALaterBlock) {
  // Asked before the page is added: a block head with nothing recorded would otherwise be referred
  // to his own page.
  const std::optional<int> ref =
      PassMemberPageRef(lists, member, page, blockFirstGeneration, generation, firstGeneration, headsALaterBlock);
  lists.Add(member, page);
  return ref;
}

// An unknown member in the top band gives an empty key, which the lookup takes as no page.
QString PageMapKey(const GenealogyData& tree, const QString& member, int blockFirstGeneration, int generation) {
  if (generation != blockFirstGeneration) return CBlockWalkers(tree, tree.Config()).GetFirstChildName(member);
  const struInfo* r = tree.FindMember(member);
  return r ? r->up : QString();
}

std::optional<int> LookupPageFromPageMap(const BookPageRecords& records, const GenealogyData& tree, const QString& member,
                                         int blockFirstGeneration, int generation) {
  const QString key = PageMapKey(tree, member, blockFirstGeneration, generation);
  if (key.isEmpty()) return std::nullopt;
  // The map is searched under the generation of the relative named by the key, not the member's
  // own.
  const auto entries = records.m_pageMap.find(tree.GetMemberGene(key));
  if (entries == records.m_pageMap.end()) return std::nullopt;
  std::optional<int> page;
  // Entries of one name follow each other in recording order: the last wins.
  for (const auto& [entryKey, entry] : entries->second)
    if (entry.member == key) page = entry.page;
  return page;
}

// Tests presence, not value, so page 0 would still be printed; "▲{%1}" with 12 gives "▲{12}".
QString PageMarkText(const QString& pattern, std::optional<int> page) {
  return page ? pattern.arg(*page) : QString();
}
