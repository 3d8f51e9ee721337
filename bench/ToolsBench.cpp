// The batch field update over 10,000 and 100,000 members (every row
// written; a field of the item texts and one not), beside the sqlite3
// shell's update of the same rows, and the three member counts on the open
// genealogy. Run the pairs interleaved (--benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true) and compare their medians.
#include "BenchSupport.h"
#include "store/SyntheticGenealogy.h"
#include "tools/BatchFieldUpdate.h"
#include "tools/MemberStatistics.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");
constexpr int kMembers = 100000;

// A generated genealogy of state.range(0) members whose every home address
// holds 县, made the working folder; one per size for the run.
QString BatchFolder(int members) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& folder = folders[members];
  if (!folder) {
    folder = FreshGenealogyFolder(kGenealogy);
    GenerateSyntheticMembers(kGenealogy, members);
    CQXDataBase db;
    db.Connection();
    db.ExecSQL(QStringLiteral("update info set ad='某县城' where bname=?"), {kGenealogy});
  }
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder->path());
  return folder->path();
}

// The field of the batch update, its old and new text: the home address
// (县 turned into 区 and back) or the birth date, which the item texts show
// (- into / and back). Each run writes every row.
struct BatchField {
  QString field, from, to;
};
BatchField FieldOfRun(benchmark::State& state, bool forward) {
  const bool dates = state.range(1) == 1;
  const QString a = dates ? QStringLiteral("-") : QStringLiteral("县");
  const QString b = dates ? QStringLiteral("/") : QStringLiteral("区");
  return {dates ? QStringLiteral("出生日期") : QStringLiteral("家庭地址"), forward ? a : b, forward ? b : a};
}

// The update as the user waits for it, on a genealogy just opened (the
// open is not timed): the rows, the records and the item texts.
void BM_BatchFieldUpdate(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  BatchFolder(members);
  bool forward = true;
  for (auto _ : state) {
    state.PauseTiming();
    CTreeListData tree;
    tree.OpenGenealogy(kGenealogy, tree.OpenOptions());
    const BatchField f = FieldOfRun(state, forward);
    state.ResumeTiming();
    const auto changed = ReplaceFieldText(tree, f.field, f.from, f.to, false);
    state.PauseTiming();
    if (!changed || *changed != members) state.SkipWithError("not every row was written");
    state.counters["built_records"] = static_cast<double>(tree.theMemberMap.ReachedCount());
    tree.CloseGenealogy();
    CQXDataBase::CloseAll();
    forward = !forward;
    state.ResumeTiming();
  }
}

// The reference: the same replacement by the sqlite3 shell, one statement.
void BM_ShellUpdateReference(benchmark::State& state) {
  const QString folder = BatchFolder(static_cast<int>(state.range(0)));
  bool forward = true;
  const double childCpu = ChildCpuSeconds();
  for (auto _ : state) {
    const BatchField f = FieldOfRun(state, forward);
    const QString column = BatchFieldColumn(f.field, false);
    const QString sql = QStringLiteral("update info set %1=replace(%1,'%2','%3') where bname='%4' and instr(%1,'%2')>0")
                            .arg(column, f.from, f.to, kGenealogy);
    if (RunShell({folder + "/systeminfo.db", sql}) != 0) state.SkipWithError("the shell failed");
    forward = !forward;
  }
  // The shell's own processor time a run, beside the CPU column of the update.
  state.counters["shell_cpu_ms"] = (ChildCpuSeconds() - childCpu) * 1000 / static_cast<double>(state.iterations());
}

// One open genealogy of kMembers members for the counts.
struct Fixture {
  CTreeListData tree;
  Fixture() {
    BatchFolder(kMembers);
    tree.OpenGenealogy(kGenealogy, tree.OpenOptions());
  }
};

Fixture& Shared() {
  static Fixture fixture;
  BatchFolder(kMembers);
  return fixture;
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

BENCHMARK(BM_BatchFieldUpdate)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_ShellUpdateReference)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_CountByGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountWholeTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountByMember)->Unit(benchmark::kMillisecond);

