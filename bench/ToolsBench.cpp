// The batch field update over 100,000 members (every row written), beside
// the same replacement as one SQL update, and the three member counts on the
// open genealogy.
#include "BenchSupport.h"
#include "store/SyntheticGenealogy.h"
#include "tools/BatchFieldUpdate.h"
#include "tools/MemberStatistics.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");
constexpr int kMembers = 100000;

// One folder and one open genealogy for every benchmark of the run.
struct Fixture {
  std::unique_ptr<QTemporaryDir> folder = FreshGenealogyFolder(kGenealogy);
  CTreeListData tree;
  Fixture() {
    GenerateSyntheticMembers(kGenealogy, kMembers);
    CQXDataBase db;
    db.Connection();
    db.ExecSQL(QStringLiteral("update info set ad='某县城' where bname=?"), {kGenealogy});
    tree.OpenGenealogy(kGenealogy, tree.OpenOptions());
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Each run turns 县 into 区 or back, so every run writes every row.
void BM_BatchFieldUpdate(benchmark::State& state) {
  Fixture& f = Shared();
  bool forward = true;
  for (auto _ : state) {
    const auto changed = ReplaceFieldText(f.tree, QStringLiteral("家庭地址"), forward ? QStringLiteral("县") : QStringLiteral("区"),
                                          forward ? QStringLiteral("区") : QStringLiteral("县"), false);
    if (!changed || *changed != kMembers) state.SkipWithError("not every row was written");
    forward = !forward;
  }
}

// The reference: the same replacement as one statement on the same connection.
void BM_SqlUpdateReference(benchmark::State& state) {
  Shared();
  bool forward = true;
  for (auto _ : state) {
    CQXDataBase db;
    db.Connection();
    const QString from = forward ? QStringLiteral("县") : QStringLiteral("区");
    const QString to = forward ? QStringLiteral("区") : QStringLiteral("县");
    db.ExecSQL(QStringLiteral("update info set ad=replace(ad,?,?) where bname=? and instr(ad,?)>0"),
               {from, to, kGenealogy, from});
    forward = !forward;
  }
}

void BM_CountByGeneration(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    GenerationCounts counts;
    CountByGeneration(f.tree, QStringLiteral("1"), QStringLiteral("100"), &counts);
    benchmark::DoNotOptimize(counts);
  }
}

void BM_CountWholeTree(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(CountWholeTree(f.tree, false));
}

void BM_CountByMember(benchmark::State& state) {
  Fixture& f = Shared();
  const TreeItem* first = f.tree.Tree().GetRootItem()->firstChild;
  const QString name = f.tree.GetItemMemberName(first->text);
  for (auto _ : state) {
    BranchCounts counts;
    CountByMember(f.tree, name, QStringLiteral("250"), false, &counts);
    benchmark::DoNotOptimize(counts);
  }
}

}  // namespace

BENCHMARK(BM_BatchFieldUpdate)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_SqlUpdateReference)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_CountByGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountWholeTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountByMember)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
