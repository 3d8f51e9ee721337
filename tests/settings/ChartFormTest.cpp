// The two chart settings forms without their windows: what they show as
// they open, what OK writes and refuses, the print-graphic ending and the
// chart presets.
#include <gtest/gtest.h>

#include <QFile>

#include "GenealogyFixture.h"
#include "platform/IniFile.h"
#include "settings/ChartFormLayouts.h"
#include "store/PrintHeadings.h"
#include "store/StoreQuery.h"

namespace {

// Drives the screen and print chart forms without windows and checks what reaches key.ini, the
// stored chart fonts and the preset rows of infocfg. A test prepares the file or the fonts, opens
// a form, enters values by control name and then calls an action such as Ok or AddPreset.
// Preparation has to come before Opened, because the form takes its values as it opens. The forms
// of one test share one tree and one key.ini, so what one form saves is what the next one shows.
class ChartFormTest : public ::testing::Test, public GenealogyTest {
 protected:
  ChartFormTest() { Open(tree); }

  QString KeyIni() const { return folder.file("key.ini"); }
  // Replaces the whole file. A test that calls this in a loop starts each round without the
  // sections and keys left by the round before.
  void WriteKeyIni(const QByteArray& content) {
    QFile file(KeyIni());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  // Raw bytes, so a comparison also catches a rewrite that keeps the values but changes the order
  // or the layout of the file.
  QByteArray KeyIniBytes() const { return ReadFileBytes(KeyIni()); }

  // The form is given a pointer to the fixture's tree, which outlives it as long as the form stays
  // a local of the test.
  ChartForm Opened(const ChartFormLayout& layout) {
    ChartForm form(layout, &tree);
    form.Open();
    return form;
  }
  static QString Shown(const ChartForm& form, const QString& name) {
    const FormField* c = form.Find(name);
    // A misspelt or missing control gives a text that no expected value equals, so the row fails
    // with its name instead of reading through a null pointer.
    return c ? form.Shown(*c) : QStringLiteral("<no control>");
  }
  static void Enter(ChartForm& form, const QString& name, const QString& value) {
    const FormField* c = form.Find(name);
    // Leaves only this helper: the test is marked failed and its caller carries on without the
    // value entered.
    ASSERT_TRUE(c) << name.toStdString();
    form.Enter(*c, value);
  }
  ChartFonts StoredFonts() const {
    ChartFonts fonts;
    // Loaded anew on every call, so the result is what was stored and not what an open form holds.
    tree.LoadChartFonts(&fonts);
    return fonts;
  }
  // The rows of one preset tab, "cfgname|name|listnum" in stored order.
  static QStringList PresetRows(const QString& tab) {
    QStringList rows;
    // Joining with NULL gives NULL in SQL, so a row without listnum would lose its whole text;
    // coalesce puts ~ in its place. The order by rowid lets the tests address rows by position.
    ForEachRow("select cfgname || '|' || name || '|' || coalesce(listnum,'~') as v from infocfg "
               "where bname is null and tab=? order by rowid",
               {tab}, [&](CQXDataBase& db) { rows << db.GetString("v"); });
    return rows;
  }

  CTreeListData tree;
};

struct ShownCase {
  // True asks the print form, false the screen form. The flag is needed because both use the same
  // control names with different values: 字体大小 opens as 65 in one and as 15 in the other.
  bool print;
  const char* name;
  const char* shown;
};

TEST_F(ChartFormTest, WithoutASectionBothFormsShowTheirDefaults) {
  const ShownCase cases[] = {
      {false, "图形宽度", "2000"}, {false, "图形高度", "1000"}, {false, "字体大小", "15"},
      {false, "横向间距", "41"},   {false, "竖向间距", "150"},  {false, "配偶字体大小", "15"},
      {false, "打印代数", "0"},    {false, "名称底部间距", "0"}, {false, "世代显示中文", "1"},
      {false, "打印配偶", "0"},    {false, "左边配偶", "0"},    {false, "x世系标题", ""},
      {true, "字体大小", "65"},    {true, "打印世代数", "10"},   {true, "代数间隔", "5"},
      {true, "横向间距", "65"},    {true, "竖向间距", "197"},    {true, "左边距", "250"},
      {true, "顶边距", "250"},     {true, "配偶字体大小", "65"}, {true, "排行字体大小", "65"},
      {true, "名称底部间距", "0"}, {true, "世代显示中文", "1"},  {true, "打印方式选择", "正面"},
      {true, "文字方向", "0"},     {true, "GENE_HIGHT", "300"}, {true, "页面宽度", "4000"},
      {true, "世代字体大小", "50"}, {true, "GENE_2", "0"},       {true, "打印边框", "0"},
  };
  const ChartForm screen = Opened(ChartScreenFormLayout());
  const ChartForm print = Opened(ChartPrintFormLayout());
  for (const ShownCase& c : cases)
    EXPECT_EQ(Shown(c.print ? print : screen, c.name), QString::fromUtf8(c.shown)) << (c.print ? "print " : "screen ") << c.name;
}

// One text can mean different things by key: yes turns 世代显示中文 from its default 1 to 0, yet turns
// 文字方向 from 0 to 1. The DOUBLE text 双面 likewise moves 打印方式选择 from 正面 to 反面. A single shared rule
// for reading flags would break some of these rows.
TEST_F(ChartFormTest, OddFlagTextsFollowEachKeysOwnRule) {
  WriteKeyIni("[GPRINT2]\nWIFE=yes\nCHINESE=yes\nLISTNUM=1\n"
              "[GPRINT]\nCHINESE=yes\nCHECK_HOR=yes\nCHECK_WIFE=1\nDOUBLE=双面\n");
  const ShownCase cases[] = {
      {false, "打印配偶", "0"}, {false, "世代显示中文", "0"}, {false, "打印排行", "1"},
      {true, "世代显示中文", "0"}, {true, "文字方向", "1"}, {true, "打印配偶", "1"},
      {true, "打印方式选择", "反面"},
  };
  const ChartForm screen = Opened(ChartScreenFormLayout());
  const ChartForm print = Opened(ChartPrintFormLayout());
  for (const ShownCase& c : cases)
    EXPECT_EQ(Shown(c.print ? print : screen, c.name), QString::fromUtf8(c.shown)) << c.name;
}

TEST_F(ChartFormTest, OkWritesExactlyTheSectionsKeysAsTyped) {
  // A section that belongs to neither form, planted so the end of the test can show that both OKs
  // left it alone.
  WriteKeyIni("[PRINT]\nWIDTH=9\n");
  struct Case {
    const ChartFormLayout& layout;
    const char* section;
    // The number of keys the section holds after OK. It catches a key that is no longer written as
    // well as one that is added.
    int keys;
    const char* field;
    const char* key;
  };
  const Case cases[] = {{ChartScreenFormLayout(), "GPRINT2", 19, "横向间距", "XWIDTH"},
                        {ChartPrintFormLayout(), "GPRINT", 35, "打印世代数", "GENEC"}};
  for (const Case& c : cases) {
    ChartForm form = Opened(c.layout);
    // The leading zero tells text from number: a form that stored the parsed value would write 41.
    Enter(form, QString::fromUtf8(c.field), "041");
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(IniFile::Keys(c.section, KeyIni()).size(), c.keys) << c.section;
    EXPECT_EQ(IniFile::GetString(c.section, c.key, {}, KeyIni()), QStringLiteral("041")) << "stored as typed";
  }
  EXPECT_EQ(IniFile::Keys("PRINT", KeyIni()), QStringList{"WIDTH"}) << "no other section touched";
  // The opener reads whole numbers.
  ChartForm print = Opened(ChartPrintFormLayout());
  // Both sections were saved by the loop, so these fresh forms read 041 back. It must be taken as
  // decimal 41; read as octal it would be 33.
  EXPECT_EQ(PrintSettingsOf(print, 0).generations, 41);
  EXPECT_EQ(ScreenSettingsOf(Opened(ChartScreenFormLayout())).xSpacing, 41);
}

TEST_F(ChartFormTest, ScreenOkStoresItsFaceAndEmptiesTheOtherTwo) {
  // The order is the chart's face, the spouse's and the rank's, as the forms opened below show
  // them.
  ASSERT_TRUE(tree.SaveChartFonts({"楷体", "黑体", "隶书"}));
  ChartForm print = Opened(ChartPrintFormLayout());
  EXPECT_EQ(Shown(print, "配偶字体"), QStringLiteral("黑体"));
  ChartForm screen = Opened(ChartScreenFormLayout());
  EXPECT_EQ(Shown(screen, "字体"), QStringLiteral("楷体"));
  Enter(screen, "字体", "宋体");
  ASSERT_TRUE(screen.Ok());
  const ChartFonts stored = StoredFonts();
  EXPECT_EQ(stored.font, QStringLiteral("宋体"));
  EXPECT_EQ(stored.spouseFont, QString());
  // Opened after the screen form's OK, this form shows 宋体 and stores it again along with the new
  // rank face. A form opened earlier would still hold 楷体.
  EXPECT_EQ(stored.rankFont, QString());
  // The print form stores all three.
  ChartForm again = Opened(ChartPrintFormLayout());
  Enter(again, "排行字体", "隶书");
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(StoredFonts().rankFont, QStringLiteral("隶书"));
  EXPECT_EQ(StoredFonts().font, QStringLiteral("宋体"));
}

TEST_F(ChartFormTest, AnInvalidFieldIsNamedAndNothingIsWritten) {
  // Both sections and all three faces get values first, so a write by either form would have
  // something to change.
  WriteKeyIni("[GPRINT2]\nWIDTH=1500\n[GPRINT]\nWIDTH=70\n");
  ASSERT_TRUE(tree.SaveChartFonts({"楷体", "黑体", "隶书"}));
  const QByteArray before = KeyIniBytes();
  struct Case {
    bool print;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* message;
  };
  const Case cases[] = {
      {false, {{"字体大小", "0"}}, "字体大小设置不正确，请修改！"},
      {false, {{"配偶字体大小", "abc"}}, "配偶字体大小设置不正确，请修改！"},
      {false, {{"竖向间距", ""}}, "竖向间距设置不正确，请修改！"},
      {false, {{"横向间距", "-1"}}, "横向间距设置不正确，请修改！"},
      {false, {{"打印代数", "-2"}}, "打印代数设置不正确，请修改！"},
      {false, {{"名字竖向间距", "1.5"}}, "名字竖向间距设置不正确，请修改！"},
      // The first invalid field in the dialog's order is named.
      {false, {{"世代边距", "x"}, {"字体大小", "0"}}, "字体大小设置不正确，请修改！"},
      {true, {{"字体大小", "0"}}, "字体大小设置不正确，请修改！"},
      {true, {{"排行字体大小", "0"}}, "排行字体大小设置不正确，请修改！"},
      {true, {{"打印世代数", "-1"}}, "打印世代数设置不正确，请修改！"},
      {true, {{"左边距", "二百"}}, "左边距设置不正确，请修改！"},
  };
  for (const Case& c : cases) {
    ChartForm form = Opened(c.print ? ChartPrintFormLayout() : ChartScreenFormLayout());
    for (const auto& [name, value] : c.typed) Enter(form, QString::fromUtf8(name), QString::fromUtf8(value));
    // Emptied before each action so that the comparison proves exactly one message: the check
    // stops at the first bad field and does not list them all.
    messages.clear();
    EXPECT_FALSE(form.Ok()) << c.message;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    messages.clear();
    // Saving a preset runs the same field check as OK. The name is acceptable, so the message can
    // only come from the field.
    EXPECT_FALSE(form.AddPreset("家用")) << c.message;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  // Compared once after all rows, which is enough because a write made by any of them would still
  // be visible.
  EXPECT_EQ(KeyIniBytes(), before);
  // The spouse face is the telling one: a screen OK that went through would have emptied it.
  EXPECT_EQ(StoredFonts().spouseFont, QStringLiteral("黑体"));
  EXPECT_TRUE(PresetRows("gene").isEmpty());
  EXPECT_TRUE(PresetRows("gene2").isEmpty());
  // The drawing size keeps the chart's own check: 0 passes the form.
  ChartForm screen = Opened(ChartScreenFormLayout());
  // Zero is accepted as the drawing width though it is refused as 字体大小. This OK does write, so it
  // has to follow the comparisons with the old state.
  Enter(screen, "图形宽度", "0");
  EXPECT_TRUE(screen.Ok());
}

// The settings are taken from the controls as typed, without an OK before: 080 gives 80 and 反面
// gives front 0. The second argument, 2, comes back as printKind.
TEST_F(ChartFormTest, PrintGraphicGivesWhatOkWouldAndWritesNothing) {
  const QByteArray before = KeyIniBytes();
  ChartForm form = Opened(ChartPrintFormLayout());
  Enter(form, "打印边框", "1");
  Enter(form, "打印方式选择", "反面");
  Enter(form, "LEFT_PAGE", "70");
  Enter(form, "横向间距", "080");
  const ChartPrintSettings values = PrintSettingsOf(form, 2);
  EXPECT_EQ(values.printKind, 2);
  EXPECT_EQ(values.printFrame, 1);
  EXPECT_EQ(values.front, 0);
  EXPECT_EQ(values.leftPage, 70);
  EXPECT_EQ(values.top, 55);
  EXPECT_EQ(values.xSpacing, 80);
  EXPECT_EQ(KeyIniBytes(), before);
}

TEST_F(ChartFormTest, BuiltInPresetsSetTheirValuesAndWriteThePrintKeysAtOnce) {
  struct Case {
    const ChartFormLayout& layout;
    // Mixes fields the preset overwrites with fields it leaves. On the screen form 打印配偶 goes from
    // 0 to 1 while 图形宽度 keeps 777; on the print form GENE_2 goes from 1 to 0 while 打印配偶 keeps its
    // 1.
    std::vector<std::pair<const char*, const char*>> typed;     // before the preset
    std::vector<std::pair<const char*, const char*>> expected;  // after it
    const char* geneFontWidth;
    const char* lineContent;
    // Kept apart from the ini text because the two differ: the screen preset writes 12 to
    // GENE_FONT_WIDTH in key.ini but leaves 50 in the tree's configuration.
    const char* treeGeneFont;
    const char* treeLine;
  };
  const Case cases[] = {
      {ChartScreenFormLayout(),
       {{"图形宽度", "777"}, {"打印排行", "1"}, {"打印配偶", "0"}, {"世代显示中文", "1"}},
       {{"字体大小", "15"}, {"横向间距", "20"}, {"名称底部间距", "8"}, {"配偶字体大小", "12"},
        {"x页码", "1"}, {"打印配偶", "1"}, {"世代显示中文", "0"}, {"字体", "宋体"},
        {"图形宽度", "777"}, {"打印排行", "1"}},
       "12", "1.5", "50", "12"},
      {ChartPrintFormLayout(),
       {{"打印配偶", "1"}, {"配偶字体", "黑体"}, {"GENE_2", "1"}},
       {{"字体大小", "50"}, {"打印世代数", "5"}, {"WIDTH_GENE", "460"}, {"排行字体大小", "30"},
        {"GENE_2", "0"}, {"世代显示中文", "0"}, {"字体", "宋体"}, {"打印配偶", "1"}, {"配偶字体", "黑体"}},
       "6", "0", "25", "0"},
  };
  for (const Case& c : cases) {
    // Resets the file for each form. The tree's configuration is not reset, but the second row
    // expects other values, so leftovers of the first would fail.
    WriteKeyIni("[PRINT]\nGENE_FONT_WIDTH=14\n");
    ChartForm form = Opened(c.layout);
    for (const auto& [name, value] : c.typed) Enter(form, QString::fromUtf8(name), QString::fromUtf8(value));
    // Answers one question only: the second ApplyPreset below goes through without another answer
    // being set.
    messages.Answer(IDCANCEL);
    EXPECT_FALSE(form.ApplyPreset(0, kBuiltInChartPreset)) << "a declined confirmation changes nothing";
    EXPECT_EQ(Shown(form, "字体大小"), c.layout.tab == u"gene" ? "15" : "65");
    EXPECT_EQ(IniFile::GetString("PRINT", "GENE_FONT_WIDTH", {}, KeyIni()), QStringLiteral("14"));
    ASSERT_TRUE(form.ApplyPreset(0, kBuiltInChartPreset));
    for (const auto& [name, value] : c.expected)
      EXPECT_EQ(Shown(form, QString::fromUtf8(name)), QString::fromUtf8(value)) << c.layout.tab.toStdString() << " " << name;
    // Written at once, kept though the dialog is then left with Esc.
    EXPECT_EQ(IniFile::GetString("PRINT", "GENE_FONT_WIDTH", {}, KeyIni()), QString::fromUtf8(c.geneFontWidth));
    EXPECT_EQ(IniFile::GetString("PRINT", "LINE_CONTENT", {}, KeyIni()), QString::fromUtf8(c.lineContent));
    EXPECT_EQ(tree.Config().m_strGeneFontWidth, QString::fromUtf8(c.treeGeneFont));
    EXPECT_EQ(tree.Config().m_strLineContent, QString::fromUtf8(c.treeLine));
    // OK was never pressed, so the preset's values live in the controls alone and neither form's
    // own section has gained a key.
    EXPECT_TRUE(IniFile::Keys("GPRINT2", KeyIni()).isEmpty());
    EXPECT_TRUE(IniFile::Keys("GPRINT", KeyIni()).isEmpty());
  }
}

TEST_F(ChartFormTest, NamedPresetsStoreApplyReplaceAndDelete) {
  ChartForm form = Opened(ChartPrintFormLayout());
  Enter(form, "字体", "楷体");
  Enter(form, "字体大小", "70");
  Enter(form, "排行位置", "7");
  Enter(form, "页面宽度", "3500");
  // The apostrophe is deliberate: a statement that pasted the name between quotes would break at
  // it, in saving, applying, replacing or deleting.
  ASSERT_TRUE(form.AddPreset("王家's"));
  const QStringList rows = PresetRows("gene2");
  // A print preset is 17 rows, one for each stored field. Asserted and not merely expected,
  // because the lines below index up to row 16.
  ASSERT_EQ(rows.size(), 17);
  EXPECT_EQ(rows.at(0), QStringLiteral("王家's|gene_font|楷体"));
  EXPECT_EQ(rows.at(1), QStringLiteral("王家's|gene_font_width|70"));
  EXPECT_EQ(rows.at(11), QStringLiteral("王家's|gene_listnum|7"));
  EXPECT_EQ(rows.at(16), QStringLiteral("王家's|gene_page_width|3500"));
  EXPECT_EQ(form.PresetEntries(), (QStringList{"普通设置", "王家's"}));

  // Applying it brings back the stored fields, hidden ones too; ticks stay.
  Enter(form, "字体大小", "20");
  Enter(form, "排行位置", "0");
  Enter(form, "页面宽度", "1");
  Enter(form, "字体", "黑体");
  // Ticks are no part of a named preset. This one is set after saving, so the 1 found after
  // applying shows that it was left untouched.
  Enter(form, "打印配偶", "1");
  messages.Answer(IDCANCEL);
  EXPECT_FALSE(form.ApplyPreset(1, "王家's"));
  EXPECT_EQ(Shown(form, "字体大小"), QStringLiteral("20"));
  ASSERT_TRUE(form.ApplyPreset(1, "王家's"));
  EXPECT_EQ(Shown(form, "字体大小"), QStringLiteral("70"));
  EXPECT_EQ(Shown(form, "排行位置"), QStringLiteral("7"));
  EXPECT_EQ(Shown(form, "页面宽度"), QStringLiteral("3500"));
  EXPECT_EQ(Shown(form, "字体"), QStringLiteral("楷体"));
  EXPECT_EQ(Shown(form, "打印配偶"), QStringLiteral("1"));

  // Replacing keeps one set of rows under the name.
  Enter(form, "字体大小", "80");
  // The same name again must replace: 17 rows remain where a plain insert would leave 34, and the
  // list of entries does not show the name twice.
  ASSERT_TRUE(form.AddPreset("王家's"));
  EXPECT_EQ(PresetRows("gene2").size(), 17);
  EXPECT_EQ(PresetRows("gene2").at(1), QStringLiteral("王家's|gene_font_width|80"));
  EXPECT_EQ(form.PresetEntries(), (QStringList{"普通设置", "王家's"}));
  EXPECT_TRUE(PresetRows("gene").isEmpty()) << "the screen presets are apart";

  messages.clear();
  ASSERT_TRUE(form.DeletePreset("王家's"));
  EXPECT_EQ(messages.texts(), QStringList{"删除设置成功！"});
  EXPECT_TRUE(PresetRows("gene2").isEmpty());
}

TEST_F(ChartFormTest, RefusedOrFailedPresetWritesKeepTheOldRows) {
  ChartForm form = Opened(ChartScreenFormLayout());
  ASSERT_TRUE(form.AddPreset("家用"));
  // A screen preset has 12 rows, stored under the tab gene; the print form's go under gene2.
  EXPECT_EQ(PresetRows("gene").size(), 12);
  const QStringList before = PresetRows("gene");
  struct Case {
    const char* name;
    const char* message;
  };
  // Three refusals made for the name alone: an empty one, the built-in entry's label as the list
  // shows it, and a reserved word. The fields hold their valid defaults.
  const Case cases[] = {{"", "名称不能为空！"},
                        {"普通设置", "设置名称不能为默认设置名称！"},
                        {"normal", "该名称为系统保留，请换一个名称！"}};
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_FALSE(form.AddPreset(QString::fromUtf8(c.name)));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  messages.clear();
  EXPECT_FALSE(form.DeletePreset(kBuiltInChartPreset));
  EXPECT_EQ(messages.texts(), QStringList{"设置名称不能为默认设置名称！"});
  // Makes the database refuse one row of the set, so that saving fails on a real error and not on
  // a check made beforehand.
  Exec("create trigger refuse before insert on infocfg when new.name = '竖向间距' "
       "begin select raise(abort, 'refused'); end");
  // Differs from the stored 15, so a set that was saved in part could show up as a changed row.
  Enter(form, "字体大小", "30");
  messages.clear();
  EXPECT_FALSE(form.AddPreset("家用"));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  // Replacing is all or nothing: the same rows in the same order mean that the old set was neither
  // deleted nor partly overwritten.
  EXPECT_EQ(PresetRows("gene"), before);
}

}  // namespace
