/*
 * Drives the saving, opening, listing and deleting of named print configurations against real
 * infocfg rows and real ini files. A configuration has two halves: copies of the 'normal' rows,
 * stored with an empty bname and the configuration's name in cfgname, and a copy of key.ini at
 * res/key_<name>.ini. Tests start from the same four rows and one ini file, call the procedures,
 * then compare rows, ini bytes and message texts. Messages pile up in the fixture, so they are
 * cleared before a later call whose text is checked.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "GenealogyFixture.h"
#include "store/NamedConfigurations.h"

namespace {

class NamedConfigurationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The print-field rows every genealogy prints with, a preset of the Su
    // dialog, and a genealogy's fixed heading rows; nothing else.
    t.Exec("delete from infocfg");
    // One row has a null tab and the other '0', so a copy that turned null into text would no
    // longer read "~" in Rows().
    t.Exec("insert into infocfg (bname,name,listnum,inter,tab) values "
           "('normal','bdate',6,'，',null), ('normal','ad',7,'。','0')");
    // The preset's cfgname equals the configuration name the tests use, but its bname is null. A
    // save or delete that matched on cfgname alone would take this row along.
    t.Exec("insert into infocfg (bname,name,listnum,tab,cfgname) values "
           "(null,'页面宽度',100,'su','甲')");
    t.Exec("insert into infocfg (bname,name,listnum,inter,tab,cfgname) values "
           "('陈氏','家谱名称',120,'陈氏宗谱','0','printchinese')");
    WriteKeyIni("[PRINT]\r\nPAGE=1\r\n");
  }

  void WriteKeyIni(const QByteArray& bytes) {
    // WriteOnly truncates, so a second call replaces the whole file. The QFile closes at the end
    // of the scope, which puts the bytes on disk before the next procedure runs.
    QFile key(t.folder.file("key.ini"));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(bytes);
  }
  QByteArray Read(const QString& relative) {
    QFile file(t.folder.file(relative));
    // The marker tells an absent file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Every row of infocfg as "bname|name|listnum|inter|tab|cfgname", sorted.
  QStringList Rows() {
    QStringList rows;
    CQXDataBase db;
    EXPECT_TRUE(db.Connection());
    // Joining with null gives null in SQLite, so nullable columns become "~" first. An empty bname
    // stays empty: "|ad|..." is a saved row, "~|..." the preset. The expected lists rely on byte
    // order: "normal", then "|", "~" and last the Chinese names.
    db.Open("select coalesce(bname,'~') || '|' || name || '|' || listnum || '|' || "
            "coalesce(inter,'~') || '|' || coalesce(tab,'~') || '|' || coalesce(cfgname,'~') "
            "as v from infocfg order by v");
    for (; !db.Eof(); db.MoveNext()) rows << db.GetString("v");
    return rows;
  }

  GenealogyTest t;
};

TEST_F(NamedConfigurationsTest, SaveCopiesTheFieldRowsAndKeyIni) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存配置成功！"});
  EXPECT_EQ(Read("res/key_甲.ini"), "[PRINT]\r\nPAGE=1\r\n");
  // Four rows become six: the two field rows gain copies under an empty bname, and the other rows
  // stay as they were.
  EXPECT_EQ(Rows(), (QStringList{"normal|ad|7|。|0|~", "normal|bdate|6|，|~|~", "|ad|7|。|0|甲",
                                 "|bdate|6|，|~|甲", "~|页面宽度|100|~|su|甲",
                                 "陈氏|家谱名称|120|陈氏宗谱|0|printchinese"}));
  EXPECT_EQ(ListNamedConfigurations(), QStringList{"甲"});

  // Saving again replaces the configuration, and only it.
  t.Exec("delete from infocfg where bname='normal' and name='ad'");
  WriteKeyIni("[PRINT]\r\nPAGE=2\r\n");
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  EXPECT_EQ(Read("res/key_甲.ini"), "[PRINT]\r\nPAGE=2\r\n");
  // One field row is left at the second save, so one copy must remain. A save that only added
  // would leave three.
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname='' and cfgname='甲'"), 1);
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname is null and cfgname='甲'"), 1);
}

// With no field rows there is nothing to save: the earlier configuration of
// the name stays whole, rows and ini copy.
TEST_F(NamedConfigurationsTest, SavingWithoutFieldRowsFailsAndKeepsTheEarlierSave) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  const QStringList saved = Rows();
  t.Exec("delete from infocfg where bname='normal'");
  // The ini differs from the saved one, so a copy made before the missing rows are noticed would
  // show up as PAGE=2.
  WriteKeyIni("[PRINT]\r\nPAGE=2\r\n");
  t.messages.clear();
  EXPECT_FALSE(SaveNamedConfiguration("甲"));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Read("res/key_甲.ini"), "[PRINT]\r\nPAGE=1\r\n");
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where bname='' and cfgname='甲'"), 2);
  t.messages.clear();
  // A name never saved before must not come into being half-made, as a list entry or as an ini
  // copy.
  EXPECT_FALSE(SaveNamedConfiguration("乙"));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(ListNamedConfigurations(), QStringList{"甲"});
  EXPECT_EQ(Read("res/key_乙.ini"), "<missing>");
}

TEST_F(NamedConfigurationsTest, RefusedNamesWriteNothing) {
  struct Case {
    QString name;
    const char* message;
  };
  // The name becomes part of a path: "a/b" would lead to res/key_a/b.ini. A lone space counts as
  // empty. "printchinese" is already the cfgname of the seeded heading row.
  const Case cases[] = {
      {"", "名称不能为空！"},
      {" ", "名称不能为空！"},
      {"a/b", "名称不能含有 / \\ 或 .. ！"},
      {"a\\b", "名称不能含有 / \\ 或 .. ！"},
      {"..", "名称不能含有 / \\ 或 .. ！"},
      {"普通设置", "该名称为系统保留，请换一个名称！"},
      {"图形设置", "该名称为系统保留，请换一个名称！"},
      {"名称对齐设置", "该名称为系统保留，请换一个名称！"},
      {"printchinese", "该名称为系统保留，请换一个名称！"},
      {"verticalTreechinese", "该名称为系统保留，请换一个名称！"},
      {"genediffer", "该名称为系统保留，请换一个名称！"},
      {"苏氏普通设置", "该名称为系统保留，请换一个名称！"},
      {"欧式普通设置", "该名称为系统保留，请换一个名称！"},
      {"dedud设置", "该名称为系统保留，请换一个名称！"},
  };
  const QStringList before = Rows();
  for (const Case& c : cases) {
    // Save, delete and open must refuse a name with the same text, and with exactly one message
    // each.
    for (auto procedure : {&SaveNamedConfiguration, &DeleteNamedConfiguration}) {
      t.messages.clear();
      EXPECT_FALSE(procedure(c.name)) << c.name.toStdString();
      EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    t.messages.clear();
    EXPECT_FALSE(OpenNamedConfiguration(c.name));
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Read("key.ini"), "[PRINT]\r\nPAGE=1\r\n");
}

TEST_F(NamedConfigurationsTest, OpenPutsTheRowsAndKeyIniInForce) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  t.Exec("update infocfg set inter='；' where bname='normal'");
  // Opening has to replace the field rows, not merge into them: the changed separators return to
  // their saved values and this extra row disappears.
  t.Exec("insert into infocfg (bname,name,listnum) values ('normal','memo',19)");
  WriteKeyIni("[PRINT]\r\nPAGE=9\r\n");
  t.messages.clear();
  ASSERT_TRUE(OpenNamedConfiguration("甲"));
  EXPECT_EQ(t.messages.texts(), QStringList{"打开配置成功！"});
  EXPECT_EQ(Read("key.ini"), "[PRINT]\r\nPAGE=1\r\n");
  EXPECT_EQ(Rows(), (QStringList{"normal|ad|7|。|0|~", "normal|bdate|6|，|~|~", "|ad|7|。|0|甲",
                                 "|bdate|6|，|~|甲", "~|页面宽度|100|~|su|甲",
                                 "陈氏|家谱名称|120|陈氏宗谱|0|printchinese"}));
}

TEST_F(NamedConfigurationsTest, OpeningAHalfConfigurationChangesNothing) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  ASSERT_TRUE(SaveNamedConfiguration("乙"));
  QFile::remove(t.folder.file("res/key_甲.ini"));                // rows without ini
  t.Exec("delete from infocfg where bname='' and cfgname='乙'");  // ini without rows
  // Takes the live rows away from what 甲 holds. If its rows were put in before the missing ini is
  // noticed, 'ad' would come back and the final comparison would fail.
  t.Exec("delete from infocfg where bname='normal' and name='ad'");
  // Likewise for 乙, whose ini copy says PAGE=1: copying it before checking for rows would
  // overwrite PAGE=9.
  WriteKeyIni("[PRINT]\r\nPAGE=9\r\n");
  const QStringList before = Rows();
  // Each refusal says why.
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"甲", "文件不存在：res/key_甲.ini"},
      {"乙", "配置中没有打印字段，无法打开：乙"},
      {"无此配置", "文件不存在：res/key_无此配置.ini"},
  };
  for (const Case& c : cases) {
    t.messages.clear();
    EXPECT_FALSE(OpenNamedConfiguration(QString::fromUtf8(c.name))) << c.name;
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
  }
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Read("key.ini"), "[PRINT]\r\nPAGE=9\r\n");
}

TEST_F(NamedConfigurationsTest, KeyIniIsReplacedOnlyAfterTheRowsAreIn) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  WriteKeyIni("[PRINT]\r\nPAGE=9\r\n");
  // The trigger makes the insert of field rows fail in the middle of the open. The old rows must
  // then still be there, and key.ini must not have been touched.
  t.Exec("create trigger refuse before insert on infocfg when new.bname='normal' "
         "begin select raise(abort, 'refused'); end");
  const QStringList before = Rows();
  t.messages.clear();
  EXPECT_FALSE(OpenNamedConfiguration("甲"));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Read("key.ini"), "[PRINT]\r\nPAGE=9\r\n");
  // The pattern also matches names that begin with key.ini, so a temporary left beside it would be
  // caught.
  EXPECT_EQ(QDir(t.folder.path()).entryList({"key.ini*"}, QDir::Files), QStringList{"key.ini"});
}

TEST_F(NamedConfigurationsTest, DeleteRemovesRowsAndIniOfTheConfigurationOnly) {
  ASSERT_TRUE(SaveNamedConfiguration("甲"));
  t.messages.clear();
  ASSERT_TRUE(DeleteNamedConfiguration("甲"));
  EXPECT_EQ(t.messages.texts(), QStringList{"删除配置成功！"});
  EXPECT_EQ(Read("res/key_甲.ini"), "<missing>");
  // The list is empty although the preset still carries 甲 in cfgname: rows with a null bname do
  // not make a configuration.
  EXPECT_TRUE(ListNamedConfigurations().isEmpty());
  // The Su preset of the same name stays.
  EXPECT_EQ(t.Count("select count(*) as n from infocfg where cfgname='甲'"), 1);
  // A configuration that does not exist is not deleted "successfully".
  t.messages.clear();
  EXPECT_FALSE(DeleteNamedConfiguration("无此配置"));
  EXPECT_EQ(t.messages.texts(), QStringList{"文件不存在：res/key_无此配置.ini"});
}

}  // namespace
