// clanbook-driver blocks: the continuation members of the five-generation
// blocks, as a Su-style layout pass sees them.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/BlockWalkers.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

namespace {

// A layout pass in tree order over the generations from..to.
void LayOut(const CTreeListData& data, LayoutVisits& visits, const TreeItem* item, int from, int to) {
  for (; item; item = item->nextSibling) {
    const QString name = data.GetItemMemberName(item->text);
    const int gene = data.GetMemberGene(name);
    if (gene >= from && gene <= to) visits.Record(data, name);
    LayOut(data, visits, item->firstChild, from, to);
  }
}

// blocks GENEALOGY FROM TO: for each block of five generations from FROM, the
// chain of continuation members from the block's first member, one
// "generation|member|width" a line (width: the portraits along that member's
// continuation, in points).
int Blocks(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  const int from = WToI(context.args.at(1));
  const int to = WToI(context.args.at(2));
  if (from < 1 || to < from) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  LayoutVisits visits;
  const TreeItem* root = data.Tree().GetRootItem();
  LayOut(data, visits, root ? root->firstChild : nullptr, from, to);

  const CBlockWalkers walkers(data, data.Config(), visits);
  for (int g = from; g <= to; g += 5) {
    PrintLine(QStringLiteral("block %1").arg(g));
    QString current;
    for (const QString& name : visits.Members())
      if (data.GetMemberGene(name) == g) {
        current = name;
        break;
      }
    while (!current.isEmpty()) {
      const int gene = data.GetMemberGene(current);
      const QString next = walkers.FindBlockContinuation(current, g, gene);
      if (next.isEmpty()) break;
      PrintLine(QStringLiteral("%1|%2|%3")
                    .arg(data.GetMemberGene(next))
                    .arg(next)
                    .arg(walkers.MeasureBlockContinuation(current, g, gene)));
      current = next;
    }
  }
  return kDriverOk;
}

// block-entry GENEALOGY FROM TO MEMBER G: after a layout pass over FROM..TO,
// what follows MEMBER in the block starting at G: the portraits along his
// continuation with a fixed 60-point column ("measure-fixed=N"), the next
// entry of the block whatever its band ("next-entry=GENERATION|MEMBER", or
// "next-entry=G|none"), and whether the entry right after him begins the
// next block ("next-starts-block=0|1").
int BlockEntry(DriverContext& context) {
  if (context.args.size() != 5) return UsageError(context);
  const int from = WToI(context.args.at(1));
  const int to = WToI(context.args.at(2));
  const QString member = context.args.at(3);
  int g = 0;
  if (from < 1 || to < from || !ParseIntArgument(context.args.at(4), g)) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  LayoutVisits visits;
  const TreeItem* root = data.Tree().GetRootItem();
  LayOut(data, visits, root ? root->firstChild : nullptr, from, to);
  const CBlockWalkers walkers(data, data.Config(), visits);
  const int gene = data.GetMemberGene(member);
  PrintLine(QStringLiteral("measure-fixed=%1").arg(walkers.MeasureBlockContinuationFixed(member, g, gene)));
  int nextGene = 0;
  const TreeItem* next = walkers.FindNextBlockEntryItem(member, g, gene, nextGene);
  PrintLine(QStringLiteral("next-entry=%1|%2")
                .arg(nextGene)
                .arg(next ? data.GetItemMemberName(next->text) : QStringLiteral("none")));
  PrintLine(QStringLiteral("next-starts-block=%1").arg(walkers.NextEntryStartsNextBlock(member, g) ? 1 : 0));
  return kDriverOk;
}

DRIVER_COMMAND("blocks", "blocks GENEALOGY FROM TO", Blocks);
DRIVER_COMMAND("block-entry", "block-entry GENEALOGY FROM TO MEMBER G", BlockEntry);

}  // namespace
