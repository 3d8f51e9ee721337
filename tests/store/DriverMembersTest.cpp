/*
 * Runs the driver on members, backups, the password and named configurations, and checks the
 * stored rows with the sqlite3 shell, so a result does not rest on the program's own reading of
 * its data. SetUp creates the database and one genealogy, 陈氏, which the member tests build on.
 * Driver and shell are separate processes that share the temporary folder, so each step sees just
 * what the earlier ones left on disk. Tests run their steps in sequence, and later expectations
 * count on the rows made before.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProcessRun {
  int exitCode;
  QString out;
};

// The driver and the sqlite3 shell on one working folder.
class DriverMembersTest : public ::testing::Test {
 protected:
  ProcessRun Driver(const QStringList& args) {
    return Start(QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver"),
                 QStringList{"--dir", dir.path()} + args);
  }
  // Queries the working database unless another file is named, as for a backup. Rows come back as
  // text lines; joining columns with || turns the whole line null if one column is null, which is
  // why nullable columns are wrapped in coalesce.
  QString Sql(const QString& query, const QString& file = {}) {
    return Start("sqlite3", {file.isEmpty() ? dir.filePath("systeminfo.db") : file, query}).out;
  }
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }

  QTemporaryDir dir;

 private:
  // Waits at most a minute and returns standard output alone, so text written to the error stream
  // does not reach the comparisons.
  static ProcessRun Start(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n')) out.chop(1);
    return {process.exitCode(), out};
  }
};

TEST_F(DriverMembersTest, AddRenameMoveAndDelete) {
  EXPECT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈一", "男"}).out, "陈一");
  EXPECT_EQ(Driver({"add-member", "陈氏", "陈一", "陈二", "男"}).out, "陈二");
  // The question about the repeated name is answered with yes by default, and the name is stored
  // with the suffix *1. With --no in the next call the addition is given up and exits with 1.
  EXPECT_EQ(Driver({"add-member", "陈氏", "陈一", "陈二", "女"}).out,
            "box: 同名节点|族人重名，继续添加吗？\n陈二*1");
  EXPECT_EQ(Driver({"--no", "add-member", "陈氏", "陈一", "陈二", "男"}).exitCode, 1);
  EXPECT_EQ(Driver({"add-member", "陈氏", "无此人", "陈三", "男"}).exitCode, 1);
  EXPECT_EQ(Driver({"add-member", "陈氏", "陈一", "陈三", "中"}).exitCode, 2);
  // The genealogy has a row of its own with id -1 and itself as parent, and top members point to
  // it by upid -1. The three refused additions have left no row behind.
  EXPECT_EQ(Sql("select name||','||up||','||id||','||upid||','||coalesce(flag,'-') from tre "
                "order by id"),
            "陈氏,陈氏,-1,-1,-\n陈一,陈氏,1,-1,0\n陈二,陈一,2,1,0\n陈二*1,陈一,3,1,0");
  EXPECT_EQ(Sql("select name||','||sex||','||gene||','||listnum from info order by name"),
            "陈一,男,1,1\n陈二,男,2,1\n陈二*1,女,2,2");

  EXPECT_EQ(Driver({"rename-member", "陈氏", "陈二", "陈三"}).exitCode, 0);
  // 陈三 moves under a former sibling. His generation goes from 2 to 3, and since the new parent is
  // a woman her name goes into mother while father stays empty.
  const ProcessRun moved = Driver({"move-member", "陈氏", "陈三", "陈二*1"});
  EXPECT_EQ(moved.exitCode, 0);
  EXPECT_EQ(moved.out, "box: 族谱编印|更改节点位置， 请重新打开家谱， 再对该节点进行其他操作！");
  EXPECT_EQ(Sql("select up||','||gene||','||coalesce(father,'')||','||mother from info "
                "where name='陈三'"),
            "陈二*1,3,,陈二*1");
  // 陈二*1 is still shown as 行二 though no sibling is left: a move does not renumber those who stay.
  EXPECT_EQ(Driver({"tree", "陈氏"}).out,
            "陈氏\n  陈一[][一世][行一][~]\n    陈二*1[][二世][行二][~]\n"
            "      陈三[][三世][行一][~]");

  // The refusal comes after the question has been answered with yes; the child has to be deleted
  // first.
  EXPECT_EQ(Driver({"delete-member", "陈氏", "陈二*1"}).out,
            "box: 参数设置|删除节点吗？\nbox: 族谱编印|请先删除子节点 ");
  EXPECT_EQ(Driver({"delete-member", "陈氏", "陈三"}).exitCode, 0);
  EXPECT_EQ(Sql("select count(*) from tre where name='陈三'"), "0");
}

TEST_F(DriverMembersTest, BatchDeleteAndBackup) {
  // A chain of three generations, so the deletion below has to reach past the direct children.
  for (const QStringList& add : {QStringList{"陈氏", "甲"}, {"甲", "乙"}, {"乙", "丙"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", add.at(0), add.at(1), "男"}).exitCode, 0);
  EXPECT_EQ(Driver({"--no", "batch-delete", "陈氏", "甲"}).exitCode, 1);
  const ProcessRun deleted = Driver({"batch-delete", "陈氏", "甲"});
  EXPECT_EQ(deleted.exitCode, 0);
  EXPECT_EQ(deleted.out,
            "box: 提示|该功能将删除多个节点   !\nbox: 参数设置|删除节点吗？\nbox: 提示|批删除节点成功!");
  // The named member stays; 乙 and 丙 below it are gone.
  EXPECT_EQ(Sql("select group_concat(name) from (select name from tre order by id)"), "陈氏,甲");

  const ProcessRun backup = Driver({"backup"});
  EXPECT_EQ(backup.exitCode, 0);
  EXPECT_TRUE(backup.out.startsWith(dir.filePath("file/systeminfo_bak_"))) << backup.out.toStdString();
  // The printed output is the bare path of the copy, so it can be handed on as the file to query.
  // The two rows are the genealogy and 甲.
  EXPECT_EQ(Sql("select count(*) from tre", backup.out), "2");
  // The copy taken before the deletion is still there beside it.
  EXPECT_EQ(QDir(dir.filePath("file")).entryList(QDir::Files).size(), 2);
}

TEST_F(DriverMembersTest, Password) {
  // As long as no password is set, any entry is accepted.
  EXPECT_EQ(Driver({"check-password", "x"}).out, "ok");
  EXPECT_EQ(Driver({"set-password", "秘 "}).out, "box: 族谱编印|密码设置成功！ ");
  EXPECT_EQ(Driver({"set-password", "y"}).out, "box: 族谱编印|密码不能重复设置！ ");
  // The driver hashes as the program does: at the interactive cost.
  EXPECT_TRUE(Sql("select password from password").startsWith("$argon2id$v=19$m=65536,t=2,p=1$"));
  EXPECT_EQ(Driver({"check-password", "秘   "}).out, "ok");
  // A leading blank counts as part of the entry. After the message box the driver prints its own
  // verdict, refused.
  EXPECT_EQ(Driver({"check-password", " 秘"}).out, "box: 族谱编印| 密码错误 \nrefused");
  EXPECT_EQ(Driver({"change-password", "错", "新"}).out, "box: 族谱编印| 原密码不正确 ");
  EXPECT_EQ(Driver({"change-password", "秘", "新"}).out, "box: 族谱编印| 更新成功 ");
  EXPECT_EQ(Driver({"check-password", "新"}).out, "ok");
  EXPECT_EQ(Driver({"check-password", "秘"}).exitCode, 1);
}

TEST_F(DriverMembersTest, NamedConfigurations) {
  // Only this row stands for the print configuration.
  Sql("delete from infocfg");
  Sql("insert into infocfg (bname,name,listnum,inter) values ('normal','bdate',6,'，')");
  QFile key(dir.filePath("key.ini"));
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  key.write("[PRINT]\nPAGE=1\n");
  key.close();
  EXPECT_EQ(Driver({"save-config", "甲"}).out, "box: 族谱编印|保存配置成功！");
  // The name becomes part of a file name under res, so separators and .. are turned down before
  // they could lead to another folder.
  EXPECT_EQ(Driver({"save-config", "../甲"}).out, "box: 族谱编印|名称不能含有 / \\ 或 .. ！");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("res/key_甲.ini")));
  // Both halves of the configuration are now changed, the rows here and key.ini in the next step,
  // so the old values can come back through open-config alone. The saved rows survive the deletion
  // because they are not stored under normal.
  Sql("delete from infocfg where bname='normal'");
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  key.write("[PRINT]\nPAGE=2\n");
  key.close();
  EXPECT_EQ(Driver({"open-config", "甲"}).out, "box: 族谱编印|打开配置成功！");
  // The rows in force carry no cfgname, so this condition keeps saved configurations out of the
  // answer.
  EXPECT_EQ(Sql("select name||','||inter from infocfg where bname='normal' and cfgname is null"),
            "bdate,，");
  ASSERT_TRUE(key.open(QIODevice::ReadOnly));
  EXPECT_EQ(key.readAll(), "[PRINT]\nPAGE=1\n");
  key.close();
  EXPECT_EQ(Driver({"delete-config", "甲"}).out, "box: 族谱编印|删除配置成功！");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("res/key_甲.ini")));
  EXPECT_EQ(Driver({"open-config", "甲"}).exitCode, 1);
}

}  // namespace
