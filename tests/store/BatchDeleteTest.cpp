/*
 * Checks what deleting the descendants of the selected member does to the SQLite rows, the tree in
 * memory, the message boxes and the backup folder. A test fills the database with FillBranch,
 * opens it in a CTreeListData, selects a member and calls OnBatchDeleteMembers. That call goes
 * through warning, confirmation, backup copy and delete in this order, and the tests stop it at
 * different stages to show that the member rows are then unchanged.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "GenealogyFixture.h"

namespace {

const QString kFemale = QStringLiteral("女");

// 甲 with two generations below him, a hidden woman among them, spouses and
// pictures; 乙 beside him.
void FillBranch(GenealogyTest& t) {
  t.Add({.name = "甲", .id = 1, .wife = "甲妻"});
  // A child names its parent twice, by name in up and by id as text in upid, so the two must
  // agree: 甲 has id 1, hence upid 1 here.
  t.Add({.name = "子", .up = "甲", .id = 2, .upid = "1", .gene = "2", .wife = "子妻"});
  t.Add({.name = "女", .sex = kFemale, .up = "甲", .id = 3, .upid = "1", .gene = "2",
         .listnum = "2"});
  t.Add({.name = "孙", .up = "子", .id = 4, .upid = "2", .gene = "3"});
  t.Add({.name = "外孙", .up = "女", .id = 5, .upid = "3", .gene = "3"});
  t.Add({.name = "乙", .id = 6, .listnum = "2"});
  t.AddSpouse("子", "子妻", 1);
  t.AddSpouse("甲", "甲妻", 1);
  // The key 子子妻 joins 子 and his wife 子妻, so a spouse's picture has to go with her husband. Six
  // keys here and six members above give the counts of 6 the tests expect.
  for (const char* key : {"甲", "子", "子子妻", "孙", "外孙", "乙"})
    t.Exec("insert into listinfo values (?,?,'default.jpg','0',x'01')", {t.genealogy, key});
}

QStringList Names(GenealogyTest& t, const char* table, const char* column = "name") {
  QStringList names;
  CQXDataBase db;
  EXPECT_TRUE(db.Connection());
  // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
  // genealogy's name is bound.
  db.Open(QStringLiteral("select %1 as v from %2 where bname=? order by %1")
              .arg(QLatin1String(column), QLatin1String(table)),
          {t.genealogy});
  for (; !db.Eof(); db.MoveNext()) names << db.GetString("v");
  return names;
}

QStringList BackupFiles(GenealogyTest& t) {
  // The folder is read afresh on each call, and a missing folder gives an empty list.
  return QDir(t.folder.file("file")).entryList(QDir::Files, QDir::Name);
}

TEST(BatchDeleteTest, DeletesEveryDescendantHiddenOnesIncludedAndKeepsTheMember) {
  GenealogyTest t;
  FillBranch(t);
  CTreeListData data;
  data.m_nHideWomen = 1;  // 女 and her son are not in the tree
  t.Open(data);
  // With 外孙 absent from the tree, his rows can only go if the delete looks beyond what the tree
  // shows.
  ASSERT_EQ(data.FindMember("外孙"), nullptr);
  GenealogyTest::Select(data, "甲");
  ASSERT_TRUE(data.OnBatchDeleteMembers());
  EXPECT_EQ(t.messages.texts(),
            (QStringList{"该功能将删除多个节点   !", "删除节点吗？", "批删除节点成功!"}));

  // tre also holds the root 陈氏, which has no row in info, so one name more is left here.
  EXPECT_EQ(Names(t, "tre"), (QStringList{"乙", "甲", "陈氏"}));
  EXPECT_EQ(Names(t, "info"), (QStringList{"乙", "甲"}));
  EXPECT_EQ(Names(t, "wife", "husband"), QStringList{"甲"});
  EXPECT_EQ(Names(t, "listinfo"), (QStringList{"乙", "甲"}));
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()), "陈氏\n  甲[甲妻][一世][行一][~]\n  乙[][一世][行二][~]");
  EXPECT_EQ(data.FindMember("子"), nullptr);

  // The copy taken first holds the deleted rows and is kept read-only.
  const QStringList copies = BackupFiles(t);
  ASSERT_EQ(copies.size(), 1);
  const QString copy = t.folder.file("file/" + copies.at(0));
  EXPECT_FALSE(QFile::permissions(copy) & QFileDevice::WriteOwner);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr),
            SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "select count(*) from info", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // All six members are still in the copy, which proves it was taken before the first row was
  // deleted.
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 6);
  // The statement must be finalized first, as sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(BatchDeleteTest, RefusesWithoutGenealogyOrSelection) {
  GenealogyTest t;
  FillBranch(t);
  CTreeListData closed;
  EXPECT_FALSE(closed.OnBatchDeleteMembers());
  CTreeListData data;
  t.Open(data);
  // Clears the selection, so that the open genealogy gets past the first check and fails on the
  // second.
  data.Tree().SelectItem(nullptr);
  EXPECT_FALSE(data.OnBatchDeleteMembers());
  ASSERT_EQ(t.messages.shown().size(), 2u);
  EXPECT_EQ(t.messages.shown().at(0).text, "请先打开族谱   !");
  EXPECT_EQ(t.messages.shown().at(1).text, "请先选择族人！");
  EXPECT_EQ(t.messages.shown().at(1).caption, "提示");

  GenealogyTest::Select(data, "甲");
  t.messages.clear();
  t.messages.Answer(IDOK);      // the warning
  t.messages.Answer(IDCANCEL);  // the confirmation
  EXPECT_FALSE(data.OnBatchDeleteMembers());
  EXPECT_EQ(t.Count("select count(*) as n from info"), 6);
  // Cancelling comes before the copy, so no backup file is left behind either.
  EXPECT_TRUE(BackupFiles(t).isEmpty());
}

TEST(BatchDeleteTest, StopsWhenTheCopyCannotBeWritten) {
  GenealogyTest t;
  FillBranch(t);
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "甲");
  // A plain file where the backup folder belongs.
  ASSERT_TRUE(QDir(t.folder.file("file")).removeRecursively());
  // Opening for writing creates an empty file under the folder's name, which is free only because
  // the folder was removed first.
  QFile blocker(t.folder.file("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(data.OnBatchDeleteMembers());
  EXPECT_EQ(t.messages.texts().last(),
            QStringLiteral("备份失败，操作已取消！\n无法创建文件夹，该名称已是一个文件：%1\n请把该文件移走或改名后再试。")
                .arg(t.folder.file("file")));
  // A failed copy ends the operation before any member is deleted.
  EXPECT_EQ(t.Count("select count(*) as n from info"), 6);
}

TEST(BatchDeleteTest, CreatesTheBackupFolderWhenMissing) {
  GenealogyTest t;
  FillBranch(t);
  ASSERT_TRUE(QDir(t.folder.file("file")).removeRecursively());
  CTreeListData data;
  t.Open(data);
  // Only 孙 lies below 子, so exactly his row must go while 子 stays.
  GenealogyTest::Select(data, "子");
  ASSERT_TRUE(data.OnBatchDeleteMembers());
  EXPECT_EQ(BackupFiles(t).size(), 1);
  EXPECT_EQ(t.Count("select count(*) as n from info where name='孙'"), 0);
  EXPECT_EQ(t.Count("select count(*) as n from info where name='子'"), 1);
}

TEST(BatchDeleteTest, AFailedDeleteRollsBackEveryRow) {
  GenealogyTest t;
  FillBranch(t);
  // The trigger makes the delete fail at 孙 alone. Rows deleted before him come back only if the
  // whole branch is deleted in one transaction.
  t.Exec("create trigger refuse before delete on info when old.name='孙' "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "甲");
  EXPECT_FALSE(data.OnBatchDeleteMembers());
  EXPECT_EQ(t.messages.texts().last(), "保存失败，数据未改变！");
  EXPECT_EQ(t.Count("select count(*) as n from info"), 6);
  EXPECT_EQ(t.Count("select count(*) as n from listinfo"), 6);
  // The tree in memory must also stay as it was, or it would no longer match the rows.
  EXPECT_NE(data.FindMember("子"), nullptr);
}

}  // namespace
