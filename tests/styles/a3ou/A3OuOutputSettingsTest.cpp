// The A3 Ou-style form without a window: what it opens with, how its values
// become the layout values a run reads (the frame foot, the back page's left
// edge and the text's right limit among them), the one refusal rule, the
// settings step of a print, and the run state's sheet counter and page
// numbers.
#include <gtest/gtest.h>

#include "StoredMembers.h"
#include "TestSupport.h"
#include "pages/PageNumber.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3ou/A3OuRunState.h"

namespace {

// The A3 sheet every frame must stay on, points.
constexpr int kA3SheetWidth = 1190;
constexpr int kA3SheetHeight = 842;

class A3OuOutputSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}});
    if (HasFatalFailure()) return;
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 3;
    settings.highestGeneration = 11;
    messages.clear();
  }
  QString Ini(const char* key) { return IniFile::GetString("EPRINT2", key, "<none>", A3OuKeyIni()); }
  void Select(const char* name) {
    tree.Tree().SelectItem(
        tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name)));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  A3OuOutputSettings settings;
};

TEST_F(A3OuOutputSettingsTest, TheTableNamesOnlyItsOwnControls) {
  EXPECT_EQ(A3OuFormTable().Faults(), QStringList());
  EXPECT_EQ(A3OuFormTable().tab, "ep2");
  EXPECT_EQ(A3OuFormTable().presetRows.size(), 17u);
}

// A fresh key.ini: every field shows its default (the frame of 1070 x 790 mm
// is larger than the sheet, as the form has always opened), 正面, the
// genealogy's generations, 当前节点 and both keyed boxes ticked, 左边页码 and
// 分栏版式 not. Opening writes nothing. The built-in preset then brings the
// frame onto the A3 sheet.
TEST_F(A3OuOutputSettingsTest, AFreshKeyIniOpensWithTheDefaultsAndThePresetFitsTheSheet) {
  settings.LoadForm();
  const std::pair<int, const char*> defaults[] = {
      {kA3OuFrameTextSize, "80"}, {kA3OuBodySize, "80"},      {kA3OuNameSize, "85"},
      {kA3OuTopBandPos, "28"},    {kA3OuNameBandPos, "32"},   {kA3OuLeft, "30"},
      {kA3OuTop, "70"},           {kA3OuWidth, "1070"},       {kA3OuHeight, "790"},
      {kA3OuColumnChars, "28"},   {kA3OuColumnSpacing, "20"}, {kA3OuTopTextSize, "60"},
      {kA3OuMemberSpacing, "25"}, {kA3OuFirstPage, "1"},      {kA3OuFishTailPos, "300"},
      {kA3OuHallNamePos, "600"},  {kA3OuBookNamePos, "0"},    {kA3OuVolumeWidth, "25"},
      {kA3OuVolumeHeight, "46"},  {kA3OuSideCombo, "正面"},   {kA3OuStartGeneration, "3"},
      {kA3OuEndGeneration, "11"}};
  for (const auto& [id, text] : defaults) EXPECT_EQ(settings.form.Text(id), QString::fromUtf8(text)) << id;
  for (int id : {kA3OuCurrentNode, kA3OuTwoPageNumbers, kA3OuShortLine}) EXPECT_TRUE(settings.form.Checked(id)) << id;
  for (int id : {kA3OuLeftPageNumber, kA3OuColumnStyle, kA3OuHideLost}) EXPECT_FALSE(settings.form.Checked(id)) << id;
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("EPRINT2"), A3OuKeyIni()).isEmpty());

  // The form saves that frame, but a run refuses it before anything is
  // opened: no page of it lies on the sheet.
  EXPECT_EQ(settings.Refusal(600, FrameCheck::Run), "页面高度设置不正确，请修改！");
  ASSERT_TRUE(settings.SaveSettings(600));
  EXPECT_EQ(settings.layout.geometry.frameWidth, 3033);
  EXPECT_EQ(settings.layout.geometry.frameBottom, 2437);
  EXPECT_GT(settings.layout.geometry.frontMargin + settings.layout.geometry.frameWidth, kA3SheetWidth);

  ApplyBuiltInA3OuPreset(settings);
  ASSERT_TRUE(settings.SaveSettings(600));
  const A3OuLayoutValues& v = settings.layout;
  EXPECT_LE(v.geometry.frontMargin + v.geometry.frameWidth, kA3SheetWidth);
  EXPECT_LE(v.geometry.frameBottom, kA3SheetHeight);
  EXPECT_EQ(v.geometry.frameBottom, kA3OuPresetFrameBottom);
}

// A stored name size left empty shows one and a half body sizes, the
// fraction dropped; a stored one shows as stored.
TEST_F(A3OuOutputSettingsTest, AnEmptyNameSizeShowsOneAndAHalfBodySizes) {
  const struct {
    const char* body;  // nullptr: TEXT_WIDTH absent
    const char* name;
    const char* shown;
  } cases[] = {{nullptr, "", "120"}, {"75", "", "112"}, {"80", "96", "96"}};
  for (const auto& c : cases) {
    // The first case runs before TEXT_WIDTH is ever written.
    if (c.body) IniFile::WriteString("EPRINT2", "TEXT_WIDTH", QString::fromUtf8(c.body), A3OuKeyIni());
    IniFile::WriteString("EPRINT2", "TEXT_WIDTH2", QString::fromUtf8(c.name), A3OuKeyIni());
    settings.LoadForm();
    EXPECT_EQ(settings.form.Text(kA3OuNameSize), QString::fromUtf8(c.shown)) << c.shown;
  }
}

// Millimetres become points, truncated; the frame's foot is its top plus
// its height, the back page's left edge 60 less the left margin, the
// text's right limit 45 inside the frame's right edge. Sizes are half
// device units of the surface.
TEST_F(A3OuOutputSettingsTest, TheLayoutValuesFollowFromTheTypedMeasures) {
  const struct {
    const char *width, *left, *top, *height;
    int widthPoints, leftPoints, rightLimit, backEdge, frameBottom;
  } cases[] = {{"350", "30", "30", "250", 992, 85, 1032, -25, 793},
               {"350", "25", "30", "250", 992, 70, 1017, -10, 793},
               {"300.9", "0", "70", "790", 852, 0, 807, 60, 2437}};
  settings.LoadForm();
  // The fresh form's 80-point body fills a column of a 250 mm frame in six
  // glyphs: its 28 a column would be refused, as would its 20 mm column
  // step, narrower than the glyphs, and its short lines, whose slot of two
  // columns is narrower than two glyphs. Its 60-point top text would leave
  // the top band no glyph, and a name as large as its body would not fit the
  // name band: the top band's rule would be refused. The frames are read
  // with the preset's sizes.
  settings.form.SetText(kA3OuColumnChars, QStringLiteral("6"));
  settings.form.SetText(kA3OuColumnSpacing, QStringLiteral("30"));
  settings.form.SetChecked(kA3OuShortLine, false);
  settings.form.SetText(kA3OuTopTextSize, QStringLiteral("18"));
  settings.form.SetText(kA3OuBodySize, QStringLiteral("18"));
  for (const auto& c : cases) {
    settings.form.SetText(kA3OuWidth, QString::fromUtf8(c.width));
    settings.form.SetText(kA3OuLeft, QString::fromUtf8(c.left));
    settings.form.SetText(kA3OuTop, QString::fromUtf8(c.top));
    settings.form.SetText(kA3OuHeight, QString::fromUtf8(c.height));
    ASSERT_TRUE(settings.SaveSettings(600)) << c.width;
    const A3OuLayoutValues& v = settings.layout;
    EXPECT_EQ(v.geometry.frameWidth, c.widthPoints) << c.width;
    EXPECT_EQ(v.geometry.frontMargin, c.leftPoints) << c.width;
    EXPECT_EQ(v.textRightLimit, c.rightLimit) << c.width;
    EXPECT_EQ(v.backLeftEdge, c.backEdge) << c.width;
    EXPECT_EQ(v.geometry.frameBottom, c.frameBottom) << c.width;
  }
  // 80 points at 600 dots: 333 half units; at 72 dots: 40.
  settings.form.SetText(kA3OuBodySize, QStringLiteral("80"));
  EXPECT_EQ(A3OuLayoutFromForm(settings.form, 600).bodyTextSize, 333);
  EXPECT_EQ(A3OuLayoutFromForm(settings.form, 72).bodyTextSize, 40);
}

// The settings step writes the keys as typed (the boxes as 1 / 0, the
// run's generations too), the headings with the genealogy, and clears the
// print-name flag the A3 Su book sets for its own run.
TEST_F(A3OuOutputSettingsTest, TheSettingsStepWritesTheFormAsTyped) {
  settings.LoadForm();
  settings.form.SetText(kA3OuWidth, QStringLiteral("350.5"));
  settings.form.SetText(kA3OuBookName, QStringLiteral("陈氏宗谱"));
  settings.form.SetText(kA3OuSideCombo, QStringLiteral("反面"));
  settings.form.SetChecked(kA3OuTwoPageNumbers, false);
  tree.Config().m_nPrintName = 1;
  ASSERT_TRUE(settings.SaveSettings(600));
  EXPECT_EQ(Ini("WIDTH"), "350.5");
  EXPECT_EQ(Ini("CHECK_JIAPU"), "0");
  EXPECT_EQ(Ini("CHECK_SHORT"), "1");
  EXPECT_EQ(Ini("GENE_START"), "3");
  EXPECT_EQ(Ini("GENE_END"), "11");
  EXPECT_EQ(Ini("DOUBLE"), "<none>");
  EXPECT_EQ(tree.Config().m_nPrintName, 0);
  EXPECT_FALSE(settings.layout.frontFirst);
  EXPECT_FALSE(settings.layout.twoPageNumbers);
  PrintHeadings headings;
  tree.LoadPrintHeadings(&headings);
  EXPECT_EQ(headings.bookName, "陈氏宗谱");
  // The next opening shows what was written, and 正面 again.
  A3OuOutputSettings again = settings;
  again.LoadForm();
  EXPECT_EQ(again.form.Text(kA3OuWidth), "350.5");
  EXPECT_FALSE(again.form.Checked(kA3OuTwoPageNumbers));
  EXPECT_EQ(again.form.Text(kA3OuSideCombo), "正面");
}

// A column step, member spacing, name size or body size of 0 or less (or
// no number), or a column count below four, is refused with a message naming the field, before
// the surface is opened or anything is written, from either print command.
TEST_F(A3OuOutputSettingsTest, AValueThatCannotBeLaidOutIsRefusedBeforeAnythingIsOpenedOrWritten) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kA3OuColumnSpacing, "0", "竖行文字间距设置不正确，请修改！"},
               {kA3OuColumnSpacing, "0.2", "竖行文字间距设置不正确，请修改！"},
               {kA3OuColumnChars, "-3", "竖行显示字数设置不正确，请修改！"},
               // Fewer than four glyphs a column: a four-digit year, or a
               // glyph with its closing bracket and pause mark, is broken.
               {kA3OuColumnChars, "1", "竖行显示字数设置不正确，请修改！"},
               {kA3OuColumnChars, "3", "竖行显示字数设置不正确，请修改！"},
               {kA3OuMemberSpacing, "无", "族人间距设置不正确，请修改！"},
               {kA3OuNameSize, "0", "名称字号设置不正确，请修改！"},
               {kA3OuBodySize, "-1", "正文字号设置不正确，请修改！"},
               // Below the smallest legible size (5 points) a text's glyphs
               // stand on one another or all at one place.
               {kA3OuFrameTextSize, "1", "边框文本字号设置不正确，请修改！"},
               {kA3OuTopTextSize, "4.5", "顶部文本字号设置不正确，请修改！"},
               {kA3OuNameSize, "1", "名称字号设置不正确，请修改！"},
               {kA3OuBodySize, "2", "正文字号设置不正确，请修改！"}};
  Select("文华");
  for (bool branch : {false, true}) {
    for (const auto& c : cases) {
      messages.clear();
      settings.LoadForm();
      settings.form.SetText(kA3OuBookName, QStringLiteral("改过"));
      settings.form.SetText(c.control, QString::fromUtf8(c.text));
      bool opened = false;
      EXPECT_FALSE(settings.PrepareRun(branch, [&] { return opened = true; })) << c.message;
      EXPECT_FALSE(opened) << c.message;
      EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
      EXPECT_FALSE(settings.SaveSettings(600)) << c.message;
    }
  }
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("EPRINT2"), A3OuKeyIni()).isEmpty());
  PrintHeadings headings;
  tree.LoadPrintHeadings(&headings);
  EXPECT_TRUE(headings.bookName.isEmpty());
}

// The smallest legible size itself is set, in every size field.
TEST_F(A3OuOutputSettingsTest, TheSmallestLegibleTextSizeIsAccepted) {
  for (int size : {kA3OuFrameTextSize, kA3OuTopTextSize, kA3OuNameSize, kA3OuBodySize}) {
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    settings.form.SetText(size, QStringLiteral("5"));
    EXPECT_EQ(A3OuLayoutRefusal(A3OuLayoutFromForm(settings.form, 600)), QString()) << size;
  }
}

// The branch print needs a member to start from; the whole book does not.
// The A3 sheet holds the frame of rules, 68 points above 页面顶边距, and the
// page numbers under its foot: a measure that takes one off the sheet is
// refused naming its field, a frame as tall or as wide as the sheet too.
TEST_F(A3OuOutputSettingsTest, AFrameOffTheA3SheetIsRefusedNamingTheField) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kA3OuTop, "20", "页面顶边距设置不正确，请修改！"},
               {kA3OuTop, "25", ""},
               {kA3OuTop, "45", "页面高度设置不正确，请修改！"},
               // The printer's page numbers, 10 points under the foot, end
               // 24.88 points under it: at 39 past the sheet's edge.
               {kA3OuTop, "39", "页面高度设置不正确，请修改！"},
               {kA3OuTop, "38.5", ""},
               {kA3OuHeight, "265", "页面高度设置不正确，请修改！"},
               {kA3OuHeight, "255", ""},
               {kA3OuHeight, "297", "页面高度设置不正确，请修改！"},
               {kA3OuLeft, "65", "页面左边距设置不正确，请修改！"},
               {kA3OuLeft, "60", ""},
               {kA3OuWidth, "420", "页面宽度设置不正确，请修改！"},
               {kA3OuWidth, "360", ""}};
  for (const auto& c : cases) {
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(A3OuLayoutRefusal(A3OuLayoutFromForm(settings.form, 600)), QString::fromUtf8(c.message))
        << c.control << "=" << c.text;
    // The form's Save, and the run, the same.
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message)) << c.control << "=" << c.text;
    EXPECT_EQ(settings.Refusal(600, FrameCheck::Run), QString::fromUtf8(c.message)) << c.control << "=" << c.text;
  }
}

// The top band's rule (顶部栏位置, from the sheet's top) on the frame's top
// rules or just under them leaves a member's title no room for a glyph: it
// would run down over the names, set on the rules. It is refused by name;
// the preset's band and one a little lower than the title's first glyph
// are not.
TEST_F(A3OuOutputSettingsTest, ATopBandThatHoldsNoTitleGlyphIsRefused) {
  const struct {
    const char* band;
    const char* message;
  } cases[] = {{"1", "顶部栏位置设置不正确，请修改！"},
               {"15", "顶部栏位置设置不正确，请修改！"},
               {"20", ""},
               {"30", ""}};
  for (const auto& c : cases) {
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    settings.form.SetText(kA3OuTopBandPos, QString::fromUtf8(c.band));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message)) << c.band;
    EXPECT_EQ(settings.Refusal(720), QString::fromUtf8(c.message)) << c.band;
  }
}

// The top band's rule (顶部栏位置) stands under the parent-and-rank column's
// first glyph (the column from 58 above 页面顶边距, at 0.86 of the 18-point
// top text) and over a name of three glyphs 1.15 times the 18-point body
// (from 10 under the rule to 2 above the name band's rule,
// 名称栏位置 under the frame's top): outside that it is refused naming its
// field; the presets' 30 and 35 are held.
TEST_F(A3OuOutputSettingsTest, ATopBandRuleLeavingABandNoRoomIsRefusedNamingTheField) {
  const struct {
    const char* topBand;
    const char* message;
  } cases[] = {{"1", "顶部栏位置设置不正确，请修改！"},  {"15", "顶部栏位置设置不正确，请修改！"},
               {"16", ""},
               {"30", ""},
               {"35", ""},
               {"36", ""},
               {"36.5", "顶部栏位置设置不正确，请修改！"}, {"45", "顶部栏位置设置不正确，请修改！"}};
  for (const auto& c : cases) {
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    settings.form.SetText(kA3OuTopBandPos, QString::fromUtf8(c.topBand));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message)) << c.topBand;
  }
}

// Body glyphs wider than the step from one column to the next would stand
// on the neighbouring column: the body size is refused, naming 正文字号, as
// the Su forms name it, when the step is cut under the glyphs; the preset's
// pair is not.
TEST_F(A3OuOutputSettingsTest, BodyGlyphsWiderThanTheColumnStepAreRefusedNamingTheBodySize) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kA3OuColumnSpacing, "1", "正文字号设置不正确，请修改！"},
               {kA3OuColumnSpacing, "3", "正文字号设置不正确，请修改！"},
               {kA3OuColumnSpacing, "7", ""},
               {kA3OuBodySize, "14", ""}};
  for (const auto& c : cases) {
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    EXPECT_EQ(A3OuLayoutRefusal(A3OuLayoutFromForm(settings.form, 600)), QString());
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(A3OuLayoutRefusal(A3OuLayoutFromForm(settings.form, 600)), QString::fromUtf8(c.message))
        << c.control << "=" << c.text;
  }
}

TEST_F(A3OuOutputSettingsTest, TheBranchPrintNeedsASelectedMember) {
  settings.LoadForm();
  // A frame the sheet holds: the fresh form's is refused by any run.
  ApplyBuiltInA3OuPreset(settings);
  const QStringList keys = IniFile::Keys(QStringLiteral("EPRINT2"), A3OuKeyIni());
  messages.clear();
  tree.Tree().SelectItem(nullptr);
  bool opened = false;
  EXPECT_FALSE(settings.PrepareRun(true, [&] { return opened = true; }));
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages.texts(), QStringList{"请在左边窗口树选择族人！"});
  EXPECT_EQ(IniFile::Keys(QStringLiteral("EPRINT2"), A3OuKeyIni()), keys);

  EXPECT_TRUE(settings.PrepareRun(false, [&] { return opened = true; }));
  EXPECT_EQ(settings.branchMode, 0);
  Select("德昌");
  EXPECT_TRUE(settings.PrepareRun(true));
  EXPECT_EQ(settings.branchMode, 1);
}

// The sheet counter starts at 0 under 正面 and 1 under 反面 and each side
// adds one; a side carries P + 2n - 2 (right) and P + 2n - 1 (left), or the
// one number P + n - 1; a member is recorded on the half its block ended on.
TEST_F(A3OuOutputSettingsTest, TheRunCountsSheetSidesAndNumbersTheirPages) {
  const struct {
    const char* side;
    const char* firstPage;
    bool twoNumbers;
    int right, left, single, recordedLeft, recordedRight;
  } cases[] = {{"正面", "1", true, 1, 2, 1, 2, 1},
               {"反面", "1", true, 3, 4, 2, 4, 3},
               {"正面", "5", false, 5, 6, 5, 5, 5}};
  settings.style = 2;
  for (const auto& c : cases) {
    settings.LoadForm();
    settings.form.SetText(kA3OuSideCombo, QString::fromUtf8(c.side));
    settings.form.SetText(kA3OuFirstPage, QString::fromUtf8(c.firstPage));
    settings.form.SetChecked(kA3OuTwoPageNumbers, c.twoNumbers);
    ASSERT_TRUE(settings.SaveSettings(600));
    A3OuRunState run;
    run.stop = 1;
    run.Begin(settings);
    EXPECT_EQ(run.style, 2);
    EXPECT_EQ(run.stop, 0);
    EXPECT_EQ(std::tuple(run.firstGeneration, run.lastGeneration, run.lowestGeneration), std::tuple(3, 11, 3));
    EXPECT_EQ(run.StartSide(), QString::fromUtf8(c.side) == u"正面" ? 1 : 2) << c.side;
    // A sheet side's right and left book page: P + 2n - 2 and P + 2n - 1.
    const SheetPageNumbers pages = PrintedSheetPageNumbers(run.sheetCounter, run.firstPageNumber);
    EXPECT_EQ(pages.right, c.right) << c.side << c.firstPage;
    EXPECT_EQ(pages.left, c.left) << c.side << c.firstPage;
    EXPECT_EQ(A3OuSinglePageOfSide(run.firstPageNumber, run.sheetCounter), c.single) << c.side;
    EXPECT_EQ(A3OuRecordedPage(run, true), c.recordedLeft) << c.side << c.firstPage;
    EXPECT_EQ(A3OuRecordedPage(run, false), c.recordedRight) << c.side << c.firstPage;
  }
}

}  // namespace
