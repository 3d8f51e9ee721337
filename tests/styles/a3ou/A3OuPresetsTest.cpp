// The presets of the A3 Ou-style form: the built-in 普通设置 by the 短线
// box and the genealogy's Adobe flag, the fish tail and hall name placed by
// the lengths of the headings, and the form sets the user stores under names
// of his own (tag ep2).
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"

namespace {

class A3OuPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    messages.clear();
  }
  A3OuOutputSettings Form() {
    A3OuOutputSettings s;
    s.tree = &tree;
    s.LoadForm();
    return s;
  }
  QString Ini(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<none>", A3OuKeyIni());
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

// A book name of 4 characters and a hall name of 3: the fish tail at 224
// points (79 mm), the hall name at 632 points (222 mm) above the foot of a
// 793-point frame, shown and written to [EPRINT2]. Without headings the
// fish tail still sits 31 points down.
TEST_F(A3OuPresetsTest, PlainSettingsPlaceTheFishTailAndHallNameByTheirLengths) {
  const struct {
    const char *book, *hall, *fish, *hallPos;
    int fishPoints, hallPoints;
  } cases[] = {{"陈氏宗谱", "颍川堂", "79", "222", 224, 632}, {"", "", "10", "274", 31, 777}};
  for (const auto& c : cases) {
    A3OuOutputSettings s = Form();
    s.form.SetText(kA3OuBookName, QString::fromUtf8(c.book));
    s.form.SetText(kA3OuHallName, QString::fromUtf8(c.hall));
    ApplyBuiltInA3OuPreset(s);
    EXPECT_EQ(s.form.Text(kA3OuFishTailPos), c.fish) << c.book;
    EXPECT_EQ(s.form.Text(kA3OuHallNamePos), c.hallPos) << c.book;
    EXPECT_EQ(Ini("EPRINT2", "GENE_HIGHT"), c.fish) << c.book;
    EXPECT_EQ(Ini("EPRINT2", "TANGHIGHT"), c.hallPos) << c.book;
    EXPECT_EQ(s.layout.fishTailPos, c.fishPoints) << c.book;
    EXPECT_EQ(s.layout.hallNamePos, c.hallPoints) << c.book;
    EXPECT_EQ(s.layout.geometry.frameBottom, 793);
  }
}

// The two bands follow the 短线 box; the [PRINT] column offsets and the
// generation label size follow it and the Adobe flag; the fold's heading
// sizes follow the Adobe flag alone. The loaded copies change with them.
TEST_F(A3OuPresetsTest, PlainSettingsFollowTheShortLinesAndTheAdobeFlag) {
  const struct {
    bool shortLine;
    int adobe;
    const char *topBand, *nameBand, *leftDiffer2, *leftDiffer2Held, *geneFont, *geneHeld, *bename, *date, *tang,
        *benameHeld;
  } cases[] = {{true, 0, "30", "35", "-15", "-42", "12", "50", "28", "18", "28", "116"},
               {false, 0, "35", "38", "-7", "-19", "14", "58", "28", "18", "28", "116"},
               {true, 1, "30", "35", "-15", "-42", "35", "145", "45", "35", "45", "187"},
               {false, 1, "35", "38", "-7", "-19", "35", "145", "45", "35", "45", "187"}};
  const QString suPos = Ini("PRINT", "SU_POS");
  for (const auto& c : cases) {
    tree.Config().m_nPrintAdobe = c.adobe;
    A3OuOutputSettings s = Form();
    s.form.SetChecked(kA3OuShortLine, c.shortLine);
    ApplyBuiltInA3OuPreset(s);
    const std::string where = (c.shortLine ? "short lines, adobe " : "no short lines, adobe ") + std::to_string(c.adobe);
    EXPECT_EQ(s.form.Text(kA3OuTopBandPos), c.topBand) << where;
    EXPECT_EQ(s.form.Text(kA3OuNameBandPos), c.nameBand) << where;
    EXPECT_EQ(Ini("PRINT", "LEFT_DIFFER_2"), c.leftDiffer2) << where;
    EXPECT_EQ(tree.Config().m_strLeftDiffer2, c.leftDiffer2Held) << where;
    EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), c.geneFont) << where;
    EXPECT_EQ(tree.Config().m_strGeneFontWidth, c.geneHeld) << where;
    EXPECT_EQ(Ini("PRINT", "BENAME_WIDTH"), c.bename) << where;
    EXPECT_EQ(Ini("PRINT", "DATE_WIDTH"), c.date) << where;
    EXPECT_EQ(Ini("PRINT", "TANG_WIDTH"), c.tang) << where;
    EXPECT_EQ(tree.Config().m_strBenameWidth, c.benameHeld) << where;
    // The rest is the same every time.
    const std::pair<int, const char*> page[] = {
        {kA3OuFrameTextSize, "30"}, {kA3OuBodySize, "18"},       {kA3OuNameSize, "22"},    {kA3OuLeft, "25"},
        {kA3OuTop, "30"},           {kA3OuWidth, "350"},         {kA3OuHeight, "250"},     {kA3OuColumnChars, "28"},
        {kA3OuColumnSpacing, "25"}, {kA3OuTopTextSize, "18"},    {kA3OuMemberSpacing, "4"}, {kA3OuVolumeHeight, "46"},
        {kA3OuVolumeWidth, "25"},   {kA3OuBookNamePos, "-20"}};
    for (const auto& [id, text] : page) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << id << " " << where;
    EXPECT_EQ(s.form.Checked(kA3OuShortLine), c.shortLine);
  }
  EXPECT_EQ(Ini("PRINT", "LEFT_DIFFER"), "10");
  EXPECT_EQ(Ini("PRINT", "JUAN_WIDTH"), "28");
  EXPECT_EQ(Ini("PRINT", "WORD_DIFFER_2"), "2.25");
  EXPECT_EQ(tree.Config().m_strLeftDiffer, "28");
  EXPECT_DOUBLE_EQ(tree.Config().m_fNameDiffer2, 2.25);
  // The A3 Ou preset leaves the Su books' name offset alone.
  EXPECT_EQ(Ini("PRINT", "SU_POS"), suPos);
}

// A stored preset keeps its 17 values, the font and 族人间距 among them,
// and puts them back by name; the built-in name cannot be stored over.
TEST_F(A3OuPresetsTest, AStoredPresetRestoresItsSeventeenValues) {
  EXPECT_EQ(A3OuPresetFamily().Tag(), "ep2");
  A3OuOutputSettings s = Form();
  s.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  const std::pair<int, const char*> stored[] = {
      {kA3OuWidth, "340"},          {kA3OuHeight, "240"},        {kA3OuLeft, "20"},          {kA3OuTop, "28"},
      {kA3OuNameSize, "21"},        {kA3OuBodySize, "17"},       {kA3OuFontCombo, "黑体"},   {kA3OuMemberSpacing, "6"},
      {kA3OuTopTextSize, "16"},     {kA3OuFrameTextSize, "29"},  {kA3OuColumnChars, "26"},   {kA3OuColumnSpacing, "24"},
      {kA3OuTopBandPos, "31"},      {kA3OuNameBandPos, "36"},    {kA3OuFishTailPos, "77"},   {kA3OuHallNamePos, "220"},
      {kA3OuBookNamePos, "-18"}};
  for (const auto& [id, text] : stored) s.form.SetText(id, QString::fromUtf8(text));
  EXPECT_FALSE(A3OuPresetFamily().Add(QStringLiteral("普通设置"), A3OuPresetOf(s)));
  ASSERT_TRUE(A3OuPresetFamily().Add(QStringLiteral("窄页"), A3OuPresetOf(s)));
  EXPECT_EQ(A3OuPresetFamily().StoredNames(), QStringList{"窄页"});

  A3OuOutputSettings other = Form();
  other.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  other.form.SetText(kA3OuVolumeWidth, QStringLiteral("30"));
  ASSERT_TRUE(ApplyA3OuPresetEntry(1, QStringLiteral("窄页"), other));
  for (const auto& [id, text] : stored) EXPECT_EQ(other.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_EQ(other.form.Text(kA3OuVolumeWidth), "30");
  EXPECT_EQ(messages.texts(), (QStringList{"设置名称不能为默认设置名称！", "增加设置成功！"}));
}

}  // namespace
