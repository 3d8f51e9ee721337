// The print configuration the dialog edits: loading, the save as one unit,
// the key.ini keys it owns and the refusal of values that are not numbers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"
#include "store/QXDataBase.h"

namespace {

// Drives the print configuration without a window. A PrintSettingsForm is loaded, given built-in
// preset 0, changed by control number and saved, and then the database rows, key.ini and the shown
// messages are compared with what was expected. The last three tests save once to have a good
// state, then make a later save fail and require both stores to stay as they were. The tests reach
// key.ini by this relative path as well as by folder.file, so the two have to name the same file.
const QString kKeyIni = QStringLiteral(".\\key.ini");

class PrintSettingsTest : public ::testing::Test {
 protected:
  // An unreadable table gives the single line <unreadable> instead of an empty list, so a failed
  // read cannot pass for a table without rows.
  QStringList FieldRows() { return PrintFieldRowLines().value_or(QStringList{"<unreadable>"}); }

  // A form as the dialog shows it after choosing "苏氏普通设置".
  PrintSettingsForm SuForm() {
    PrintSettingsForm form;
    // Loading comes before the preset, so what the preset leaves alone keeps its stored value. The
    // key.ini test relies on this when it finds its own 电话 in kLiveLabel.
    LoadPrintSettings(form);
    ApplyBuiltInPrintPreset(0, form);
    return form;
  }

  // Makes a later save fail inside the database: an insert into infocfg is aborted when both name
  // and bname match, while other rows still go in. A failed ASSERT ends only this helper, and the
  // calling test runs on.
  void MakeInsertsOf(const char* name, const char* bname) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // This is not a temp trigger, so it is stored in the database and outlives the local
    // connection that creates it.
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("create trigger refuse before insert on infocfg when "
                                          "new.name = '%1' and new.bname is '%2' begin select "
                                          "raise(abort, 'refused'); end")
                               .arg(QString::fromUtf8(name), QString::fromUtf8(bname))));
  }

  TempWorkingFolder folder;
  // Collects the texts of the messages shown. Tests clear it before a step whose messages they
  // compare, since texts() would otherwise still hold those of an earlier save.
  ScriptedMessages messages;
};

TEST_F(PrintSettingsTest, FieldOrdersSeparatorsAndLineBreaksRoundTrip) {
  PrintSettingsForm form = SuForm();
  form.SetText(1036, "");            // 母亲 not printed
  form.SetText(1038, "2");           // 字辈 before ...
  form.SetText(1074, "3");           // ... 排行
  form.SetText(1037, "；");
  form.SetChecked(1228, true);       // 字辈 ends its line
  form.SetText(1071, "，");          // the hidden spouse separator is never kept
  form.SetText(1464, "");            // 世派显示 left empty
  ASSERT_TRUE(SavePrintSettings(form, "苏氏普通设置"));
  EXPECT_EQ(messages.texts(), QStringList{"保存成功！"});

  const QStringList rows = FieldRows();
  ASSERT_GE(rows.size(), 3);
  // A line reads order, key, separator, line break: 2 from 1038, ； from 1037 and the ticked 1228
  // give 2|bename|；|1.
  EXPECT_EQ(rows.mid(0, 2), (QStringList{"2|bename|；|1", "3|listnum|，|0"}));
  EXPECT_FALSE(rows.join('\n').contains("|mother|"));
  EXPECT_TRUE(rows.contains("20|wife||0"));
  EXPECT_TRUE(rows.contains("106|生几子显示2|生*子|0"));
  EXPECT_TRUE(rows.contains("302|名称字体2|宋体|0"));
  // 43 rows in all. The count catches a row stored twice or left out, which the spot checks above
  // would miss.
  EXPECT_EQ(rows.size(), 19 + 19 + 5);

  PrintSettingsForm again;
  LoadPrintSettings(again);
  for (const PrintFieldControls& field : PrintFieldControlTable()) {
    EXPECT_EQ(again.Text(field.order), form.Text(field.order)) << field.key;
    EXPECT_EQ(again.Checked(field.lineBreak), form.Checked(field.lineBreak)) << field.key;
    // A field without an order, like 母亲 here, has no row that could hold its separator, and the
    // separator of wife is dropped by the save, so neither is compared.
    if (QLatin1String(field.key) != QLatin1String("wife") && !form.Text(field.order).isEmpty()) {
      EXPECT_EQ(again.Text(field.separator), form.Text(field.separator)) << field.key;
    }
  }
  EXPECT_EQ(again.Text(1071), "");
  EXPECT_EQ(again.Text(1464), "世");  // an empty generation word shows as 世
  EXPECT_EQ(again.Text(1451), "生*子");
}

TEST_F(PrintSettingsTest, KeyIniGetsOnlyTheKeysTheDialogOwns) {
  IniFile::WriteString("CONTENT", "DELETE_FATHER", "1", kKeyIni);
  IniFile::WriteString("PRINT", "LISTNUM_FAN", "7", kKeyIni);
  IniFile::WriteString("SPRINT", "LINE_OUT", "99", kKeyIni);
  IniFile::WriteString("CONTENT", "IDC_LIVE", "电话", kKeyIni);
  // Taken after the keys above were planted, so a planted key that the save drops makes the
  // comparison below fail.
  const QStringList contentBefore = IniFile::Keys("CONTENT", kKeyIni);
  const QStringList printBefore = IniFile::Keys("PRINT", kKeyIni);

  PrintSettingsForm form = SuForm();
  EXPECT_EQ(form.Text(kLiveLabel), "电话");
  ASSERT_TRUE(SavePrintSettings(form, "苏氏普通设置"));

  QSet<QString> expectedContent(contentBefore.begin(), contentBefore.end());
  QSet<QString> expectedPrint(printBefore.begin(), printBefore.end());
  for (const PrintKeyControl& key : PrintKeyControlTable())
    (QLatin1String(key.section) == QLatin1String("CONTENT") ? expectedContent : expectedPrint)
        << QString::fromLatin1(key.key);
  const QStringList contentAfter = IniFile::Keys("CONTENT", kKeyIni);
  const QStringList printAfter = IniFile::Keys("PRINT", kKeyIni);
  EXPECT_EQ(QSet<QString>(contentAfter.begin(), contentAfter.end()), expectedContent);
  EXPECT_EQ(QSet<QString>(printAfter.begin(), printAfter.end()), expectedPrint);
  // A set hides duplicates. Comparing the list sizes as well shows a key that stands twice in its
  // section.
  EXPECT_EQ(contentAfter.size(), expectedContent.size());
  EXPECT_EQ(printAfter.size(), expectedPrint.size());
  EXPECT_EQ(IniFile::Keys("SPRINT", kKeyIni), QStringList{"LINE_OUT"});
  EXPECT_EQ(IniFile::GetString("SPRINT", "LINE_OUT", "", kKeyIni), "99");
  EXPECT_EQ(IniFile::GetString("CONTENT", "DELETE_FATHER", "", kKeyIni), "1");
  EXPECT_EQ(IniFile::GetString("CONTENT", "IDC_LIVE", "", kKeyIni), "电话");

  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // What the Su preset leaves in the file, as text: a switch is kept as a word of its own key,
  // such as SINGLE for PRINT_SINGLE, and numbers keep sign and fraction, as in -5 and 2.25.
  const Case written[] = {
      {"CONTENT", "FAN", "jian"},      {"CONTENT", "JIAN", "fan"},
      {"CONTENT", "PRINT_SINGLE", "SINGLE"}, {"CONTENT", "PRINT_ADOBE", "0"},
      {"PRINT", "LINE_CONTENT", "1.6"}, {"PRINT", "LEFT_DIFFER_2", "-5"},
      {"PRINT", "WIFE_INTER", "。"},     {"PRINT", "BENAME_WORD_DIFFER", "62"},
      {"PRINT", "CHECK_NAME_SECOND", "1"}, {"CONTENT", "CHARSET", "DEFAULT_CHARSET"},
      {"PRINT", "WORD_DIFFER_2", "2.25"}};
  // The default <absent> tells a key that was not written from one written with an empty value.
  for (const Case& c : written)
    EXPECT_EQ(IniFile::GetString(c.section, c.key, "<absent>", kKeyIni), QString::fromUtf8(c.value))
        << c.key;
}

TEST_F(PrintSettingsTest, WithoutKeyIniTheDialogShowsItsDefaults) {
  QFile::remove(folder.file("key.ini"));
  PrintSettingsForm form;
  LoadPrintSettings(form);
  EXPECT_TRUE(form.Checked(1318));   // 单任务
  EXPECT_TRUE(form.Checked(1426));   // 增加姓氏
  EXPECT_TRUE(form.Checked(1214));   // 输出儿女
  EXPECT_TRUE(form.Checked(1268));   // 并列配偶
  EXPECT_FALSE(form.Checked(1267));  // 简繁输出
  EXPECT_EQ(form.Text(1081), "50");
  EXPECT_EQ(form.Text(1092), "80");
  EXPECT_EQ(form.Text(kCharsetCombo), "DEFAULT_CHARSET");
  EXPECT_EQ(form.Text(kLiveLabel), "通讯方式");
}

TEST_F(PrintSettingsTest, SwitchesShowTickedOnlyForTheirExactWord) {
  // Of the four values only SINGLE ticks its box. Fan and yes show that a text which is merely
  // present does not count as ticked.
  IniFile::WriteString("CONTENT", "FAN", "Fan", kKeyIni);
  IniFile::WriteString("CONTENT", "PRINT_ADOBE", "1", kKeyIni);
  IniFile::WriteString("PRINT", "FISH", "yes", kKeyIni);
  IniFile::WriteString("CONTENT", "PRINT_SINGLE", "SINGLE", kKeyIni);
  PrintSettingsForm form;
  LoadPrintSettings(form);
  EXPECT_FALSE(form.Checked(1267));
  EXPECT_FALSE(form.Checked(1412));  // the hidden Adobe box always starts unticked
  EXPECT_FALSE(form.Checked(1271));
  EXPECT_TRUE(form.Checked(1318));
}

TEST_F(PrintSettingsTest, ValuesThatAreNotNumbersAreRefusedByName) {
  struct Case {
    int control;
    const char* text;
    const char* message;
  };
  // Orders and measures follow different rules: 1083 accepts 1.6 further down, while the order box
  // 1074 refuses 1.5.
  const Case cases[] = {
      {1083, "abc", "连线宽度设置不正确，请修改！"},
      {1090, "1,5", "名称边框间距设置不正确，请修改！"},
      {1452, "2.2.5", "字间距系数设置不正确，请修改！"},
      {1036, "二", "母亲设置不正确，请修改！"},
      {1074, "1.5", "排行设置不正确，请修改！"},
  };
  ASSERT_TRUE(SavePrintSettings(SuForm(), "苏氏普通设置"));
  const QStringList rows = FieldRows();
  const QByteArray keyIni = ReadFileBytes(folder.file("key.ini"));
  for (const Case& c : cases) {
    PrintSettingsForm form = SuForm();
    // A valid change beside the bad entry. If the save wrote good entries before it met the bad
    // one, the comparison after the loop would show it.
    form.SetText(1081, "9");
    form.SetText(c.control, QString::fromUtf8(c.text));
    messages.clear();
    EXPECT_FALSE(SavePrintSettings(form, "试验设置")) << c.text;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(FieldRows(), rows);
  EXPECT_EQ(ReadFileBytes(folder.file("key.ini")), keyIni);
  EXPECT_TRUE(PrintConfigPresetFamily().StoredNames().isEmpty());

  PrintSettingsForm accepted = SuForm();
  for (const char* text : {"", "-5", "1.6", " 7 ", ".5"}) {
    accepted.SetText(1083, text);
    // An empty result means that no entry is invalid, so an empty, negative, space-padded or
    // point-first text passes for this control.
    EXPECT_EQ(FirstInvalidEntry(accepted), "") << text;
  }
}

TEST_F(PrintSettingsTest, AFailedSaveKeepsTheEarlierRowsAndKeyIni) {
  ASSERT_TRUE(SavePrintSettings(SuForm(), "苏氏普通设置"));
  const QStringList rows = FieldRows();
  const QByteArray keyIni = ReadFileBytes(folder.file("key.ini"));

  MakeInsertsOf("号显示2", "normal");  // the label rows come after the field rows
  PrintSettingsForm form = SuForm();
  // One change for the rows and one for key.ini, so a half-finished save would show in either
  // store. Because the refused label row comes late, only a rollback can bring 母亲's row back.
  form.SetText(1036, "");
  form.SetText(1081, "9");
  messages.clear();
  EXPECT_FALSE(SavePrintSettings(form, "新设置"));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(FieldRows(), rows);
  EXPECT_EQ(ReadFileBytes(folder.file("key.ini")), keyIni);
  EXPECT_TRUE(PrintConfigPresetFamily().StoredNames().isEmpty());
}

TEST_F(PrintSettingsTest, AFailedKeyIniWriteRollsTheRowsBack) {
  ASSERT_TRUE(SavePrintSettings(SuForm(), "苏氏普通设置"));
  const QStringList rows = FieldRows();
  // key.ini cannot be replaced: a folder stands in its place.
  QFile::remove(folder.file("key.ini"));
  // mkdir fails while a file of that name exists, hence the removal first. The database stays
  // writable, so only the key.ini half of the save can fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir("key.ini"));
  PrintSettingsForm form = SuForm();
  form.SetText(1036, "");
  messages.clear();
  EXPECT_FALSE(SavePrintSettings(form, "新设置"));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(FieldRows(), rows);
  EXPECT_TRUE(QFileInfo(folder.file("key.ini")).isDir());
}

}  // namespace
