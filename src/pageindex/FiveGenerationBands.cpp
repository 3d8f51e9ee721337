/*
 * Reads a genealogy from the database in blocks of five generations, linking each member to a
 * parent by an index into the band above. The first block starts from a query on a whole
 * generation; later ones start from the children of the previous block's last band. From there
 * each band is filled by one query per parent in the band above, so bands must be loaded top down.
 * Rows get their spouse text before they join a band.
 */
#include "pageindex/FiveGenerationBands.h"

#include "booktext/FormGenerations.h"
#include "store/QXDataBase.h"

FiveGenerationBlock FiveGenerationLoader::FirstBlock() const {
  FiveGenerationBlock block;
  block.first = startGene_;
  LoadMembers(QStringLiteral("select name, sex, wife, listnum_name, bdate, date2, up from vtre "
                             "where bname=? and gene=? order by up, listnum"),
              {genealogy_, startGene_}, -1, block.bands[0]);
  FillFrom(block, 1);
  return block;
}

FiveGenerationBlock FiveGenerationLoader::NextBlock(const FiveGenerationBlock& previous) const {
  FiveGenerationBlock block;
  block.first = GenerationPlus(previous.first, 5);
  if (static_cast<long long>(previous.first) + 5 <= endGene_) {
    // Loading children raises the parents' counts, so it works on a copy and the previous block
    // stays as it was.
    std::vector<FiveGenerationMember> parents = previous.bands[4];
    LoadChildren(block.first, parents, block.bands[0]);
    // Their parents stay behind in the block let go.
    for (FiveGenerationMember& m : block.bands[0]) m.parent = -1;
    FillFrom(block, 1);
  }
  return block;
}

bool FiveGenerationLoader::HasBlockAfter(const FiveGenerationBlock& block) const {
  return static_cast<long long>(block.first) + 5 <= endGene_ && !block.bands[4].empty();
}

void FiveGenerationLoader::FillFrom(FiveGenerationBlock& block, int fromBand) const {
  // With generations 1 to 7, the block starting at 6 fills band index 1 with generation 7 and
  // stops at index 2, as 8 is past the end. An empty band runs no queries for the next.
  for (int k = fromBand; k < 5; ++k) {
    // Reckoned wide: a block may begin at the last int.
    if (static_cast<long long>(block.first) + k > endGene_) break;
    LoadChildren(block.first + k, block.bands[k - 1], block.bands[k]);
  }
}

void FiveGenerationLoader::LoadChildren(int generation, std::vector<FiveGenerationMember>& parents,
                                        std::vector<FiveGenerationMember>& band) const {
  for (int p = 0; p < static_cast<int>(parents.size()); ++p) {
    const size_t before = band.size();
    LoadMembers(QStringLiteral("select name, sex, wife, listnum_name, bdate, date2, up from vtre "
                               "where bname=? and gene=? and up=? order by listnum"),
                {genealogy_, generation, parents[p].name}, p, band);
    // The band already holds earlier parents' children, so only its growth counts for this one.
    parents[p].children += static_cast<int>(band.size() - before);
  }
}

void FiveGenerationLoader::LoadMembers(const QString& sql, const SqlArgs& args, int parent,
                                       std::vector<FiveGenerationMember>& band) const {
  std::vector<FiveGenerationMember> read;
  {
    // This scope ends the member query before SpouseText opens its own. A failed open adds
    // nothing, just like a parent without children.
    CQXDataBase db;
    if (!db.Connection() || !db.Open(sql, args)) return;
    for (; !db.Eof(); db.MoveNext()) {
      FiveGenerationMember m;
      m.name = db.GetString("name");
      m.sex = db.GetString("sex");
      m.wife = db.GetString("wife");
      m.listnumName = db.GetString("listnum_name");
      m.bdate = db.GetString("bdate");
      m.date2 = db.GetString("date2");
      m.up = db.GetString("up");
      m.parent = parent;
      read.push_back(std::move(m));
    }
  }
  for (FiveGenerationMember& m : read) {
    m.spouseText = SpouseText(m.name);
    if (m.spouseText.isEmpty()) m.spouseText = m.wife;
    band.push_back(std::move(m));
  }
}

QString FiveGenerationLoader::SpouseText(const QString& husband) const {
  CQXDataBase db;
  if (!db.Connection()) return {};
  if (!db.Open(QStringLiteral("select name, bdate, date2 from wife where bname=? and husband=? order by marrylist"),
               {genealogy_, husband}))
    return {};
  QString text;
  // The three-argument arg fills all places in one pass, so a "%2" inside a name stays text.
  for (; !db.Eof(); db.MoveNext())
    text += QStringLiteral("%1生%2纪%3 ").arg(db.GetString("name"), db.GetString("bdate"), db.GetString("date2"));
  return text;
}
