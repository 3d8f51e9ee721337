#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "booktext/PrintRecord.h"

class GenealogyData;
class LayoutVisits;
struct TreeItem;

// A generation block of the Su tree book: its first and last generation.
struct SuBlock {
  int first = 0;
  int last = 0;
  bool operator==(const SuBlock&) const = default;
};

// The blocks of a run from generation `start` to `end`: disjoint blocks of
// five generations ({1,5}, {6,10} ...), or, for the small-five layout, blocks
// whose first generation is the last of the block before ({1,5}, {5,9} ...).
// A start beyond the end still gives the one block {start, end}.
std::vector<SuBlock> SuDisjointBlocks(int start, int end);
// The blocks of `span` + 1 generations whose first generations lie `step`
// apart, the last block ending at `end` (the Gua book's five columns take
// step 4, its six-column layout step 5 and span 5). No sum of generations
// can overflow, whatever the ends.
std::vector<SuBlock> GenerationBlocks(int start, int end, int step, int span);
std::vector<SuBlock> SuFiveGenerationBlocks(int start, int end);

// Which members a run lays out and from which generation.
struct SuRunScope {
  const TreeItem* self = nullptr;   // filed itself (the selected member), or null
  const TreeItem* below = nullptr;  // every member below it is filed
  int startGeneration = 0;
};

// The scope of a continuous run: the selected member and his descendants
// when one other than the genealogy's own item is selected (unless
// `wholeGenealogy`, as the small-five layout always takes it), else the whole
// genealogy; from the form's start generation, or from the selected
// member's own when that is later.
SuRunScope SuContinuousScope(const GenealogyData& tree, int formStartGeneration, bool wholeGenealogy);
// The scope of a branch run from the selected member: with 当前节点 the
// member himself from his generation, else his descendants from the next
// one. The genealogy's own item stands for the whole genealogy from the
// generation of its first member. Nothing selected: no scope (below null).
SuRunScope SuBranchScope(const GenealogyData& tree, bool currentNode);

// Whether a walk over `scope` places anyone: whether the scope holds a
// member of a generation the walk lays out from (`walked`). A run asks it
// before its surface opens, so that one with nobody to print says so before
// a printer is asked for. No scope (nothing selected, a member the maps do
// not hold) answers true: the run then says itself what is missing.
bool SuScopePlacesAnyone(const GenealogyData& tree, const SuRunScope& scope, const std::function<bool(int)>& walked);
// A walk of blocks lays each out from the members of its first generation.
bool SuBlocksPlaceAnyone(const GenealogyData& tree, const SuRunScope& scope, const std::vector<SuBlock>& blocks);
// A walk of generations lays out every member from `first` to `last`.
bool SuGenerationsPlaceAnyone(const GenealogyData& tree, const SuRunScope& scope, int first, int last);
// Whether a walk of the member tree from the selected item (the whole tree
// when none is selected) meets a member: the layouts that walk the tree so
// (现代版式, the tables, 世系版式, 家族版式) have nobody to print in a
// genealogy without members. Every item below the tree's root is a member.
bool TreeWalkReachesMember(const GenealogyData& tree);

// The members of one run by generation, in the member tree's depth-first
// order, each also recorded as a visit of a new layout pass in `visits`
// (the run's, which its block walkers read; none where no walker reads it).
// Built anew for every run, so a run always lays out its own selection.
class SuGenerationMap {
 public:
  void Build(const GenealogyData& tree, const SuRunScope& scope, LayoutVisits* visits = nullptr);
  const PrintRecordMap::Records& Generation(int generation) const { return map_.Generation(generation); }
  const PrintRecordMap& Map() const { return map_; }
  // The names of generations `first` to `last`, generation by generation.
  QStringList Members(int first, int last) const;

 private:
  void FileItem(const GenealogyData& tree, const TreeItem* item, LayoutVisits* visits);
  void FileDescendants(const GenealogyData& tree, const TreeItem* item, LayoutVisits* visits);
  PrintRecordMap map_;
};
