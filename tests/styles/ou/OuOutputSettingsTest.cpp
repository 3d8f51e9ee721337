// The Ou output form without a window: what it opens with, how its values
// become the layout values a run reads, the one refusal rule of the form and
// the runs, and the settings step of a print.
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

// The page most tests start from: an A4 frame with room to spare and the
// sizes and bands of 普通欧式, each test then changing what it is about.
void TypeAFittingPage(OuOutputSettings& s) {
  for (const auto& [control, text] :
       {std::pair{kOuPageWidth, "178"}, {kOuPageHeight, "270"}, {kOuFrontMargin, "17"}, {kOuBackMargin, "11"},
        {kOuTopMargin, "35"}, {kOuBodyFontSize, "16"}, {kOuNameFontSize, "20"}, {kOuColumnChars, "32"},
        {kOuColumnSpacing, "12"}, {kOuNameBarPos, "25"}, {kOuTopBarPos, "30"}, {kOuTopTextFontSize, "15"},
        {kOuAddressFontSize, "12"}})
    s.form.SetText(control, QString::fromUtf8(text));
}

class OuOutputSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 3;
    settings.highestGeneration = 11;
    messages.clear();
  }
  void Write(const char* key, const char* value) {
    ASSERT_TRUE(IniFile::WriteString("EPRINT", key, QString::fromUtf8(value), OuKeyIni()));
  }
  QString Ini(const char* key) { return IniFile::GetString("EPRINT", key, "<none>", OuKeyIni()); }
  QString Text(int id) const { return settings.form.Text(id); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  OuOutputSettings settings;
};

// Without key.ini every edit shows its default, but for a hall name
// position off the page: it shows where the print sets the hall name.
TEST_F(OuOutputSettingsTest, AFormWithoutKeyIniShowsEveryDefault) {
  settings.LoadForm();
  const struct {
    int control;
    const char* text;
  } defaults[] = {{kOuAddressFontSize, "80"}, {kOuBodyFontSize, "75"},   {kOuNameFontSize, "85"},
                  {kOuTopBarPos, "100"},      {kOuNameBarPos, "85"},     {kOuFrontMargin, "28"},
                  {kOuBackMargin, "32"},      {kOuTopMargin, "75"},      {kOuPageWidth, "480"},
                  {kOuPageHeight, "750"},     {kOuColumnChars, "28"},    {kOuColumnSpacing, "50"},
                  {kOuItemSpacing, "0"},      {kOuTopTextFontSize, "60"}, {kOuMemberSpacing, "25"},
                  {kOuHallNamePos, "265"},    {kOuFishTailPos, "300"},   {kOuAddressPos, "80"},
                  {kOuBookNamePos, "0"},      {kOuPictureChars, "1"},    {kOuPictureHeight, "0"},
                  {kOuColorRed, "255"},       {kOuColorGreen, "0"},      {kOuColorBlue, "0"},
                  {kOuFirstPage, "1"},        {kOuBottomSpacing, "65"},  {kOuTitleColumnWidth, "60"},
                  {kOuNameColumnWidth, "70"}, {kOuSideCombo, "正面"},
                  {kOuStartGeneration, "3"},  {kOuEndGeneration, "11"}};
  for (const auto& d : defaults) EXPECT_EQ(Text(d.control), QString::fromUtf8(d.text)) << d.control;
  EXPECT_FALSE(settings.form.Checked(kOuNoSpouseRule));
  for (int box : {kOuShortLine, kOuCurrentNode, kOuLeftPageNumber}) EXPECT_TRUE(settings.form.Checked(box)) << box;
  EXPECT_EQ(settings.layout.startGeneration, 3);
  EXPECT_EQ(settings.layout.endGeneration, 7);

  // The defaults as a run reads them at the printer's 600 dots.
  const OuLayoutValues v = OuLayoutFromForm(settings.form, 600);
  EXPECT_EQ(v.geometry.frameWidth, 1315);  // 480 mm = 1360 pt, less 45
  EXPECT_EQ(v.geometry.frontMargin, 79);
  EXPECT_EQ(v.frontRightEdge, 79 + 1315 - 45);
  EXPECT_EQ(v.backRightEdge, 90 + 1315 - 75);
  EXPECT_EQ(v.bodyFontSize, 312);  // 75 pt x 600 / 72 / 2
  EXPECT_EQ(v.columnChars, 28);
  EXPECT_EQ(v.colorRed, 255);
  EXPECT_TRUE(v.frontFirst);
  EXPECT_EQ(OuLayoutRefusal(v), QString());
}

TEST_F(OuOutputSettingsTest, StoredValuesAndHeadingsFillTheForm) {
  Write("TEXT_WIDTH", "14");
  Write("TEXT_WIDTH2", "");  // stored empty: one and a half body sizes
  Write("DOUBLE", "反面");
  Write("WIFE_LINE", "1");
  PrintHeadings headings;
  headings.bookName = QStringLiteral("陈氏宗谱");
  headings.hallName = QStringLiteral("颍川堂");
  headings.volume = QStringLiteral("卷一");
  headings.bodyFont = QStringLiteral("无此字体");
  ASSERT_TRUE(tree.SavePrintHeadings(headings));
  settings.LoadForm();
  EXPECT_EQ(Text(kOuNameFontSize), "21");
  EXPECT_EQ(Text(kOuSideCombo), "反面");
  EXPECT_TRUE(settings.form.Checked(kOuNoSpouseRule));
  EXPECT_EQ(Text(kOuBookName), "陈氏宗谱");
  EXPECT_EQ(Text(kOuHallName), "颍川堂");
  EXPECT_EQ(Text(kOuVolume), "卷一");
  // A face the list lacks leaves the first entry chosen.
  ASSERT_TRUE(settings.form.FontList() && !settings.form.FontList()->isEmpty());
  EXPECT_EQ(Text(kOuFontCombo), settings.form.FontList()->first());

  // The page-number styles always start on a front page.
  OuOutputSettings numbered;
  numbered.tree = &tree;
  numbered.style = 10;
  numbered.LoadForm();
  EXPECT_EQ(numbered.form.Text(kOuSideCombo), "正面");
}

TEST_F(OuOutputSettingsTest, EachStyleTicksItsLayoutBox) {
  const struct {
    int style;
    int box;       // 0: none
    int pageSwitch;  // the run's page-number switch; -1 the genealogy's
  } cases[] = {{0, 0, -1},
               {1, kOuSideBySide, -1},
               {2, kOuModernLayout, -1},
               {3, kOuTableLayout, -1},
               {4, kOuColourTableLayout, -1},
               {5, kOuLineageLayout, -1},
               {6, kOuFamilyLayout, -1},
               {7, kOuSpousePages, -1},
               {8, 0, -1},
               {9, kOuSpousePages, 1},
               {10, kOuSpousePages, 0},
               {13, kOuColourTableLayout, -1},
               {14, kOuColourTableLayout, 0}};
  const int layoutBoxes[] = {kOuSideBySide,   kOuModernLayout,      kOuTableLayout, kOuColourTableLayout,
                             kOuLineageLayout, kOuFamilyLayout, kOuSpousePages};
  for (const auto& c : cases) {
    tree.Config().m_nPrintPage = 7;
    OuOutputSettings s;
    s.tree = &tree;
    s.ApplyStyle(c.style);
    for (int box : layoutBoxes) EXPECT_EQ(s.form.Checked(box), box == c.box) << c.style << " " << box;
    // The switch a page-number style sets holds for its run only: the
    // genealogy's stays.
    PrintConfig run = tree.Config();
    OuApplyStylePageSwitch(c.style, run);
    EXPECT_EQ(run.m_nPrintPage, c.pageSwitch < 0 ? 7 : c.pageSwitch) << c.style;
    EXPECT_EQ(tree.Config().m_nPrintPage, 7) << c.style;
  }
  EXPECT_TRUE(OuStyleShowsColours(3));
  EXPECT_FALSE(OuStyleShowsTableWidths(3));
  EXPECT_TRUE(OuStyleShowsTableWidths(12));
  EXPECT_FALSE(OuStyleShowsColours(0));
}

// Lengths are points, truncated; glyph sizes half device units of the
// printer's 600 dots, in PDF mode too (the PDF faces set a fifth of them in
// points): sizes of 72 dots came out as specks on PDF pages.
TEST_F(OuOutputSettingsTest, LengthsBecomePointsAndSizesHalfDeviceUnits) {
  settings.LoadForm();
  settings.form.SetText(kOuPageWidth, "185");
  settings.form.SetText(kOuFrontMargin, "12");
  settings.form.SetText(kOuBackMargin, "11.3");
  settings.form.SetText(kOuBodyFontSize, "16");
  settings.form.SetText(kOuColumnSpacing, "12");
  const OuLayoutValues printer = OuLayoutFromForm(settings.form, 600);
  EXPECT_EQ(printer.geometry.frameWidth, 479);  // 185 x 72 / 25.4 = 524.4, less 45
  EXPECT_EQ(printer.geometry.frontMargin, 34);
  EXPECT_EQ(printer.frontRightEdge, 468);
  EXPECT_EQ(printer.geometry.backMargin, 32);
  EXPECT_EQ(printer.backRightEdge, 32 + 479 - 75);
  EXPECT_EQ(printer.columnSpacing, 34);
  EXPECT_EQ(printer.bodyFontSize, 66);
  EXPECT_EQ(OuSurfaceDpi(false), 600);

  tree.Config().m_nPrintPdf = 1;
  EXPECT_EQ(settings.SurfaceDpi(), 600);
  ASSERT_TRUE(settings.SaveSettings(settings.SurfaceDpi()));
  EXPECT_EQ(settings.layout.bodyFontSize, 66);
  EXPECT_EQ(settings.layout.frontRightEdge, 468);
}

// The one rule: a value the pages cannot be laid out with is refused by
// name before anything is opened or written.
TEST_F(OuOutputSettingsTest, GeometryThatCannotBeLaidOutIsRefusedBeforeAnythingIsWritten) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kOuColumnChars, "0", "竖行显示字数设置不正确，请修改！"},
               {kOuColumnChars, "x", "竖行显示字数设置不正确，请修改！"},
               // A column of three cannot keep a four-digit year whole.
               {kOuColumnChars, "1", "竖行显示字数设置不正确，请修改！"},
               {kOuColumnChars, "3", "竖行显示字数设置不正确，请修改！"},
               {kOuColumnSpacing, "0", "竖行文字间距设置不正确，请修改！"},
               {kOuColumnSpacing, "-3", "竖行文字间距设置不正确，请修改！"},
               {kOuPageWidth, "15", "页面宽度设置不正确，请修改！"},   // no room on either side
               {kOuPageWidth, "40", "页面宽度设置不正确，请修改！"},   // room on a front page only
               {kOuPageHeight, "70", "页面高度设置不正确，请修改！"},  // above the top margin
               {kOuBodyFontSize, "0", "正文字号设置不正确，请修改！"},
               // Below the smallest legible size (5 points) a text's glyphs
               // stand on one another.
               {kOuBodyFontSize, "1", "正文字号设置不正确，请修改！"},
               {kOuNameFontSize, "4.5", "名称字号设置不正确，请修改！"},
               {kOuAddressFontSize, "1", "地址字号设置不正确，请修改！"},
               {kOuTopTextFontSize, "2", "顶部文本字号设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    QFile::remove(folder.file("key.ini"));
    messages.clear();
    settings.LoadForm();
    settings.form.SetText(kOuBookName, QStringLiteral("陈氏宗谱"));
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message));
    bool opened = false;
    EXPECT_FALSE(settings.PrepareRun(false, [&] { return opened = true; }));
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_FALSE(QFile::exists(folder.file("key.ini")));
    PrintHeadings stored;
    tree.LoadPrintHeadings(&stored);
    EXPECT_EQ(stored.bookName, QString());
  }
  // 40 mm still leaves a front page room: 113 - 45 = 68 points of frame.
  settings.LoadForm();
  settings.form.SetText(kOuPageWidth, "60");
  EXPECT_EQ(settings.Refusal(600), QString());
  // The smallest legible size itself is set.
  for (int size : {kOuBodyFontSize, kOuNameFontSize, kOuAddressFontSize, kOuTopTextFontSize}) {
    settings.LoadForm();
    settings.form.SetText(size, "5");
    EXPECT_EQ(settings.Refusal(600), QString()) << size;
  }
}

// The A4 sheet holds the frame with its top rule 25 mm over 页面顶边距 and
// the page number under its foot: a value that takes one of them off the
// sheet is refused naming its field. (The fresh form's frame, larger than
// the sheet, and the address beside the frame are left to the run.)
TEST_F(OuOutputSettingsTest, AFrameOffTheA4SheetIsRefusedNamingTheField) {
  const struct {
    int control;
    const char* text;
    const char* message;
  } cases[] = {{kOuFrontMargin, "51", "正面页边距设置不正确，请修改！"},
               {kOuFrontMargin, "20", ""},
               {kOuPageHeight, "297", "页面高度设置不正确，请修改！"},
               {kOuPageHeight, "285", ""},
               {kOuTopMargin, "24", "页面顶边距设置不正确，请修改！"},
               {kOuBackMargin, "-3", "反面页边距设置不正确，请修改！"},
               {kOuBackMargin, "3", ""}};
  for (const auto& c : cases) {
    settings.LoadForm();
    // 普通设置's page and columns, with an address of 12 points.
    TypeAFittingPage(settings);
    settings.form.SetText(kOuAddressFontSize, QStringLiteral("12"));
    settings.form.SetText(kOuAddress, QStringLiteral("福建晋江"));
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message)) << c.control << "=" << c.text;
  }
}

// A table's frame reaches past its margins: 表格版式's inner rule 5 points
// left of the margin (its outer border 10 with 并列), 表格配偶's and the
// register's outer border 10, 表格世代's fish tails 25 past the fold side
// (left of a front page, right of a back one). A margin that takes them
// off the sheet is refused naming it.
TEST_F(OuOutputSettingsTest, ATableFramePastTheSheetsSideIsRefusedNamingTheMargin) {
  const struct {
    int style;
    int layout;  // the table box ticked
    bool sideBySide;
    int control;
    const char* text;
    const char* message;
  } cases[] = {{3, kOuTableLayout, false, kOuFrontMargin, "0", "正面页边距设置不正确，请修改！"},
               {3, kOuTableLayout, false, kOuFrontMargin, "2", ""},
               {3, kOuTableLayout, true, kOuFrontMargin, "2", "正面页边距设置不正确，请修改！"},
               {4, kOuColourTableLayout, false, kOuBackMargin, "2", "反面页边距设置不正确，请修改！"},
               {4, kOuColourTableLayout, false, kOuBackMargin, "4", ""},
               {11, kOuTableLayout, false, kOuFrontMargin, "3", "正面页边距设置不正确，请修改！"},
               {13, kOuTableLayout, false, kOuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
               {13, kOuTableLayout, false, kOuFrontMargin, "9", ""},
               {13, kOuTableLayout, false, kOuBackMargin, "2", ""},
               // A frame W + 20 = 479 points wide and 25 points of tails on
               // the 595-point sheet: a back margin of 96 points (34 mm)
               // takes the tails off it, one of 90 (32 mm) does not.
               {13, kOuTableLayout, false, kOuBackMargin, "34", "反面页边距设置不正确，请修改！"},
               {13, kOuTableLayout, false, kOuBackMargin, "32", ""}};
  for (const auto& c : cases) {
    settings.LoadForm();
    settings.style = c.style;
    TypeAFittingPage(settings);
    settings.form.SetChecked(kOuTableLayout, c.layout == kOuTableLayout);
    settings.form.SetChecked(kOuColourTableLayout, c.layout == kOuColourTableLayout);
    settings.form.SetChecked(kOuSideBySide, c.sideBySide);
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message))
        << c.style << " " << c.control << "=" << c.text << (c.sideBySide ? " 并列" : "");
  }
}

// 现代版式's two rules above the page run 20 points past the frame's right
// edge: a margin that takes them off the sheet is refused by name, on the
// form as for the run. (A 201 mm page is 524 points of frame, 564 with the
// rules' run: 17 mm (48 points) on the 595-point sheet leaves them no room,
// 10 mm (28) does.)
TEST_F(OuOutputSettingsTest, TheModernRulesPastTheFrameStayOnTheSheet) {
  const struct {
    const char* width;
    const char* front;
    const char* back;
    const char* message;
  } cases[] = {{"178", "17", "11", ""},
               {"201", "17", "11", "正面页边距设置不正确，请修改！"},
               {"201", "10", "11", ""},
               {"201", "10", "12", "反面页边距设置不正确，请修改！"},
               // 210 mm: 550 points of frame, 590 with the rules' run.
               {"210", "2", "2", ""},
               {"210", "3", "2", "正面页边距设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " " + c.front + " " + c.back);
    settings.style = 2;
    settings.LoadForm();
    OuPresetFamily().ApplyBuiltInKeys(int(OuStyleGroup::Modern), settings.form);
    settings.form.SetText(kOuPageWidth, QString::fromUtf8(c.width));
    settings.form.SetText(kOuFrontMargin, QString::fromUtf8(c.front));
    settings.form.SetText(kOuBackMargin, QString::fromUtf8(c.back));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message));
    EXPECT_EQ(settings.RunRefusal(600), QString::fromUtf8(c.message));
  }
}

// The book frame's outer side rule, 4 points wide on its edge (right of a
// front page's frame, left of a back page's), stays whole on the sheet: a
// frame laid out to the sheet's last point is refused by name, on the form
// as for the run, with no address typed. (A 210 mm page is 550 points of
// frame and 25 of fold strip: 597 with the rule's outer half; 208 mm is 544.)
TEST_F(OuOutputSettingsTest, TheFramesOuterRuleStaysWholeOnTheSheet) {
  const struct {
    const char* width;
    const char* front;
    const char* back;
    const char* message;
  } cases[] = {{"178", "17", "11", ""},
               {"210", "9", "0", "页面宽度设置不正确，请修改！"},
               {"208", "9", "1", ""},
               {"208", "9", "0", "反面页边距设置不正确，请修改！"},
               {"208", "11", "1", "正面页边距设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " " + c.front + " " + c.back);
    settings.style = 0;
    settings.LoadForm();
    OuPresetFamily().ApplyBuiltInKeys(int(OuStyleGroup::Plain), settings.form);
    settings.form.SetText(kOuAddress, QString());
    settings.form.SetText(kOuPageWidth, QString::fromUtf8(c.width));
    settings.form.SetText(kOuFrontMargin, QString::fromUtf8(c.front));
    settings.form.SetText(kOuBackMargin, QString::fromUtf8(c.back));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message));
    EXPECT_EQ(settings.RunRefusal(600), QString::fromUtf8(c.message));
  }
}

// 世系版式's eight columns stand at fixed places right of the margin, the
// last one's names ending 528 points right of it, past a narrow frame's
// right edge: a margin that takes them past the sheet (33 mm, 93 points, on
// the 595-point sheet) is refused by name, on the form as for the run; the
// frame alone stays on the sheet there.
TEST_F(OuOutputSettingsTest, TheLineageColumnsPastTheFrameStayOnTheSheet) {
  const struct {
    const char* front;
    const char* back;
    const char* message;
  } cases[] = {{"17", "17", ""},
               {"17", "23", ""},
               {"17", "33", "反面页边距设置不正确，请修改！"},
               {"33", "17", "正面页边距设置不正确，请修改！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.front) + " " + c.back);
    settings.style = 5;
    settings.LoadForm();
    OuPresetFamily().ApplyBuiltInKeys(int(OuStyleGroup::Plain), settings.form);
    settings.form.SetText(kOuFrontMargin, QString::fromUtf8(c.front));
    settings.form.SetText(kOuBackMargin, QString::fromUtf8(c.back));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message));
    EXPECT_EQ(settings.RunRefusal(600), QString::fromUtf8(c.message));
  }
}

// The tables set their page numbers under a border 20 points below the
// frame's foot (HIGHT): 表格版式's 5 under it, 表格配偶's (and style 14's) 20,
// the register's and 表格世代's 10, 世系版式's stamp 10, their digits' cells
// 13 or 15 points high on paper, reaching 7 under their y in a PDF. The
// register sets its date 60 points above the top margin, raised by its
// glyphs' height (18 points of 18-point glyphs on paper, 15 in a PDF). A
// height or top margin that takes them off the 842-point sheet is refused
// by name; one that keeps them on it is not.
TEST_F(OuOutputSettingsTest, ATablesPageNumberOrDateOffTheSheetIsRefusedNamingTheField) {
  const struct {
    int style;
    int layout;  // the layout box ticked
    bool pdf;
    int control;
    const char* text;  // mm: a foot at 802 points for 283, 805 for 284, ...
    const char* message;
  } cases[] = {
      {3, kOuTableLayout, false, kOuPageHeight, "283", ""},  // 802 + 38
      {3, kOuTableLayout, false, kOuPageHeight, "284", "页面高度设置不正确，请修改！"},
      {3, kOuTableLayout, true, kOuPageHeight, "286", ""},  // 810 + 32
      {3, kOuTableLayout, true, kOuPageHeight, "287", "页面高度设置不正确，请修改！"},
      {4, kOuColourTableLayout, false, kOuPageHeight, "278", ""},  // 788 + 53
      {4, kOuColourTableLayout, false, kOuPageHeight, "279", "页面高度设置不正确，请修改！"},
      {4, kOuColourTableLayout, true, kOuPageHeight, "280", ""},  // 793 + 47
      {4, kOuColourTableLayout, true, kOuPageHeight, "281", "页面高度设置不正确，请修改！"},
      {14, kOuColourTableLayout, false, kOuPageHeight, "279", "页面高度设置不正确，请修改！"},
      {11, kOuTableLayout, false, kOuPageHeight, "281", ""},  // 796 + 45
      {11, kOuTableLayout, false, kOuPageHeight, "282", "页面高度设置不正确，请修改！"},
      {12, kOuTableLayout, true, kOuPageHeight, "284", ""},  // 805 + 37
      {12, kOuTableLayout, true, kOuPageHeight, "285", "页面高度设置不正确，请修改！"},
      {13, kOuTableLayout, false, kOuPageHeight, "282", "页面高度设置不正确，请修改！"},
      {5, kOuLineageLayout, false, kOuPageHeight, "282", ""},  // 799 + 43
      {5, kOuLineageLayout, false, kOuPageHeight, "283", "页面高度设置不正确，请修改！"},
      // The register's date: 78 points above the top margin on paper, 75 in
      // a PDF; 26, 27 and 28 mm are 73, 76 and 79 points.
      {11, kOuTableLayout, false, kOuTopMargin, "28", ""},
      {11, kOuTableLayout, false, kOuTopMargin, "27", "页面顶边距设置不正确，请修改！"},
      {12, kOuTableLayout, true, kOuTopMargin, "27", ""},
      {12, kOuTableLayout, true, kOuTopMargin, "26", "页面顶边距设置不正确，请修改！"},
      {13, kOuTableLayout, false, kOuTopMargin, "26", ""},
  };
  tree.Config().m_strDateWidth = QStringLiteral("75");
  for (const auto& c : cases) {
    settings.LoadForm();
    settings.style = c.style;
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    TypeAFittingPage(settings);
    settings.form.SetText(kOuFrontDate, QStringLiteral("甲辰年"));
    for (const int box : {kOuTableLayout, kOuColourTableLayout, kOuLineageLayout})
      settings.form.SetChecked(box, box == c.layout);
    settings.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message))
        << "style " << c.style << (c.pdf ? " PDF " : " printer ") << c.control << "=" << c.text;
  }
}

// The address stands beside the frame, left of a back page's: one the
// margins leave no room for on the sheet is saved with the form but refused
// by the run before anything is opened, naming the margin to change. Its
// glyphs get no rule's point of slack past the edge; a PDF family page (the
// 配偶打印 styles, 家族版式) sets a back page's 25 points left of the frame,
// further out for glyphs wider than 20 points (a PDF glyph of 36 typed
// points is 30 wide: 35 points out, more than an 11 mm margin's 31); the
// lineage pages print none beside the frame.
TEST_F(OuOutputSettingsTest, ARunRefusesAnAddressTheSheetHasNoRoomFor) {
  const struct {
    int style;
    bool pdf;
    const char* address;
    const char* size;
    const char* backMargin;  // millimetres: 5.7 is 16 points, 6.1 17, 8.8 24, 9.2 26
    const char* message;
  } cases[] = {{0, false, "安海镇西垵", "36", "11", "反面页边距设置不正确，请修改！"},
               {0, false, "安海镇西垵", "12", "11", ""},
               {0, false, "安海镇西垵", "36", "25", ""},
               {0, false, "", "36", "11", ""},
               // 16 - 5 - 12: the column's first point off the sheet.
               {0, false, "建晋江安海", "12", "5.7", "反面页边距设置不正确，请修改！"},
               {0, false, "建晋江安海", "12", "6.1", ""},
               {0, true, "建晋江安海", "12", "5.7", "反面页边距设置不正确，请修改！"},
               {7, true, "安海镇西垵", "10", "8.8", "反面页边距设置不正确，请修改！"},
               {7, true, "安海镇西垵", "10", "9.2", ""},
               {7, false, "安海镇西垵", "10", "8.8", ""},
               {10, true, "建晋江安海", "10", "6.2", "反面页边距设置不正确，请修改！"},
               {6, true, "西", "10", "8.8", "反面页边距设置不正确，请修改！"},
               {6, false, "西", "10", "8.8", ""},
               {6, true, "镇西", "36", "11", "反面页边距设置不正确，请修改！"},
               {6, true, "镇西", "24", "11", ""},
               {7, true, "镇西", "36", "14", ""},
               // 表格世代's table frame sets it beside the frame as well.
               {13, false, "安海镇西垵", "36", "11", "反面页边距设置不正确，请修改！"},
               {13, true, "安海镇西垵", "12", "5.7", "反面页边距设置不正确，请修改！"},
               {13, false, "安海镇西垵", "12", "11", ""},
               {5, false, "安海镇西垵", "36", "11", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + (c.pdf ? " PDF " : " paper ") + c.address + " " + c.size + " " +
                 c.backMargin);
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    settings.style = c.style;
    settings.LoadForm();
    TypeAFittingPage(settings);
    settings.form.SetText(kOuBookName, QStringLiteral("陈氏宗谱"));
    settings.form.SetText(kOuAddress, QString::fromUtf8(c.address));
    settings.form.SetText(kOuAddressFontSize, QString::fromUtf8(c.size));
    settings.form.SetText(kOuBackMargin, QString::fromUtf8(c.backMargin));
    const int dpi = settings.SurfaceDpi();
    EXPECT_EQ(settings.Refusal(dpi), QString());
    EXPECT_EQ(settings.RunRefusal(dpi), QString::fromUtf8(c.message));
    if (!*c.message) continue;
    messages.clear();
    bool opened = false;
    EXPECT_FALSE(settings.PrepareRun(false, [&] { return opened = true; }));
    EXPECT_FALSE(opened);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
}

// The top band's rule (顶部栏位置, from the page's top) on the frame's top
// rules or just under them leaves a member's title no room for a glyph: it
// would run down over the names, set on the rules. It is refused by name;
// the preset's band and one a little lower than the title's first glyph
// are not. A PDF title column sets its first glyph lower, the lower the
// smaller the glyph: a band of 19.7 mm that holds the printer's glyph holds
// none of the PDF face at any size the columns would set it at.
TEST_F(OuOutputSettingsTest, ATopBandThatHoldsNoTitleGlyphIsRefused) {
  const char* const refused = "顶部栏位置设置不正确，请修改！";
  const struct {
    const char* band;
    const char* onPaper;
    const char* inPdf;
  } cases[] = {{"1", refused, refused}, {"15", refused, refused}, {"19.7", "", refused}, {"22", "", ""}, {"30", "", ""}};
  for (const auto& c : cases)
    for (const bool pdf : {false, true}) {
      tree.Config().m_nPrintPdf = pdf ? 1 : 0;
      settings.LoadForm();
      // 普通设置's page, columns and titles.
      TypeAFittingPage(settings);
      settings.form.SetText(kOuTopBarPos, QString::fromUtf8(c.band));
      const QString message = QString::fromUtf8(pdf ? c.inPdf : c.onPaper);
      EXPECT_EQ(settings.Refusal(settings.SurfaceDpi()), message) << c.band << (pdf ? " mm, PDF" : " mm, paper");
    }
}

// The column styles step a member's text columns by 竖行文字间距: a body
// glyph wider than the step (16 points on 普通设置's page, under a step of
// 1 mm, 2 points, or 5.5 mm, 15) stands on the next column's and is refused
// naming 正文字号, as the Su forms refuse it, at either resolution; 6 mm (17
// points) holds it. The table, modern and lineage pages set their texts in
// lines or fixed columns, not by that step: it leaves them alone.
TEST_F(OuOutputSettingsTest, ABodyGlyphWiderThanTheColumnStepIsRefused) {
  const char* const refused = "正文字号设置不正确，请修改！";
  const struct {
    int style;
    const char* step;
    const char* message;
  } cases[] = {{0, "1", refused},  {0, "5.5", refused}, {0, "6", ""},     {1, "1", refused}, {6, "1", refused},
               {7, "5.5", refused}, {8, "1", refused},   {10, "1", refused}, {2, "1", ""},     {3, "1", ""},
               {5, "1", ""},        {13, "1", ""},       {14, "5.5", ""}};
  for (const auto& c : cases) {
    OuOutputSettings s;
    s.tree = &tree;
    s.LoadForm();
    s.ApplyStyle(c.style);
    TypeAFittingPage(s);
    s.form.SetText(kOuAddressFontSize, QStringLiteral("12"));
    s.form.SetText(kOuColumnSpacing, QString::fromUtf8(c.step));
    for (int dpi : {600, 720})
      EXPECT_EQ(s.Refusal(dpi), QString::fromUtf8(c.message)) << "style " << c.style << ", " << c.step << " mm, " << dpi;
  }
}

// A name stands between the top band's rule (顶部栏位置) and the name band's
// rule: a top band's rule so low that the band holds no name of three glyphs
// at the smallest legible size is refused naming 顶部栏位置, by the form for
// the plain styles' band (页面顶边距 35 mm + 名称栏位置 25 mm: 169 points) and
// by 客户家谱's branch run for the customer frame's (50 points under the top
// margin: 149). The table styles have no name band. A name band's rule
// (名称栏位置) too close under the top band's is refused naming 名称栏位置.
TEST_F(OuOutputSettingsTest, ANameBandWithNoRoomForANameIsRefused) {
  const struct {
    int style;
    const char* topBar;
    const char* nameBar;
    const char* form;
    const char* branchRun;
    bool pdf = false;
  } cases[] = {{0, "30", "25", "", ""},
               {0, "49", "25", "", ""},  // 139 points: a name of three 5-point glyphs ends at 165
               {0, "50", "25", "顶部栏位置设置不正确，请修改！", "顶部栏位置设置不正确，请修改！"},
               {0, "90", "25", "顶部栏位置设置不正确，请修改！", "顶部栏位置设置不正确，请修改！"},
               {0, "30", "1", "名称栏位置设置不正确，请修改！", "名称栏位置设置不正确，请修改！"},
               {0, "30", "6", "", ""},  // a rule at 116: the name ends at 111.2
               {0, "30", "5", "名称栏位置设置不正确，请修改！", "名称栏位置设置不正确，请修改！"},
               {8, "42", "25", "", ""},  // 119 points: the customer name ends at 145
               {8, "43", "25", "", "顶部栏位置设置不正确，请修改！"},
               // A PDF page sets the customer name's first glyph 13 points
               // under its y less 0.88 of the glyph: from 113 points the name
               // of three 4-point glyphs ends at 144.5, from 116 at 147.5.
               {8, "40", "25", "", "", true},
               {8, "41", "25", "", "顶部栏位置设置不正确，请修改！", true},
               {12, "90", "1", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + c.topBar + " " + c.nameBar + (c.pdf ? " PDF" : ""));
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    OuOutputSettings s;
    s.tree = &tree;
    s.LoadForm();
    s.ApplyStyle(c.style);
    TypeAFittingPage(s);
    s.form.SetText(kOuAddress, QString());
    s.form.SetText(kOuTopBarPos, QString::fromUtf8(c.topBar));
    s.form.SetText(kOuNameBarPos, QString::fromUtf8(c.nameBar));
    EXPECT_EQ(s.Refusal(600), QString::fromUtf8(c.form));
    EXPECT_EQ(s.RunRefusal(600, true), QString::fromUtf8(c.branchRun));
  }
}

// The settings step: the headings with the genealogy and the [EPRINT] keys
// as typed, then the layout values; the A3 Su book's name switch is cleared.
TEST_F(OuOutputSettingsTest, TheSettingsStepWritesKeysAndHeadingsAsTyped) {
  settings.LoadForm();
  // 普通设置's frame: a run refuses the fresh form's, larger than the sheet.
  ASSERT_TRUE(ApplyBuiltInOuPreset(settings));
  settings.form.SetText(kOuBookName, QStringLiteral("陈氏宗谱"));
  settings.form.SetText(kOuAddress, QStringLiteral("福建"));
  // An address the margins leave room for (the fresh form's 80 points has none).
  settings.form.SetText(kOuAddressFontSize, "12");
  settings.form.SetText(kOuPageWidth, "185");
  settings.form.SetText(kOuFrontMargin, "12abc");
  settings.form.SetText(kOuSideCombo, QStringLiteral("反面"));
  settings.form.SetText(kOuStartGeneration, "4");
  settings.form.SetChecked(kOuNoSpouseRule, true);
  tree.Config().m_nPrintName = 1;
  bool opened = false;
  ASSERT_TRUE(settings.PrepareRun(false, [&] { return opened = true; }));
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_EQ(Ini("WIDTH"), "185");
  EXPECT_EQ(Ini("LEFT"), "12abc");
  EXPECT_EQ(Ini("DOUBLE"), "反面");
  EXPECT_EQ(Ini("WIFE_LINE"), "1");
  EXPECT_EQ(Ini("TEXT_COUNT"), "32");
  EXPECT_EQ(Ini("GENE_START"), "4");
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.bookName, "陈氏宗谱");
  EXPECT_EQ(stored.address, "福建");
  EXPECT_EQ(settings.layout.frontRightEdge, 468);
  EXPECT_FALSE(settings.layout.frontFirst);
  EXPECT_EQ(settings.layout.startGeneration, 4);
  EXPECT_EQ(settings.layout.bookName, "陈氏宗谱");
  EXPECT_TRUE(settings.layout.noSpouseRule);
  EXPECT_EQ(tree.Config().m_nPrintName, 0);
  EXPECT_EQ(settings.branchMode, 0);

  // A surface that cannot be opened stops before anything is saved.
  settings.form.SetText(kOuPageWidth, "178");
  EXPECT_FALSE(settings.PrepareRun(false, [] { return false; }));
  EXPECT_EQ(Ini("WIDTH"), "185");
}

TEST_F(OuOutputSettingsTest, TheBranchPrintNeedsAMemberSelected) {
  settings.LoadForm();
  ASSERT_TRUE(ApplyBuiltInOuPreset(settings));
  tree.Tree().SelectItem(nullptr);
  bool opened = false;
  EXPECT_FALSE(settings.PrepareRun(true, [&] { return opened = true; }));
  EXPECT_EQ(messages.texts(), QStringList{"请在左边窗口树选择族人！"});
  EXPECT_FALSE(opened);
  EXPECT_EQ(Ini("WIDTH"), "<none>");

  tree.Tree().SelectItem(tree.Tree().GetRootItem());
  EXPECT_TRUE(settings.PrepareRun(true, [&] { return opened = true; }));
  EXPECT_TRUE(opened);
  EXPECT_EQ(settings.branchMode, 1);
  EXPECT_TRUE(settings.PrepareRun(false));
  EXPECT_EQ(settings.branchMode, 0);
}

// The classic book frame draws its fold strip 25 points past the frame's
// margin side (left of a front page, right of a back page): a margin that
// takes it off the sheet is refused by name, by the form and by the run,
// for the styles whose pages draw that frame on the face printed (the
// family style's only on the printer), not for the modern pages.
TEST_F(OuOutputSettingsTest, AMarginThatPutsTheFoldStripOffTheSheetIsRefused) {
  const struct {
    int style;
    bool pdf;
    int control;
    const char* typed;
    const char* message;
  } cases[] = {{0, false, kOuFrontMargin, "17", ""},
               {0, false, kOuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
               {0, true, kOuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
               {0, false, kOuFrontMargin, "9", ""},
               {6, false, kOuFrontMargin, "8", "正面页边距设置不正确，请修改！"},
               {6, true, kOuFrontMargin, "8", ""},
               {2, false, kOuFrontMargin, "0", ""},
               // 11 + 178 mm reach 536 points; the strip 25 more, to 561 of 595.
               {0, false, kOuBackMargin, "11", ""},
               {0, false, kOuBackMargin, "33", "反面页边距设置不正确，请修改！"},
               {2, false, kOuBackMargin, "33", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("style %1, %2, %3 mm").arg(c.style).arg(c.pdf ? "PDF" : "printer").arg(c.typed).toStdString());
    settings.LoadForm();
    settings.ApplyStyle(c.style);
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    TypeAFittingPage(settings);
    settings.form.SetText(c.control, QString::fromUtf8(c.typed));
    EXPECT_EQ(settings.Refusal(600), QString::fromUtf8(c.message));
    EXPECT_EQ(settings.RunRefusal(600), QString::fromUtf8(c.message));
  }
}

}  // namespace

// Whatever the margins, the frame and what stands beside it (the fold
// strip's rules, the outer side rule, the address column) must fit across
// the sheet at once: where no pair of margins leaves them room, the width
// is named, not the margin that would only trade one side for another.
// (205 mm is 536 points of frame: with 25 of fold strip, the outer rule's
// half and a 12-point address 5 points out, 598 on the 595-point sheet; 203
// mm, 530 points, leaves a front margin of 8.9 to 9.9 mm and a back one of
// 6 to 7; 210 mm leaves none even without the address.)
TEST_F(OuOutputSettingsTest, AFrameNoMarginsLeaveRoomForIsRefusedByItsWidth) {
  const struct {
    const char* width;
    const char* front;
    const char* back;
    const char* address;
    const char* bookName;
    const char* message;
  } cases[] = {{"205", "10", "6", "安海镇西垵", "陈氏宗谱", "页面宽度设置不正确，请修改！"},
               {"205", "10", "6", "安海镇西垵", "", "页面宽度设置不正确，请修改！"},
               {"205", "9", "0", "安海镇西垵", "陈氏宗谱", "页面宽度设置不正确，请修改！"},
               {"205", "8", "1", "安海镇西垵", "", "页面宽度设置不正确，请修改！"},
               {"215", "10", "6", "安海镇西垵", "陈氏宗谱", "页面宽度设置不正确，请修改！"},
               {"210", "10", "6", "", "陈氏宗谱", "页面宽度设置不正确，请修改！"},
               {"210", "10", "6", "", "", "页面宽度设置不正确，请修改！"},
               // With room for the frame on some margins the margin is named.
               {"205", "10", "6", "", "陈氏宗谱", "反面页边距设置不正确，请修改！"},
               {"205", "10", "3", "", "", ""},
               {"203", "10", "6", "安海镇西垵", "陈氏宗谱", ""},
               {"203", "10", "3", "安海镇西垵", "", "反面页边距设置不正确，请修改！"},
               {"203", "12", "6", "安海镇西垵", "", "正面页边距设置不正确，请修改！"},
               {"200", "10", "10", "安海镇西垵", "陈氏宗谱", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " " + c.front + "/" + c.back + " \"" + c.address + "\" \"" + c.bookName +
                 "\"");
    settings.style = 0;
    settings.LoadForm();
    TypeAFittingPage(settings);
    settings.form.SetText(kOuBookName, QString::fromUtf8(c.bookName));
    settings.form.SetText(kOuAddress, QString::fromUtf8(c.address));
    settings.form.SetText(kOuPageWidth, QString::fromUtf8(c.width));
    settings.form.SetText(kOuFrontMargin, QString::fromUtf8(c.front));
    settings.form.SetText(kOuBackMargin, QString::fromUtf8(c.back));
    EXPECT_EQ(settings.RunRefusal(settings.SurfaceDpi()), QString::fromUtf8(c.message));
    // The form itself leaves the address to the run.
    if (!*c.address) {
      EXPECT_EQ(settings.Refusal(settings.SurfaceDpi()), QString::fromUtf8(c.message));
    }
  }
}
