#pragma once
#include <QString>
#include <array>
#include <vector>

#include "store/SqlValue.h"

// One member of a five-generation block, as the page composer reads it.
struct FiveGenerationMember {
  QString name;
  QString sex;
  QString wife;         // the member's spouse column
  QString listnumName;  // birth-order text
  QString bdate;
  QString date2;
  QString up;           // parent's name
  QString spouseText;   // the spouses of this genealogy, or the spouse column
  int children = 0;     // children loaded under it
  int parent = -1;      // index of the parent in the band above; -1 in band 1
  bool printed = false; // on a page of the block print
};

// The five generation bands of one block, band k (0-based here) holding
// generation first + k in tree order: the children of the first member of
// the band above, then those of the second, and so on.
struct FiveGenerationBlock {
  int first = 0;
  std::array<std::vector<FiveGenerationMember>, 5> bands;
};

// Loads blocks of one genealogy between its first and last generation.
// Every statement is bound to the genealogy, spouses included, so a
// namesake in another genealogy never answers. The first block's band 1
// holds the whole start generation ordered by parent, then birth order; a
// later block's band 1 the children of the previous block's band 5, whose
// links end there (a band-1 member never points into a block let go).
class FiveGenerationLoader {
 public:
  FiveGenerationLoader(QString genealogy, int startGene, int endGene)
      : genealogy_(std::move(genealogy)), startGene_(startGene), endGene_(endGene) {}

  FiveGenerationBlock FirstBlock() const;
  // The block after `previous`; empty bands past the last generation.
  FiveGenerationBlock NextBlock(const FiveGenerationBlock& previous) const;
  // Whether a block after `block` can hold a member: its first band holds
  // the children of the band 5 of `block`, so past a block whose band 5 is
  // empty none does, however far the last generation lies.
  bool HasBlockAfter(const FiveGenerationBlock& block) const;
  QString SpouseText(const QString& husband) const;

 private:
  void FillFrom(FiveGenerationBlock& block, int fromBand) const;
  void LoadChildren(int generation, std::vector<FiveGenerationMember>& parents,
                    std::vector<FiveGenerationMember>& band) const;
  void LoadMembers(const QString& sql, const SqlArgs& args, int parent,
                   std::vector<FiveGenerationMember>& band) const;
  QString genealogy_;
  int startGene_ = 0;
  int endGene_ = 0;
};
