// The printing-house book form without a window: what it opens with, how
// its values become the layout values a run reads, the one refusal rule and
// the settings step of a command.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/PrintHeadings.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

class SuJiapuSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    ASSERT_TRUE(tree.AddMember(QStringLiteral("文华"), 0));
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 3;
    settings.highestGeneration = 11;
    messages.clear();
  }
  QString Ini(const char* key) { return IniFile::GetString("SPRINT2_JIAPU", key, "<none>", SuJiapuKeyIni()); }
  void Write(const char* key, const char* value) {
    ASSERT_TRUE(IniFile::WriteString("SPRINT2_JIAPU", key, QString::fromUtf8(value), SuJiapuKeyIni()));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  SuJiapuOutputSettings settings;
};

TEST_F(SuJiapuSettingsTest, TheTableNamesOnlyItsOwnControls) { EXPECT_EQ(SuJiapuFormTable().Faults(), QStringList()); }

// Without [SPRINT2_JIAPU] every field shows its default; the run edits show
// the genealogy's generations; 页码正反面显示 and 当前节点 are ticked, the
// other boxes not; the style is 苏式带资料. Opening writes nothing.
TEST_F(SuJiapuSettingsTest, TheFormOpensWithItsDefaults) {
  settings.LoadForm();
  const std::pair<int, const char*> defaults[] = {
      {kSjPageLeft, "30"},        {kSjPageTop, "70"},           {kSjPageWidth, "1070"},
      {kSjPageHeight, "790"},     {kSjFishWidth, "30"},         {kSjFishPos, "300"},
      {kSjHallPos, "600"},        {kSjBookNamePos, "0"},        {kSjBookNameSpacing, "0"},
      {kSjColumnSpacing, "25"},   {kSjLinkPos, "0"},            {kSjWordSpacing, "10"},
      {kSjVlinkPos, "100"},       {kSjBranchFontSize, "100"},   {kSjVolumeWidth, "25"},
      {kSjVolumeHeight, "46"},    {kSjJuanTable, "10"},         {kSjTextCount, "6"},
      {kSjFirstPageNumber, "1"},  {kSjDirectGenerations, "5"},  {kSjTitleFontSize, "80"},
      {kSjTextFontSize, "60"},    {kSjNameFontSize, "90"},      {kSjTopTitleFontSize, "80"},
      {kSjStartGeneration, "3"},  {kSjEndGeneration, "11"},     {kSjSideCombo, "正面"}};
  for (const auto& [id, text] : defaults) EXPECT_EQ(settings.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_TRUE(settings.form.Checked(kSjPageSide));
  EXPECT_TRUE(settings.form.Checked(kSjCurrentNode));
  for (int id : {kSjTotalGeneration, kSjTotalSimple, kSjAdoptionNote, kSjCompact, kSjCompactGeneration})
    EXPECT_FALSE(settings.form.Checked(id)) << id;
  EXPECT_EQ(settings.styleChoice, 0);
  EXPECT_EQ(settings.layout.startGene, 3);
  EXPECT_EQ(settings.layout.endGene, 7);
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("SPRINT2_JIAPU"), SuJiapuKeyIni()).isEmpty());
}

// Stored values come back as typed; an empty 名称字号 shows one and a half
// 正文字号; a hidden box stored ticked stays ticked; a style outside the
// radios checks none.
TEST_F(SuJiapuSettingsTest, StoredValuesComeBack) {
  Write("TEXT_WIDTH2", "");
  Write("TEXT_WIDTH", "60");
  Write("CHECK_GENE_DIFFER_2", "1");
  Write("CHECK_JIAPU", "0");
  Write("CHECK_RADIO", "7");
  settings.LoadForm();
  EXPECT_EQ(settings.form.Text(kSjNameFontSize), "90");
  EXPECT_TRUE(settings.form.Checked(kSjCompactGeneration));
  EXPECT_FALSE(settings.form.Checked(kSjPageSide));
  EXPECT_EQ(settings.styleChoice, -1);
  Write("CHECK_RADIO", "5");
  settings.LoadForm();
  EXPECT_EQ(settings.styleChoice, 5);
}

// 页面高度 216 under 顶边距 67: pageTop 189, pageBottom 801; 正文字号 12 at
// 600 dpi: 50 half units; a negative length converts the same way.
TEST_F(SuJiapuSettingsTest, TheSettingsStepConvertsAndWritesTheForm) {
  settings.LoadForm();
  settings.form.SetText(kSjPageTop, QStringLiteral("67"));
  settings.form.SetText(kSjPageHeight, QStringLiteral("216"));
  settings.form.SetText(kSjTextFontSize, QStringLiteral("12"));
  settings.form.SetText(kSjBookNamePos, QStringLiteral("-18.5"));
  settings.form.SetText(kSjPageLeft, QStringLiteral("55"));
  settings.form.SetText(kSjPageWidth, QStringLiteral("304"));
  settings.form.SetText(kSjBookName, QStringLiteral("陈氏宗谱"));
  settings.styleChoice = 1;
  ASSERT_TRUE(settings.ReadLayoutSettings(600));
  const SuJiapuLayoutValues& v = settings.layout;
  EXPECT_EQ(v.geometry.topMargin, 189);
  EXPECT_EQ(v.geometry.frameBottom, 801);
  EXPECT_EQ(v.textFontSize, 50);
  EXPECT_EQ(v.bookNamePos, -52);
  EXPECT_EQ(v.geometry.frontMargin, 155);
  EXPECT_EQ(v.geometry.frameWidth, 861);
  EXPECT_EQ(v.rightLimit, 155 + 861 - 45);
  EXPECT_EQ(v.startGene, 3);
  EXPECT_EQ(v.endGene, 11);
  EXPECT_EQ(Ini("HIGHT"), "216");
  EXPECT_EQ(Ini("BENAME_HIGHT"), "-18.5");
  EXPECT_EQ(Ini("CHECK_RADIO"), "1");
  EXPECT_EQ(Ini("CHECK_JIAPU"), "1");
  EXPECT_EQ(Ini("CHECK_DIFFER"), "0");
  EXPECT_EQ(Ini("GENE_START"), "3");
  PrintHeadings headings;
  tree.LoadPrintHeadings(&headings);
  EXPECT_EQ(headings.bookName, QStringLiteral("陈氏宗谱"));
  EXPECT_TRUE(messages.texts().isEmpty());
}

// The form's own defaults are millimetres (30 left, 1070 wide, 70 top, 790
// high): a frame of 3033 x 2239 points, far larger than the A3 sheet the
// book prints on, as the form has always opened. They are laid out as
// typed, not refused; 普通设置 brings the whole frame, rules, page digits
// and headings, onto the sheet (1190 x 842 points) in the Su styles and in
// 欧式资料, whose frame keeps its 372 x 248 mm (702 points, truncated).
TEST_F(SuJiapuSettingsTest, AFreshFormKeepsItsDefaultsAndThePresetFitsTheSheet) {
  settings.LoadForm();
  ASSERT_TRUE(settings.ReadLayoutSettings(600));
  EXPECT_EQ(settings.layout.geometry.frontMargin, 85);
  EXPECT_EQ(settings.layout.geometry.frameWidth, 3033);
  EXPECT_EQ(settings.layout.geometry.frameBottom, 198 + 2239);
  EXPECT_GT(settings.layout.geometry.frontMargin + settings.layout.geometry.frameWidth + 20, 1190);

  const struct {
    int style;
    int width;
    int height;
  } cases[] = {{kSjStyleData, 861, 612}, {kSjStyleOuData, 1054, 702}};
  for (const auto& c : cases) {
    SuJiapuOutputSettings s = settings;
    s.styleChoice = c.style;
    ApplyBuiltInSuJiapuPreset(s);
    ASSERT_TRUE(s.ReadLayoutSettings(600)) << c.style;
    const SuJiapuLayoutValues& v = s.layout;
    EXPECT_EQ(v.geometry.frameWidth, c.width) << c.style;
    EXPECT_EQ(v.geometry.frameBottom - v.geometry.topMargin, c.height) << c.style;
    EXPECT_GE(v.geometry.frontMargin, 0) << c.style;
    EXPECT_GE(v.geometry.topMargin - 68, 0) << c.style;                   // the outer top rule
    EXPECT_LE(v.geometry.frontMargin + v.geometry.frameWidth + 20, 1190) << c.style;  // the outer right rule
    EXPECT_LE(v.geometry.frameBottom + 20, 842) << c.style;               // digits 10 high, 10 below the foot
    EXPECT_EQ(SuJiapuSheetRefusal(v, 1190, 842), QString()) << c.style;
    EXPECT_LT(v.fishPos, v.hallPos) << c.style;
    EXPECT_LT(v.hallPos, v.geometry.frameBottom) << c.style;
  }
}

// A frame that leaves the A3 sheet is refused naming the field that takes
// it off, by each style's own reach: the Su frames' heavier rules, the Ou
// frames' outer rules and the data frames' page digits below the foot.
TEST_F(SuJiapuSettingsTest, AFrameOffTheSheetIsRefusedByTheStylesReach) {
  const struct {
    int style;
    int left, top, width, bottom;
    const char* refusal;
  } cases[] = {{kSjStyleOuData, 155, 189, 1054, 892, "页面宽度设置不正确，请修改！"},
               {kSjStyleOuData, 56, 93, 1054, 821, "页面高度设置不正确，请修改！"},
               {kSjStyleOuData, 56, 67, 1054, 796, "页面顶边距设置不正确，请修改！"},
               {kSjStyleOuData, 56, 68, 1114, 820, ""},
               {kSjStyleData, 56, 68, 1054, 796, "页面顶边距设置不正确，请修改！"},
               {kSjStyleData, 8, 79, 1154, 834, ""},
               {kSjStyleData, 8, 79, 1155, 834, "页面宽度设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SuJiapuLayoutValues v;
    v.styleChoice = c.style;
    v.geometry.frontMargin = v.geometry.backMargin = c.left;
    v.geometry.topMargin = c.top;
    v.geometry.frameWidth = c.width;
    v.geometry.frameBottom = c.bottom;
    EXPECT_EQ(SuJiapuSheetRefusal(v, 1190, 842), QString::fromUtf8(c.refusal)) << c.style << " " << c.refusal;
  }
}

// Page numbers under the frame's foot (the printer face's numbering 0) set
// their digits' cells 10 to 25 points under it: a frame whose foot leaves
// less room on the sheet is refused naming 页面高度.
TEST_F(SuJiapuSettingsTest, FootPageNumbersNeedRoomUnderTheFrame) {
  const struct {
    int style;
    int bottom;
    bool foot;
    const char* refusal;
  } cases[] = {{kSjStyleData, 824, false, ""},
               {kSjStyleData, 824, true, "页面高度设置不正确，请修改！"},
               {kSjStyleData, 817, true, ""},
               {kSjStyleOuData, 818, true, "页面高度设置不正确，请修改！"},
               {kSjStyleOuData, 818, false, ""}};
  for (const auto& c : cases) {
    SuJiapuLayoutValues v;
    v.styleChoice = c.style;
    v.geometry.frontMargin = v.geometry.backMargin = 56;
    v.geometry.topMargin = 100;
    v.geometry.frameWidth = 1054;
    v.geometry.frameBottom = c.bottom;
    EXPECT_EQ(SuJiapuSheetRefusal(v, 1190, 842, c.foot), QString::fromUtf8(c.refusal))
        << c.style << " " << c.bottom << " " << c.foot;
  }
}

// A geometry that cannot be laid out is refused naming its field, before
// anything is written.
TEST_F(SuJiapuSettingsTest, AGeometryThatCannotBeLaidOutIsRefusedAndNothingWritten) {
  const struct {
    int control;
    const char* value;
    const char* message;
  } cases[] = {{kSjColumnSpacing, "0", "竖行文字间距设置不正确，请修改！"},
               {kSjPageWidth, "10", "页面宽度设置不正确，请修改！"},
               {kSjTextCount, "0", "竖行显示字数设置不正确，请修改！"},
               // A column of three cannot keep a four-digit year whole.
               {kSjTextCount, "1", "竖行显示字数设置不正确，请修改！"},
               {kSjTextCount, "3", "竖行显示字数设置不正确，请修改！"},
               {kSjPageHeight, "-5", "页面高度设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SuJiapuOutputSettings s = settings;
    s.LoadForm();
    s.form.SetText(c.control, QString::fromUtf8(c.value));
    messages.clear();
    EXPECT_EQ(s.Refusal(600), QString::fromUtf8(c.message));
    EXPECT_FALSE(s.ReadLayoutSettings(600));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(IniFile::Keys(QStringLiteral("SPRINT2_JIAPU"), SuJiapuKeyIni()).isEmpty()) << c.control;
  }
}

// The Su styles step their body columns by 竖行文字间距: a body glyph wider
// than that step is refused naming 正文字号, before anything is written,
// whichever of the two was changed; a glyph as wide as the step, 普通设置's
// 12 points on 7.6 mm and 欧式资料's 18 points (whose columns step two and
// a half spacings) print.
TEST_F(SuJiapuSettingsTest, ABodyGlyphWiderThanTheColumnStepIsRefused) {
  const struct {
    int style;
    const char* size;
    const char* spacing;
    bool refused;
  } cases[] = {{kSjStyleData, "36", "7.6", true},   {kSjStyleData, "12", "4", true},
               {kSjStyleLineage, "22", "7.6", true}, {kSjStylePlain, "12", "4", true},
               {kSjStyleData, "12", "7.6", false},  {kSjStyleData, "12", "4.3", false},
               {kSjStylePlain, "21", "7.6", false}, {kSjStyleOuData, "18", "4", false}};
  for (const auto& c : cases) {
    SuJiapuOutputSettings s = settings;
    s.LoadForm();
    s.styleChoice = c.style;
    ASSERT_TRUE(ApplyBuiltInSuJiapuPreset(s));
    s.form.SetText(kSjTextFontSize, QString::fromUtf8(c.size));
    s.form.SetText(kSjColumnSpacing, QString::fromUtf8(c.spacing));
    const QString refusal = c.refused ? QStringLiteral("正文字号设置不正确，请修改！") : QString();
    EXPECT_EQ(s.Refusal(600), refusal) << c.style << " " << c.size << " on " << c.spacing;
    EXPECT_EQ(s.Refusal(720), refusal) << c.style << " " << c.size << " on " << c.spacing << " (PDF)";
  }
}

}  // namespace
