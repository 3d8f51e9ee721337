// The member commands' write path: adding one member to genealogies of
// 1,000, 100,000 and 300,000 members beside SQLite writing the same rows
// (an add should cost the same at every size), and renaming or moving a
// member with 1,000 descendants. For figures that can be compared, run the
// pairs interleaved: --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true, and keep the generated
// genealogies between runs with CLANBOOK_BENCH_DATA.
#include "BenchSupport.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");

void Open(CTreeListData& data) {
  data.m_strGenealogy = kGenealogy;
  data.OpenGenealogy();
}

// A copy of the generated genealogy of `members` members in a folder of its
// own, made the working folder: what a benchmark adds stays out of the
// generated folder other benchmarks read.
std::unique_ptr<QTemporaryDir> CopyOfGeneratedGenealogy(int members) {
  const QString source = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();  // the last close moves the write-ahead log into the file
  auto copy = std::make_unique<QTemporaryDir>();
  QFile::copy(source + QStringLiteral("/systeminfo.db"), copy->path() + QStringLiteral("/systeminfo.db"));
  SetWorkingFolder(copy->path());
  return copy;
}

// One member added to an open genealogy of state.range(0) members, as the
// tree's add command does it: its checks, its own durable transaction (WAL,
// synchronous=FULL) and the new item. Each add goes below another member,
// in id order, so no parent gathers the adds' children.
struct OpenForAdds {
  std::unique_ptr<QTemporaryDir> folder;
  CTreeListData data;
  MemberNodeMap::const_iterator nextParent;
  int added = 0;

  explicit OpenForAdds(int members) : folder(CopyOfGeneratedGenealogy(members)) {
    data.m_strGenealogy = kGenealogy;
    data.OpenGenealogy();
    nextParent = data.theMemberNodeMap.upper_bound(0);
  }
  bool AddOne() {
    if (nextParent == data.theMemberNodeMap.end()) nextParent = data.theMemberNodeMap.upper_bound(0);
    data.Tree().SelectItem((nextParent++)->second);
    ++added;
    return data.AddMember(QStringLiteral("新丁%1").arg(added), added % 3 == 0 ? 1 : 0);
  }
};

void BM_AddMember(benchmark::State& state) {
  static std::map<int, std::unique_ptr<OpenForAdds>> genealogies;
  auto& open = genealogies[static_cast<int>(state.range(0))];
  if (!open) open = std::make_unique<OpenForAdds>(static_cast<int>(state.range(0)));
  SetWorkingFolder(open->folder->path());
  for (auto _ : state)
    if (!open->AddOne()) state.SkipWithError("an addition failed");
  state.counters["members"] = static_cast<double>(open->data.theMemberMap.size());
}

// The reference: the same tre and info rows written by SQLite itself, each
// pair in its own transaction, on a copy of the same genealogy with the
// program's settings (WAL, synchronous=FULL).
struct SqliteForAdds {
  std::unique_ptr<QTemporaryDir> folder;
  sqlite3* db = nullptr;
  int added = 0;

  explicit SqliteForAdds(int members) : folder(CopyOfGeneratedGenealogy(members)) {
    sqlite3_open_v2(DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  }
  ~SqliteForAdds() { sqlite3_close(db); }
  bool Exec(const char* sql, std::initializer_list<QByteArray> texts, std::initializer_list<int> numbers) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int at = 0;
    for (const QByteArray& text : texts)
      sqlite3_bind_text(statement, ++at, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    for (int number : numbers) sqlite3_bind_int(statement, ++at, number);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
  }
  bool AddOne() {
    const int id = 1000000 + ++added;
    const QByteArray genealogy = kGenealogy.toUtf8(), name = QStringLiteral("新丁%1").arg(id).toUtf8(),
                     parent = QStringLiteral("陈文武").toUtf8(), male = QStringLiteral("男").toUtf8();
    return sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
           Exec("insert into tre (bname,name,sex,up,upsex,id,upid,flag) values (?,?,?,?,?,?,?,0)",
                {genealogy, name, male, parent, male}, {id, 2}) &&
           Exec("insert into info (bname,name,sex,up,upsex,father,mother,sename,ad,happy,marry,gene,"
                "listnum) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                {genealogy, name, male, parent, male, parent, QStringLiteral("李氏").toUtf8(),
                 QStringLiteral("德").toUtf8(), QStringLiteral("江西吉安").toUtf8(),
                 QStringLiteral("江西").toUtf8(), QStringLiteral("已婚").toUtf8()},
                {3, 1}) &&
           sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
};

void BM_SqliteAddReference(benchmark::State& state) {
  static std::map<int, std::unique_ptr<SqliteForAdds>> genealogies;
  auto& open = genealogies[static_cast<int>(state.range(0))];
  if (!open) open = std::make_unique<SqliteForAdds>(static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (!open->AddOne()) state.SkipWithError("an addition failed");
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

BENCHMARK(BM_AddMember)->Arg(1000)->Arg(100000)->Arg(300000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteAddReference)->Arg(1000)->Arg(100000)->Arg(300000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameMemberWith1000Descendants)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveMemberWith1000Descendants)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

