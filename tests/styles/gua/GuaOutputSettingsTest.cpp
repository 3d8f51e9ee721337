// The Gua output form without a window: what it opens with, how its values
// become the layout values a run reads, the one refusal rule, 对称, and the
// settings step of a print.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "print/PrintRX.h"
#include "settings/SymmetricMargin.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"

namespace {

class GuaOutputSettingsTest : public ::testing::Test {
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
  QString Ini(const char* key) { return IniFile::GetString("GUA", key, "<none>", GuaKeyIni()); }
  QString Text(int id) const { return settings.form.Text(id); }
  void Select(const char* name) {
    tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name)));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  GuaOutputSettings settings;
};

TEST_F(GuaOutputSettingsTest, TheTableNamesOnlyItsOwnControls) { EXPECT_EQ(GuaFormTable().Faults(), QStringList()); }

// Without [GUA] every field shows its default, 正面 and 左边页码; the mode of
// 瓜迭打印输出 ticks 族人页码 and 简单外框 besides. Opening writes nothing.
TEST_F(GuaOutputSettingsTest, TheFormOpensWithTheDefaultsOfItsMode) {
  for (int mode : {0, 1}) {
    GuaOutputSettings s = settings;
    s.mode = mode;
    s.LoadForm();
    const struct {
      int control;
      const char* text;
    } defaults[] = {{kGuaBodyFontSize, "10"},   {kGuaSpouseFontSize, "10"}, {kGuaAddressFontSize, "80"},
                    {kGuaTopTextFontSize, "60"}, {kGuaBookNamePos, "20"},   {kGuaHallNamePos, "300"},
                    {kGuaAddressPos, "80"},     {kGuaFishTailPos, "500"},  {kGuaFrontMargin, "28"},
                    {kGuaBackMargin, "32"},     {kGuaTopMargin, "88"},     {kGuaPageWidth, "480"},
                    {kGuaPageHeight, "750"},    {kGuaMemberSpacing, "25"}, {kGuaBottomSpacing, "65"},
                    {kGuaFirstPage, "1"},       {kGuaSideCombo, "正面"},    {kGuaStartGeneration, "3"},
                    {kGuaEndGeneration, "11"}};
    for (const auto& d : defaults) EXPECT_EQ(s.form.Text(d.control), QString::fromUtf8(d.text)) << d.control;
    EXPECT_TRUE(s.form.Checked(kGuaLeftPageNumber));
    EXPECT_EQ(s.form.Checked(kGuaMemberPages), mode == 1);
    EXPECT_EQ(s.form.Checked(kGuaSimpleFrame), mode == 1);
    EXPECT_FALSE(s.form.Checked(kGuaFiveGenerations));
  }
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("GUA"), GuaKeyIni()).isEmpty());
  // Any side but 正面 opens as 反面.
  for (const char* stored : {"反面", "背面"}) {
    ASSERT_TRUE(IniFile::WriteString("GUA", "DOUBLE", QString::fromUtf8(stored), GuaKeyIni()));
    settings.LoadForm();
    EXPECT_EQ(Text(kGuaSideCombo), "反面") << stored;
  }
}

// Millimetres become points, truncated; the frame is 45 points narrower
// than the page width typed; the address and top-text sizes are half device
// units; the colours of the five-generation lines come from [EPRINT].
TEST_F(GuaOutputSettingsTest, TheSettingsStepWritesTheFormAndSetsTheLayoutValues) {
  settings.LoadForm();
  const std::pair<int, const char*> typed[] = {{kGuaFrontMargin, "28"},  {kGuaBackMargin, "17.9"},
                                               {kGuaTopMargin, "35"},    {kGuaPageWidth, "178"},
                                               {kGuaPageHeight, "273"},  {kGuaMemberSpacing, "9"},
                                               {kGuaAddressFontSize, "18"}, {kGuaBookName, "陈氏宗谱"},
                                               {kGuaSideCombo, "反面"}};
  for (const auto& [id, text] : typed) settings.form.SetText(id, QString::fromUtf8(text));
  ASSERT_TRUE(IniFile::WriteString("EPRINT", "COLOR_GREEN", "128", GuaKeyIni()));
  tree.Config().m_nPrintName = 1;
  ASSERT_TRUE(settings.SaveSettings(600));
  const GuaLayoutValues& v = settings.layout;
  EXPECT_EQ(v.geometry.frontMargin, 79);
  EXPECT_EQ(v.geometry.backMargin, 50);
  EXPECT_EQ(v.geometry.topMargin, 99);
  EXPECT_EQ(v.geometry.frameWidth, 459);
  EXPECT_EQ(v.geometry.frameBottom, 773);
  EXPECT_EQ(v.memberSpacing, 25);
  EXPECT_EQ(v.addressFontSize, 75);
  EXPECT_EQ(v.ColumnWidth(), 87);
  EXPECT_FALSE(v.frontFirst);
  EXPECT_EQ(v.lastGeneration, 11);
  EXPECT_EQ(std::tuple(v.colorRed, v.colorGreen, v.colorBlue), std::tuple(255, 128, 0));
  EXPECT_EQ(tree.Config().m_nPrintName, 0);
  // The keys as typed, and the headings with the genealogy.
  EXPECT_EQ(Ini("RIGHT"), "17.9");
  EXPECT_EQ(Ini("DOUBLE"), "反面");
  EXPECT_EQ(Ini("GENE_END"), "11");
  PrintHeadings headings;
  tree.LoadPrintHeadings(&headings);
  EXPECT_EQ(headings.bookName, "陈氏宗谱");
}

// A value the pages cannot be laid out with is refused, naming the field,
// before anything is opened or written.
TEST_F(GuaOutputSettingsTest, AValueThatCannotBeLaidOutIsRefusedBeforeAnythingIsWritten) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kGuaBodyFontSize, "0", "字体字号设置不正确，请修改！"},
               {kGuaSpouseFontSize, "-2", "配偶字体字号设置不正确，请修改！"},
               // Below the smallest legible size (5 points) a name's glyphs
               // stand on one another and on the next row's.
               {kGuaBodyFontSize, "1", "字体字号设置不正确，请修改！"},
               {kGuaSpouseFontSize, "4.9", "配偶字体字号设置不正确，请修改！"},
               {kGuaAddressFontSize, "1", "地址字号设置不正确，请修改！"},
               {kGuaTopTextFontSize, "2", "顶部文本字号设置不正确，请修改！"},
               {kGuaMemberSpacing, "0", "族人间距设置不正确，请修改！"},
               {kGuaPageWidth, "20", "页面宽度设置不正确，请修改！"}};
  Select("文华");
  for (const auto& c : cases) {
    messages.clear();
    settings.LoadForm();
    settings.form.SetText(kGuaBookName, QStringLiteral("改过"));
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    bool opened = false;
    EXPECT_FALSE(settings.PrepareRun(600, [&] { return opened = true; })) << c.message;
    EXPECT_FALSE(opened) << c.message;
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("GUA"), GuaKeyIni()).isEmpty());
  PrintHeadings headings;
  tree.LoadPrintHeadings(&headings);
  EXPECT_TRUE(headings.bookName.isEmpty());
}

// The A4 sheet holds the frame with its top rule 25 mm over 页面顶边距, the
// page number under its foot and the address beside it: a value that takes
// one of them off the sheet is refused naming its field.
TEST_F(GuaOutputSettingsTest, AFrameOffTheA4SheetIsRefusedNamingTheField) {
  const struct {
    int control;
    const char* text;
    const char* message;
    int dpi = 600;
    bool simple = false;  // 简单外框
  } cases[] = {{kGuaTopMargin, "24", "页面顶边距设置不正确，请修改！"},
               // The top rule a point above the sheet (25 mm: 70 points).
               {kGuaTopMargin, "25", "页面顶边距设置不正确，请修改！"},
               {kGuaTopMargin, "26", ""},
               {kGuaPageHeight, "290", "页面高度设置不正确，请修改！"},
               // The page number's digits, 14.88 points tall in 黑体, 10
               // points under the foot (289.1 mm: 819 points).
               {kGuaPageHeight, "289.1", "页面高度设置不正确，请修改！"},
               {kGuaPageHeight, "285", ""},
               {kGuaPageWidth, "210", "页面宽度设置不正确，请修改！"},
               {kGuaPageWidth, "190", ""},
               {kGuaBackMargin, "6", "反面页边距设置不正确，请修改！"},
               // The printer's back page sets the address 10 points left of
               // its frame, its 18-point glyphs left of that (9.8 mm: 27
               // points, the first glyph a point off the sheet); the PDF
               // page's begins 25 points out (8.8 mm: 24 points, its first
               // glyph a point off the sheet).
               {kGuaBackMargin, "9", "反面页边距设置不正确，请修改！"},
               {kGuaBackMargin, "9.8", "反面页边距设置不正确，请修改！"},
               {kGuaBackMargin, "9.9", ""},
               {kGuaBackMargin, "8.8", "反面页边距设置不正确，请修改！", CPrintRX::kPdfResolution},
               {kGuaBackMargin, "9", "", CPrintRX::kPdfResolution},
               // The printer's full frame runs its rules 25 points past the
               // fold strip, left of a front page's margin and right of a
               // back page's frame; the PDF frame stops at its margins. A
               // rule may stand on the sheet's edge, not a point past it
               // (8.5 mm: 24 points, the rule at -1).
               {kGuaFrontMargin, "8.4", "正面页边距设置不正确，请修改！"},
               {kGuaFrontMargin, "8.5", "正面页边距设置不正确，请修改！"},
               {kGuaFrontMargin, "8.9", ""},
               {kGuaFrontMargin, "8.4", "", CPrintRX::kPdfResolution},
               {kGuaBackMargin, "33", "反面页边距设置不正确，请修改！"},
               {kGuaBackMargin, "32", ""},
               {kGuaBackMargin, "33", "", CPrintRX::kPdfResolution},
               // The simple frame (简单外框) stands its rules 10 points left of
               // either margin (3 mm: 8 points) and its page number 30
               // points under the foot (页面高度 282 mm: below the sheet).
               {kGuaFrontMargin, "3", "正面页边距设置不正确，请修改！", 600, true},
               {kGuaFrontMargin, "4", "", 600, true},
               {kGuaPageHeight, "282", "页面高度设置不正确，请修改！", 600, true},
               {kGuaPageHeight, "282", ""},
               {kGuaPageHeight, "279", "", 600, true}};
  for (const auto& c : cases) {
    settings.LoadForm();
    // 普通设置's page, with an address of 18 points.
    for (const auto& [control, text] : {std::pair{kGuaPageWidth, "178"}, {kGuaPageHeight, "273"}, {kGuaFrontMargin, "11"},
                                        {kGuaBackMargin, "17"}, {kGuaTopMargin, "35"}, {kGuaAddressFontSize, "18"},
                                        {kGuaAddress, "福建晋江"}})
      settings.form.SetText(control, QString::fromUtf8(text));
    settings.form.SetChecked(kGuaSimpleFrame, c.simple);
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(settings.Refusal(c.dpi), QString::fromUtf8(c.message))
        << c.control << "=" << c.text << " at " << c.dpi << (c.simple ? " simple" : "");
  }
}

// With no member selected the print stops at its first step: one message,
// no printer asked for, nothing written.
TEST_F(GuaOutputSettingsTest, NoSelectedMemberStopsThePrintBeforeThePrinterIsAskedFor) {
  settings.LoadForm();
  // 普通设置's frame: a run refuses the fresh form's, larger than the sheet.
  for (const auto& [control, text] : {std::pair{kGuaPageWidth, "178"}, {kGuaPageHeight, "273"}})
    settings.form.SetText(control, QString::fromUtf8(text));
  tree.Tree().SelectItem(nullptr);
  bool opened = false;
  EXPECT_FALSE(settings.PrepareRun(600, [&] { return opened = true; }));
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages.texts(), QStringList{"请在左边窗口树选择族人！"});
  EXPECT_TRUE(IniFile::Keys(QStringLiteral("GUA"), GuaKeyIni()).isEmpty());

  messages.clear();
  Select("文华");
  EXPECT_TRUE(settings.PrepareRun(600, [&] { return opened = true; }));
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages.texts().isEmpty());
}

// 对称 mirrors the front margin on a sheet 206 mm wide by whole millimetres;
// the Gua form writes the whole number, the Su and Ou forms add ".3".
TEST_F(GuaOutputSettingsTest, SymmetricWritesTheMirroredMarginAsAWholeNumber) {
  const struct {
    const char* front;
    const char* width;
    const char* back;
  } cases[] = {{"11", "178", "17"}, {"11.9", "178", "17"}, {"28", "190", "-12"}};
  settings.LoadForm();
  for (const auto& c : cases) {
    settings.form.SetText(kGuaFrontMargin, QString::fromUtf8(c.front));
    settings.form.SetText(kGuaPageWidth, QString::fromUtf8(c.width));
    settings.MirrorMargins();
    EXPECT_EQ(Text(kGuaBackMargin), QString::fromUtf8(c.back)) << c.front;
  }
  EXPECT_EQ(SymmetricBackMargin("178", "11"), "17.3");
}

}  // namespace
