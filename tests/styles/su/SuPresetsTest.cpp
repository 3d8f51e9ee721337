// The presets of the Su output form and the named configurations it saves
// and opens.
#include <QDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/NamedConfigurations.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuPresets.h"

namespace {

// Drives the Su form's presets and named configurations in a temporary working folder and checks
// what reaches the form, the key file, the tree's configuration and the infocfg table. Built-in
// presets go straight through ApplyBuiltInSuPreset; a stored set goes from the form through
// SuPresetOf into SuPresetFamily().Add and comes back through Load or ApplySuPresetEntry. SetUp
// links the tree to the settings first, because the built-in results are read from tree.Config().
// Messages accumulate within a test, so a test that checks a later step clears them before it.
class SuPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override { settings.tree = &tree; }
  QString Text(int id) const { return settings.form.Text(id); }
  QString Ini(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<none>", SuKeyIni());
  }
  // A stored set has one row per value. The tab filter keeps a named configuration of the same
  // name out of the count.
  int SuRows(const QString& name) {
    int rows = 0;
    ForEachRow("select name from infocfg where bname is null and tab='su' and cfgname=?", {name},
               [&](CQXDataBase&) { ++rows; });
    return rows;
  }

  // Declared first, so the folder exists before the members below are built and outlives them.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  SuOutputSettings settings;
};

TEST_F(SuPresetsTest, PlainSettingsPlaceTheFishTailByTheBookNameLength) {
  // Both names are typed before the preset is applied, since the two positions are worked out from
  // their lengths.
  settings.form.SetText(kSuBookName, "陈氏宗谱");  // 4 characters
  settings.form.SetText(kSuHallName, "颍川堂");
  ApplyBuiltInSuPreset(0, settings);
  EXPECT_EQ(Text(kSuPageWidth), "178");
  EXPECT_EQ(Text(kSuPageHeight), "273");
  EXPECT_EQ(Text(kSuMemberSpacing), "14");
  // 4 x 116 = 464, x 2.25 = 1044, x 72 / 600 = 125, + 41.5 = 166 pt = 58 mm.
  EXPECT_EQ(settings.layout.fishTailPos, 166);
  EXPECT_EQ(Text(kSuFishTailPos), "58");
  EXPECT_EQ(Ini("SPRINT", "GENE_HIGHT"), "58");
  // 3 x 116 x 2.25 = 783, x 72 / 600 = 93: 773 - 8 - 93 - 5 = 667 pt = 235 mm.
  EXPECT_EQ(settings.layout.hallNamePos, 667);
  EXPECT_EQ(Ini("SPRINT", "TANGHIGHT"), "235");
  EXPECT_EQ(Ini("PRINT", "BENAME_WIDTH"), "28");
  // The key file keeps 28 and the configuration 116: 28 x 600 / 72 = 233, halved 116. The picture
  // preset's 35 and 145 agree in the same way.
  EXPECT_EQ(tree.Config().m_strBenameWidth, "116");
  EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), "14");
  EXPECT_EQ(Ini("PRINT", "SU_POS"), "5");
  EXPECT_EQ(tree.Config().m_nSuPos, 5);
  EXPECT_DOUBLE_EQ(tree.Config().m_fNameDiffer2, 2.25);
}

TEST_F(SuPresetsTest, PictureAndAlignedPresetsSetTheirOwnSwitches) {
  tree.Config().m_nPrintAdobe = 1;
  tree.Config().m_strBenameWidth = "116";
  tree.Config().m_strTangWidth = "116";
  settings.form.SetText(kSuBookName, "陈氏宗谱");
  // Switched on beforehand, so the unchecked box below shows that the preset cleared it.
  settings.form.SetChecked(kSuAlignNames, true);
  ApplyBuiltInSuPreset(1, settings);
  EXPECT_EQ(Text(kSuColumnSpacing), "8");
  EXPECT_TRUE(settings.form.Checked(kSuPrintPortraits));
  EXPECT_FALSE(settings.form.Checked(kSuAlignNames));
  EXPECT_EQ(Ini("SPRINT", "PRINT_NAME"), "0");
  EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), "35");
  EXPECT_EQ(tree.Config().m_strGeneFontWidth, "145");
  // w = 116 x 2.25 x 72 / 600 = 31: ((4 + 1) x 31 + 59.2) x 25.4 / 72 = 75 mm.
  EXPECT_EQ(Text(kSuFishTailPos), "75");
  EXPECT_EQ(Ini("SPRINT", "GENE_HIGHT"), "<none>");  // shown only

  settings.form.SetText(kSuPageWidth, "200");
  // Runs on the form the picture preset left, so the alignment switch has to go from off to on.
  ApplyBuiltInSuPreset(2, settings);
  EXPECT_TRUE(settings.form.Checked(kSuAlignNames));
  EXPECT_EQ(Text(kSuPageWidth), "200");  // not one of its values
  EXPECT_EQ(tree.Config().m_nSuPos, 0);
}

TEST_F(SuPresetsTest, AStoredSetRecallsTheFormAsTyped) {
  settings.form.SetText(kSuPageWidth, "190");
  settings.form.SetText(kSuFontCombo, "楷体");
  settings.form.SetText(kSuMemberSpacing, "");
  ASSERT_TRUE(SuPresetFamily().Add("A4", SuPresetOf(settings)));
  ASSERT_TRUE(SuPresetFamily().Add("A4", SuPresetOf(settings)));  // replaced, not doubled
  // Each set stores 19 rows however few fields were typed; the emptied member spacing does not
  // lower the count.
  EXPECT_EQ(SuRows("A4"), 19);
  EXPECT_EQ(messages.texts(), (QStringList{"增加设置成功！", "增加设置成功！"}));
  EXPECT_EQ(SuPresetFamily().ListEntries(),
            (QStringList{"普通设置", "图形设置", "名称对齐设置", "A4"}));

  // Starts from another width, so the 190 below can only come from the store.
  SuOutputSettings other;
  other.form.SetText(kSuPageWidth, "1");
  // The built-in presets take entries 0 to 2, which makes the first stored set entry 3.
  ASSERT_TRUE(ApplySuPresetEntry(3, "A4", other));
  EXPECT_EQ(other.form.Text(kSuPageWidth), "190");
  EXPECT_EQ(other.form.Text(kSuFontCombo), "楷体");
}

TEST_F(SuPresetsTest, BuiltInAndReservedNamesAreRefused) {
  // The order matters for the messages below: two built-in names, a reserved one that is not in
  // the preset list, then the empty name.
  for (const char* name : {"普通设置", "名称对齐设置", "苏氏普通设置", ""})
    EXPECT_FALSE(SuPresetFamily().Add(QString::fromUtf8(name), SuPresetOf(settings))) << name;
  EXPECT_EQ(messages.texts(),
            (QStringList{"设置名称不能为默认设置名称！", "设置名称不能为默认设置名称！",
                         "该名称为系统保留，请换一个名称！", "名称不能为空！"}));
  EXPECT_EQ(SuPresetFamily().StoredNames(), QStringList{});
}

TEST_F(SuPresetsTest, AFailedInsertReportsFailureAndKeepsTheOldSet) {
  settings.form.SetText(kSuPageWidth, "190");
  ASSERT_TRUE(SuPresetFamily().Add("A4", SuPresetOf(settings)));
  // Created after the first save, which it would also have refused. SQLite's raise(abort) undoes
  // only the failing statement, so the old set survives only if the save also takes back the rows
  // it had already changed.
  ASSERT_EQ(RunProgram("sqlite3", {folder.file("systeminfo.db"),
                                   "create trigger refuse before insert on infocfg when "
                                   "new.tab='su' and new.name='正文高度' begin select "
                                   "raise(abort, 'refused'); end;"})
                .exitCode,
            0);
  messages.clear();
  settings.form.SetText(kSuPageWidth, "150");
  EXPECT_FALSE(SuPresetFamily().Add("A4", SuPresetOf(settings)));
  EXPECT_FALSE(messages.texts().contains("增加设置成功！"));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  const std::optional<StoredPreset> kept = SuPresetFamily().Load("A4");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->values.size(), 19);
  // The page width is the first value of a set, so 190 rather than 150 here means the old set was
  // kept.
  EXPECT_EQ(kept->values.first().value, "190");
}

TEST_F(SuPresetsTest, ANamedConfigurationLeavesThePresetOfTheSameNameAlone) {
  ASSERT_TRUE(SuPresetFamily().Add("A4", SuPresetOf(settings)));
  ASSERT_TRUE(SaveNamedConfiguration("A4"));
  // Saved twice, so that replacing the configuration's own rows is also shown to leave the
  // preset's 19 alone. The removal below checks the opposite direction.
  ASSERT_TRUE(SaveNamedConfiguration("A4"));
  EXPECT_EQ(SuRows("A4"), 19);
  ASSERT_TRUE(SuPresetFamily().Remove("A4"));
  EXPECT_EQ(ListNamedConfigurations(), QStringList{"A4"});
}

TEST_F(SuPresetsTest, OpeningAConfigurationWithoutItsIniCopyChangesNothing) {
  ASSERT_TRUE(IniFile::WriteString("SPRINT", "WIDTH", "178", SuKeyIni()));
  ASSERT_TRUE(SaveNamedConfiguration("A4"));
  ASSERT_TRUE(QFile::remove(NamedConfigurationFile("A4")));
  // The live value now differs from the saved 178, so a partial open would show.
  ASSERT_TRUE(IniFile::WriteString("SPRINT", "WIDTH", "200", SuKeyIni()));
  messages.clear();
  EXPECT_FALSE(OpenNamedConfiguration("A4"));
  EXPECT_EQ(messages.texts(), QStringList{"文件不存在：res/key_A4.ini"});
  EXPECT_EQ(Ini("SPRINT", "WIDTH"), "200");
  // The name becomes part of the file name, as in res/key_A4.ini, so path separators and ".." are
  // refused.
  for (const char* name : {"../A4", "a/b", ".."}) {
    messages.clear();
    EXPECT_FALSE(SaveNamedConfiguration(QString::fromUtf8(name)));
    EXPECT_EQ(messages.texts(), QStringList{"名称不能含有 / \\ 或 .. ！"});
  }
}

// The form table the presets and the driver go through: every value names a
// control of it, and the keyed edits carry their [SPRINT] defaults.
TEST(SuFormTable, EveryValueNamesAControlAndTheKeysCarryTheirDefaults) {
  const FormTable& table = SuFormTable();
  EXPECT_EQ(table.tab, "su");
  EXPECT_EQ(table.Faults(), QStringList());
  const FormField* width = table.Find("页面宽度");
  ASSERT_TRUE(width);
  // Compares pointers: the label and the section key must lead to the same entry, not to two equal
  // ones.
  EXPECT_EQ(table.Find("SPRINT.WIDTH"), width);
  EXPECT_STREQ(width->fallback, "480");
  EXPECT_EQ(table.Find("打印方式选择")->kind, FormFieldKind::SideBox);
  EXPECT_EQ(table.Find("名称对齐")->kind, FormFieldKind::Check);
}

}  // namespace
