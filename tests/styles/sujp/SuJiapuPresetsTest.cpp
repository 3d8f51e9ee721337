// The presets of the printing-house book form: 普通设置 and its heading
// placement, the [PRINT] values it writes, and stored presets.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/PrintDefaults.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

class SuJiapuPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    settings.tree = &tree;
    settings.genealogyName = QStringLiteral("陈氏");
    settings.lowestGeneration = 1;
    settings.highestGeneration = 6;
    settings.LoadForm();
    messages.clear();
  }
  QString Print(const char* key) { return IniFile::GetString("PRINT", key, "<none>", SuJiapuKeyIni()); }
  QString Jiapu(const char* key) { return IniFile::GetString("SPRINT2_JIAPU", key, "<none>", SuJiapuKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  SuJiapuOutputSettings settings;
};

// A four-character book name puts the fish tail at 224 points (79 mm) by
// the sheets' rule, whatever the style (the run moves it further down where
// its face sets the name longer). A three-character hall name puts the
// hall at 632 points (222 mm), 627 (221 mm) for 欧式资料, whose frame foot
// is 788.
TEST_F(SuJiapuPresetsTest, TheBuiltInPresetPlacesTheHeadingsByTheirLengths) {
  const struct {
    int style;
    int fish;
    const char* fishMm;
    int hall;
    const char* hallMm;
    int bottom;
  } cases[] = {{0, 224, "79", 632, "222", 793}, {4, 224, "79", 627, "221", 788}};
  for (const auto& c : cases) {
    SuJiapuOutputSettings s = settings;
    s.styleChoice = c.style;
    s.form.SetText(kSjBookName, QStringLiteral("陈氏宗谱"));
    s.form.SetText(kSjHallName, QStringLiteral("颍川堂"));
    ApplyBuiltInSuJiapuPreset(s);
    EXPECT_EQ(s.layout.fishPos, c.fish) << c.style;
    EXPECT_EQ(s.form.Text(kSjFishPos), QString::fromUtf8(c.fishMm));
    EXPECT_EQ(Jiapu("GENE_HIGHT"), QString::fromUtf8(c.fishMm));
    EXPECT_EQ(s.layout.hallPos, c.hall);
    EXPECT_EQ(s.layout.geometry.frameBottom, c.bottom);
    EXPECT_EQ(s.form.Text(kSjHallPos), QString::fromUtf8(c.hallMm));
    EXPECT_EQ(Jiapu("TANGHIGHT"), QString::fromUtf8(c.hallMm));
  }
}

// The values of the style's column go in, 紧凑排列 is ticked, the [PRINT]
// values are written and held; SU_POS only for the two Su styles with
// columns of data or lineage.
TEST_F(SuJiapuPresetsTest, TheBuiltInPresetFillsTheFormAndWritesThePrintValues) {
  const struct {
    int style;
    const char* width;
    const char* count;
    const char* branch;
    const char* leftDiffer;
    const char* suPos;
  } cases[] = {{0, "304", "7", "20", "10", "-5"}, {1, "304", "7", "20", "10", "-2"},
               {2, "304", "7", "20", "10", "9"},  {4, "372", "24", "25", "5", "9"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(IniFile::WriteString("PRINT", "SU_POS", "9", SuJiapuKeyIni()));
    SuJiapuOutputSettings s = settings;
    s.styleChoice = c.style;
    ApplyBuiltInSuJiapuPreset(s);
    EXPECT_EQ(s.form.Text(kSjPageWidth), QString::fromUtf8(c.width)) << c.style;
    EXPECT_EQ(s.form.Text(kSjTextCount), QString::fromUtf8(c.count));
    EXPECT_EQ(s.form.Text(kSjBranchFontSize), QString::fromUtf8(c.branch));
    EXPECT_EQ(s.form.Text(kSjBookNamePos), "-18.5");
    EXPECT_TRUE(s.form.Checked(kSjCompact));
    EXPECT_EQ(Print("LEFT_DIFFER"), QString::fromUtf8(c.leftDiffer));
    EXPECT_EQ(Print("SU_POS"), QString::fromUtf8(c.suPos));
    EXPECT_EQ(Print("BENAME_WORD_DIFFER"), "55");
    EXPECT_EQ(Print("TOP_POS"), "-2");
    EXPECT_EQ(tree.Config().m_strBenameHeight, "191");
    EXPECT_EQ(tree.Config().m_nTopPos, -2);
  }
  // The single PDF printer takes the larger heading glyphs and 房头字号.
  tree.Config().m_nPrintAdobe = 1;
  ApplyBuiltInSuJiapuPreset(settings);
  EXPECT_EQ(settings.form.Text(kSjBranchFontSize), "36");
  EXPECT_EQ(Print("BENAME_WIDTH"), "45");
  EXPECT_EQ(tree.Config().m_strGeneFontWidth, "145");
}

// A stored preset keeps every value; one that is not a number refuses the
// whole preset, naming its field.
TEST_F(SuJiapuPresetsTest, AStoredPresetKeepsTheFormAndAValueThatIsNoNumberIsRefused) {
  settings.form.SetText(kSjPageWidth, QStringLiteral("280"));
  EXPECT_EQ(SuJiapuPresetRefusal(settings.form), QString());
  ASSERT_TRUE(SuJiapuPresetFamily().Add(QStringLiteral("窄页"), SuJiapuPresetOf(settings)));
  SuJiapuOutputSettings other = settings;
  other.LoadForm();
  const int position = int(SuJiapuPresetFamily().ListEntries().indexOf(QStringLiteral("窄页")));
  ASSERT_EQ(position, 1);
  ASSERT_TRUE(ApplySuJiapuPresetEntry(position, QStringLiteral("窄页"), other));
  EXPECT_EQ(other.form.Text(kSjPageWidth), "280");

  for (const char* bad : {"", "12mm", "宽"}) {
    settings.form.SetText(kSjWordSpacing, QString::fromUtf8(bad));
    EXPECT_EQ(SuJiapuPresetRefusal(settings.form), QStringLiteral("字间距设置不正确，请修改！")) << bad;
  }
}

// [PRINT] is shared by every book: a printing-house run's own copy of the
// print settings takes the book-wide values its 普通设置 writes only while
// every one of them is still what a new folder starts with; nothing is
// written and the settings copied from are left as they were; a value
// anyone has set is used as it stands.
TEST_F(SuJiapuPresetsTest, AHouseRunTakesThePresetPrintValuesWhileTheFolderKeepsItsStartValues) {
  ASSERT_TRUE(WriteMissingPresetKeys());
  ASSERT_EQ(Print("DATE_WIDTH"), QStringLiteral("18"));
  PrintConfig config = tree.Config();
  config.m_strDateWidth = QStringLiteral("75");
  config.m_nPrintPdf = 1;  // what the run set itself stays
  const HousePresetPrintValues taken(config, kSjStyleData);
  EXPECT_TRUE(taken.Taken());
  EXPECT_EQ(taken.Values().m_strDateWidth, QStringLiteral("41"));     // 10 points
  EXPECT_EQ(taken.Values().m_strBenameWidth, QStringLiteral("100"));  // 24 points
  EXPECT_EQ(taken.Values().m_nSuPos, -5);
  EXPECT_EQ(taken.Values().m_nTopPos, -2);
  EXPECT_EQ(taken.Values().m_nPrintPdf, 1);
  EXPECT_EQ(config.m_strDateWidth, QStringLiteral("75"));
  EXPECT_EQ(config.m_nSuPos, 0);
  EXPECT_EQ(Print("DATE_WIDTH"), QStringLiteral("18"));  // nothing written: the A4 books read it

  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("PRINT"), QStringLiteral("DATE_WIDTH"), QStringLiteral("20"),
                                   SuJiapuKeyIni()));
  const HousePresetPrintValues kept(config, kSjStyleData);
  EXPECT_FALSE(kept.Taken());
  EXPECT_EQ(kept.Values().m_strDateWidth, QStringLiteral("75"));
  EXPECT_EQ(kept.Values().m_nSuPos, 0);
}

}  // namespace
