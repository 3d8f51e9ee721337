// The member commands' write path: adding members one after another, each
// its own durable transaction (WAL, synchronous=FULL), and renaming or moving
// a member with 1,000 descendants.
#include "BenchSupport.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");

void Open(CTreeListData& data) {
  data.m_strGenealogy = kGenealogy;
  data.OpenGenealogy();
}

// Members are added as a tree of ten children per member, so every birth
// order has its word: member k (from 1) goes below member (k - 2) / 10 + 1.
void BM_AddMembersOneByOne(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = FreshGenealogyFolder(kGenealogy);
    CTreeListData data;
    Open(data);
    state.ResumeTiming();
    for (int k = 1; k <= count; ++k) {
      const int parentId = k == 1 ? -1 : (k - 2) / 10 + 1;
      data.Tree().SelectItem(data.theMemberNodeMap.at(parentId));
      if (!data.AddMember(QStringLiteral("成员%1").arg(k), k % 3 == 0 ? 1 : 0)) {
        state.SkipWithError("an addition failed");
        break;
      }
    }
    state.PauseTiming();
    state.counters["members"] = static_cast<double>(data.theMemberMap.size());
    data.Tree().DeleteAllItems();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// 祖 under the root with 100 sons, each with 9 sons of his own (1,000
// descendants), every son with a wife and a portrait; 叔 beside 祖.
void WriteBranch() {
  CQXDataBase db;
  db.Connection();
  RunInTransaction(db, [&] {
    int id = 0;
    auto member = [&](const QString& name, const QString& up, int upid, int gene, int order) {
      ++id;
      db.ExecSQL("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,'男',?,?,'男',?,0)",
                 {kGenealogy, name, up, id, upid});
      db.ExecSQL("insert into info (bname,name,sex,up,father,gene,listnum,wife) values "
                 "(?,?,'男',?,?,?,?,?)",
                 {kGenealogy, name, up, up, gene, order, name + "妻"});
      db.ExecSQL("insert into wife (bname,husband,name,marrylist) values (?,?,?,1)",
                 {kGenealogy, name, name + "妻"});
      db.ExecSQL("insert into listinfo values (?,?,'default.jpg','0',x'00')", {kGenealogy, name});
      return id;
    };
    const int root = member(QStringLiteral("祖"), kGenealogy, -1, 1, 1);
    member(QStringLiteral("叔"), kGenealogy, -1, 1, 2);
    for (int s = 1; s <= 100; ++s) {
      const QString son = QStringLiteral("子%1").arg(s);
      const int sonId = member(son, QStringLiteral("祖"), root, 2, s);
      for (int g = 1; g <= 9; ++g) member(son + QStringLiteral("孙%1").arg(g), son, sonId, 3, g);
    }
    return true;
  });
}

TreeItem* Select(CTreeListData& data, const QString& name) {
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), name, 1);
  data.Tree().SelectItem(item);
  return item;
}

void BM_RenameMemberWith1000Descendants(benchmark::State& state) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  WriteBranch();
  CTreeListData data;
  Open(data);
  Select(data, QStringLiteral("祖"));
  bool renamed = false;
  for (auto _ : state) {
    const QString name = renamed ? QStringLiteral("祖") : QStringLiteral("新祖");
    if (!data.ModifyMember(name, kGenealogy, 0)) state.SkipWithError("the rename failed");
    renamed = !renamed;
  }
  state.counters["descendants"] =
      static_cast<double>(data.StoredDescendants(renamed ? "新祖" : "祖").value_or(QStringList()).size());
  CQXDataBase::CloseAll();
}

void BM_MoveMemberWith1000Descendants(benchmark::State& state) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  WriteBranch();
  bool underUncle = false;
  for (auto _ : state) {
    state.PauseTiming();
    // The moved item stays under its old parent until the genealogy is
    // opened again: every move starts from a fresh open.
    CTreeListData data;
    Open(data);
    Select(data, QStringLiteral("祖"));
    state.ResumeTiming();
    if (!data.ModifyMember(QStringLiteral("祖"), underUncle ? kGenealogy : QStringLiteral("叔"), 0))
      state.SkipWithError("the move failed");
    underUncle = !underUncle;
  }
  CQXDataBase::CloseAll();
}

BENCHMARK(BM_AddMembersOneByOne)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RenameMemberWith1000Descendants)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveMemberWith1000Descendants)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
