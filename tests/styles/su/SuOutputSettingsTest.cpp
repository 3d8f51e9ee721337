// The Su output form without a window: what it shows when it opens, and the
// start of a run that validates before it writes anything.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuRunSettings.h"

namespace {

class SuOutputSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川堂");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    settings.tree = &tree;
    settings.lowestGeneration = 3;
    settings.highestGeneration = 12;
    messages.clear();
  }
  void Ini(const char* key, const char* value) {
    ASSERT_TRUE(IniFile::WriteString("SPRINT", key, QString::fromUtf8(value), SuKeyIni()));
  }
  QString Ini(const char* key) { return IniFile::GetString("SPRINT", key, "<none>", SuKeyIni()); }
  QString Text(int id) const { return settings.form.Text(id); }
  // 普通设置's frame on the A4 sheet: a run refuses the fresh form's 480 by
  // 750 mm.
  void TypeFrameOnTheSheet() {
    for (const auto& [control, text] : {std::pair{kSuPageWidth, "178"}, {kSuPageHeight, "273"}, {kSuTopMargin, "35"},
                                        {kSuFrontMargin, "11"}, {kSuBackMargin, "17"}})
      settings.form.SetText(control, QString::fromUtf8(text));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  SuOutputSettings settings;
};

TEST_F(SuOutputSettingsTest, AFreshKeyIniShowsTheDefaultsAndTheGenerationRange) {
  settings.LoadForm();
  EXPECT_EQ(Text(kSuBookName), "陈氏宗谱");
  EXPECT_EQ(Text(kSuHallName), "颍川堂");
  const struct {
    int control;
    const char* text;
  } defaults[] = {{kSuPageWidth, "480"},    {kSuPageHeight, "750"},   {kSuFrontMargin, "28"},
                  {kSuBackMargin, "32"},    {kSuNameFontSize, "85"},  {kSuColumnSpacing, "65"},
                  {kSuMemberSpacing, "25"}, {kSuStartPage, "1"},      {kSuBlockGenerations, "5"},
                  {kSuSideCombo, "正面"},   {kSuBranchTag, "公派"},   {kSuStartGeneration, "3"},
                  {kSuEndGeneration, "12"}};
  for (const auto& d : defaults) EXPECT_EQ(Text(d.control), QString::fromUtf8(d.text)) << d.control;
  EXPECT_TRUE(settings.form.Checked(kSuAlignNames));
  EXPECT_TRUE(settings.form.Checked(kSuLeftPageNumber));
  EXPECT_TRUE(settings.form.Checked(kSuCurrentNode));
  EXPECT_EQ(settings.layout.runEndGeneration, 7);
}

TEST_F(SuOutputSettingsTest, StoredKeysAreShownAsTheFormReadsThem) {
  const struct {
    const char* key;
    const char* value;
    int control;  // 0: a check box (名称对齐)
    const char* shown;
  } cases[] = {{"DOUBLE", "反面", kSuSideCombo, "反面"},
               {"DOUBLE", "背面", kSuSideCombo, "反面"},
               {"BENAME_HIGHT", "q5", kSuBookNamePos, " 5"},
               {"PRINT_NAME", "0", 0, "0"},
               {"PRINT_NAME", "1", 0, "1"}};
  for (const auto& c : cases) {
    Ini(c.key, c.value);
    settings.LoadForm();
    if (c.control)
      EXPECT_EQ(Text(c.control), QString::fromUtf8(c.shown)) << c.key;
    else
      EXPECT_EQ(settings.form.Checked(kSuAlignNames), QString::fromUtf8(c.shown) == "1") << c.value;
  }
}

TEST_F(SuOutputSettingsTest, AnEmptyNameSizeShowsOneAndAHalfBodySizes) {
  for (const auto& [body, name] : {std::pair{"60", "90"}, std::pair{"61", "91"}}) {
    Ini("TEXT_WIDTH2", "");
    Ini("TEXT_WIDTH", body);
    settings.LoadForm();
    EXPECT_EQ(Text(kSuNameFontSize), QString::fromUtf8(name));
  }
}

TEST_F(SuOutputSettingsTest, PrintModesForceTheirLayoutChoice) {
  const struct {
    int mode;
    int choice;
  } cases[] = {{0, 2}, {1, 3}, {2, 6}, {3, 7}, {4, 8}, {7, 0}, {8, 0}, {-1, 2}};
  for (const auto& c : cases) {
    settings.layoutChoice = 2;
    settings.printMode = c.mode;
    settings.ApplyPrintMode();
    EXPECT_EQ(settings.layoutChoice, c.choice) << c.mode;
  }
  settings.printMode = 5;
  settings.ApplyPrintMode();
  EXPECT_EQ(tree.Config().m_nPrintPage, 1);
  settings.printMode = 6;
  settings.ApplyPrintMode();
  EXPECT_EQ(tree.Config().m_nPrintPage, 0);
  EXPECT_EQ(IniFile::GetString("CONTENT", "PRINT_PAGE", "", SuKeyIni()), "0");
}

TEST_F(SuOutputSettingsTest, ARefusedGeometryWritesNothing) {
  settings.LoadForm();
  settings.form.SetText(kSuMemberSpacing, "-2");
  settings.form.SetText(kSuBookName, "改过的名称");
  const QByteArray before = ReadFileBytes(folder.file("key.ini"));
  EXPECT_FALSE(settings.ReadLayoutSettings());
  EXPECT_EQ(messages.texts(), QStringList{"族人间距设置不正确，请修改！"});
  EXPECT_EQ(ReadFileBytes(folder.file("key.ini")), before);
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.bookName, "陈氏宗谱");
}

TEST_F(SuOutputSettingsTest, AnAcceptedFormIsWrittenAsTypedAndRead) {
  settings.LoadForm();
  // A body the 7 mm column spacing holds (the folder's key.ini has none:
  // the form would show 60 points).
  settings.form.SetText(kSuBodyFontSize, "12");
  settings.form.SetText(kSuColumnSpacing, "7");
  settings.form.SetText(kSuMemberSpacing, "14.5");
  settings.form.SetText(kSuBlockGenerations, "25");
  settings.form.SetChecked(kSuAlignNames, false);
  settings.form.SetText(kSuHallName, "新堂");
  TypeFrameOnTheSheet();
  settings.layoutChoice = 4;
  ASSERT_TRUE(settings.ReadLayoutSettings());
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_EQ(settings.layout.memberSpacing, 28);
  EXPECT_EQ(settings.layout.blockGenerations, 5);
  EXPECT_EQ(settings.page.Values().memberSpacing, 28);
  EXPECT_EQ(Ini("BROTHER_DIFFER"), "14.5");
  EXPECT_EQ(Ini("GENE_DIFFER"), "25");
  EXPECT_EQ(Ini("CHECK_RADIO"), "4");
  EXPECT_EQ(Ini("PRINT_NAME"), "0");
  EXPECT_EQ(Ini("GENE_START"), "3");
  EXPECT_EQ(Ini("INTER"), "");
  EXPECT_EQ(Ini("LIVE_ADDR"), "<none>");
  EXPECT_EQ(SuRunSettingsOf(settings).nameAlign, std::optional<int>(0));
  EXPECT_EQ(tree.Config().m_nNameAlign, 0) << "the genealogy's print settings keep theirs";
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.hallName, "新堂");
}

// A run reads the accepted form: layout values, check boxes, choice and
// mode, and the print configuration of the open tree.
TEST_F(SuOutputSettingsTest, ARunReadsTheAcceptedFormAndTheTreesPrintConfiguration) {
  settings.printMode = 0;
  settings.LoadForm();
  settings.form.SetText(kSuSideCombo, "反面");
  settings.form.SetText(kSuStartPage, "9");
  const int boxes[] = {kSuHideLineage, kSuPrintPortraits, kSuShortConnectors, kSuTopRank,
                       kSuTopPageNumber, kSuPlainSpouses, kSuSmallFivePageNumber};
  for (int box : boxes) settings.form.SetChecked(box, true);
  settings.form.SetChecked(kSuAlignNames, false);
  settings.form.SetChecked(kSuCurrentNode, false);
  settings.layoutChoice = 2;
  tree.Config().m_strTextPos = "5";
  tree.Config().m_nSuPos = 3;
  tree.Config().m_strLeftDiffer2 = "-28";
  tree.Config().m_strLineContent = "13";
  tree.Config().m_strDifferColor = "1";
  tree.Config().m_nPrintPdf = 1;
  tree.Config().m_strTitleFont = "黑体";
  TypeFrameOnTheSheet();
  ASSERT_TRUE(settings.ReadLayoutSettings());
  const SuLayoutSettings s = SuRunSettingsOf(settings);
  const SuLayoutValues& v = settings.layout;
  const SuColumnGeometry& g = s.geometry;
  const struct {
    const char* name;
    int read, expected;
  } values[] = {{"top", g.page.topMargin, v.geometry.topMargin},
                {"hight", g.page.frameBottom, v.geometry.frameBottom},
                {"left", g.page.frontMargin, v.geometry.frontMargin},
                {"right", g.page.backMargin, v.geometry.backMargin},
                {"width", g.page.frameWidth, v.geometry.frameWidth},
                {"brother", g.brotherDiffer, v.memberSpacing},
                {"step", g.textDiffer, v.columnSpacing}, {"count", g.textCount, v.charsPerColumn},
                {"body", g.textHight, v.bodyHeight},  {"connector", g.nameDiffer, v.connectorPos},
                {"glyph", g.textWidth, v.bodyFontSize}, {"name", g.textWidth2, v.nameFontSize},
                {"start", s.runStartGeneration, 3},   {"end", s.runEndGeneration, 12},
                {"page", s.startPageNumber, 9},       {"choice", s.layoutChoice, 2},
                {"textPos", g.textPos, 5},            {"suPos", g.suPos, 3},
                {"leftDiffer2", g.leftDiffer2, -28},  {"lineContent", g.lineContent, 13}};
  for (const auto& value : values) EXPECT_EQ(value.read, value.expected) << value.name;
  EXPECT_NE(g.textCount, 0);
  EXPECT_FALSE(s.frontSideFirst);
  const struct {
    const char* name;
    bool read, expected;
  } flags[] = {{"取消世系", g.cancelLineage, true},  {"打印图形", g.printPictures, true},
               {"名称对齐", g.nameAlign, false},     {"短线", s.shortLines, true},
               {"顶部排行", s.topRank, true},        {"顶部页码", s.topPageNumber, true},
               {"普通苏式配偶", s.nameSpouse, true}, {"小五代页码", s.fiveGenPageRefs, true},
               {"当前节点", s.currentNode, false},   {"red marks", g.differColorRed, false},
               {"pdf", g.printPdf, true}};
  for (const auto& flag : flags) EXPECT_EQ(flag.read, flag.expected) << flag.name;
  EXPECT_EQ(g.captionFont, "黑体");
  // The run's page model takes 取消世系 from the same box.
  EXPECT_TRUE(SuPageModel(s).hideLineage);
}

// The main layouts' captions reach a column left of the member's name
// column (the rank beside the parent's name): a member spacing too small for
// two of them side by side is widened by whole column steps, as small as
// will hold them; 世系苏式 sets its captions smaller instead, and a spacing
// that holds them stays as typed.
TEST_F(SuOutputSettingsTest, ASpacingTooSmallForTheMainLayoutsCaptionsIsWidenedByColumnSteps) {
  const struct {
    const char* what;
    int layoutChoice;
    const char* spacing;
    bool widened;
  } cases[] = {{"普通苏式 at 1 mm", 0, "1", true},   {"普通苏式 at 4.6 mm", 0, "4.6", true},
               {"layout 3 at 1 mm", 3, "1", true},    {"世系苏式 at 1 mm", 1, "1", false},
               {"普通苏式 at 10 mm", 0, "10", false}, {"普通苏式 as the form opens", 0, nullptr, false}};
  for (const auto& c : cases) {
    settings.LoadForm();
    TypeFrameOnTheSheet();
    // Columns 13 points apart (10-point names and text) under 11-point
    // captions: two captions take more than a column step.
    if (c.spacing)
      for (const auto& [control, text] :
           {std::pair{kSuMemberSpacing, c.spacing}, {kSuColumnSpacing, "4.6"}, {kSuTopTextFontSize, "11"},
            {kSuNameFontSize, "10"}, {kSuBodyFontSize, "10"}})
        settings.form.SetText(control, QString::fromUtf8(text));
    settings.layoutChoice = c.layoutChoice;
    ASSERT_TRUE(settings.ReadLayoutSettings()) << c.what << " " << messages.texts().join(u' ').toStdString();
    const SuLayoutValues& v = settings.layout;
    const SuColumnGeometry g = SuRunSettingsOf(settings).geometry;
    const int step = v.columnSpacing;
    ASSERT_GT(step, 0) << c.what;
    EXPECT_EQ((g.brotherDiffer - v.memberSpacing) % step, 0) << c.what;
    EXPECT_EQ(g.brotherDiffer != v.memberSpacing, c.widened) << c.what;
    // Two captions a glyph cell (at least 10 points) and a cell wide, a
    // point apart, between name columns 10 points more than the spacing apart.
    const double cell = 2.0 * v.topTextFontSize * 72 / 600;
    const double reach = std::max(10.0, cell) + cell + 1;
    if (c.layoutChoice != 1) {
      EXPECT_GE(10 + g.brotherDiffer, reach) << c.what;
      if (c.widened) {
        EXPECT_LT(10 + g.brotherDiffer - step, reach) << c.what;
      }
    }
  }
}

// The form's check and the columns' check are one rule set: a value the form
// refuses is refused by the run with the same message.
TEST_F(SuOutputSettingsTest, TheFormAndTheRunRefuseTheSameValues) {
  const struct {
    int control;
    const char* typed;
  } cases[] = {{kSuColumnSpacing, "0"}, {kSuColumnSpacing, "-3"}, {kSuPageWidth, "10"},
               {kSuCharsPerColumn, "0"}, {kSuCharsPerColumn, "-2"}, {kSuPageWidth, "20"}};
  for (const auto& c : cases) {
    settings.LoadForm();
    settings.form.SetText(c.control, QString::fromUtf8(c.typed));
    settings.layout = SuLayoutFromForm(settings.form, 600);
    EXPECT_EQ(SuGeometryRefusal(SuRunSettingsOf(settings).geometry), settings.Refusal())
        << c.control << " " << c.typed;
  }
}

// The printer's book frames draw their fold strip 25 points past the frame's
// margin side (left of a front page, right of a back page): a margin that
// takes it off the sheet is refused by name, where the run's pages draw it
// (the printer face; not the PDF pages nor the horizontal ones), and the
// preset's margins are not.
TEST_F(SuOutputSettingsTest, AMarginThatPutsTheFoldStripOffTheSheetIsRefused) {
  const struct {
    const char* what;
    int layoutChoice;
    bool pdf;
    int control;
    const char* typed;
    const char* message;
  } cases[] = {
      {"the preset's front margin", 0, false, kSuFrontMargin, "11", ""},
      {"a front margin of 8 mm, printer", 0, false, kSuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
      {"a front margin of 9 mm, printer", 0, false, kSuFrontMargin, "9", ""},
      {"a front margin of 8 mm, 欧式资料 on the printer", 5, false, kSuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
      {"a front margin of 8 mm, PDF", 0, true, kSuFrontMargin, "8", ""},
      {"a front margin of 0, 横排 on the printer", 7, false, kSuFrontMargin, "0", ""},
      // 17 + 178 mm reach 550 points; the strip 25 more, to 575 of 595.
      {"the preset's back margin", 0, false, kSuBackMargin, "17", ""},
      {"a back margin of 33 mm, printer", 0, false, kSuBackMargin, "33", "反面页边距设置不正确，请修改！"},
      {"a back margin of 33 mm, PDF", 0, true, kSuBackMargin, "33", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings.LoadForm();
    TypeFrameOnTheSheet();
    settings.layoutChoice = c.layoutChoice;
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    settings.form.SetText(c.control, QString::fromUtf8(c.typed));
    EXPECT_EQ(settings.Refusal(600, FrameCheck::Run), QString::fromUtf8(c.message));
    EXPECT_EQ(settings.Refusal(600, FrameCheck::Save), QString::fromUtf8(c.message));
  }
}

// The simple frame's fold column stands outside its margins: the hall
// name's black box a hall glyph less 5 points past the frame's fold side
// (left of a front page's margin, right of a back page's right edge), its
// texts a glyph less 15. The glyphs are those the face's surface measures:
// 28 points of hall and book name are 27 points on the printer, 23 in a PDF
// (its box 22 and 18 points past, the book name 12 and 8). A margin that
// takes them off the sheet is refused by name; one that keeps them on it
// prints.
TEST_F(SuOutputSettingsTest, AMarginThatPutsTheSimpleFramesFoldColumnOffTheSheetIsRefused) {
  const struct {
    const char* what;
    bool pdf;
    const char* hallName;
    int control;
    const char* typed;  // mm; the frame is 459 points wide, 479 with its rules
    const char* message;
  } cases[] = {
      {"the box 22 points left of a 19-point front margin", false, "西河堂", kSuFrontMargin, "7",
       "正面页边距设置不正确，请修改！"},
      {"the box 22 points left of a 22-point front margin", false, "西河堂", kSuFrontMargin, "8", ""},
      {"the PDF's box 18 points left of a 19-point front margin", true, "西河堂", kSuFrontMargin, "7", ""},
      {"the PDF's box 18 points left of a 17-point front margin", true, "西河堂", kSuFrontMargin, "6",
       "正面页边距设置不正确，请修改！"},
      {"no box: the book name 12 points left of an 11-point front margin", false, "", kSuFrontMargin, "4",
       "正面页边距设置不正确，请修改！"},
      {"no box: the book name 12 points left of a 14-point front margin", false, "", kSuFrontMargin, "5", ""},
      {"no box: the PDF's book name 8 points left of a 5-point front margin", true, "", kSuFrontMargin, "2",
       "正面页边距设置不正确，请修改！"},
      {"no box: the PDF's book name 8 points left of an 11-point front margin", true, "", kSuFrontMargin, "4", ""},
      // 93 + 479 points end at 572; 96 + 479 at 575, of 595.
      {"the box 22 points right of a back page ending at 572", false, "西河堂", kSuBackMargin, "33", ""},
      {"the box 22 points right of a back page ending at 575", false, "西河堂", kSuBackMargin, "34",
       "反面页边距设置不正确，请修改！"},
      {"the PDF's box 18 points right of a back page ending at 575", true, "西河堂", kSuBackMargin, "34", ""},
      {"the PDF's box 18 points right of a back page ending at 578", true, "西河堂", kSuBackMargin, "35",
       "反面页边距设置不正确，请修改！"},
  };
  tree.Config().m_strTangWidth = QStringLiteral("116");
  tree.Config().m_strBenameWidth = QStringLiteral("116");
  tree.Config().m_strDateWidth = QStringLiteral("75");
  tree.Config().m_strJuanWidth = QStringLiteral("100");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings.LoadForm();
    TypeFrameOnTheSheet();
    settings.layoutChoice = 8;
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    settings.form.SetText(kSuHallName, QString::fromUtf8(c.hallName));
    settings.form.SetText(c.control, QString::fromUtf8(c.typed));
    EXPECT_EQ(settings.Refusal(600, FrameCheck::Run), QString::fromUtf8(c.message));
  }
}

// The simple frame's top wave row stands 81 points above 页面顶边距, ten
// above the book frames' top rule: a top margin that takes it off the sheet
// is refused by name for 简单外框, not for the other layouts.
TEST_F(SuOutputSettingsTest, ATopMarginThatPutsTheSimpleFramesWavesOffTheSheetIsRefused) {
  const struct {
    int layoutChoice;
    const char* top;
    const char* message;
  } cases[] = {{8, "28.4", "页面顶边距设置不正确，请修改！"}, {8, "29", ""}, {8, "35", ""},
               {0, "28.4", ""},  {0, "24.5", "页面顶边距设置不正确，请修改！"}, {7, "28.4", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layoutChoice << ", 页面顶边距 " << c.top);
    settings.LoadForm();
    TypeFrameOnTheSheet();
    settings.layoutChoice = c.layoutChoice;
    settings.form.SetText(kSuTopMargin, QString::fromUtf8(c.top));
    EXPECT_EQ(settings.Refusal(600, FrameCheck::Run), QString::fromUtf8(c.message));
  }
}

}  // namespace
