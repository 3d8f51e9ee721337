// The presets of the Ou output form, 对称, and the named configurations
// beside the presets.
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "settings/SymmetricMargin.h"
#include "store/NamedConfigurations.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

class OuPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    messages.clear();
  }
  OuOutputSettings Form(int style) {
    OuOutputSettings s;
    s.tree = &tree;
    s.style = style;
    s.LoadForm();
    return s;
  }
  QString Ini(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<none>", OuKeyIni());
  }
  // The rows of a name by kind: presets of the form (bname NULL, tab 'ep'),
  // configurations (bname '').
  int Rows(const char* where, const QString& name) {
    int rows = 0;
    ForEachRow(QStringLiteral("select name from infocfg where %1 and cfgname=?").arg(QLatin1String(where)).toUtf8().constData(),
               {name}, [&](CQXDataBase&) { ++rows; });
    return rows;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(OuPresetsTest, TheTableNamesOnlyItsOwnControls) {
  EXPECT_EQ(OuFormTable().Faults(), QStringList());
  EXPECT_EQ(OuPresetFamily().Tag(), "ep");
  EXPECT_EQ(OuPresetFamily().ListEntries().first(), "普通设置");
}

// 普通设置 by style group: the table layouts, the modern layout, the rest.
TEST_F(OuPresetsTest, PlainSettingsFollowTheStyleGroup) {
  const struct {
    int style;
    const char* width;
    const char* front;
    const char* chars;
    const char* topText;
    const char* body;
    const char* name;
    const char* address;
    const char* leftDiffer;
    const char* leftDifferPic;  // only the classic book writes it
  } cases[] = {{0, "178", "17", "32", "15", "16", "20", "12", "10", "20"},
               {1, "178", "17", "32", "15", "16", "20", "12", "5", "<none>"},
               {2, "178", "17", "32", "10", "13", "20", "13", "5", "<none>"},
               {3, "185", "12", "23", "12", "16", "12", "12", "5", "<none>"},
               {4, "185", "12", "23", "12", "16", "12", "12", "5", "<none>"},
               {12, "185", "12", "23", "12", "16", "12", "12", "5", "<none>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    QFile::remove(folder.file("key.ini"));
    OuOutputSettings s = Form(c.style);
    s.form.SetText(kOuSideCombo, QStringLiteral("反面"));
    s.form.SetChecked(kOuLeftPageNumber, false);
    ApplyBuiltInOuPreset(s);
    EXPECT_EQ(s.form.Text(kOuPageWidth), c.width);
    EXPECT_EQ(s.form.Text(kOuFrontMargin), c.front);
    EXPECT_EQ(s.form.Text(kOuColumnChars), c.chars);
    EXPECT_EQ(s.form.Text(kOuTopTextFontSize), c.topText);
    EXPECT_EQ(s.form.Text(kOuBodyFontSize), c.body);
    EXPECT_EQ(s.form.Text(kOuNameFontSize), c.name);
    EXPECT_EQ(s.form.Text(kOuAddressFontSize), c.address);
    EXPECT_EQ(s.form.Text(kOuPageHeight), "270");
    EXPECT_EQ(s.form.Text(kOuBackMargin), "11");
    EXPECT_EQ(s.form.Text(kOuBookNamePos), "-8");
    EXPECT_EQ(s.form.Text(kOuSideCombo), "正面");
    EXPECT_TRUE(s.form.Checked(kOuLeftPageNumber));
    EXPECT_TRUE(s.form.Checked(kOuCurrentNode));
    EXPECT_EQ(Ini("PRINT", "LEFT_DIFFER"), c.leftDiffer);
    EXPECT_EQ(Ini("PRINT", "LEFT_DIFFER_PIC"), c.leftDifferPic);
  }
  // Both layout groups at once: the table's values with the modern body size.
  OuOutputSettings both = Form(3);
  both.form.SetChecked(kOuModernLayout, true);
  ApplyBuiltInOuPreset(both);
  EXPECT_EQ(both.form.Text(kOuPageWidth), "185");
  EXPECT_EQ(both.form.Text(kOuBodyFontSize), "13");
}

// The fish tail stands below the book name and the hall name above the
// frame's foot, each by the length of its text; the book's pages share the
// [PRINT] values written, which the genealogy's loaded settings follow.
TEST_F(OuPresetsTest, PlainSettingsPlaceTheHeadingsByTheirLengths) {
  OuOutputSettings s = Form(0);
  s.form.SetText(kOuBookName, QStringLiteral("陈氏宗谱"));
  s.form.SetText(kOuHallName, QStringLiteral("颍川"));
  ApplyBuiltInOuPreset(s);
  // 4 x 116 x 2.25 = 1044 dots, x 72 / 600 = 125, + 41.5 = 166 pt = 58 mm.
  EXPECT_EQ(s.layout.fishTailPos, 166);
  EXPECT_EQ(s.form.Text(kOuFishTailPos), "58");
  EXPECT_EQ(Ini("EPRINT", "GENE_HIGHT"), "58");
  // 2 x 116 x 2.25 = 522 dots, x 72 / 600 = 62: 765 - 8 - 62 - 5 = 690 pt = 243 mm.
  EXPECT_EQ(s.layout.hallNamePos, 690);
  EXPECT_EQ(s.layout.geometry.frameBottom, 765);
  EXPECT_EQ(s.form.Text(kOuHallNamePos), "243");
  EXPECT_EQ(Ini("EPRINT", "TANGHIGHT"), "243");

  const PrintConfig& held = tree.Config();
  EXPECT_EQ(Ini("PRINT", "BENAME_WIDTH"), "28");
  EXPECT_EQ(held.m_strBenameWidth, "116");
  EXPECT_EQ(held.m_strLeftDiffer, "28");
  EXPECT_EQ(held.m_strLeftDifferPic, "56");
  EXPECT_EQ(held.m_strLeftDiffer2, "-14");
  EXPECT_EQ(held.m_strLineContent, "13");
  EXPECT_EQ(Ini("PRINT", "LINE_CONTENT"), "1.6");
  EXPECT_DOUBLE_EQ(held.m_fWordDiffer2, 2.25);
  EXPECT_EQ(Ini("PRINT", "NAME_DIFFER_2"), "2.25");
  EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), "14");
  EXPECT_EQ(held.m_strGeneFontWidth, "58");

  tree.Config().m_nPrintAdobe = 1;
  ApplyBuiltInOuPreset(s);
  EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), "35");
  EXPECT_EQ(held.m_strGeneFontWidth, "145");
}

// 对称: whole millimetres, so 17.5 counts as 17: 206 - 178 - 17 = 11.
TEST_F(OuPresetsTest, SymmetricMirrorsTheFrontMarginByWholeMillimetres) {
  const struct {
    const char* width;
    const char* front;
    const char* back;
  } cases[] = {{"178", "17.5", "11.3"}, {"185", "12", "9.3"}, {"200", "10", "-4.3"}, {"", "", "206.3"}};
  for (const auto& c : cases) EXPECT_EQ(SymmetricBackMargin(c.width, c.front), c.back) << c.width;
}

// A stored preset keeps the table's fields as typed; a name stored again
// replaces its rows and is listed once; an empty field keeps no row, so
// applying the preset leaves that control alone.
TEST_F(OuPresetsTest, StoredPresetsAreReplacedByNameAndListedOnce) {
  OuOutputSettings s = Form(0);
  s.form.SetText(kOuPageWidth, "190");
  s.form.SetText(kOuFishTailPos, "");
  ASSERT_TRUE(OuPresetFamily().Add(QStringLiteral("A4"), OuPresetOf(s)));
  s.form.SetText(kOuPageWidth, "185");
  ASSERT_TRUE(OuPresetFamily().Add(QStringLiteral("A4"), OuPresetOf(s)));
  EXPECT_EQ(OuPresetFamily().StoredNames(), QStringList{"A4"});
  EXPECT_EQ(Rows("bname is null and tab='ep'", "A4"), 17);
  EXPECT_EQ(messages.texts(), (QStringList{"增加设置成功！", "增加设置成功！"}));

  OuOutputSettings other = Form(0);
  other.form.SetText(kOuFishTailPos, "77");
  ASSERT_TRUE(ApplyOuPresetEntry(1, QStringLiteral("A4"), other));
  EXPECT_EQ(other.form.Text(kOuPageWidth), "185");
  EXPECT_EQ(other.form.Text(kOuFishTailPos), "77");

  messages.clear();
  EXPECT_FALSE(OuPresetFamily().Add(QStringLiteral("普通设置"), OuPresetOf(s)));
  EXPECT_FALSE(OuPresetFamily().Remove(QStringLiteral("普通设置")));
  EXPECT_EQ(messages.texts(), (QStringList{"设置名称不能为默认设置名称！", "设置名称不能为默认设置名称！"}));
  ASSERT_TRUE(OuPresetFamily().Remove(QStringLiteral("A4")));
  EXPECT_TRUE(OuPresetFamily().StoredNames().isEmpty());
}

// A row whose name the table does not list changes nothing.
TEST_F(OuPresetsTest, AnUnknownRowOfAPresetIsPassedOver) {
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    for (const auto& [name, value] : {std::pair{"页面宽度", "170"}, std::pair{"连线长度", "99"}})
      ASSERT_TRUE(db.ExecSQL("insert into infocfg (name, listnum, tab, cfgname) values (?, ?, 'ep', 'B5')",
                             {QString::fromUtf8(name), QString::fromUtf8(value)}));
  }
  OuOutputSettings s = Form(0);
  const PrintSettingsForm before = s.form;
  ASSERT_TRUE(ApplyOuPresetEntry(1, QStringLiteral("B5"), s));
  EXPECT_EQ(s.form.Text(kOuPageWidth), "170");
  for (const FormField& f : OuFormTable().controls)
    if (f.id != kOuPageWidth) {
      EXPECT_EQ(FormValue(f, s.form), FormValue(f, before)) << f.id;
    }
}

// A named configuration and a preset of the same name live side by side:
// saving the configuration leaves the preset's rows alone, and opening it
// takes only the configuration's rows, never the preset's or the headings'.
TEST_F(OuPresetsTest, AConfigurationNeverTakesThePresetOrHeadingRowsOfItsName) {
  OuOutputSettings s = Form(0);
  ASSERT_TRUE(OuPresetFamily().Add(QStringLiteral("A4"), OuPresetOf(s)));
  const int presetRows = Rows("bname is null and tab='ep'", "A4");
  ASSERT_GT(presetRows, 0);
  const auto fieldRows = [] {
    int n = 0;
    ForEachRow("select name from infocfg where bname='normal' and cfgname is null", {}, [&](CQXDataBase&) { ++n; });
    return n;
  };
  const int fields = fieldRows();
  ASSERT_GT(fields, 0);

  ASSERT_TRUE(SaveNamedConfiguration(QStringLiteral("A4")));
  EXPECT_EQ(Rows("bname is null and tab='ep'", "A4"), presetRows);
  EXPECT_EQ(Rows("bname=''", "A4"), fields);
  EXPECT_TRUE(QFile::exists(folder.file("res/key_A4.ini")));

  ASSERT_TRUE(OpenNamedConfiguration(QStringLiteral("A4"), &tree));
  EXPECT_EQ(fieldRows(), fields);
  EXPECT_EQ(Rows("bname is null and tab='ep'", "A4"), presetRows);
  EXPECT_EQ(OuPresetFamily().StoredNames(), QStringList{"A4"});

  // The headings' marker is no name a configuration may take.
  messages.clear();
  EXPECT_FALSE(SaveNamedConfiguration(QStringLiteral("printchinese")));
  EXPECT_EQ(messages.texts(), QStringList{"该名称为系统保留，请换一个名称！"});
}

}  // namespace
