// clanbook-driver print-preset and print-fields: a preset applied and saved
// as the print configuration dialog does, and the rows it leaves.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

#include "DriverProcess.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsForm.h"
#include "store/QXDataBase.h"

namespace {

// Each test works in a temporary folder of its own. Driver runs the program there and returns its
// exit code, while Sql and Key reach past the driver to the database and to key.ini.
class DriverPrintSettings : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  int Sql(const QString& statements) {
    return RunProgram("sqlite3", {dir.filePath("systeminfo.db"), statements}).exitCode;
  }
  // The default text matches no expected value, so a key that was never written fails the
  // comparison and shows up as absent.
  QString Key(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<absent>", dir.filePath("key.ini"));
  }
  QTemporaryDir dir;
};

TEST_F(DriverPrintSettings, BuiltInPresetsAreSavedAsTheConfiguration) {
  ASSERT_EQ(Driver({"init"}), 0);
  struct Case {
    const char* preset;
    const char* lineContent;
    const char* leftDiffer;
    const char* suPos;
  };
  // The presets run one after another in the same folder, so each must overwrite what the one
  // before it left: LEFT_DIFFER goes from 10 to 5 to 0.
  const Case cases[] = {{"欧式普通设置", "1", "10", "0"},
                        {"dedud设置", "1.6", "5", "-5"},
                        {"苏氏普通设置", "1.6", "0", "0"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Driver({"print-preset", c.preset}), 0) << c.preset;
    EXPECT_EQ(Key("PRINT", "LINE_CONTENT"), c.lineContent) << c.preset;
    EXPECT_EQ(Key("PRINT", "LEFT_DIFFER"), c.leftDiffer) << c.preset;
    EXPECT_EQ(Key("PRINT", "SU_POS"), c.suPos) << c.preset;
  }
  QString out;
  ASSERT_EQ(Driver({"print-fields"}, &out), 0);
  const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
  // 44 rows in all, of which the first 20 are the printed fields; index 19 is therefore wife, with
  // order 20.
  ASSERT_EQ(lines.size(), 20 + 19 + 5);
  EXPECT_EQ(lines.mid(0, 4),
            (QStringList{"1|listnum|，|0", "2|mother|，|0", "3|bename|，|0", "4|hight|，|0"}));
  EXPECT_EQ(lines.at(19), "20|wife||0");
  EXPECT_TRUE(lines.contains("106|生几子显示2|生*子|0"));
  EXPECT_TRUE(lines.contains("117|世派显示2|世|0"));
  EXPECT_EQ(lines.last(), "304|堂号字体2|宋体|0");
}

// A member with every printed field set reads properly in a new database,
// and again in the order of the preset once it has been applied.
TEST_F(DriverPrintSettings, ANewDatabaseComposesEveryFieldWithItsLabelAndSeparator) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  // Each son is the father of the next step, so the order matters. 陈甲 ends up with a father and
  // one son, which the text prints as 陈父子 at its start and 生一子，陈乙 at its end.
  for (const auto& [father, son] : {std::pair{"陈氏", "陈父"}, {"陈父", "陈甲"}, {"陈甲", "陈乙"}})
    ASSERT_EQ(Driver({"add-member", "陈氏", father, son, "男"}), 0);
  // Written straight into the table, with a different value in each column, so that a label put on
  // the wrong field or two fields changing places shows in the text.
  ASSERT_EQ(Sql("update info set mother='李氏', name2='子明', weight='阿甲', bdate='1950', "
                "ad='江西', happy='吉安', date2='2010', ad2='青山', hight='福建', face='松亭', "
                "love='汉', study='大学', guan='教师', live='123', memo='善书' where name='陈甲';"),
            0);
  QString out;
  ASSERT_EQ(Driver({"bio", "陈氏", "陈甲"}, &out), 0);
  EXPECT_EQ(out, "陈父子，母李氏，字子明，曾用名阿甲，生于1950，出生地址吉安，居于江西，殁于2010，"
                 "葬于青山，籍贯福建，号松亭，汉，大学，教师，通讯方式123，善书。生一子，陈乙。\n");
  // Applying the preset rewrites the field orders, not the member: 籍贯福建 moves up to follow the
  // mother and 字子明 moves down behind the burial place.
  ASSERT_EQ(Driver({"print-preset", "苏氏普通设置"}), 0);
  ASSERT_EQ(Driver({"bio", "陈氏", "陈甲"}, &out), 0);
  EXPECT_EQ(out, "陈父子，母李氏，籍贯福建，曾用名阿甲，生于1950，出生地址吉安，居于江西，殁于2010，"
                 "葬于青山，字子明，号松亭，汉，大学，教师，通讯方式123，善书。生一子，陈乙。\n");
}

// Works in the test process's own working folder instead of the fixture's, because the form and
// the preset family are used here directly and the driver must find the preset they stored.
TEST_F(DriverPrintSettings, AStoredPresetIsAppliedAndStoredBackOnSave) {
  TempWorkingFolder folder;
  PrintSettingsForm form;
  ApplyBuiltInPrintPreset(1, form);
  form.SetText(1090, "12");  // 名称边框间距
  form.SetText(1036, "");    // 母亲 not printed
  ScriptedMessages messages;
  ASSERT_TRUE(PrintConfigPresetFamily().Add("族谱甲", PrintPresetOf(form)));
  // The driver is another process using the same database file, so this process lets go of its
  // connections first.
  CQXDataBase::CloseAll();

  ASSERT_EQ(RunDriverIn(folder.path(), {"print-preset", "族谱甲"}).exitCode, 0);
  // The built-in preset at position 1 gives 10 here, so 12 can come only from the edited, stored
  // one.
  EXPECT_EQ(IniFile::GetString("PRINT", "LEFT_DIFFER", "", ".\\key.ini"), "12");
  // If the rows cannot be read, the empty list makes value(0) an empty string, and the last check
  // fails instead of reading past the end.
  const QStringList rows = PrintFieldRowLines().value_or(QStringList{});
  EXPECT_FALSE(rows.join('\n').contains("|mother|"));
  EXPECT_EQ(rows.value(0), "1|listnum|，|0");
}

// Exit code 1 means a well-formed command that could not be done, 2 a wrong number of arguments.
// Neither may alter the field rows.
TEST_F(DriverPrintSettings, UnknownPresetsAndStrayArgumentsAreRefused) {
  ASSERT_EQ(Driver({"init"}), 0);
  QString before, after;
  ASSERT_EQ(Driver({"print-fields"}, &before), 0);
  EXPECT_EQ(Driver({"print-preset", "无此设置"}), 1);
  EXPECT_EQ(Driver({"print-preset"}), 2);
  EXPECT_EQ(Driver({"print-fields", "x"}), 2);
  ASSERT_EQ(Driver({"print-fields"}, &after), 0);
  EXPECT_EQ(after, before);
}

}  // namespace
