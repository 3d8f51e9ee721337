// Genealogy split, merge and the picture export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../store/GenealogyFixture.h"
#include "QStringPrinting.h"
#include "exchange/GenealogyMerge.h"
#include "exchange/GenealogySplit.h"
#include "exchange/PictureExport.h"

namespace {

// 陈父 - 陈甲 (spouse 李氏) - 陈丙, and 陈乙 beside 陈甲; pictures of 陈甲, his
// spouse and 陈乙.
class Branches : public ::testing::Test {
 protected:
  // Ids and insertion order differ on purpose: 陈乙 has id 2 but is added after 陈甲 with id 3, so a
  // test can tell which order was used.
  Branches() {
    t.Add({.name = "陈父", .id = 1, .gene = "1"});
    t.Add({.name = "陈甲", .up = "陈父", .id = 3, .upid = "1", .gene = "2"});
    t.Add({.name = "陈乙", .up = "陈父", .id = 2, .upid = "1", .gene = "2"});
    t.Add({.name = "陈丙", .up = "陈甲", .id = 5, .upid = "3", .gene = "3"});
    // Only these two get a father in info. The row of 陈丙 keeps an empty one, which the merge test
    // expects to find unchanged.
    t.Exec("update info set father='陈父' where name in ('陈甲','陈乙')");
    t.AddSpouse("陈甲", "李氏", 1);
    AddPicture("陈甲", "甲");
    // The key of a spouse's picture is the husband's name followed by hers.
    AddPicture("陈甲李氏", "李");
    AddPicture("陈乙", "乙");
    t.Exec("insert into bf (bname,gene,name) values ('陈氏',2,'宗')");
    // The tree is built from the stored rows, so it is opened after the last of them is in;
    // messages from the setup are then dropped.
    t.Open(data);
    t.messages.clear();
  }
  // A plain insert: a second call with the same key adds another row and does not replace the
  // first. The export test for repeated keys depends on this.
  void AddPicture(const QString& key, const QByteArray& bytes) {
    t.Exec("insert into listinfo (bname,name,filename,fzip) values ('陈氏',?,'a.jpg',?)",
           {key, SqlValue::FromBlob(bytes)});
  }
  int Rows(const QString& table, const QString& genealogy) {
    // A table name cannot be bound as a parameter, so it is put into the text, while the
    // genealogy's name is bound.
    return t.Count(QStringLiteral("select count(*) as n from %1 where bname=?").arg(table), {genealogy});
  }

  // Declared before the tree data, so it is constructed first and destroyed last.
  GenealogyTest t;
  CTreeListData data;
};

using GenealogySplitTest = Branches;

TEST_F(GenealogySplitTest, CopiesTheBranchWithSpousesPicturesAndListsUnderTheNewName) {
  GenealogyTest::Select(data, "陈甲");
  QString created;
  // The callback stands in for the user's confirmation, and the new genealogy's name comes back
  // through the last argument.
  ASSERT_TRUE(SplitGenealogy(data, [] { return true; }, &created));
  EXPECT_EQ(created, "陈甲支系");
  EXPECT_EQ(t.messages.texts(), QStringList({"该功能将拆分族谱   !", "拆分家谱成功，请重新打开家谱 !"}));
  const QString n = created;
  // The new root comes first, and then the branch in order of id. 陈父 above the branch and 陈乙
  // beside it are not copied.
  EXPECT_EQ(t.Value("select group_concat(name) as v from (select name from tre where bname=? order by id)", {n}),
            "陈甲支系,陈甲,陈丙");
  // The head of the branch now hangs under the new root, so his parent id changes from 1 to -1.
  EXPECT_EQ(t.Value("select up||'|'||upsex||'|'||upid as v from tre where bname=? and name='陈甲'", {n}),
            "陈甲支系|男|-1");
  // In info the parent shown changes, but the father by descent and the generation stay as they
  // were.
  EXPECT_EQ(t.Value("select up||'|'||father||'|'||gene as v from info where bname=? and name='陈甲'", {n}),
            "陈甲支系|陈父|2");
  // Below the head nothing is relinked: ids are kept, so parent id 3 still means 陈甲.
  EXPECT_EQ(t.Value("select up||'|'||upid as v from tre where bname=? and name='陈丙'", {n}), "陈甲|3");
  // A root row names itself as its parent.
  EXPECT_EQ(t.Value("select up as v from tre where bname=? and name=?", {n, n}), n);
  EXPECT_EQ(t.Value("select group_concat(name) as v from wife where bname=?", {n}), "李氏");
  // The picture of 陈乙 stays behind because he is outside the branch.
  EXPECT_EQ(t.Value("select group_concat(name) as v from (select name from listinfo where bname=? order by name)", {n}),
            "陈甲,陈甲李氏");
  EXPECT_EQ(Rows("bf", n), 1);
  EXPECT_EQ(Rows("public", n), Rows("public", "陈氏"));
  // The open genealogy is unchanged.
  EXPECT_EQ(Rows("tre", "陈氏"), 5);
  // All three pictures are still in the source, so the split copies them and does not move them.
  EXPECT_EQ(Rows("listinfo", "陈氏"), 3);
}

TEST_F(GenealogySplitTest, RefusalsCopyNothing) {
  struct Case {
    const char* selected;  // null: nothing selected
    bool confirmed;
    QStringList messages;
  };
  // The first message appears in every case, even when nothing usable is selected. The root counts
  // as no branch, just like an empty selection, and a declined confirmation adds no second
  // message.
  const Case cases[] = {
      {"陈氏", true, {"该功能将拆分族谱   !", "请选择家谱分支 !"}},
      {nullptr, true, {"该功能将拆分族谱   !", "请选择家谱分支 !"}},
      {"陈甲", false, {"该功能将拆分族谱   !"}},
  };
  for (const Case& c : cases) {
    t.messages.clear();
    if (c.selected) GenealogyTest::Select(data, c.selected); else data.Tree().SelectItem(nullptr);
    EXPECT_FALSE(SplitGenealogy(data, [&] { return c.confirmed; }));
    EXPECT_EQ(t.messages.texts(), c.messages) << (c.selected ? c.selected : "none");
    // One distinct name means that no second genealogy was begun.
    EXPECT_EQ(t.Count("select count(distinct bname) as n from tre"), 1);
  }
}

TEST_F(GenealogySplitTest, ASecondSplitOfTheSameMemberIsRefused) {
  GenealogyTest::Select(data, "陈甲");
  ASSERT_TRUE(SplitGenealogy(data, [] { return true; }));
  t.messages.clear();
  // The selection still stands after the first split, so this call asks for the same new name
  // again.
  EXPECT_FALSE(SplitGenealogy(data, [] { return true; }));
  EXPECT_EQ(t.messages.texts(), QStringList({"该功能将拆分族谱   !", " 该家谱支系存在 "}));
  // Three rows, the root and two members, so the refused call added nothing to the first copy.
  EXPECT_EQ(Rows("tre", "陈甲支系"), 3);
}

TEST_F(GenealogySplitTest, ARefusedInsertLeavesTheDatabaseAsItWas) {
  // The trigger makes the first spouse insert fail, so whatever the split has already written has
  // to be undone.
  t.Exec("create trigger refuse before insert on wife begin select raise(abort, 'refused'); end");
  GenealogyTest::Select(data, "陈甲");
  EXPECT_FALSE(SplitGenealogy(data, [] { return true; }));
  EXPECT_EQ(t.messages.texts().last(), "保存失败，数据未改变！");
  // The wife table is left out of the list because the trigger lets no new row into it.
  for (const char* table : {"tre", "info", "bf", "public", "listinfo"})
    EXPECT_EQ(Rows(table, "陈甲支系"), 0) << table;
}

// The check that the branch is stored as shown takes the tree as the open
// built it: members the open options leave out, and a row linked to its
// parent by name alone, are no change by another copy.
TEST(GenealogySplitCheckTest, TheBranchAsTheOpenShowsItSplits) {
  struct Case {
    const char* what;
    TestMember member;  // under 陈甲
    void (*options)(CTreeListData&);
    const char* copied;  // the new genealogy's members
  };
  // The first two members are hidden by an option and must be missing from the copy without
  // stopping the split. The third is shown although his parent id is null, so he has to be copied.
  const Case cases[] = {
      {"a woman left out", {.name = "陈女", .sex = "女", .up = "陈甲", .id = 4, .gene = "2"},
       [](CTreeListData& d) { d.m_nHideWomen = 1; }, "陈甲支系,陈甲"},
      {"a counted member left out", {.name = "陈计", .up = "陈甲", .id = 4, .gene = "2", .statistic = "1"},
       [](CTreeListData& d) { d.m_nHideCounted = 1; }, "陈甲支系,陈甲"},
      {"a member without a parent id", {.name = "陈丁", .up = "陈甲", .id = 4, .gene = "2"},
       [](CTreeListData&) {}, "陈甲支系,陈甲,陈丁"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A database of its own for each case, so that 陈甲支系 does not exist yet when the case splits.
    GenealogyTest t;
    t.Add({.name = "陈父", .id = 1});
    t.Add({.name = "陈甲", .up = "陈父", .id = 3, .upid = "1", .gene = "2"});
    t.Add(c.member);
    // This touches the third case only; in the others no row has that name.
    t.Exec("update tre set upid=null where name='陈丁'");
    CTreeListData data;
    // The options decide which members the open puts into the tree, so they have to be set before
    // it.
    c.options(data);
    t.Open(data);
    GenealogyTest::Select(data, "陈甲");
    EXPECT_TRUE(SplitGenealogy(data, [] { return true; }));
    EXPECT_EQ(t.Value("select group_concat(name) as v from (select name from tre where bname='陈甲支系' order by id)"),
              c.copied);
  }
}

// Adds a target in a second database file to the source tree, so that a test can tell a change in
// the target from one in the working folder.
class GenealogyMergeTest : public Branches {
 protected:
  GenealogyMergeTest() {
    // The target: 王氏 in another file, whose largest id is 120 and which
    // already has a 陈甲 and a 陈甲*1.
    otherFolder = t.folder.file("other");
    QDir().mkpath(otherFolder);
    targetFile = otherFolder + "/谱库.db";
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failure here is recorded
    // and the setup goes on.
    EXPECT_TRUE(CQXDataBase::CreateDatabase(targetFile));
    Target("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('王氏','王氏','男','王氏',-1,'男',-1,1)");
    // The largest id is not in the last row, so the shift must come from the maximum and not from
    // the row added last.
    Target("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('王氏','陈甲','男','王氏',120,'男',-1,0)");
    Target("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('王氏','陈甲*1','男','王氏',7,'男',-1,0)");
  }
  void Target(const QString& sql) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection(targetFile));
    ASSERT_TRUE(db.ExecSQL(sql)) << db.LastError().toStdString();
  }
  QString TargetValue(const QString& sql, const SqlArgs& args = {}) {
    CQXDataBase db;
    if (!db.Connection(targetFile) || !db.Open(sql, args) || db.Eof()) return "<none>";
    return db.GetString("v", "<null>");
  }
  // The source is 陈氏 in the working folder's database; only the target genealogy varies.
  MergeChoice Choice(const QString& target = "王氏") const {
    return {t.folder.file("systeminfo.db"), "陈氏", targetFile, target};
  }

  QString otherFolder;
  QString targetFile;
};

TEST_F(GenealogyMergeTest, ListsTheGenealogiesOfTheChosenFileSorted) {
  // Added after 王氏 but expected before it, so the order cannot come from the order of insertion.
  Target("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('李氏','李氏','男','李氏',-1,'男',-1,0)");
  EXPECT_EQ(ListFileGenealogies(targetFile), QStringList({"李氏", "王氏"}));
  // A missing file gives no list at all, which differs from an empty list.
  EXPECT_EQ(ListFileGenealogies(t.folder.file("无.db")), std::nullopt);
}

TEST_F(GenealogyMergeTest, ShiftsIdsRenamesTakenNamesAndTheChildrenFollow) {
  QStringList progress;
  ASSERT_TRUE(MergeGenealogies(Choice(), [&](const QString& p) { progress << p; }));
  // The merge itself reports nothing when it succeeds; the closing message comes from
  // RunMergeCommand.
  EXPECT_EQ(t.messages.texts(), QStringList());
  auto tre = [&](const char* name) {
    return TargetValue("select name||'|'||up||'|'||id||'|'||upid as v from tre where bname='王氏' and id=?",
                       {QString(name).toInt()});
  };
  // Ids move up by the target's largest, 120, so 1 becomes 121. The parent id -1 stands for the
  // root and is not shifted, while the parent's name becomes that of the target genealogy.
  EXPECT_EQ(tre("121"), "陈父|王氏|121|-1");
  EXPECT_EQ(tre("122"), "陈乙|陈父|122|121");
  // The target has both 陈甲 and 陈甲*1, so the incoming 陈甲 ends up as 陈甲*1*2.
  EXPECT_EQ(tre("123"), "陈甲*1*2|陈父|123|121");
  EXPECT_EQ(tre("125"), "陈丙|陈甲*1*2|125|123");  // id 5, upid 3 past the largest id 120
  // The parent's name in info follows the rename, and the empty father stays empty.
  EXPECT_EQ(TargetValue("select up||'|'||father as v from info where bname='王氏' and name='陈丙'"),
            "陈甲*1*2|");
  EXPECT_EQ(TargetValue("select up||'|'||father as v from info where bname='王氏' and name='陈甲*1*2'"),
            "陈父|陈父");
  // The husband column follows the rename too; otherwise the spouse would belong to the target's
  // own 陈甲.
  EXPECT_EQ(TargetValue("select husband||'|'||name as v from wife where bname='王氏'"), "陈甲*1*2|李氏");
  EXPECT_EQ(progress.first(), "族人基本信息 1   陈父");
  EXPECT_EQ(progress.last(), "族人配偶信息 1   陈甲*1*2");
  // Nothing of the working folder's database changed.
  EXPECT_EQ(Rows("tre", "王氏"), 0);
}

// What reading a value as text and binding it back has always written: NULL
// as '', a number in a text column as its digits, a number column's text as
// its leading number (a blank one as NULL), bytes that are no UTF-8 as Qt
// reads them.
TEST_F(GenealogyMergeTest, CopiesEveryValueAsItsTextAndNumbersByTheirLeadingDigits) {
  // The bytes of ad are 陈 in UTF-8, one byte that is never valid there, and an A. They show that a
  // bad byte does not take the rest of the text with it.
  t.Exec("update info set memo=NULL, bdate=1900, ad=x'e99988ff41', sename='陈' where name='陈乙'");
  // A blank number is to arrive as null, and " 4代" as the integer 4.
  t.Exec("update info set listnum='  ', gene=' 4代' where name='陈丙'");
  t.Exec("update wife set memo=x'c0af41', listnum='2x', mother=NULL where name='李氏'");
  const QString cacheBefore = TargetValue("select cache_size as v from pragma_cache_size()");
  ASSERT_TRUE(MergeGenealogies(Choice()));
  // The expected bytes go through Qt's own conversion, so the test does not spell out the
  // replacement characters. SQLite's hex() writes capitals, hence toUpper.
  auto asRead = [](const char* bytes) { return QString::fromUtf8(bytes).toUtf8().toHex().toUpper(); };
  EXPECT_EQ(TargetValue("select typeof(memo)||'|'||typeof(bdate)||bdate||'|'||hex(ad)||'|'||sename as v "
                        "from info where bname='王氏' and name='陈乙'"),
            "text|text1900|" + asRead("\xe9\x99\x88\xff" "A") + "|陈");
  EXPECT_EQ(TargetValue("select typeof(listnum)||'|'||typeof(gene)||gene||'|'||up as v from info "
                        "where bname='王氏' and name='陈丙'"),
            "null|integer4|陈甲*1*2");
  EXPECT_EQ(TargetValue("select hex(memo)||'|'||typeof(listnum)||listnum||'|'||typeof(mother) as v from wife "
                        "where bname='王氏'"),
            asRead("\xc0\xaf" "A") + "|integer2|text");
  // The page cache of the target's connection is as it was.
  EXPECT_EQ(TargetValue("select cache_size as v from pragma_cache_size()"), cacheBefore);
}

// Members that sort alike (same generation and birth order) reach the target
// in the order the source's rows are read, one after another.
TEST_F(GenealogyMergeTest, RowsReachTheTargetInTheOrderTheSourceIsRead) {
  // Neither the names nor the ids are in the order of insertion, so an order that comes out right
  // is not a coincidence.
  const std::pair<const char*, int> added[] = {{"陈戊", 14}, {"陈丁", 11}, {"陈己", 13}, {"陈庚", 12}};
  for (const auto& [name, id] : added) t.Add({.name = name, .up = "陈父", .id = id, .upid = "1", .gene = "2"});
  t.AddSpouse("陈丁", "赵氏", 1);
  t.AddSpouse("陈乙", "钱氏", 1);
  // Reads a list from the source and writes 陈甲 as the target will name him, so that it can be
  // compared with the target directly.
  auto source = [&](const char* sql) {
    return t.Value(sql).replace("陈甲", "陈甲*1*2");
  };
  const QString info = source("select group_concat(name) as v from "
                              "(select name from info where bname='陈氏' order by gene, listnum)");
  const QString wife = source("select group_concat(husband||name) as v from "
                              "(select husband,name from wife where bname='陈氏' order by gene, listnum)");
  const QString tre = source("select group_concat(name) as v from "
                             "(select name from vtre where bname='陈氏' order by gene, id)");
  // The progress names every row as it is written: a member by his name in
  // the source, a spouse by her husband's name in the target.
  QStringList expected;
  // Builds the progress lines of one table. The count starts again at 1 for each call, and the
  // genealogy's own name gets neither a line nor a number.
  auto add = [&](const char* format, const QString& names) {
    int n = 0;
    for (const QString& name : names.split(u','))
      if (name != "陈氏") expected << QString::fromUtf8(format).arg(++n).arg(name);
  };
  // Read without the renaming, because members are reported by their source names; the spouse
  // lines below go through source() instead.
  add("族人基本信息 %1   %2", t.Value("select group_concat(name) as v from "
                                       "(select name from vtre where bname='陈氏' order by gene, id)"));
  add("族人详细信息 %1   %2", t.Value("select group_concat(name) as v from "
                                       "(select name from info where bname='陈氏' order by gene, listnum)"));
  add("族人配偶信息 %1   %2", source("select group_concat(husband) as v from "
                                     "(select husband from wife where bname='陈氏' order by gene, listnum)"));
  QStringList progress;
  ASSERT_TRUE(MergeGenealogies(Choice(), [&](const QString& p) { progress << p; }));
  EXPECT_EQ(progress, expected);
  // In a table without deletions the rowid follows the order of insertion, so this reads the rows
  // as the merge wrote them.
  EXPECT_EQ(TargetValue("select group_concat(name) as v from (select name from info order by rowid)"), info);
  EXPECT_EQ(TargetValue("select group_concat(husband||name) as v from (select husband,name from wife order by rowid)"),
            wife);
  // The first three rows are the ones the fixture put into the target.
  EXPECT_EQ(TargetValue("select group_concat(name) as v from (select name from tre where rowid>3 order by rowid)"),
            tre);
}

TEST_F(GenealogyMergeTest, IntoAnEmptyGenealogyIdsAndNamesStay) {
  // The root has id 0, so the largest id is 0 and nothing is shifted. 王氏 in the same file has an
  // id 120 and a 陈甲, but only the chosen genealogy counts for ids and taken names.
  Target("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('空谱','空谱','男','空谱',0,'男',-1,0)");
  ASSERT_TRUE(MergeGenealogies(Choice("空谱")));
  EXPECT_EQ(TargetValue("select group_concat(name||id) as v from (select * from tre where bname='空谱' and id>0 order by id)"),
            "陈父1,陈乙2,陈甲3,陈丙5");
}

TEST_F(GenealogyMergeTest, AMissingGenealogyIsRefused) {
  EXPECT_FALSE(MergeGenealogies(Choice("无此谱")));
  EXPECT_EQ(t.messages.texts(), QStringList({"原家谱不存在，请重新填写"}));
}

TEST_F(GenealogyMergeTest, ARefusedInsertLeavesTheTargetAsItWas) {
  // The spouses are written after the members, so rows already in tre and info have to be undone
  // when this trigger refuses.
  Target("create trigger refuse before insert on wife begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(MergeGenealogies(Choice()));
  EXPECT_EQ(t.messages.texts(), QStringList({"保存失败，数据未改变！"}));
  // The three rows are the fixture's own.
  EXPECT_EQ(TargetValue("select count(*) as v from tre"), "3");
  EXPECT_EQ(TargetValue("select count(*) as v from info"), "0");
}

TEST_F(GenealogyMergeTest, TheCommandOpensATargetOfTheWorkingDatabaseThenReports) {
  QStringList opened;
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('李谱','李谱','男','李谱',-1,'男',-1,0)");
  // Source and target are the same file, once by its bare name and once by its full path. That is
  // allowed as long as the genealogies differ.
  const MergeChoice intoWorking{"systeminfo.db", "陈氏", t.folder.file("systeminfo.db"), "李谱"};
  ASSERT_TRUE(RunMergeCommand(intoWorking, [&](const QString& name) { opened << name; }));
  EXPECT_EQ(opened, QStringList({"李谱"}));
  EXPECT_EQ(t.messages.texts(), QStringList({"族谱合并完成"}));
  EXPECT_EQ(Rows("tre", "李谱"), 5);  // the root and every member
  opened.clear();
  // This target lies in another file, so the merge succeeds but the callback that opens the result
  // is not called.
  ASSERT_TRUE(RunMergeCommand(Choice(), [&](const QString& name) { opened << name; }));
  EXPECT_EQ(opened, QStringList());
}

class PictureExportTest : public Branches {
 protected:
  // Exported files are read from the bmp folder inside the working folder.
  QByteArray Picture(const QString& file) { return ReadFileBytes(t.folder.file("bmp/" + file)); }
};

TEST_F(PictureExportTest, WritesTheBranchsMemberAndSpousePictures) {
  GenealogyTest::Select(data, "陈甲");
  int written = 0;
  ASSERT_TRUE(ExportBranchPictures(data, &written));
  // One picture of 陈甲 and one of his spouse; 陈丙 is in the branch but has none.
  EXPECT_EQ(written, 2);
  EXPECT_EQ(Picture("陈甲.jpg"), "甲");
  EXPECT_EQ(Picture("陈甲李氏.jpg"), "李");
  EXPECT_FALSE(QFile::exists(t.folder.file("bmp/陈乙.jpg")));
  EXPECT_EQ(t.messages.texts(), QStringList({"导出成功！"}));
}

TEST_F(PictureExportTest, KeysNeverLeaveTheFolderAndTheLastRowOfAKeyWins) {
  // The name changes in all three tables, since the picture's key has to match the member's name.
  t.Exec("update info set name='陈/乙*2' where name='陈乙'");
  t.Exec("update tre set name='陈/乙*2' where name='陈乙'");
  t.Exec("update listinfo set name='陈/乙*2' where name='陈乙'");
  AddPicture("陈/乙*2", "乙二");
  // The tree still holds the old name until it is opened again.
  t.Open(data);
  GenealogyTest::Select(data, "陈氏");
  int written = 0;
  ASSERT_TRUE(ExportBranchPictures(data, &written));
  // The count is of rows written, so both rows of the repeated key are in it; the folder ends up
  // with three files because the second overwrote the first.
  EXPECT_EQ(written, 4);
  // In the file name the slash becomes an underscore and the asterisk becomes 重名, so the picture
  // stays in bmp and does not go into a subfolder.
  EXPECT_EQ(Picture("陈_乙重名2.jpg"), "乙二");
  EXPECT_EQ(QDir(t.folder.file("bmp")).entryList(QDir::Files).size(), 3);
}

}  // namespace

namespace {

TEST_F(GenealogyMergeTest, IntoItselfIsRefusedAndNothingIsWritten) {
  QStringList opened;
  // The bare name and the full path mean the same file, and the refusal has to recognise it either
  // way.
  for (const QString& sourceFile : {QStringLiteral("systeminfo.db"), t.folder.file("systeminfo.db")}) {
    t.messages.clear();
    const MergeChoice intoItself{sourceFile, "陈氏", t.folder.file("systeminfo.db"), "陈氏"};
    EXPECT_FALSE(RunMergeCommand(intoItself, [&](const QString& name) { opened << name; }));
    EXPECT_EQ(t.messages.texts(), QStringList({"不能将家谱合并到它自身！"}));
  }
  EXPECT_EQ(opened, QStringList());
  // The root and four members: nothing was added to the source, which is also the target.
  EXPECT_EQ(Rows("tre", "陈氏"), 5);
}

TEST_F(GenealogyMergeTest, ASourceMemberNameThatAddWouldRefuseRefusesTheMerge) {
  const struct {
    const char* name;
    // The last name is well formed but equals the name of the target genealogy, which is already
    // its root there.
    const char* message;
  } cases[] = {{"", "族人名称不能为空："}, {"陈[丁]", "不能输入 [与 ]：陈[丁]"}, {"王氏", "不能为家谱名称：王氏"}};
  for (const auto& c : cases) {
    t.messages.clear();
    // Removes the member of the case before, so that each round has only one name that can be
    // refused. In the first round there is nothing to remove.
    t.Exec("delete from tre where id=9");
    t.Exec("delete from info where name not in ('陈父','陈甲','陈乙','陈丙')");
    t.Add({.name = QString::fromUtf8(c.name), .up = "陈父", .id = 9, .upid = "1", .gene = "2"});
    EXPECT_FALSE(MergeGenealogies(Choice()));
    EXPECT_EQ(t.messages.texts(), QStringList({QString::fromUtf8(c.message)}));
    // Still the fixture's three rows, although the other source members have acceptable names: one
    // bad name stops the whole merge.
    EXPECT_EQ(TargetValue("select count(*) as v from tre"), "3");
  }
}

TEST_F(GenealogySplitTest, ABranchWhoseNewNameBreaksTheNameRuleIsRefused) {
  // The member himself can be stored with a slash. The rule applies to the name made from his,
  // a/b支系, because that would name a genealogy.
  t.Add({.name = "a/b", .up = "陈父", .id = 8, .upid = "1", .gene = "2"});
  t.Open(data);
  t.messages.clear();
  GenealogyTest::Select(data, "a/b");
  EXPECT_FALSE(SplitGenealogy(data, [] { return true; }));
  EXPECT_EQ(t.messages.texts(), QStringList({"该功能将拆分族谱   !", "名称不能含有 / \\ 或 .. ！ a/b支系"}));
  EXPECT_EQ(t.Count("select count(distinct bname) as n from tre"), 1);
}

}  // namespace
