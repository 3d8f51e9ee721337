// The member tree in its window: opening a large genealogy into the view
// (data, maps, tree model and widget items), and expanding a member with
// 1,000 children. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include <QApplication>

#include <map>

#include "BenchSupport.h"
#include "store/SyntheticGenealogy.h"
#include "store/Transaction.h"
#include "tree/TreeList.h"

namespace {

// One folder per size; a member 宽支 with 1,000 children is added to it.
QString FolderWith(int members) {
  // Being static, the map keeps a folder for each size until the process ends, so the two
  // benchmarks that ask for 10,000 members share one genealogy.
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& dir = folders[members];
  if (!dir) {
    dir = FreshGenealogyFolder(QStringLiteral("大族"));
    GenerateSyntheticMembers(QStringLiteral("大族"), members);
    CQXDataBase db;
    db.Connection();
    CTransaction tx(db);
    // The wide member takes id 10,000,000 and its children 10,000,001 to 10,001,000, each with the
    // parent's id as its upid.
    const int base = 10'000'000;
    tx.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('大族','宽支','男','大族',?,'男',-1,0)", {base});
    tx.Exec("insert into info (bname,name,sex,up,upsex,gene,listnum) values ('大族','宽支','男','大族','男',1,1)");
    for (int i = 1; i <= 1000; ++i) {
      const QString name = QStringLiteral("宽支子%1").arg(i);
      tx.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('大族',?,'男','宽支',?,'男',?,0)", {name, base + i, base});
      tx.Exec("insert into info (bname,name,sex,up,upsex,gene,listnum) values ('大族',?,'男','宽支','男',2,1)", {name});
    }
    tx.Commit();
  }
  return dir->path();
}

void BM_OpenIntoTheView(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const QString folder = FolderWith(members);
  // Connections left open by the filling or by an earlier size are closed before the working
  // folder changes, so the tree opens its data in the new folder.
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  for (auto _ : state) {
    // Made inside the loop, so building and destroying the tree are timed along with the opening.
    CTreeList tree;
    tree.m_strGenealogy = QStringLiteral("大族");
    tree.OpenGenealogy();
    benchmark::DoNotOptimize(tree.topLevelItemCount());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
}

void BM_ExpandAThousandChildren(benchmark::State& state) {
  const QString folder = FolderWith(static_cast<int>(state.range(0)));
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  CTreeList tree;
  tree.m_strGenealogy = QStringLiteral("大族");
  tree.OpenGenealogy();
  tree.resize(300, 600);
  // A hidden widget is not painted, so without this the repaint in the loop would cost nothing.
  tree.show();
  TreeItem* wide = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("宽支"));
  for (auto _ : state) {
    state.PauseTiming();
    // The collapse and the events it queues are handled off the clock, so each timed pass starts
    // from a closed member.
    tree.Tree().Expand(wide, false);
    QApplication::processEvents();
    state.ResumeTiming();
    tree.WidgetItem(wide)->setExpanded(true);
    tree.scrollToItem(tree.WidgetItem(wide));
    // Paints at once; the events handled after it bring in whatever the expansion and scrolling
    // left queued.
    tree.repaint();
    QApplication::processEvents();
  }
  state.counters["children"] = wide ? wide->childCount : 0;
}

BENCHMARK(BM_OpenIntoTheView)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpandAThousandChildren)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

