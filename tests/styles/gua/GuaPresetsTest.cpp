// The presets of the Gua output form: the built-in 普通设置 by the
// genealogy's Adobe flag, the headings placed by their lengths, and the
// form sets the user stores under names of his own.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaOutputSettings.h"
#include "styles/gua/GuaPresets.h"

namespace {

class GuaPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    messages.clear();
  }
  GuaOutputSettings Form() {
    GuaOutputSettings s;
    s.tree = &tree;
    s.LoadForm();
    return s;
  }
  QString Ini(const char* section, const char* key) { return IniFile::GetString(section, key, "<none>", GuaKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

// The sizes follow the Adobe flag; the rest of the page is the same either
// way, with the shared heading sizes written to [PRINT] and held.
TEST_F(GuaPresetsTest, PlainSettingsFollowTheAdobeFlag) {
  const struct {
    int adobe;
    const char *spouse, *body, *spacing, *geneFont, *geneHeld;
  } cases[] = {{0, "8", "10", "9", "18", "75"}, {1, "12", "12", "10", "22", "91"}};
  const char* const othersKeys[] = {"LEFT_DIFFER", "LEFT_DIFFER_2", "SU_POS", "WORD_DIFFER_2", "NAME_DIFFER_2"};
  QStringList others;
  for (const char* key : othersKeys) others << Ini("PRINT", key);
  for (const auto& c : cases) {
    tree.Config().m_nPrintAdobe = c.adobe;
    GuaOutputSettings s = Form();
    s.form.SetChecked(kGuaLeftPageNumber, false);
    s.form.SetText(kGuaSideCombo, QStringLiteral("反面"));
    ApplyBuiltInGuaPreset(s);
    EXPECT_EQ(s.form.Text(kGuaSpouseFontSize), c.spouse) << c.adobe;
    EXPECT_EQ(s.form.Text(kGuaBodyFontSize), c.body) << c.adobe;
    EXPECT_EQ(s.form.Text(kGuaMemberSpacing), c.spacing) << c.adobe;
    EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), c.geneFont) << c.adobe;
    EXPECT_EQ(tree.Config().m_strGeneFontWidth, c.geneHeld) << c.adobe;
    const std::pair<int, const char*> page[] = {
        {kGuaAddressFontSize, "18"}, {kGuaFrontMargin, "11"},     {kGuaBackMargin, "17"},  {kGuaTopMargin, "35"},
        {kGuaPageWidth, "178"},      {kGuaPageHeight, "273"},     {kGuaTopTextFontSize, "12"},
        {kGuaBookNamePos, "-8"},     {kGuaAddressPos, "28"},      {kGuaBottomSpacing, "35"},
        {kGuaSideCombo, "正面"}};
    for (const auto& [id, text] : page) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << id;
    EXPECT_TRUE(s.form.Checked(kGuaLeftPageNumber));
  }
  EXPECT_EQ(Ini("PRINT", "BENAME_WIDTH"), "28");
  EXPECT_EQ(Ini("PRINT", "LINE_CONTENT"), "1.6");
  EXPECT_EQ(tree.Config().m_strBenameWidth, "116");
  // The Gua preset leaves the column offsets of the other books alone.
  QStringList after;
  for (const char* key : othersKeys) after << Ini("PRINT", key);
  EXPECT_EQ(after, others);
}

// The fish tail goes below the book name and the hall name above the foot
// of a 773-point frame, by their lengths; both are written to [GUA].
TEST_F(GuaPresetsTest, PlainSettingsPlaceTheHeadingsByTheirLengths) {
  const struct {
    const char *book, *hall, *fish, *hallPos;
    int fishPoints, hallPoints;
  } cases[] = {{"陈氏宗谱", "颍川堂", "58", "235", 166, 667}, {"", "", "14", "268", 41, 760}};
  for (const auto& c : cases) {
    GuaOutputSettings s = Form();
    s.form.SetText(kGuaBookName, QString::fromUtf8(c.book));
    s.form.SetText(kGuaHallName, QString::fromUtf8(c.hall));
    ApplyBuiltInGuaPreset(s);
    EXPECT_EQ(s.form.Text(kGuaFishTailPos), c.fish) << c.book;
    EXPECT_EQ(s.form.Text(kGuaHallNamePos), c.hallPos) << c.book;
    EXPECT_EQ(Ini("GUA", "GENE_HIGHT"), c.fish) << c.book;
    EXPECT_EQ(Ini("GUA", "TANGHIGHT"), c.hallPos) << c.book;
    EXPECT_EQ(s.layout.fishTailPos, c.fishPoints) << c.book;
    EXPECT_EQ(s.layout.hallNamePos, c.hallPoints) << c.book;
    EXPECT_EQ(s.layout.geometry.frameBottom, 773);
  }
}

// A stored preset keeps its 13 values, the font and the book-name position
// among them, and puts them back by name.
TEST_F(GuaPresetsTest, AStoredPresetRestoresItsThirteenValues) {
  EXPECT_EQ(GuaPresetFamily().Tag(), "gua");
  GuaOutputSettings s = Form();
  s.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  const std::pair<int, const char*> stored[] = {
      {kGuaPageWidth, "180"},     {kGuaPageHeight, "260"},    {kGuaFrontMargin, "12"},   {kGuaBackMargin, "14"},
      {kGuaTopMargin, "30"},      {kGuaBodyFontSize, "11"},   {kGuaFontCombo, "黑体"},   {kGuaSpouseFontSize, "9"},
      {kGuaMemberSpacing, "8"},   {kGuaBottomSpacing, "33"},  {kGuaFishTailPos, "60"},   {kGuaHallNamePos, "230"},
      {kGuaBookNamePos, "-6"}};
  for (const auto& [id, text] : stored) s.form.SetText(id, QString::fromUtf8(text));
  ASSERT_TRUE(GuaPresetFamily().Add(QStringLiteral("族谱A4"), GuaPresetOf(s)));
  EXPECT_EQ(GuaPresetFamily().StoredNames(), QStringList{"族谱A4"});

  GuaOutputSettings other = Form();
  other.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  other.form.SetText(kGuaAddressPos, QStringLiteral("44"));
  ASSERT_TRUE(ApplyGuaPresetEntry(1, QStringLiteral("族谱A4"), other));
  for (const auto& [id, text] : stored) EXPECT_EQ(other.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_EQ(other.form.Text(kGuaAddressPos), "44");
  EXPECT_EQ(messages.texts(), QStringList{"增加设置成功！"});
}

}  // namespace
