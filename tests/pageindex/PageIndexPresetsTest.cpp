// The presets of the page-number output: the built-in 普通设置 by the
// paper, its headings placed by their lengths, and the form sets stored
// under names of the user's own.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexSettings.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"

namespace {

class PageIndexPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    messages.clear();
  }
  PageIndexSettings Form() {
    PageIndexSettings s;
    s.tree = &tree;
    s.LoadForm();
    return s;
  }
  QString Ini(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<none>", PageIndexKeyIni());
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

// The page by the paper; the fish tail under the book name and the hall
// name above the frame's foot by the lengths of both.
TEST_F(PageIndexPresetsTest, PlainSettingsFollowThePaperAndTheHeadings) {
  const struct {
    int paper;
    const char *book, *hall;
    const char *fish, *hallPos, *front, *width, *height, *glyphs, *rowSpacing, *bookPos, *leftDiffer2;
  } cases[] = {{0, "陈氏宗谱", "颍川堂", "58", "235", "11", "178", "273", "39", "36", "-8", "-5"},
               {1, "陈氏宗谱", "颍川堂", "79", "222", "25", "350", "250", "37", "34", "-20", "0"},
               {1, "", "", "10", "274", "25", "350", "250", "37", "34", "-20", "0"}};
  for (const auto& c : cases) {
    const QStringList bookKeys = IniFile::Keys("PRINT", PageIndexKeyIni());
    QStringList bookValues;
    for (const QString& key : bookKeys) bookValues << Ini("PRINT", key.toUtf8().constData());
    const PrintConfig book = tree.Config();
    PageIndexSettings s = Form();
    s.SetPaper(c.paper);
    s.form.SetText(kPageBookName, QString::fromUtf8(c.book));
    s.form.SetText(kPageHallName, QString::fromUtf8(c.hall));
    s.form.SetText(kPageSideCombo, "反面");
    s.form.SetChecked(kPageLeftPageNumber, false);
    ApplyBuiltInPageIndexPreset(s);
    const std::pair<int, const char*> texts[] = {
        {kPageFishTailPos, c.fish},  {kPageHallNamePos, c.hallPos}, {kPageFrontMargin, c.front},
        {kPageWidth, c.width},       {kPageHeight, c.height},       {kPageColumnGlyphs, c.glyphs},
        {kPageRowSpacing, c.rowSpacing}, {kPageBookNamePos, c.bookPos}, {kPageSideCombo, "正面"},
        {kPageBodyFontSize, "18"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << c.paper << " " << id;
    EXPECT_TRUE(s.form.Checked(kPageLeftPageNumber));
    EXPECT_EQ(Ini("PRINT_PAGE", "GENE_HIGHT"), c.fish);
    EXPECT_EQ(Ini("PRINT_PAGE", "TANGHIGHT"), c.hallPos);
    // The form's own values of the book-wide keys stay in its section: the
    // books' [PRINT] and the genealogy's loaded settings are as they were.
    EXPECT_EQ(Ini("PRINT_PAGE", "INDEX_LEFT_DIFFER"), "5");
    EXPECT_EQ(Ini("PRINT_PAGE", "INDEX_LEFT_DIFFER_2"), c.leftDiffer2);
    EXPECT_EQ(Ini("PRINT_PAGE", "INDEX_GENE_FONT_WIDTH"), "20");
    EXPECT_EQ(Ini("PRINT_PAGE", "INDEX_BENAME_WORD_DIFFER"), "62");
    EXPECT_EQ(IniFile::Keys("PRINT", PageIndexKeyIni()), bookKeys);
    QStringList bookValuesAfter;
    for (const QString& key : bookKeys) bookValuesAfter << Ini("PRINT", key.toUtf8().constData());
    EXPECT_EQ(bookValuesAfter, bookValues);
    EXPECT_EQ(tree.Config().m_strGeneFontWidth, book.m_strGeneFontWidth);
    EXPECT_EQ(tree.Config().m_strLeftDiffer2, book.m_strLeftDiffer2);
    // The form's pages take them.
    const PrintConfig own = PageIndexPrintConfig(tree.Config());
    EXPECT_EQ(own.m_strGeneFontWidth, "83");
    EXPECT_EQ(own.m_strBenameHeight, "191");
    EXPECT_EQ(own.m_strLeftDiffer, "14");
    // The rest reaches key.ini with the next print command only.
    EXPECT_EQ(Ini("PRINT_PAGE", "WIDTH"), "<none>");
  }
}

TEST_F(PageIndexPresetsTest, AdobeSetsTheGenerationLabelsLarger) {
  tree.Config().m_nPrintAdobe = 1;
  PageIndexSettings s = Form();
  ApplyBuiltInPageIndexPreset(s);
  EXPECT_EQ(Ini("PRINT_PAGE", "INDEX_GENE_FONT_WIDTH"), "35");
  EXPECT_EQ(PageIndexPrintConfig(tree.Config()).m_strGeneFontWidth, "145");
}

// A stored set keeps the 18 values as typed, the face among them, and puts
// them back; the headings and boxes are not part of it.
TEST_F(PageIndexPresetsTest, AStoredSetComesBackAsTyped) {
  PageIndexSettings s = Form();
  s.form.SetText(kPageWidth, "170");
  s.form.SetText(kPageFontCombo, "楷体");
  s.form.SetText(kPageRowSpacing, "");
  s.form.SetText(kPageVolumeWidth, "26");
  ASSERT_TRUE(PageIndexPresetFamily().Add("窄页", PageIndexPresetOf(s)));
  EXPECT_TRUE(messages.texts().contains("增加设置成功！"));
  EXPECT_TRUE(PageIndexPresetFamily().ListEntries().contains("窄页"));

  PageIndexSettings other = Form();
  other.form.SetText(kPageBookName, "别谱");
  ASSERT_TRUE(ApplyPageIndexPresetEntry(1, "窄页", other));
  EXPECT_EQ(other.form.Text(kPageWidth), "170");
  EXPECT_EQ(other.form.Text(kPageFontCombo), "楷体");
  EXPECT_EQ(other.form.Text(kPageRowSpacing), "");
  EXPECT_EQ(other.form.Text(kPageVolumeWidth), "26");
  EXPECT_EQ(other.form.Text(kPageBookName), "别谱");

  messages.clear();
  EXPECT_FALSE(PageIndexPresetFamily().Add("普通设置", PageIndexPresetOf(s)));
  EXPECT_TRUE(messages.texts().contains("设置名称不能为默认设置名称！"));
  ASSERT_TRUE(PageIndexPresetFamily().Remove("窄页"));
  EXPECT_FALSE(PageIndexPresetFamily().ListEntries().contains("窄页"));
}

}  // namespace
