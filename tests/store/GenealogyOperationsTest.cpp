/*
 * Tests the operations on whole genealogies: creating, renaming, deleting, and reading the
 * generation range and the overview text. Rows are mostly written directly by SQL, then a
 * CTreeListData is asked to act, and the recorded messages and row counts are compared. Refused or
 * failed operations are also checked for having changed nothing. For the generation range,
 * GetMinGene and GetMaxGene serve as the reference that GetGeneRange has to match.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>


#include <vector>

#include "GenealogyFixture.h"
#include "store/Transaction.h"

namespace {

// Tables whose rows must follow a rename and vanish on a delete. treename and page are filled by
// FillEveryTable too but do not belong here, because a delete leaves their rows.
const char* const kGenealogyTables[] = {"tre",    "info",   "wife",     "bf",     "history",
                                        "people", "public", "remark",   "listinfo", "infocfg"};

// A table name cannot be a bound value, so it is put into the SQL text; the genealogy's name is
// bound.
int RowsOf(GenealogyTest& t, const QString& table, const QString& genealogy) {
  return t.Count(QStringLiteral("select count(*) as n from %1 where bname=?").arg(table),
                 {genealogy});
}

// One row in every table that belongs to a genealogy, plus its saved selection.
void FillEveryTable(GenealogyTest& t, const QString& g) {
  // The member's name is built from the genealogy's, so A gets A甲 and C gets C甲. No row is written
  // to public: the genealogy must have been created before, which fills that table.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values (?,?,'男',?,1,'男',-1)",
         {g, g + "甲", g});
  t.Exec("insert into info (bname,name,gene,listnum,up) values (?,?,1,1,?)", {g, g + "甲", g});
  t.Exec("insert into wife (bname,husband,name,marrylist) values (?,?,'李氏',1)", {g, g + "甲"});
  t.Exec("insert into bf (bname,gene,name) values (?,1,'德')", {g});
  t.Exec("insert into history (bname,name,desc) values (?,'迁居','记')", {g});
  t.Exec("insert into people (bname,name,desc) values (?,'某','记')", {g});
  t.Exec("insert into remark (bname,desc) values (?,'概况')", {g});
  t.Exec("insert into listinfo values (?,?,'default.jpg','0',x'00')", {g, g + "甲"});
  t.Exec("insert into infocfg (bname,name,listnum) values (?,'bdate',6)", {g});
  t.Exec("insert into treename (bname,name) values (?,?)", {g, g + "甲"});
  t.Exec("insert into page (bname,name,page) values (?,?,3)", {g, g + "甲"});
}

// The lowest and highest generation read in one pass are those the two
// single reads give, whatever kinds of values the column holds, and only the
// open genealogy's rows count.
TEST(GenealogyOperationsTest, GenerationRangeInOnePassMatchesTheSingleReads) {
  struct Case {
    const char* name;
    // Put into the SQL unquoted by the test, so that a case decides between the number 2 and the
    // text '2'.
    std::vector<const char*> genes;  // SQL literals of the gene column
  };
  const Case cases[] = {
      {"no rows", {}},
      {"integers", {"3", "12", "7"}},
      {"texts beside integers", {"'2'", "10", "'十'"}},
      {"null and real", {"null", "4.5", "2"}},
      {"only null", {"null"}},
  };
  // A new fixture per case keeps the rows of one case out of the next.
  for (const Case& c : cases) {
    GenealogyTest t(QStringLiteral("陈氏"));
    // The other genealogy's -5 and 99 lie outside all numbers in the cases. If they were counted,
    // the ends would differ from those of the open genealogy.
    t.Exec("insert into info (bname,name,gene) values ('别谱','外人',-5)");
    t.Exec("insert into info (bname,name,gene) values ('别谱','外人二',99)");
    int n = 0;
    for (const char* gene : c.genes)
      t.Exec(QStringLiteral("insert into info (bname,name,gene) values (?,?,%1)").arg(QLatin1String(gene)),
             {t.genealogy, QStringLiteral("员%1").arg(++n)});
    CTreeListData data;
    t.Open(data);
    const CTreeListData::GeneRange range = data.GetGeneRange();
    EXPECT_EQ(range.lowest, data.GetMinGene()) << c.name;
    EXPECT_EQ(range.highest, data.GetMaxGene()) << c.name;
  }
  // The cases above only compare methods with each other. A single row of generation 3 checks the
  // value itself, and shows that one row is both ends.
  GenealogyTest t(QStringLiteral("陈氏"));
  t.Exec("insert into info (bname,name,gene) values (?,'员',3)", {t.genealogy});
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetGeneRange().lowest, "3");
  EXPECT_EQ(data.GetGeneRange().highest, "3");
}

// Members with generations 1..count in one statement (tre and info rows).
void AddMembers(GenealogyTest& t, int count) {
  // The recursive part counts from 1 up to count and gives the rows of one insert. It yields 1
  // even for a smaller count, so count must be at least 1.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) "
         "select ?, '员' || i, '男', ?, i, '男', -1, 0 from "
         "(with recursive c(i) as (select 1 union all select i + 1 from c where i < ?) select i from c)",
         {t.genealogy, t.genealogy, count});
  // Copies all tre rows of the genealogy, using the id as generation. That includes the root's row
  // with id -1, so the lowest value is -1, not 1. Call this once and before Add, or rows already
  // in info would be written a second time.
  t.Exec("insert into info (bname,name,sex,up,upsex,gene,listnum) "
         "select bname, name, sex, up, upsex, id, 1 from tre where bname=?",
         {t.genealogy});
}

// The range the open hands on is the one the query over all the genealogy's
// rows gives: rows the tree leaves out (no tree row, a woman hidden by the
// open options, no name at all) count, values of every kind order as SQLite
// orders them, and a write after the open, by this program or another, is
// seen.
TEST(GenealogyOperationsTest, GenerationRangeAfterAnOpenIsTheQuerys) {
  struct Case {
    const char* name;
    std::vector<const char*> genes;  // SQL literals of named rows without a tree row
    std::vector<const char*> unnamed;  // of rows without a name
    bool hideWomen = false;
    // A single statement whose only parameter is the genealogy's name; null means that nothing is
    // written after the open.
    const char* laterWrite = nullptr;  // run after the open (bname bound)
    // A write by a second SQLite connection stands for another program. The connection used by the
    // store does not carry it out, so the change has to be noticed in the file.
    bool writeElsewhere = false;       // through a connection of its own
  };
  // SQLite sorts numbers below texts and texts below blobs. So '甲' is above 5 and the unnamed -7
  // below it, which puts both ends in rows without a name, and x'01' is above '乙'.
  const Case cases[] = {
      {"tree rows only", {}, {}},
      {"mixed kinds", {"'十'", "-3", "2.5", "x'00ff'", "null", "'2'"}, {}},
      {"unnamed rows hold both ends", {"5"}, {"-7", "'甲'"}},
      {"unnamed rows only null", {}, {"null"}},
      {"unnamed blob above named text", {"'乙'"}, {"x'01'"}},
      {"hidden women count", {}, {}, true},
      {"later write here", {}, {}, false, "insert into info (bname,name,gene) values (?,'后人',-40)"},
      {"later write elsewhere", {}, {}, false, "insert into info (bname,name,gene) values (?,'后人','末')", true},
      {"later unnamed write", {}, {}, false, "insert into info (bname,gene) values (?,99)"},
      {"later delete", {}, {}, false, "delete from info where bname=? and gene=1"},
  };
  for (const Case& c : cases) {
    GenealogyTest t(QStringLiteral("陈氏"));
    // With -50 and 500 the other genealogy reaches further than the numbers used here, once in a
    // named row and once in an unnamed one.
    t.Exec("insert into info (bname,name,gene) values ('别谱','外人',-50)");
    t.Exec("insert into info (bname,gene) values ('别谱',500)");
    AddMembers(t, 4);
    // Her generation 6 is above the 4 of AddMembers, so in the case that hides women the highest
    // end comes from a row the tree does not show.
    t.Add({.name = "陈女", .sex = "女", .id = 9, .gene = "6"});
    int n = 0;
    for (const char* gene : c.genes)
      t.Exec(QStringLiteral("insert into info (bname,name,gene) values (?,?,%1)").arg(QLatin1String(gene)),
             {t.genealogy, QStringLiteral("外%1").arg(++n)});
    for (const char* gene : c.unnamed)
      t.Exec(QStringLiteral("insert into info (bname,gene) values (?,%1)").arg(QLatin1String(gene)), {t.genealogy});
    CTreeListData data;
    // Has to be set before the open, which takes its options from the data object.
    if (c.hideWomen) data.m_nHideWomen = 1;
    t.Open(data);
    ASSERT_TRUE(data.IsGenealogyOpen()) << c.name;
    // Uses the C interface on the same file, with no part of the store involved. The name is bound
    // as UTF-8 to match the stored rows.
    if (c.laterWrite && c.writeElsewhere) {
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(t.folder.file("systeminfo.db").toUtf8().constData(), &other),
                SQLITE_OK);
      sqlite3_stmt* stmt = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(other, c.laterWrite, -1, &stmt, nullptr), SQLITE_OK);
      const QByteArray name = t.genealogy.toUtf8();
      sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << c.name;
      sqlite3_finalize(stmt);
      sqlite3_close(other);
    } else if (c.laterWrite) {
      t.Exec(QString::fromUtf8(c.laterWrite), {t.genealogy});
    }
    // Asked only after the later write, so an answer kept from the open would be out of date here.
    const CTreeListData::GeneRange range = data.GetGeneRange();
    EXPECT_EQ(range.lowest, data.GetMinGene()) << c.name;
    EXPECT_EQ(range.highest, data.GetMaxGene()) << c.name;
    // Qt treats a null and an empty string as equal, so the comparisons above could pass on a
    // range that was never filled.
    EXPECT_FALSE(range.lowest.isNull()) << c.name;
  }
}

// An open inside a unit of writes reads the unit's rows, which a rollback
// then takes back: the range asked after is that of the rows that stayed.
TEST(GenealogyOperationsTest, GenerationRangeAfterAnOpenInsideRolledBackWrites) {
  GenealogyTest t(QStringLiteral("陈氏"));
  AddMembers(t, 4);
  CTreeListData data;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  {
    // The row with 88 is not committed when the open reads it. Seeing it as the highest generation
    // shows that the open read the unit's own rows.
    CTransaction tx(db);
    ASSERT_TRUE(tx.Exec("insert into info (bname,name,gene) values (?,'暂人',88)", {t.genealogy}));
    t.Open(data);
    ASSERT_TRUE(data.IsGenealogyOpen());
    EXPECT_EQ(data.GetGeneRange().highest, "88");
    tx.Rollback();
  }
  // The value learned during the open must not be handed out any more: with 88 taken back, the
  // highest is the 4 of AddMembers.
  EXPECT_EQ(data.GetGeneRange().highest, "4");
  EXPECT_EQ(data.GetGeneRange().highest, data.GetMaxGene());
}

// Counts the virtual machine steps of the statements a connection runs.
class StepCount {
 public:
  // SQLite reports a statement to the hook when it finishes, so only statements that end during
  // this object's life are counted. A connection has one such hook, and a second StepCount on it
  // would replace the first.
  explicit StepCount(sqlite3* db) : db_(db) { sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &Note, this); }
  // Takes the hook off again, since it holds a pointer to this object.
  ~StepCount() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  long long Steps() const { return steps_; }

 private:
  static int Note(unsigned, void* self, void* stmt, void*) {
    // The counter is read without resetting it, so a statement run again adds its earlier steps
    // too. That can only raise the sum, which keeps the upper limit in the test meaningful.
    static_cast<StepCount*>(self)->steps_ +=
        sqlite3_stmt_status(static_cast<sqlite3_stmt*>(stmt), SQLITE_STMTSTATUS_VM_STEP, 0);
    return 0;
  }
  // Borrowed, not owned: the connection has to outlive this object.
  sqlite3* db_;
  long long steps_ = 0;
};

// The open has read every member's generation: the range after it is made
// from those, not from a second pass over the member rows, and it is the
// range of the rows.
TEST(GenealogyOperationsTest, GenerationRangeAfterAnOpenReadsNoMemberRowAgain) {
  constexpr int kMembers = 3000;
  GenealogyTest t(QStringLiteral("陈氏"));
  AddMembers(t, kMembers);
  CTreeListData data;
  t.Open(data);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTreeListData::GeneRange range;
  long long steps = 0;
  {
    // The scope holds just the one call, so the reference reads further down do not add their
    // steps.
    StepCount count(db.Handle());
    range = data.GetGeneRange();
    steps = count.Steps();
  }
  EXPECT_EQ(range.lowest, data.GetMinGene());
  EXPECT_EQ(range.highest, QString::number(kMembers));
  // Reading the rows again would take at least one step for each of the 3000 members, so a smaller
  // sum rules out a full pass.
  EXPECT_LT(steps, kMembers);
  // Once the rows changed it reads them.
  t.Exec("update info set gene=gene+10 where bname=?", {t.genealogy});
  // The update moved the highest generation from 3000 to 3010, so the values kept from the open no
  // longer hold.
  range = data.GetGeneRange();
  EXPECT_EQ(range.lowest, data.GetMinGene());
  EXPECT_EQ(range.highest, QString::number(kMembers + 10));
}

TEST(GenealogyOperationsTest, NewGenealogyStartsWithTheDefaultRows) {
  GenealogyTest t(QStringLiteral("陈氏"));
  const QString g = t.genealogy;
  // The total of the lists below: 100 + 4 + 5 + 12. The word list adds nothing, as its rows carry
  // no genealogy name.
  EXPECT_EQ(t.Count("select count(*) as n from public where bname=?", {g}), 121);
  const std::pair<const char*, int> lists[] = {
      {"listnum", 100}, {"marry", 4}, {"study", 5}, {"wifelist", 12}, {"word", 0}};
  for (const auto& [type, rows] : lists)
    EXPECT_EQ(t.Count("select count(*) as n from public where bname=? and type=?", {g, type}),
              rows)
        << type;
  // Of the 12 wifelist rows, the four numbered 100, 101, 200 and 201 have no name2, which leaves
  // 8. The other lists therefore have none at all.
  EXPECT_EQ(t.Count("select count(*) as n from public where bname=? and name2 is not null", {g}),
            8);
  EXPECT_EQ(t.Count("select count(*) as n from public where bname=? and type='wifelist' and "
                    "v in (100,101,200,201) and name2 is null",
                    {g}),
            4);
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname=?", {g}), 0);
  // The print fonts are the database's one list, which the first genealogy starts.
  EXPECT_EQ(t.Count("select count(*) as n from public where bname is null and type='word'"), 8);

  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // These are the places where the wording changes: 20 is written with 十, 21 without it, and 100
  // is the last word of the list.
  const std::pair<int, const char*> words[] = {{20, "行二十"}, {21, "行二一"}, {100, "行一百"}};
  for (const auto& [v, word] : words) {
    ASSERT_TRUE(db.Open("select name from public where bname=? and type='listnum' and v=?",
                        {g, v}));
    EXPECT_EQ(db.GetString("name"), QString::fromUtf8(word));
  }
  ASSERT_TRUE(db.Open("select name2 from public where bname=? and type='wifelist' and v=2", {g}));
  EXPECT_EQ(db.GetString("name2"), "继配");
  // The root is stored as its own parent: up repeats its name, and upid equals its id of -1. Code
  // that looks for children by up or upid has to expect this row.
  ASSERT_TRUE(db.Open("select * from tre where bname=?", {g}));
  ASSERT_FALSE(db.Eof());
  EXPECT_EQ(db.GetString("name"), g);
  EXPECT_EQ(db.GetString("up"), g);
  EXPECT_EQ(db.GetIntValue("id"), -1);
  EXPECT_EQ(db.GetIntValue("upid"), -1);
  EXPECT_EQ(db.GetString("sex"), "男");
  EXPECT_EQ(db.GetString("upsex"), "男");
}

TEST(GenealogyOperationsTest, CreationRefusesBadNamesAndWritesNothing) {
  GenealogyTest t(QStringLiteral("陈氏"));
  struct Case {
    QString name;
    const char* message;
  };
  // Blanks at the ends are removed before the checks, the wide blank U+3000 included. So " 陈氏"
  // counts as existing, " normal " as reserved and three blanks as empty. At 21 characters the
  // last name is one over the limit; the next test creates one of 20.
  const Case cases[] = {
      {"陈氏", " 该家谱存在 "},
      {"", "名称不能为空！"},
      {"   ", "名称不能为空！"},
      {"normal", "该名称为系统保留，请换一个名称！"},
      {"../陈", "名称不能含有 / \\ 或 .. ！"},
      {"陈/李", "名称不能含有 / \\ 或 .. ！"},
      {" 陈氏", " 该家谱存在 "},
      {QStringLiteral("陈氏") + QChar(0x3000), " 该家谱存在 "},
      {"王氏", " 该家谱存在 "},  // stored with a blank at its end
      {" normal ", "该名称为系统保留，请换一个名称！"},
      {"张[氏]", "名称不能含有 [ 或 ] ！"},
      {"张]", "名称不能含有 [ 或 ] ！"},
      {"陈\n氏", "名称不能含有换行等控制字符！"},
      {"陈\t氏", "名称不能含有换行等控制字符！"},
      {QStringLiteral("陈") + QChar(0x2029) + "氏", "名称不能含有换行等控制字符！"},
      {QString(21, u'谱'), "名称不能超过 20 个字！"},
  };
  // Written directly, since creation would strip the blank at its end. Asking for 王氏 must still
  // find it.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values ('王氏 ','王氏 ','男','王氏 ',-1,'男',-1)");
  for (const Case& c : cases) {
    t.messages.clear();
    CTreeListData data;
    data.m_strGenealogy = "李氏";  // the open genealogy stays open
    EXPECT_FALSE(data.CreateGenealogy(c.name)) << c.name.toStdString();
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(data.m_strGenealogy, "李氏");
  }
  // 129 is the 121 list rows of 陈氏 plus the 8 print fonts that belong to no genealogy. In tre
  // there are the root of 陈氏 and the row inserted above.
  EXPECT_EQ(t.Count("select count(*) as n from public"), 129);
  EXPECT_EQ(t.Count("select count(*) as n from tre"), 2);
}

// A name is stored as every check sees it: without the blanks at its ends.
TEST(GenealogyOperationsTest, NamesAreStoredWithoutEndBlanks) {
  GenealogyTest t(QStringLiteral("陈氏"));
  CTreeListData data;
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral(" 李氏") + QChar(0x3000)));
  EXPECT_EQ(data.m_strGenealogy, "李氏");
  // Exactly 20 characters, the longest name that is accepted.
  ASSERT_TRUE(data.CreateGenealogy(QString(20, u'谱')));
  CTreeListData other;
  // Done through an object that has no genealogy open. The renamed genealogy keeps its first place
  // in the list below.
  ASSERT_TRUE(other.RenameGenealogy("陈氏", "  张氏 "));
  EXPECT_EQ(CTreeListData::ListGenealogies(), (QStringList{"张氏", "李氏", QString(20, u'谱')}));
  // The member check strips blanks as well, and finds the name taken by the root's row.
  EXPECT_FALSE(other.IsMemberNameFree("张氏", " 张氏 "));
}

TEST(GenealogyOperationsTest, CreationEmptiesTheCachesOfTheGenealogyOpenBefore) {
  GenealogyTest t(QStringLiteral("陈氏"));
  t.Add({.name = "陈甲", .id = 1});
  t.AddSpouse("陈甲", "李氏", 1);
  t.Exec("insert into bf (bname,gene,name) values (?,1,'德')", {t.genealogy});
  // A spouse's portrait is stored under the husband's name followed by the spouse's, here 陈甲 and
  // 李氏.
  t.Exec("insert into listinfo values (?,'陈甲李氏','default.jpg','0',x'00')", {t.genealogy});
  CTreeListData data;
  t.Open(data);
  // The caches must hold something first, or finding them empty after the creation would prove
  // nothing.
  ASSERT_FALSE(data.theSpouseMap.empty());
  ASSERT_FALSE(data.theGenerationNameMap.empty());
  ASSERT_FALSE(data.m_spousePortraits.empty());

  ASSERT_TRUE(data.CreateGenealogy("李氏"));
  EXPECT_EQ(data.m_strGenealogy, "李氏");
  EXPECT_TRUE(data.theMemberMap.empty());
  EXPECT_TRUE(data.theSpouseMap.empty());
  EXPECT_TRUE(data.theGenerationNameMap.empty());
  EXPECT_TRUE(data.m_spousePortraits.empty());
  // Was raised by 陈甲 with id 1. A value left over would make the new genealogy number its members
  // from the old one's.
  EXPECT_EQ(data.theMaxMemberId, 0);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()), "李氏");
  EXPECT_EQ(data.m_rankWords.size(), 100u);  // the new genealogy's own words
}

TEST(GenealogyOperationsTest, ExistenceAndFreeMemberNames) {
  GenealogyTest t(QStringLiteral("陈氏"));
  t.Add({.name = "陈甲", .id = 1});
  CTreeListData data;
  // No genealogy is opened in this test: these checks work from the names passed in and the stored
  // rows.
  EXPECT_TRUE(data.GenealogyExists("陈氏"));
  EXPECT_FALSE(data.GenealogyExists("陈甲"));  // a member's name is no genealogy
  EXPECT_FALSE(data.GenealogyExists(""));
  EXPECT_FALSE(data.IsMemberNameFree("陈氏", "陈氏"));  // the root row bears it
  EXPECT_FALSE(data.IsMemberNameFree("陈氏", "陈甲"));
  EXPECT_TRUE(data.IsMemberNameFree("陈氏", "李氏"));
  EXPECT_TRUE(data.IsMemberNameFree("李氏", "陈甲"));  // members of other genealogies do not count
  EXPECT_EQ(CTreeListData::ListGenealogies(), QStringList{"陈氏"});
}

TEST(GenealogyOperationsTest, RenameMovesEveryRowOfTheGenealogyOnly) {
  GenealogyTest t(QStringLiteral("A"));
  CTreeListData data;
  // Creation leaves C as the open genealogy of this object, so the rename of A is not refused for
  // being open.
  ASSERT_TRUE(data.CreateGenealogy("C"));
  FillEveryTable(t, "A");
  FillEveryTable(t, "C");
  // A member of another genealogy bearing the old name keeps it.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values ('C','A','男','A',2,'男',1)");
  t.messages.clear();

  ASSERT_TRUE(data.RenameGenealogy("A", "B"));
  EXPECT_EQ(t.messages.texts(), QStringList{"更新成功！"});
  for (const char* table : kGenealogyTables) {
    EXPECT_EQ(RowsOf(t, table, "A"), 0) << table;
    EXPECT_GT(RowsOf(t, table, "B"), 0) << table;
  }
  // The root's own row changes in three columns, bname, name and up, while its id stays -1.
  EXPECT_EQ(t.Count("select count(*) as n from tre where bname='B' and name='B' and up='B' "
                    "and id=-1"),
            1);
  // A member's name is left alone even when it begins with the old genealogy name; only the parent
  // changes, as that is the root.
  EXPECT_EQ(t.Count("select count(*) as n from tre where bname='B' and name='A甲' and up='B'"), 1);
  EXPECT_EQ(t.Count("select count(*) as n from tre where bname='C' and name='A' and up='A'"), 1);
  for (const char* table : kGenealogyTables) EXPECT_GT(RowsOf(t, table, "C"), 0) << table;
  // The saved selection stays under the old name.
  EXPECT_EQ(RowsOf(t, "treename", "A"), 1);
}

// The top members name the root as parent and father in info as well; left
// on the old name, a later member of that name would be taken for their
// parent by the delete commands.
TEST(GenealogyOperationsTest, RenamedRootIsTheTopMembersParentEverywhere) {
  GenealogyTest t(QStringLiteral("A"));
  CTreeListData data;
  t.Open(data);
  // Added through AddMember so that info gets its up and father from the real code. 甲 and 丙 stand
  // directly under the root, which is why two rows must name B after the rename.
  const char* const adds[][2] = {{"A", "甲"}, {"甲", "乙"}, {"A", "丙"}, {"丙", "丁"}};
  for (const auto& [parent, name] : adds) {
    GenealogyTest::Select(data, QString::fromUtf8(parent));
    ASSERT_TRUE(data.AddMember(QString::fromUtf8(name), 0));
  }
  // A second object is needed because data has A open, and an open genealogy cannot be renamed.
  CTreeListData renamer;
  ASSERT_TRUE(renamer.RenameGenealogy("A", "B"));
  EXPECT_EQ(t.Count("select count(*) as n from info where bname='B' and (up='A' or father='A')"),
            0);
  EXPECT_EQ(t.Count("select count(*) as n from info where bname='B' and up='B' and father='B'"),
            2);

  // For both delete commands a new member gets the old name A. If 甲 and 丙 still had A as their
  // parent, they would be taken for its children and the delete would be refused.
  for (const bool batch : {false, true}) {
    CTreeListData b;
    b.m_strGenealogy = "B";
    b.OpenGenealogy();
    GenealogyTest::Select(b, "B");
    ASSERT_TRUE(b.AddMember("A", 0));
    t.messages.clear();
    EXPECT_TRUE(batch ? b.OnBatchDeleteMembers() : b.DeleteMember()) << batch;
    EXPECT_FALSE(t.messages.texts().contains("请先删除子节点 ")) << batch;
    // The four members from before the rename are not part of the deletion and keep their rows.
    EXPECT_EQ(t.Count("select count(*) as n from info where bname='B' and name in "
                      "('甲','乙','丙','丁')"),
              4)
        << batch;
    if (batch) b.DeleteMember();
  }
}

TEST(GenealogyOperationsTest, RenameRefusals) {
  GenealogyTest t(QStringLiteral("A"));
  CTreeListData other;
  ASSERT_TRUE(other.CreateGenealogy("C"));
  struct Case {
    QString from;
    QString to;
    const char* message;
  };
  const Case cases[] = {
      {"X", "B", "原家谱不存在，请重新填写"},
      {"A", "C", " 该家谱存在 "},
      {"A", "A", " 该家谱存在 "},
      {"A", "", "名称不能为空！"},
      {"A", "normal", "该名称为系统保留，请换一个名称！"},
      {"A", "a\\b", "名称不能含有 / \\ 或 .. ！"},
      {"A", " C ", " 该家谱存在 "},
      {"A", "B[1]", "名称不能含有 [ 或 ] ！"},
      {"A", "B\nC", "名称不能含有换行等控制字符！"},
      {"A", QString(21, u'谱'), "名称不能超过 20 个字！"},
  };
  for (const Case& c : cases) {
    t.messages.clear();
    // Nothing is open in this object, so the refusal comes from the names and not from the check
    // for an open genealogy.
    CTreeListData data;
    EXPECT_FALSE(data.RenameGenealogy(c.from, c.to)) << c.to.toStdString();
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  t.messages.clear();
  CTreeListData data;
  // Setting the name is enough to count as open here; the same rename would otherwise be valid.
  data.m_strGenealogy = "A";
  EXPECT_FALSE(data.RenameGenealogy("A", "B"));
  EXPECT_EQ(t.messages.texts(), QStringList{"不能修改已经打开的家谱   !"});
  // Both genealogies still have the full set of rows written at their creation, so no refused
  // rename moved any.
  EXPECT_EQ(t.Count("select count(*) as n from public where bname='A'"), 121);
  EXPECT_EQ(t.Count("select count(*) as n from public where bname='C'"), 121);
}

TEST(GenealogyOperationsTest, FailedRenameChangesNothing) {
  GenealogyTest t(QStringLiteral("A"));
  FillEveryTable(t, "A");
  t.Exec("drop table people");  // a statement in the middle fails
  t.messages.clear();
  CTreeListData data;
  EXPECT_FALSE(data.RenameGenealogy("A", "B"));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  // Neither the root nor the list rows may have moved, whichever statements ran before the failing
  // one.
  EXPECT_EQ(t.Count("select count(*) as n from tre where bname='B'"), 0);
  EXPECT_EQ(t.Count("select count(*) as n from tre where bname='A' and name='A'"), 1);
  EXPECT_EQ(t.Count("select count(*) as n from public where bname='A'"), 121);
}

TEST(GenealogyOperationsTest, DeleteRemovesTheRowsButTheSavedSelectionAndPages) {
  GenealogyTest t(QStringLiteral("A"));
  CTreeListData other;
  ASSERT_TRUE(other.CreateGenealogy("C"));
  FillEveryTable(t, "A");
  FillEveryTable(t, "C");
  // This row belongs to C, yet it must be gone after A is deleted: the delete empties the whole
  // staging table.
  t.Exec("insert into listinfo_temp values ('C','x','default.jpg','0',x'00')");
  t.messages.clear();

  CTreeListData data;
  ASSERT_TRUE(data.DeleteGenealogy("A"));
  EXPECT_EQ(t.messages.texts(), QStringList{"删除成功！"});
  for (const char* table : kGenealogyTables) {
    EXPECT_EQ(RowsOf(t, table, "A"), 0) << table;
    EXPECT_GT(RowsOf(t, table, "C"), 0) << table;
  }
  EXPECT_EQ(t.Count("select count(*) as n from listinfo_temp"), 0);
  EXPECT_EQ(RowsOf(t, "treename", "A"), 1);
  EXPECT_EQ(RowsOf(t, "page", "A"), 1);
  EXPECT_FALSE(data.GenealogyExists("A"));
}

TEST(GenealogyOperationsTest, DeleteRefusals) {
  GenealogyTest t(QStringLiteral("A"));
  t.Exec("delete from infocfg");
  // Neither row belongs to a genealogy: one is stored under the reserved name normal, the other
  // under an empty name. A delete that accepted either name would take them with it.
  t.Exec("insert into infocfg (bname,name,listnum) values ('normal','bdate',6)");
  t.Exec("insert into infocfg (bname,name,listnum,cfgname) values ('','bdate',6,'mine')");
  struct Case {
    QString name;
    const char* message;
  };
  const Case cases[] = {{"", "名称不能为空！"},
                        {"normal", "该名称为系统保留，请换一个名称！"},
                        {"X", "原家谱不存在，请重新填写"},
                        {"A", " 不能删除在用家谱   "}};
  for (const Case& c : cases) {
    t.messages.clear();
    CTreeListData data;
    // Makes A the genealogy in use, which is what the last case is refused for.
    data.m_strGenealogy = "A";
    EXPECT_FALSE(data.DeleteGenealogy(c.name));
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(t.Count("select count(*) as n from infocfg"), 2);
  EXPECT_EQ(t.Count("select count(*) as n from public where bname='A'"), 121);
}

TEST(GenealogyOperationsTest, GenerationRangeAndOverview) {
  GenealogyTest t(QStringLiteral("陈氏"));
  CTreeListData data;
  // Only the name is set, without an open, so the reads below have nothing but the stored rows to
  // work from.
  data.m_strGenealogy = t.genealogy;
  EXPECT_EQ(data.GetMinGene(), "");
  EXPECT_EQ(data.GetMaxGene(), "");
  // With no remark row the caller's text must stay as it was, not be emptied.
  QString remark = "caller's";
  data.QueryRemark(remark);
  EXPECT_EQ(remark, "caller's");
  EXPECT_EQ(data.GetLowestRankName(), "行一");

  t.Add({.name = "陈甲", .id = 1, .gene = "3"});
  t.Add({.name = "陈乙", .up = "陈甲", .id = 2, .upid = "1", .gene = "12"});
  t.Exec("insert into remark (bname,desc) values (?,'族谱概况')", {t.genealogy});
  // Generations compare as numbers: as texts, 12 would sort before 3 and the two ends would be
  // swapped.
  EXPECT_EQ(data.GetMinGene(), "3");
  EXPECT_EQ(data.GetMaxGene(), "12");
  data.QueryRemark(remark);
  EXPECT_EQ(remark, "族谱概况");
}

}  // namespace
