// The presets of the A3 Su-style form: the built-in 普通设置 (its fifteen
// values, the [PRINT] values written and held, the fold's headings placed
// by their lengths) and the seventeen-value form sets stored under 'su2'.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuPresets.h"

namespace {

class A3SuPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    messages.clear();
  }
  A3SuOutputSettings Form() {
    A3SuOutputSettings s;
    s.tree = &tree;
    s.LoadForm();
    return s;
  }
  QString Ini(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<none>", A3SuKeyIni());
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

// The fifteen fields; the fish-tail width, start page, generations and boxes
// keep what the user had. The frames' [PRINT] values are written and held
// as the loader would hold them, GENE_FONT_WIDTH by the Adobe flag.
TEST_F(A3SuPresetsTest, PlainSettingsFillTheFormAndWriteThePrintValues) {
  for (int adobe : {0, 1}) {
    SCOPED_TRACE(adobe);
    tree.Config().m_nPrintAdobe = adobe;
    A3SuOutputSettings s = Form();
    const std::pair<int, const char*> mine[] = {{kA3SuFishWidth, "11"},
                                                {kA3SuStartPage, "9"},
                                                {kA3SuStartGeneration, "2"},
                                                {kA3SuPageWidth, "999"},
                                                {kA3SuColumnStep, "1"}};
    for (const auto& [id, text] : mine) s.form.SetText(id, QString::fromUtf8(text));
    s.form.SetChecked(kA3SuPagesBothSides, false);
    ApplyBuiltInA3SuPreset(s);
    const std::pair<int, const char*> shown[] = {
        {kA3SuBorderFontSize, "14"}, {kA3SuBodyFontSize, "14"},    {kA3SuNameFontSize, "24"},
        {kA3SuLeftMargin, "25"},     {kA3SuTopMargin, "30"},       {kA3SuPageWidth, "350"},
        {kA3SuPageHeight, "250"},    {kA3SuVolumeHeight, "46"},    {kA3SuVolumeWidth, "25"},
        {kA3SuBookNamePos, "-20"},   {kA3SuConnectorLength, "35"}, {kA3SuCharsPerColumn, "7"},
        {kA3SuColumnStep, "6.5"},    {kA3SuTopTextFontSize, "12"}, {kA3SuMemberSpacing, "13"},
        {kA3SuFishWidth, "11"},      {kA3SuStartPage, "9"},        {kA3SuStartGeneration, "2"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << id;
    EXPECT_FALSE(s.form.Checked(kA3SuPagesBothSides));

    EXPECT_EQ(Ini("PRINT", "GENE_FONT_WIDTH"), adobe ? "35" : "14");
    EXPECT_EQ(tree.Config().m_strGeneFontWidth, adobe ? "145" : "58");
    const struct {
      const char *key, *written;
      QString PrintConfig::*held;
      const char* heldText;
    } printed[] = {{"LEFT_DIFFER", "-5", &PrintConfig::m_strLeftDiffer, "-14"},
                   {"LEFT_DIFFER_2", "-10", &PrintConfig::m_strLeftDiffer2, "-28"},
                   {"BENAME_WIDTH", "28", &PrintConfig::m_strBenameWidth, "116"},
                   {"DATE_WIDTH", "18", &PrintConfig::m_strDateWidth, "75"},
                   {"BENAME_WORD_DIFFER", "62", &PrintConfig::m_strBenameWordDiffer, "175"},
                   {"BENAME_HEIGHT", "46", &PrintConfig::m_strBenameHeight, "191"},
                   {"LINE_CONTENT", "1.6", &PrintConfig::m_strLineContent, "13"},
                   {"SU_POS", "5", &PrintConfig::m_strSuPos, "5"}};
    for (const auto& p : printed) {
      EXPECT_EQ(Ini("PRINT", p.key), p.written) << p.key;
      EXPECT_EQ(tree.Config().*p.held, p.heldText) << p.key;
    }
    EXPECT_EQ(tree.Config().m_nSuPos, 5);
    EXPECT_EQ(Ini("PRINT", "WORD_DIFFER_2"), "2.25");
    EXPECT_EQ(Ini("PRINT", "NAME_DIFFER_2"), "2.25");
    EXPECT_DOUBLE_EQ(tree.Config().m_fNameDiffer2, 2.25);
    // The fields reach [SPRINT2] only when a command saves them.
    EXPECT_EQ(Ini("SPRINT2", "WIDTH"), "<none>");
  }
}

// The fish tail below the book name and the hall name above the foot of a
// 793-point frame, by their lengths: written to [SPRINT2] and kept in points.
TEST_F(A3SuPresetsTest, PlainSettingsPlaceTheFoldsHeadingsByTheirLengths) {
  const struct {
    const char *book, *hall, *fish, *hallPos;
    int fishPoints, hallPoints;
  } cases[] = {{"陈氏宗谱", "颍川堂", "79", "222", 224, 632}, {"", "", "10", "274", 31, 777}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.book);
    // A genealogy whose loaded heading sizes differ: the preset's own count.
    tree.Config().m_strBenameWordDiffer = QStringLiteral("300");
    A3SuOutputSettings s = Form();
    s.form.SetText(kA3SuBookName, QString::fromUtf8(c.book));
    s.form.SetText(kA3SuHallName, QString::fromUtf8(c.hall));
    ApplyBuiltInA3SuPreset(s);
    EXPECT_EQ(s.form.Text(kA3SuFishTailPos), c.fish);
    EXPECT_EQ(s.form.Text(kA3SuHallNamePos), c.hallPos);
    EXPECT_EQ(Ini("SPRINT2", "GENE_HIGHT"), c.fish);
    EXPECT_EQ(Ini("SPRINT2", "TANGHIGHT"), c.hallPos);
    EXPECT_EQ(s.layout.fishTailPos, c.fishPoints);
    EXPECT_EQ(s.layout.hallNamePos, c.hallPoints);
    EXPECT_EQ(s.layout.geometry.frameBottom, 793);
    EXPECT_EQ(A3SuPresetHeadingPlaces(s.form), std::make_pair(QString::fromUtf8(c.fish), QString::fromUtf8(c.hallPos)));
  }
}

// A stored preset keeps its seventeen values, the font and 鱼尾宽度 among
// them, and puts them back by name; 普通设置 can be neither stored nor deleted.
TEST_F(A3SuPresetsTest, AStoredPresetRestoresItsSeventeenValues) {
  EXPECT_EQ(A3SuPresetFamily().Tag(), "su2");
  EXPECT_EQ(A3SuPresetFamily().Form().presetRows.size(), 17u);
  A3SuOutputSettings s = Form();
  s.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  const std::pair<int, const char*> stored[] = {
      {kA3SuPageWidth, "360"},       {kA3SuPageHeight, "255"},      {kA3SuLeftMargin, "20"},
      {kA3SuTopMargin, "28"},        {kA3SuNameFontSize, "22"},     {kA3SuBodyFontSize, "12"},
      {kA3SuFontCombo, "黑体"},       {kA3SuMemberSpacing, "14"},    {kA3SuFishWidth, "12"},
      {kA3SuTopTextFontSize, "11"},  {kA3SuBorderFontSize, "13"},   {kA3SuCharsPerColumn, "8"},
      {kA3SuColumnStep, "7"},        {kA3SuConnectorLength, "30"},  {kA3SuFishTailPos, "70"},
      {kA3SuHallNamePos, "200"},     {kA3SuBookNamePos, "-10"}};
  for (const auto& [id, text] : stored) s.form.SetText(id, QString::fromUtf8(text));
  ASSERT_TRUE(A3SuPresetFamily().Add(QStringLiteral("宽页"), A3SuPresetOf(s)));
  EXPECT_EQ(A3SuPresetFamily().StoredNames(), QStringList{"宽页"});
  EXPECT_FALSE(A3SuPresetFamily().Add(QStringLiteral("普通设置"), A3SuPresetOf(s)));

  A3SuOutputSettings other = Form();
  other.form.SetFontList({QStringLiteral("宋体"), QStringLiteral("黑体")});
  other.form.SetText(kA3SuVolumeWidth, QStringLiteral("44"));
  ASSERT_TRUE(ApplyA3SuPresetEntry(1, QStringLiteral("宽页"), other));
  for (const auto& [id, text] : stored) EXPECT_EQ(other.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_EQ(other.form.Text(kA3SuVolumeWidth), "44");
  EXPECT_EQ(messages.texts(), (QStringList{"增加设置成功！", "设置名称不能为默认设置名称！"}));
}

}  // namespace
