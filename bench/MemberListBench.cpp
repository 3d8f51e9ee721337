// The member list tab's 查询族人 and the checks and name query over a large
// genealogy, beside the reference: SQLite itself running the same statement
// on vtre, every column read as text (what the sqlite3 shell does).
#include <sqlite3.h>

#include <map>

#include "BenchSupport.h"
#include "store/SyntheticGenealogy.h"
#include "tools/MemberChecks.h"
#include "tools/MemberListModel.h"
#include "tools/MemberQuery.h"

namespace {

const char* const kMemberStatement =
    "select name,sex, wife,father,mother,gene,sename,memo,bdate,listnum,brother,sister,son,date2,"
    "ad,live,love,happy,marry,study,name2,face,hight,weight,guan from vtre where bname='大族' "
    "order by gene desc,name desc ";

QString FolderWith(int members) {
  const QString folder = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  return folder;
}

void BM_SqliteRunsTheMemberStatement(benchmark::State& state) {
  SqliteReadsEveryColumn(state, {kMemberStatement});
}

void BM_QueryMembersIntoTheModel(benchmark::State& state) {
  FolderWith(static_cast<int>(state.range(0)));
  MemberListModel model(MemberListTitles());
  for (auto _ : state) {
    model.SetRows(QueryMemberRows(QStringLiteral("大族")).value_or(MemberListRows()));
    state.counters["rows"] = model.rowCount();
  }
}

// The checks and the name query read the open genealogy's records.
void BM_ChecksAndNameQuery(benchmark::State& state) {
  FolderWith(static_cast<int>(state.range(0)));
  CTreeListData data;
  data.m_strGenealogy = QStringLiteral("大族");
  data.OpenGenealogy();
  const bool checks = state.range(1) == 0;
  for (auto _ : state) {
    if (checks) benchmark::DoNotOptimize(CheckMemberData(data));
    else benchmark::DoNotOptimize(QueryMembersByName(data, QStringLiteral("大")));
  }
}

BENCHMARK(BM_SqliteRunsTheMemberStatement)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QueryMembersIntoTheModel)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChecksAndNameQuery)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

