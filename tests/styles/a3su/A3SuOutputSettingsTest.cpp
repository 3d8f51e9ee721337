// The A3 Su-style form without a window: what it opens with (the built-in
// preset's values where key.ini lacks a key), how its values become the
// layout values of the A3 sheet, the one refusal rule, and the checks of the
// four commands before anything is opened or written.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

class A3SuOutputSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    ASSERT_TRUE(tree.AddMember(QStringLiteral("文华"), 0));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川堂");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 3;
    settings.highestGeneration = 11;
    messages.clear();
  }
  QString Ini(const char* key) { return IniFile::GetString("SPRINT2", key, "<none>", A3SuKeyIni()); }
  void Write(const char* key, const char* value) {
    ASSERT_TRUE(IniFile::WriteString("SPRINT2", key, QString::fromUtf8(value), A3SuKeyIni()));
  }
  A3SuOutputSettings Opened() {
    A3SuOutputSettings s = settings;
    s.LoadForm();
    return s;
  }
  void Select(const char* name) {
    tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name)));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  A3SuOutputSettings settings;
};

TEST_F(A3SuOutputSettingsTest, TheTableNamesOnlyItsOwnControlsWithTheirTips) {
  const FormTable& table = A3SuFormTable();
  EXPECT_EQ(table.Faults(), QStringList());
  EXPECT_EQ(table.tab, "su2");
  int tips = 0;
  for (const FormField& f : table.controls) tips += f.tip ? 1 : 0;
  EXPECT_EQ(tips, 23);
  for (int hidden : {kA3SuLineageOption, kA3SuHideMothers, kA3SuSideCombo, kA3SuLineageStyle})
    EXPECT_TRUE(table.FindId(hidden)->hidden) << hidden;
  EXPECT_EQ(QString::fromUtf8(table.FindId(kA3SuPagesBothSides)->key), "CHECK_JIAPU");
}

// A first opening fits the A3 sheet: every key key.ini lacks shows the
// built-in preset's value, and the fish tail and hall name stand where the
// preset places them for the stored headings. Opening writes nothing.
TEST_F(A3SuOutputSettingsTest, MissingKeysShowTheBuiltInPresetsValues) {
  const A3SuOutputSettings s = Opened();
  const std::pair<int, const char*> shown[] = {
      {kA3SuPageWidth, "350"},        {kA3SuPageHeight, "250"},      {kA3SuLeftMargin, "25"},
      {kA3SuTopMargin, "30"},         {kA3SuColumnStep, "6.5"},      {kA3SuMemberSpacing, "13"},
      {kA3SuBorderFontSize, "14"},    {kA3SuBodyFontSize, "14"},     {kA3SuNameFontSize, "24"},
      {kA3SuTopTextFontSize, "12"},   {kA3SuCharsPerColumn, "7"},    {kA3SuConnectorLength, "35"},
      {kA3SuBookNamePos, "-20"},      {kA3SuVolumeWidth, "25"},      {kA3SuVolumeHeight, "46"},
      {kA3SuFishWidth, "30"},         {kA3SuStartPage, "1"},         {kA3SuFishTailPos, "79"},
      {kA3SuHallNamePos, "222"},      {kA3SuStartGeneration, "3"},   {kA3SuEndGeneration, "11"},
      {kA3SuBookName, "陈氏宗谱"},     {kA3SuSideCombo, "正面"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_TRUE(s.form.Checked(kA3SuPagesBothSides));
  EXPECT_TRUE(s.form.Checked(kA3SuBiographyStyle));
  EXPECT_TRUE(s.form.Checked(kA3SuCurrentNode));
  EXPECT_FALSE(s.form.Checked(kA3SuLeftPageNumber));
  EXPECT_TRUE(IniFile::Keys("SPRINT2", A3SuKeyIni()).isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Stored values show as typed; GENE_START / GENE_END are never read back; an
// empty 名称字号 shows one and a half 正文字号.
TEST_F(A3SuOutputSettingsTest, StoredValuesShowAsTypedAndAnEmptyNameSizeFollowsTheBody) {
  Write("WIDTH", "380");
  Write("GENE_HIGHT", "60");
  Write("GENE_END", "4");
  Write("CHECK_JIAPU", "0");
  const struct {
    const char *body, *name;
  } cases[] = {{"61", "91"}, {"60", "90"}, {"15", "22"}};
  for (const auto& c : cases) {
    Write("TEXT_WIDTH", c.body);
    Write("TEXT_WIDTH2", "");
    const A3SuOutputSettings s = Opened();
    EXPECT_EQ(s.form.Text(kA3SuNameFontSize), c.name) << c.body;
    EXPECT_EQ(s.form.Text(kA3SuPageWidth), "380");
    EXPECT_EQ(s.form.Text(kA3SuFishTailPos), "60");
    EXPECT_EQ(s.form.Text(kA3SuHallNamePos), "222");
    EXPECT_EQ(s.form.Text(kA3SuEndGeneration), "11");
    EXPECT_FALSE(s.form.Checked(kA3SuPagesBothSides));
  }
}

// The layout values of the A3 sheet from the form as typed.
TEST_F(A3SuOutputSettingsTest, TheFormsValuesBecomeTheSheetsPoints) {
  A3SuOutputSettings s = Opened();
  ASSERT_TRUE(s.SaveSettings(720));
  const A3SuLayoutValues& v = s.layout;
  EXPECT_EQ(v.geometry.frontMargin, 70);          // 25 mm
  EXPECT_EQ(v.geometry.frameWidth, 992);        // 350 mm
  EXPECT_EQ(v.rightEdge, 1017);   // 70 + 992 - 45
  EXPECT_EQ(v.geometry.topMargin, 85);           // 30 mm
  EXPECT_EQ(v.geometry.frameBottom, 793);  // 708.66 + 85, truncated once
  EXPECT_EQ(v.columnStep, 18);    // 6.5 mm
  EXPECT_EQ(v.memberSpacing, 26); // 13 mm = 36: two steps of 18, less 10
  EXPECT_EQ(v.bodySize, 70);      // 14 points at 720 dpi
  EXPECT_EQ(v.nameSize, 120);
  EXPECT_EQ(v.FoldCentre(), 568);
  EXPECT_EQ(v.fishTailPos, 223);  // 79 mm
  EXPECT_TRUE(v.pagesBothSides);
  EXPECT_TRUE(v.biographyStyle);

  EXPECT_EQ(v.EdgeSpacing(), 26);

  // A spacing below one step is laid out as one step, as the Su form's is (a
  // negative gap set each member's columns on the previous member's); the
  // page's first columns keep the two steps' room at the frame.
  s.form.SetText(kA3SuMemberSpacing, QStringLiteral("25"));
  s.form.SetText(kA3SuColumnStep, QStringLiteral("65"));
  const A3SuLayoutValues wide = A3SuLayoutFromForm(s.form, 600);
  EXPECT_EQ(wide.columnStep, 184);
  EXPECT_EQ(wide.memberSpacing, 174);
  EXPECT_EQ(wide.EdgeSpacing(), 358);
  EXPECT_EQ(wide.bodySize, 58);
}

// Brothers' name columns stand one member spacing apart: a spacing narrower
// than a name glyph keeps as many column steps (of 18 points) as the name is
// wide, less 10, so that the names do not stand on each other.
TEST_F(A3SuOutputSettingsTest, TheMemberSpacingKeepsTheStepsANameNeeds) {
  A3SuOutputSettings s = Opened();
  struct Case {
    const char* spacing;
    const char* nameSize;
    int laid;
  };
  for (const Case& c : {Case{"13", "24", 26}, Case{"1", "24", 26}, Case{"6.6", "24", 26},
                        Case{"1", "12", 8}, Case{"1", "40", 44}, Case{"20", "12", 44}}) {
    s.form.SetText(kA3SuMemberSpacing, QString::fromUtf8(c.spacing));
    s.form.SetText(kA3SuNameFontSize, QString::fromUtf8(c.nameSize));
    const A3SuLayoutValues v = A3SuLayoutFromForm(s.form, 720);
    ASSERT_EQ(v.columnStep, 18);
    EXPECT_EQ(v.memberSpacing, c.laid) << "族人间距 " << c.spacing << ", 名称字号 " << c.nameSize;
    EXPECT_EQ(v.EdgeSpacing(), std::max(26, c.laid)) << "族人间距 " << c.spacing << ", 名称字号 " << c.nameSize;
  }
}

// A form the sheet cannot be laid out with is refused with the Su form's
// messages before anything is written: key.ini and the stored headings stay
// as they were.
TEST_F(A3SuOutputSettingsTest, AnUnlayableFormIsRefusedAndNothingIsWritten) {
  Write("WIDTH", "350");
  const struct {
    int control;
    const char *text, *message;
  } cases[] = {{kA3SuColumnStep, "0", " 竖行文字间距不能为0！ "},
               {kA3SuColumnStep, "-2", "竖行文字间距设置不正确，请修改！"},
               {kA3SuCharsPerColumn, "0", "竖行显示字数设置不正确，请修改！"},
               // A column of three cannot keep a four-digit year whole.
               {kA3SuCharsPerColumn, "1", "竖行显示字数设置不正确，请修改！"},
               {kA3SuCharsPerColumn, "3", "竖行显示字数设置不正确，请修改！"},
               {kA3SuMemberSpacing, "-1", "族人间距设置不正确，请修改！"},
               {kA3SuPageWidth, "10", "页面宽度设置不正确，请修改！"},
               // The sheet holds its frame, 71 points above the top, and
               // the page numbers under the foot.
               {kA3SuTopMargin, "25", "页面顶边距设置不正确，请修改！"},
               {kA3SuTopMargin, "45", "页面高度设置不正确，请修改！"},
               {kA3SuLeftMargin, "-1", "页面左边距设置不正确，请修改！"},
               {kA3SuLeftMargin, "65", "页面左边距设置不正确，请修改！"},
               // A size below the smallest legible one (5 points).
               {kA3SuNameFontSize, "1", "名称字号设置不正确，请修改！"},
               {kA3SuBodyFontSize, "4.9", "正文字号设置不正确，请修改！"},
               {kA3SuBorderFontSize, "1", "边框文本字号设置不正确，请修改！"},
               {kA3SuTopTextFontSize, "2", "顶部文本字号设置不正确，请修改！"},
               // A frame as wide or as tall as the sheet.
               {kA3SuPageWidth, "420", "页面宽度设置不正确，请修改！"},
               {kA3SuPageHeight, "297", "页面高度设置不正确，请修改！"}};
  for (const auto& c : cases) {
    messages.clear();
    A3SuOutputSettings s = Opened();
    s.form.SetText(c.control, QString::fromUtf8(c.text));
    s.form.SetText(kA3SuBookName, QStringLiteral("别的名称"));
    EXPECT_EQ(s.Refusal(720), QString::fromUtf8(c.message));
    EXPECT_EQ(s.Refusal(720, FrameCheck::Run), QString::fromUtf8(c.message));
    EXPECT_FALSE(s.SaveSettings(720));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(IniFile::Keys("SPRINT2", A3SuKeyIni()), QStringList{"WIDTH"}) << c.message;
    PrintHeadings stored;
    tree.LoadPrintHeadings(&stored);
    EXPECT_EQ(stored.bookName, "陈氏宗谱");
  }
}

// 世系苏式's header columns (native place, generation names, label boxes) are
// a member spacing wide each: a spacing at which a block's first sheet,
// with all of them, leaves no column right of the fold is refused, naming
// the field that sets the laid spacing (its whole column steps: the typed
// spacing, or a name glyph wider than it). The other styles take it.
TEST_F(A3SuOutputSettingsTest, ALineageSpacingTheRightPageCannotHoldIsRefusedNamingItsField) {
  Write("WIDTH", "350");
  const struct {
    bool lineage;
    const char *spacing, *nameSize, *step, *refused;
  } cases[] = {{true, "13", "24", "6.5", ""},
               {true, "25", "24", "6.5", ""},
               {true, "25.4", "24", "6.5", "族人间距"},
               {true, "39", "24", "6.5", "族人间距"},
               {false, "39", "24", "6.5", ""},
               // A 19.5 mm step keeps one: 45 points, held.
               {true, "13", "24", "19.5", ""},
               // Names of 72 points take four steps of 18.
               {true, "13", "72", "6.5", "名称字号"}};
  for (const auto& c : cases) {
    A3SuOutputSettings s = Opened();
    s.form.SetChecked(kA3SuLineageStyle, c.lineage);
    s.form.SetText(kA3SuMemberSpacing, QString::fromUtf8(c.spacing));
    s.form.SetText(kA3SuNameFontSize, QString::fromUtf8(c.nameSize));
    s.form.SetText(kA3SuColumnStep, QString::fromUtf8(c.step));
    const QString field = QString::fromUtf8(c.refused);
    EXPECT_EQ(s.Refusal(720), field.isEmpty() ? QString() : field + QStringLiteral("设置不正确，请修改！"))
        << c.lineage << " 族人间距 " << c.spacing << ", 名称字号 " << c.nameSize << ", 竖行文字间距 " << c.step;
  }
}

// A margin is refused only where the frame the chosen style draws would
// leave the sheet: the sheet's frame reaches 71 points above the top on
// either face and lies within the left margin, 世系苏式's heavier printer
// frame 79 points above it and 8 outside its sides. A biography or 小五代
// sheet at 26 or 27 mm keeps its frame, and the book name in it, on the
// paper.
TEST_F(A3SuOutputSettingsTest, AMarginIsRefusedOnlyWhereTheStylesOwnFrameLeavesTheSheet) {
  const struct {
    bool lineage;
    int control;
    const char* value;
    const char* refused;
  } cases[] = {{false, kA3SuTopMargin, "30", ""},           {false, kA3SuTopMargin, "27", ""},
               {false, kA3SuTopMargin, "26", ""},           {false, kA3SuTopMargin, "25", "页面顶边距"},
               {false, kA3SuTopMargin, "10", "页面顶边距"}, {true, kA3SuTopMargin, "30", ""},
               {true, kA3SuTopMargin, "28", ""},            {true, kA3SuTopMargin, "27", "页面顶边距"},
               {true, kA3SuTopMargin, "26", "页面顶边距"},  {false, kA3SuLeftMargin, "2", ""},
               {true, kA3SuLeftMargin, "2", "页面左边距"}};
  for (const auto& c : cases) {
    A3SuOutputSettings s = Opened();
    s.form.SetChecked(kA3SuLineageStyle, c.lineage);
    s.form.SetText(c.control, QString::fromUtf8(c.value));
    const QString field = QString::fromUtf8(c.refused);
    EXPECT_EQ(s.Refusal(720), field.isEmpty() ? QString() : field + QStringLiteral("设置不正确，请修改！"))
        << (c.lineage ? "世系苏式" : "苏式带资料") << ", " << c.control << " = " << c.value;
  }
}

// The checks of a command come before the print surface opens: a branch
// needs a member, a 苏式小五代 print a typeset pass, and the form must be
// layable; a typeset pass needs no recorded pages. Once the checks pass the
// surface opens, then the keys are written as typed.
TEST_F(A3SuOutputSettingsTest, ACommandIsCheckedBeforeTheSurfaceOpensOrAnythingIsWritten) {
  int opened = 0;
  const auto open = [&opened] { return ++opened > 0; };
  A3SuOutputSettings s = Opened();
  tree.Tree().SelectItem(nullptr);
  EXPECT_FALSE(s.PrepareCommand(kA3SuPrintBranch, true, 720, open));
  EXPECT_FALSE(s.PrepareCommand(kA3SuTypesetBranch, true, 720, open));
  s.form.SetChecked(kA3SuBiographyStyle, false);
  s.form.SetChecked(kA3SuSmallFiveStyle, true);
  EXPECT_FALSE(s.PrepareCommand(kA3SuPrintContinuous, false, 720, open));
  s.form.SetText(kA3SuColumnStep, QStringLiteral("0"));
  EXPECT_FALSE(s.PrepareCommand(kA3SuTypesetContinuous, false, 720, open));
  EXPECT_EQ(messages.texts(), (QStringList{"请在左边窗口树选择族人！", "请在左边窗口树选择族人！", "请排版再打印！",
                                           " 竖行文字间距不能为0！ "}));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Ini("TEXT_DIFFER"), "<none>");

  // The surface that cannot be opened stops the command too, unsaved.
  s.form.SetText(kA3SuColumnStep, QStringLiteral("6.5"));
  EXPECT_FALSE(s.PrepareCommand(kA3SuTypesetContinuous, false, 720, [] { return false; }));
  EXPECT_EQ(Ini("TEXT_DIFFER"), "<none>");

  Select("文华");
  s.form.SetChecked(kA3SuPagesBothSides, false);
  EXPECT_TRUE(s.PrepareCommand(kA3SuPrintBranch, true, 720, open));
  EXPECT_EQ(opened, 1);
  const std::pair<const char*, const char*> written[] = {
      {"TEXT_DIFFER", "6.5"}, {"WIDTH", "350"}, {"GENE_HIGHT", "79"}, {"CHECK_JIAPU", "0"},
      {"GENE_START", "3"},    {"GENE_END", "11"}, {"TEXT_WIDTH2", "24"}};
  for (const auto& [key, value] : written) EXPECT_EQ(Ini(key), QString::fromUtf8(value)) << key;
  EXPECT_EQ(s.layout.geometry.frameBottom, 793);
  EXPECT_FALSE(s.page.spread.twoPagesASheet);
  EXPECT_EQ(messages.texts().size(), 4);
}

// The page model a saved form gives: sheets counted once, book pages by the
// half a column stands on when 页码正反面显示 is ticked.
TEST_F(A3SuOutputSettingsTest, TheSavedFormNumbersItsSheetsAsSpreads) {
  A3SuOutputSettings s = Opened();
  s.form.SetText(kA3SuStartPage, QStringLiteral("5"));
  for (bool both : {true, false}) {
    s.form.SetChecked(kA3SuPagesBothSides, both);
    ASSERT_TRUE(s.SaveSettings(720));
    SuPageModel& page = s.page;
    EXPECT_TRUE(page.spread.on);
    EXPECT_EQ(page.spread.leftHalfBelow, 546);  // 70 + 996 / 2 - 22
    page.NewSheet();
    page.NewSheet();
    EXPECT_EQ(page.sheets, 2);
    EXPECT_EQ(page.SheetPageNumber(1017), both ? 7 : 6);
    EXPECT_EQ(page.SheetPageNumber(300), both ? 8 : 6);
    EXPECT_EQ(page.BandPageStart(3, 3), 1017);  // a new sheet's bands start at the right edge
  }
}

}  // namespace
