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

DRIVER_COMMAND("blocks", "blocks GENEALOGY FROM TO", Blocks);

}  // namespace
