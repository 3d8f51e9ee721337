// Opening a large genealogy: the tree with its item texts, the spouse map
// and the portrait marks. Run with sizes 10k, 30k and 100k members to see
// that the time grows with the members, not with their square.
#include <sys/resource.h>

#include <map>

#include "BenchSupport.h"
#include "store/SyntheticGenealogy.h"

namespace {

// One working folder per size, made once: generating takes longer than the
// open being measured.
QString FolderWith(int members) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& dir = folders[members];
  if (!dir) {
    dir = FreshGenealogyFolder(QStringLiteral("大族"));
    GenerateSyntheticMembers(QStringLiteral("大族"), members);
  }
  return dir->path();
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_OpenGenealogy(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const QString folder = FolderWith(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  for (auto _ : state) {
    CTreeListData data;
    data.m_strGenealogy = QStringLiteral("大族");
    data.OpenGenealogy();
    benchmark::DoNotOptimize(data.theMemberMap.size());
    state.counters["items"] = data.Tree().GetCount();
    state.counters["spouse_keys"] = static_cast<double>(data.theSpouseMap.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

BENCHMARK(BM_OpenGenealogy)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
