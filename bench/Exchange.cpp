// The exchange's speed beside the sqlite3 shell doing the bare copy of the
// same rows: the member import of a 100,000-member file against
// ".import --csv" (the reopen that ends the import apart), its export
// against ".mode csv" output of the info rows, and the merge of two
// 50,000-member genealogies (half the names taken) against "attach" and
// "insert into ... select". Compare the medians of each pair
// (--benchmark_repetitions=5).
#include <QFile>
#include <QProcess>

#include "BenchSupport.h"
#include "exchange/GenealogyMerge.h"
#include "exchange/MemberCsvExport.h"
#include "exchange/MemberCsvImport.h"
#include "store/SyntheticGenealogy.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");

// A member file in generation order: member k (from 1) is a son of member
// (k - 2) / 10 + 1, so every line names a father already read.
QString WriteMemberFile(const QString& folder, int count) {
  const QString path = folder + "/members.csv";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QByteArray bytes = "姓名,性别,配偶,父亲,祖父,母亲,世代,字辈,排行,兄弟,姐妹,子女,出生日期,纪念日期,"
                     "家庭地址,葬于,通讯方式,民族,出生地址,字,号,籍贯,曾用名,婚姻,职业,学历,其他信息,"
                     "继嗣,统计,备注\r\n";
  std::vector<int> parent(count + 1, 0), gene(count + 1, 1);
  for (int k = 1; k <= count; ++k) {
    parent[k] = k == 1 ? 0 : (k - 2) / 10 + 1;
    gene[k] = k == 1 ? 1 : gene[parent[k]] + 1;
    auto name = [&](int m) { return m == 0 ? kGenealogy : QStringLiteral("成员%1").arg(m); };
    const QString grandfather = parent[k] == 0 ? QString() : name(parent[parent[k]]);
    bytes += (name(k) + ",男,," + name(parent[k]) + ", " + grandfather + ",," +
              QString::number(gene[k]) + ",,1,,,,1900,1970,江西吉安,,,汉,,,,,,已婚,,,务农,,,备注\r\n")
                 .toUtf8();
  }
  file.write(bytes);
  return path;
}

int RunShell(const QStringList& args, const QString& output = QString()) {
  QProcess shell;
  if (!output.isEmpty()) shell.setStandardOutputFile(output);
  shell.start("sqlite3", args);
  shell.waitForFinished(-1);
  return shell.exitCode();
}

// A fresh genealogy, opened in data, beside a member file of count lines.
std::unique_ptr<QTemporaryDir> OpenBesideMemberFile(CTreeListData& data, int count, QString* file) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  *file = WriteMemberFile(folder->path(), count);
  data.OpenGenealogy(kGenealogy, data.OpenOptions());
  return folder;
}

void CloseImported(CTreeListData& data) {
  data.Tree().DeleteAllItems();
  CQXDataBase::CloseAll();
}

// The import's own work: reading the file and writing its members in one
// transaction. The member import then reads the genealogy again for the
// tree; that reopen is measured on its own by BM_ReopenAfterImport.
void BM_ImportMembers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    CTreeListData data;
    QString file;
    auto folder = OpenBesideMemberFile(data, count, &file);
    state.ResumeTiming();
    int imported = 0;
    if (!ImportMembersIntoDatabase(data, file, &imported) || imported != count)
      state.SkipWithError("the import failed");
    state.PauseTiming();
    CloseImported(data);
    state.ResumeTiming();
  }
}

// The reopen that ends the member import: the genealogy read again with
// the imported members.
void BM_ReopenAfterImport(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    CTreeListData data;
    QString file;
    auto folder = OpenBesideMemberFile(data, count, &file);
    if (!ImportMembersIntoDatabase(data, file)) state.SkipWithError("the import failed");
    state.ResumeTiming();
    if (!data.OpenGenealogy()) state.SkipWithError("the reopen failed");
    state.PauseTiming();
    CloseImported(data);
    state.ResumeTiming();
  }
}

void BM_ShellImportCsv(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = FreshGenealogyFolder(kGenealogy);
    const QString file = WriteMemberFile(folder->path(), count);
    CQXDataBase::CloseAll();
    state.ResumeTiming();
    if (RunShell({folder->path() + "/systeminfo.db", ".import --csv --skip 1 " + file + " imported"}) != 0)
      state.SkipWithError("the shell failed");
  }
}

// A fresh genealogy of count members with their spouses, opened.
std::unique_ptr<QTemporaryDir> GeneratedGenealogy(int count) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  GenerateSyntheticMembers(kGenealogy, count);
  return folder;
}

void BM_ExportMembers(benchmark::State& state) {
  auto folder = GeneratedGenealogy(static_cast<int>(state.range(0)));
  CTreeListData data;
  data.OpenGenealogy(kGenealogy, data.OpenOptions());
  for (auto _ : state) {
    if (ExportMembersCsv(data, MemberCsvKind::Members).isEmpty()) state.SkipWithError("no file");
  }
  data.Tree().DeleteAllItems();
  CQXDataBase::CloseAll();
}

void BM_ShellExportCsv(benchmark::State& state) {
  auto folder = GeneratedGenealogy(static_cast<int>(state.range(0)));
  CQXDataBase::CloseAll();
  for (auto _ : state) {
    if (RunShell({"-csv", folder->path() + "/systeminfo.db", "select * from info where bname='大族'"},
                 folder->path() + "/shell.csv") != 0)
      state.SkipWithError("the shell failed");
  }
}

// Two genealogies of count members in one file; half of the target's
// members bear the source's names.
std::unique_ptr<QTemporaryDir> TwoGenealogies(int count) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  GenerateSyntheticMembers(kGenealogy, count);
  CTreeListData data;
  data.CreateGenealogy("目标");
  GenerateSyntheticMembers("目标", count);
  CQXDataBase db;
  db.Connection();
  for (const char* table : {"tre", "info"})
    db.ExecSQL(QStringLiteral("update %1 set name=name||'乙' where bname='目标' and rowid%2=0").arg(table));
  return folder;
}

void BM_MergeGenealogies(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = TwoGenealogies(static_cast<int>(state.range(0)));
    const QString file = folder->path() + "/systeminfo.db";
    state.ResumeTiming();
    if (!MergeGenealogies({file, kGenealogy, file, "目标"})) state.SkipWithError("the merge failed");
    state.PauseTiming();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
}

void BM_ShellAttachInsertSelect(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = TwoGenealogies(static_cast<int>(state.range(0)));
    CQXDataBase::CloseAll();
    QFile::copy(folder->path() + "/systeminfo.db", folder->path() + "/source.db");
    state.ResumeTiming();
    const QString sql =
        "attach '" + folder->path() + "/source.db' as s; begin;"
        "insert into tre select '目标',name,sex,up,id+120,upsex,upid+120,flag from s.tre where bname='大族';"
        "insert into info select * from s.info where bname='大族';"
        "insert into wife select * from s.wife where bname='大族'; commit;";
    if (RunShell({folder->path() + "/systeminfo.db", sql}) != 0) state.SkipWithError("the shell failed");
  }
}

}  // namespace

BENCHMARK(BM_ImportMembers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShellImportCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReopenAfterImport)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportMembers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShellExportCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MergeGenealogies)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShellAttachInsertSelect)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
