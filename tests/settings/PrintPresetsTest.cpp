// The presets of the print configuration dialog: the three built-in ones,
// storing, applying and removing stored ones, and the names refused.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

namespace {

// gtest builds the fixture anew for each test, so every test starts with a fresh working folder
// and an empty list of messages. Built-in presets are chosen by position 0 to 2, and stored ones
// follow from position 3.
class PrintPresetsTest : public ::testing::Test {
 protected:
  const PrintPresetFamily& presets = PrintConfigPresetFamily();

  // Control 1451 is filled beforehand to tell a preset that writes it from one that leaves it
  // alone: position 0 turns it into 生*子, while positions 1 and 2 keep "before".
  static PrintSettingsForm Applied(int position) {
    PrintSettingsForm form;
    form.SetText(1451, "before");
    ApplyBuiltInPrintPreset(position, form);
    return form;
  }

  // Every infocfg row, so a refused operation can be shown to change none.
  static QStringList AllRows() {
    QStringList rows;
    // In SQL a null joined to text makes the whole result null, so nullable columns are replaced
    // by a tilde, which also keeps null apart from an empty text. Ordering by rowid gives
    // unchanged rows the same sequence on each call.
    ForEachRow("select coalesce(bname,'~') || '|' || name || '|' || coalesce(listnum,'~') || '|' "
               "|| coalesce(inter,'~') || '|' || coalesce(tab,'~') || '|' || coalesce(cfgname,'~') "
               "as v from infocfg order by rowid",
               {}, [&](CQXDataBase& db) { rows << db.GetString("v"); });
    return rows;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
};

TEST_F(PrintPresetsTest, BuiltInPresetsDifferInFiveControls) {
  struct Case {
    int control;
    const char* label;
    const char* value[3];
  };
  // The three values stand in the order of the positions, so 1090 is 0, 10 and 5 for positions 0,
  // 1 and 2. The first five rows are the controls that differ; the rest must come out alike from
  // all three presets.
  const Case cases[] = {
      {1083, "连线宽度", {"1.6", "1", "1.6"}},
      {1451, "生几子显示", {"生*子", "before", "before"}},
      {1090, "名称边框间距", {"0", "10", "5"}},
      {1347, "文字边框间距", {"-5", "5", "-5"}},
      {1403, "苏式竖向位置", {"0", "0", "-5"}},
      {1081, "外线宽度", {"4", "4", "4"}},
      {1087, "世系字体字号", {"14", "14", "14"}},
      {1092, "家谱名称字号", {"28", "28", "28"}},
      {1414, "谱名高度a3", {"46", "46", "46"}},
      {1413, "谱名字间距a3", {"62", "62", "62"}},
      {1093, "日期字号", {"18", "18", "18"}},
      {1094, "堂号字号", {"28", "28", "28"}},
      {1466, "卷号字号a4", {"28", "28", "28"}},
      {1080, "配偶末尾符号", {"。", "。", "。"}},
      {1079, "兄弟间隔符号", {"、", "、", "、"}},
      {1246, "出生日期", {"生于", "生于", "生于"}},
      {1231, "家谱名称字体", {"宋体", "宋体", "宋体"}},
      {1054, "籍贯 order", {"4", "4", "4"}},
      {1040, "字 order", {"11", "11", "11"}},
      {1072, "配偶 order", {"20", "20", "20"}},
  };
  for (int position = 0; position < 3; ++position) {
    const PrintSettingsForm form = Applied(position);
    for (const Case& c : cases)
      EXPECT_EQ(form.Text(c.control), QString::fromUtf8(c.value[position]))
          << c.label << " at " << position;
    EXPECT_TRUE(form.Checked(1318));   // 单任务
    EXPECT_TRUE(form.Checked(1273));   // 末代空心圆珠
    EXPECT_FALSE(form.Checked(1268));  // 并列配偶
    EXPECT_FALSE(form.Checked(1412));  // Adobe打印机
  }
}

// The four controls get values before the preset is applied, so one that the preset cleared or
// overwrote would be noticed.
TEST_F(PrintPresetsTest, BuiltInPresetsLeaveTheirOtherControlsAlone) {
  PrintSettingsForm form;
  form.SetText(1464, "代");
  form.SetChecked(1426, true);
  form.SetChecked(1226, true);
  form.SetText(1492, "6");
  ApplyBuiltInPrintPreset(1, form);
  EXPECT_EQ(form.Text(1464), "代");
  EXPECT_TRUE(form.Checked(1426));
  EXPECT_TRUE(form.Checked(1226));
  EXPECT_EQ(form.Text(1492), "6");
}

// The match is by prefix and in list order: 宋体_GB2312 stands before 宋体, so it is selected although
// the exact name follows.
TEST_F(PrintPresetsTest, FontsSelectTheFirstFaceThatBeginsWithTheName) {
  PrintSettingsForm form;
  form.SetFontList({"黑体", "宋体_GB2312", "宋体"});
  form.SetText(1244, "黑体");
  ApplyBuiltInPrintPreset(0, form);
  EXPECT_EQ(form.Text(1244), "宋体_GB2312");
  form.SelectFont(1244, "隶书");  // not in the list: the selection stays
  EXPECT_EQ(form.Text(1244), "宋体_GB2312");
}

// Stores an edited form under a name, applies it to a form holding other values, and compares the
// two. The edits cover texts, an emptied order, ticked boxes and a font, so that each way of
// keeping a control is exercised.
TEST_F(PrintPresetsTest, AStoredPresetComesBackAsItWasStored) {
  PrintSettingsForm form = Applied(0);
  form.SetText(1083, "1.6");
  form.SetText(1347, "-5");
  form.SetText(1036, "");          // 母亲 left out
  form.SetText(1037, "；");
  form.SetChecked(1228, true);
  form.SetText(1077, "T");
  form.SetText(1238, "辈");
  form.SetChecked(1268, true);
  form.SetText(1231, "黑体");
  const QString name = "O'Brien设置";  // a quote is a name like any other
  ASSERT_TRUE(presets.Add(name, PrintPresetOf(form)));
  EXPECT_EQ(messages.texts(), QStringList{"增加设置成功！"});
  EXPECT_EQ(presets.StoredNames(), QStringList{name});
  // The list opens with the three built-in names, so the stored preset is entry 3, the position
  // passed to ApplyPrintPresetEntry below.
  EXPECT_EQ(presets.ListEntries().mid(3), QStringList{name});

  // Starts from another built-in preset, so that equal values can come only from the stored one.
  // The 7 in 1036 must be emptied again, since the stored preset left that field out.
  PrintSettingsForm other = Applied(1);
  other.SetText(1036, "7");
  other.SetText(1035, "kept");
  ASSERT_TRUE(ApplyPrintPresetEntry(3, name, other));
  for (int id : {1083, 1347, 1036, 1037, 1077, 1238, 1231, 1074, 1072})
    EXPECT_EQ(other.Text(id), form.Text(id)) << id;
  EXPECT_EQ(other.Text(1035), "kept");  // a missing field keeps its separator
  EXPECT_TRUE(other.Checked(1228));
  EXPECT_TRUE(other.Checked(1268));

  // Storing again replaces the whole preset.
  form.SetText(1083, "");
  ASSERT_TRUE(presets.Add(name, PrintPresetOf(form)));
  const std::optional<StoredPreset> stored = presets.Load(name);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->values.size(), 30);
  EXPECT_EQ(presets.StoredNames(), QStringList{name});
}

// Refused are blank names, spaces alone included, the three built-in names and two reserved words.
// The check has to come before any write, as the rows are compared once after all the cases.
TEST_F(PrintPresetsTest, RefusedNamesChangeNothing) {
  struct Case {
    QString name;
    const char* message;
  };
  const Case cases[] = {
      {"", "名称不能为空！"},
      {"  ", "名称不能为空！"},
      {"苏氏普通设置", "设置名称不能为默认设置名称！"},
      {"欧式普通设置", "设置名称不能为默认设置名称！"},
      {"dedud设置", "设置名称不能为默认设置名称！"},
      {"普通设置", "该名称为系统保留，请换一个名称！"},
      {"normal", "该名称为系统保留，请换一个名称！"},
  };
  const QStringList before = AllRows();
  for (const Case& c : cases) {
    // Without this the texts of earlier cases would pile up, and the list could not equal the
    // single message expected.
    messages.clear();
    EXPECT_FALSE(presets.Add(c.name, PrintPresetOf(Applied(0)))) << c.name.toStdString();
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(AllRows(), before);
}

// The earlier preset is stored before the trigger exists, as the trigger would refuse that one
// too. The second store then fails on one row, and everything it had already changed must be taken
// back.
TEST_F(PrintPresetsTest, AFailedStoreSaysSoAndKeepsTheEarlierPreset) {
  ASSERT_TRUE(presets.Add("家用", PrintPresetOf(Applied(0))));
  const QStringList before = AllRows();
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // The trigger belongs to the database and not to this connection, so it also acts on the one
    // that Add uses after this block ends.
    ASSERT_TRUE(db.ExecSQL("create trigger refuse before insert on infocfg when new.name = "
                           "'世派显示2' begin select raise(abort, 'refused'); end"));
  }
  messages.clear();
  EXPECT_FALSE(presets.Add("家用", PrintPresetOf(Applied(1))));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(AllRows(), before);
}

// Under a built-in name only the configuration is saved; under any other name used here the preset
// is stored as well. Both show the one message 保存成功！ and not the 增加设置成功！ that Add shows when
// called directly.
TEST_F(PrintPresetsTest, SavingTheDialogStoresThePresetNamedInTheList) {
  PrintSettingsForm form = Applied(2);
  ASSERT_TRUE(SavePrintSettings(form, "苏氏普通设置"));
  EXPECT_TRUE(presets.StoredNames().isEmpty());
  ASSERT_TRUE(SavePrintSettings(form, "族谱二"));
  EXPECT_EQ(presets.StoredNames(), QStringList{"族谱二"});
  EXPECT_EQ(messages.texts(), (QStringList{"保存成功！", "保存成功！"}));
}

// Two presets are added and then removed in reverse, with the rows compared at each level:
// removing 乙 must give back the rows as they were with 甲 alone, and removing 甲 those from before
// both. A row left behind or one deleted too many breaks an equality.
TEST_F(PrintPresetsTest, RemovingDeletesValuesAndKeyRowsOfThatPresetOnly) {
  const QStringList before = AllRows();
  ASSERT_TRUE(presets.Add("甲", PrintPresetOf(Applied(0))));
  const QStringList withFirst = AllRows();
  ASSERT_TRUE(presets.Add("乙", PrintPresetOf(Applied(1))));
  messages.clear();
  ASSERT_TRUE(presets.Remove("乙"));
  EXPECT_EQ(messages.texts(), QStringList{"删除设置成功！"});
  EXPECT_EQ(AllRows(), withFirst);
  ASSERT_TRUE(presets.Remove("甲"));
  EXPECT_EQ(AllRows(), before);

  messages.clear();
  // Built-in names are refused here with the same message that Add gives for them.
  EXPECT_FALSE(presets.Remove("欧式普通设置"));
  EXPECT_EQ(messages.texts(), QStringList{"设置名称不能为默认设置名称！"});
}

}  // namespace
