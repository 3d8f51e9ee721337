#include "booktext/BlockWalkers.h"

#include <algorithm>

#include "booktext/TextPieces.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

TreeItem* CBlockWalkers::ItemOf(const QString& member) const {
  return MemberTreeItem(tree_, tree_.FindMember(member));
}

bool CBlockWalkers::HasTreeChildren(const QString& member) const {
  const TreeItem* item = ItemOf(member);
  return item && item->firstChild;
}

QString CBlockWalkers::GetFirstChildName(const QString& member) const {
  const TreeItem* item = ItemOf(member);
  if (!item || !item->firstChild) return {};
  return tree_.GetItemMemberName(item->firstChild->text);
}

int CBlockWalkers::ColumnWidth() const { return WToI(config_.m_strLeftDifferPic); }

CBlockWalkers::ScanResult CBlockWalkers::ScanContinuation(const QString& member, int g, int gene, Scan scan,
                                                          int lastGeneration) const {
  // A name the genealogy lacks is scanned for from the list's start.
  const int position = tree_.FindMember(member) ? visits_.PositionOf(member) : 0;
  if (position < 0) {
    ShowMessage(QStringLiteral("关闭窗口，重新排版打印！"), AppTitle());
    return {true, {}};
  }
  const auto& list = visits_.Members();
  // A scan passes over many entries for each member placed: their
  // generations and whether they have children are read from beside the
  // list, not from their records and items.
  const auto& genes = visits_.Genes();
  const auto& parents = visits_.Parents();
  const bool genesKept = genes.size() == list.size() && parents.size() == list.size();
  for (size_t i = static_cast<size_t>(position); i < list.size(); ++i) {
    const QString& entry = list[i];
    const int entryGene = genesKept ? genes[i] : tree_.GetMemberGene(entry);
    if (scan == Scan::SubtreeEnd) {
      if (entryGene <= gene) return {false, entry};
      continue;
    }
    if (entryGene < g || entryGene > g + 4) continue;
    if (scan != Scan::WithPlaceholders && TrimmedRight(tree_.GetPrintName(entry)) == u"卐") continue;
    if (scan == Scan::AnyInBlock) return {false, entry};
    if (entryGene != g) {
      if (scan == Scan::LastGeneration && entryGene > lastGeneration) continue;
      return {false, entry};
    }
    if (genesKept ? parents[i] != 0 : HasTreeChildren(entry)) return {false, entry};
  }
  return {};
}

QString CBlockWalkers::FindBlockContinuation(const QString& member, int g, int gene, Scan scan,
                                             int lastGeneration) const {
  if (scan == Scan::SubtreeEnd && gene != g + 4) return {};
  return ScanContinuation(member, g, gene, scan, lastGeneration).found;
}

int CBlockWalkers::PortraitWidth(const QString& member, const PortraitRule& rule) const {
  const struInfo* r = tree_.FindMember(member);
  const int w = ColumnWidth();
  const bool own = r && r->portrait == r->name;
  const QString spouses = rule.spouseRecords ? tree_.GetSpouseNames(member) : tree_.GetMemberWife(member);
  int spousePortraits = 0;
  if (!spouses.isEmpty())
    for (const QString& spouse : spouses.split(u','))
      if (tree_.m_spousePortraits.count(member + spouse)) ++spousePortraits;
  const int ownWidth = own ? (rule.ownWidth < 0 ? w : rule.ownWidth) : 0;
  if (rule.summed) return ownWidth + spousePortraits * w;
  // Shared: the first spouse portrait stands in the member's own column.
  return own ? ownWidth + std::max(0, spousePortraits - 1) * w : spousePortraits * w;
}

int CBlockWalkers::Measure(const QString& member, int g, int gene, Scan scan, const PortraitRule& rule) const {
  QString current = FindBlockContinuation(member, g, gene, scan, 0);
  if (current.isEmpty()) return 0;
  int best = 0;
  for (;;) {
    // A name the member map does not hold ends the chain with what was found.
    const struInfo* r = tree_.FindMember(current);
    if (!r) return best;
    const int currentGene = WToI(r->gene);
    if (currentGene >= g + 5) return best;
    best = std::max(best, PortraitWidth(current, rule));
    const QString child = GetFirstChildName(current);
    if (child.isEmpty()) return currentGene < g ? 0 : best;
    current = child;
  }
}

int CBlockWalkers::MeasureBlockContinuation(const QString& member, int g, int gene) const {
  return Measure(member, g, gene, Scan::Standard, {});
}

int CBlockWalkers::MeasureBlockContinuationFixed(const QString& member, int g, int gene) const {
  return Measure(member, g, gene, Scan::Standard, {60, false, false});
}

int CBlockWalkers::MeasureBlockContinuationJiapu(const QString& member, int g, int gene) const {
  return Measure(member, g, gene, Scan::Standard, {-1, true, false});
}

int CBlockWalkers::MeasureBlockContinuationSu2(const QString& member, int g, int gene) const {
  return Measure(member, g, gene, Scan::WithPlaceholders, {-1, true, true});
}

int CBlockWalkers::MeasureBlockContinuationSu2B(const QString& member, int g, int gene) const {
  return Measure(member, g, gene, Scan::SubtreeEnd, {80, true, false});
}

int CBlockWalkers::FindBlockContinuationGene(const QString& member, int g, int gene) const {
  const QString found = FindBlockContinuation(member, g, gene);
  return found.isEmpty() ? 0 : tree_.GetMemberGene(found);
}

int CBlockWalkers::FindPrintedContinuationGene(const QString& member, int g, int gene, int lastGeneration) const {
  const QString found = FindBlockContinuation(member, g, gene, Scan::LastGeneration, lastGeneration);
  return found.isEmpty() ? 0 : tree_.GetMemberGene(found);
}

TreeItem* CBlockWalkers::FindBlockContinuationItem(const QString& member, int g, int gene, int& outGene) const {
  const ScanResult r = ScanContinuation(member, g, gene, Scan::Standard, 0);
  // A member never laid out has no continuation either: none, not an unset generation.
  if (r.stale) {
    outGene = g;
    return nullptr;
  }
  outGene = r.found.isEmpty() ? g : tree_.GetMemberGene(r.found);
  return r.found.isEmpty() ? nullptr : ItemOf(r.found);
}

TreeItem* CBlockWalkers::FindNextBlockEntryItem(const QString& member, int g, int gene, int& outGene) const {
  const ScanResult r = ScanContinuation(member, g, gene, Scan::AnyInBlock, 0);
  outGene = r.stale || r.found.isEmpty() ? g : tree_.GetMemberGene(r.found);
  return r.stale || r.found.isEmpty() ? nullptr : ItemOf(r.found);
}

bool CBlockWalkers::NextEntryStartsNextBlock(const QString& member, int g) const {
  const int position = visits_.PositionOf(member);
  const auto& list = visits_.Members();
  if (position < 0 || static_cast<size_t>(position) >= list.size()) return true;
  return tree_.GetMemberGene(list[static_cast<size_t>(position)]) == g + 5;
}

TreeItem* CBlockWalkers::FindBlockContinuationItemSu(const QString& member, int g, int gene, int& outGene,
                                                     int lastGeneration) const {
  const ScanResult r = ScanContinuation(member, g, gene, Scan::LastGeneration, lastGeneration);
  if (r.stale) {
    outGene = g;
    return nullptr;
  }
  outGene = r.found.isEmpty() ? g : tree_.GetMemberGene(r.found);
  return r.found.isEmpty() ? nullptr : ItemOf(r.found);
}

int CBlockWalkers::MeasureSpouseColumns(const QString& member) const { return PortraitWidth(member, {60, false, false}); }

int CBlockWalkers::MeasureSpouseColumnsJiapu(const QString& member) const { return PortraitWidth(member, {}); }
