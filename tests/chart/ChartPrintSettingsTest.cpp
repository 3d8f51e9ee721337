// The [GPRINT] and [GPRINT2] records: defaults, the flag rules, the side
// combo, the read buffers and the whole-number conversion.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/ChartPrintSettings.h"
#include "settings/ChartSettings.h"
#include "platform/IniFile.h"

namespace {

// Checks how the chart's print and screen settings are read from and written to an ini file in a
// temporary directory. Tests write raw ini text with KeyIni, read it into a settings value and
// compare fields, or write the value back and look at the keys through IniFile. The parameterized
// flag suite shares the fixture and reads one stored line per case.
class ChartPrintSettingsTest : public ::testing::Test {
 protected:
  // Every call truncates the same key.ini, so a path from an earlier call then names the newer
  // content. The local QFile closes on return, so the bytes are written out before the caller
  // reads them. EXPECT is used because gtest's ASSERT macros cannot stand in a function that
  // returns a value.
  QString KeyIni(const QByteArray& content) {
    const QString path = dir_.filePath(QStringLiteral("key.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ChartPrintSettingsTest, NoSectionGivesTheDialogDefaults) {
  // WIDTH is also a [GPRINT] key, read into fontSize. The 9 stored under [PRINT] must not leak
  // into it, so 65 is expected.
  const ChartPrintSettings s = ChartPrintSettings::Read(KeyIni("[PRINT]\nWIDTH=9\n"));
  const std::pair<int, int> expected[] = {
      {s.fontSize, 65},          {s.titleFontSize, 65},      {s.generationHeight, 300},
      {s.hallHeight, 600},       {s.generations, 10},        {s.xSpacing, 65},
      {s.ySpacing, 197},         {s.marginLeft, 250},        {s.marginTop, 250},
      {s.leftPage, 50},          {s.top, 55},                {s.generationWidth, 480},
      {s.generationBlockHeight, 750}, {s.genePage, 1},       {s.generationInterval, 5},
      {s.pageGenerations, 0},    {s.pageWidth, 4000},        {s.chinese, 1},
      {s.spouseFontSize, 65},    {s.rankFontSize, 65},       {s.generationFontSize, 50},
      {s.textDirection, 0},      {s.front, 1},               {s.printSpouses, 0},
  };
  // Rows count from 0, left to right, so row 5 is xSpacing.
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(expected[i].first, expected[i].second) << "row " << i;
  EXPECT_EQ(ChartPrintSettings::Table().Keys().size(), 35u);
}

struct FlagCase {
  const char* line;
  int ChartPrintSettings::*field;
  int expected;
};

class ChartPrintFlagTest : public ChartPrintSettingsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ChartPrintFlagTest, StoredTextGivesTheBoxState) {
  const FlagCase& c = GetParam();
  const ChartPrintSettings s = ChartPrintSettings::Read(KeyIni(QByteArray("[GPRINT]\n") + c.line + "\n"));
  EXPECT_EQ(s.*c.field, c.expected) << c.line;
}

// A stored value replaces the default even when it is not usable: CHINESE=yes gives 0 although a
// missing key gives 1, and XWIDTH=abc gives 0, not 65. The leading zero of 041 does not make it
// octal.
INSTANTIATE_TEST_SUITE_P(
    Flags, ChartPrintFlagTest,
    ::testing::Values(FlagCase{"CHINESE=yes", &ChartPrintSettings::chinese, 0},
                      FlagCase{"CHINESE=1", &ChartPrintSettings::chinese, 1},
                      FlagCase{"CHECK_WIFE=yes", &ChartPrintSettings::printSpouses, 0},
                      FlagCase{"CHECK_WIFE=1", &ChartPrintSettings::printSpouses, 1},
                      // The text direction box is the one read the other way round.
                      FlagCase{"CHECK_HOR=yes", &ChartPrintSettings::textDirection, 1},
                      FlagCase{"CHECK_HOR=0", &ChartPrintSettings::textDirection, 0},
                      FlagCase{"CHECK_HOR=", &ChartPrintSettings::textDirection, 1},
                      FlagCase{"DOUBLE=正面", &ChartPrintSettings::front, 1},
                      FlagCase{"DOUBLE=反面", &ChartPrintSettings::front, 0},
                      FlagCase{"DOUBLE=双面", &ChartPrintSettings::front, 0},
                      // Whole numbers: leading digits after blanks and sign.
                      FlagCase{"GENEC=041", &ChartPrintSettings::generations, 41},
                      FlagCase{"WIDTH=12abc", &ChartPrintSettings::fontSize, 12},
                      FlagCase{"XWIDTH=abc", &ChartPrintSettings::xSpacing, 0},
                      FlagCase{"YWIDTH= -7", &ChartPrintSettings::ySpacing, -7},
                      FlagCase{"CHECK_DIFFER=1", &ChartPrintSettings::compact, 1}));

TEST_F(ChartPrintSettingsTest, WriteThenReadKeepsEveryValue) {
  const QString path = KeyIni("[PRINT]\nWIDTH=9\n");
  ChartPrintSettings s;
  // fontSize, pageWidth, textDirection, front and chinese are set away from their defaults, so a
  // key lost in writing would come back as the default and fail.
  s.fontSize = 41;
  s.pageWidth = 3000;
  s.textDirection = 1;
  s.front = 0;
  s.chinese = 0;
  s.spousePrefix = 1;
  ASSERT_TRUE(s.Write(path));
  EXPECT_EQ(IniFile::GetString("GPRINT", "DOUBLE", {}, path), QStringLiteral("反面"));
  EXPECT_EQ(IniFile::GetString("GPRINT", "CHECK_HOR", {}, path), QStringLiteral("1"));
  EXPECT_EQ(IniFile::GetString("PRINT", "WIDTH", {}, path), QStringLiteral("9")) << "other sections kept";
  EXPECT_EQ(IniFile::Keys("GPRINT", path).size(), 35);
  const ChartPrintSettings back = ChartPrintSettings::Read(path);
  EXPECT_EQ(back.fontSize, 41);
  EXPECT_EQ(back.pageWidth, 3000);
  EXPECT_EQ(back.textDirection, 1);
  EXPECT_EQ(back.front, 0);
  EXPECT_EQ(back.chinese, 0);
  EXPECT_EQ(back.spousePrefix, 1);
}

TEST_F(ChartPrintSettingsTest, SetNamesKeysBoxesAndFonts) {
  ChartPrintSettings s;
  // Set takes an ini key, here in lower case too, or a Chinese name, and converts the text as Read
  // does: 反面 gives 0 and 041 gives 41. An unknown name returns false.
  EXPECT_TRUE(s.Set("double", QStringLiteral("反面")));
  EXPECT_TRUE(s.Set(QStringLiteral("打印边框"), "1"));
  EXPECT_TRUE(s.Set(QStringLiteral("配偶字体"), QStringLiteral("黑体")));
  EXPECT_TRUE(s.Set("GENEC", "041"));
  EXPECT_FALSE(s.Set(QStringLiteral("无此项"), "1"));
  EXPECT_EQ(s.front, 0);
  EXPECT_EQ(s.printFrame, 1);
  EXPECT_EQ(s.spouseFontFace, QStringLiteral("黑体"));
  EXPECT_EQ(s.generations, 41);
}

TEST_F(ChartPrintSettingsTest, ScreenSectionKeepsItsOwnDefaultsAndTexts) {
  const ChartSettings none = ChartSettings::Read(KeyIni(""));
  EXPECT_EQ(none.canvasWidth, 2000);
  EXPECT_EQ(none.xSpacing, 41);
  EXPECT_EQ(none.chinese, 1);
  const QString path = KeyIni("[GPRINT2]\nWIFE=yes\nCHINESE=yes\nTITLE_ESCAPEMENT=第一\nWIDTH=0800\n");
  const ChartSettings s = ChartSettings::Read(path);
  EXPECT_EQ(s.printSpouses, 0);
  EXPECT_EQ(s.chinese, 0);
  EXPECT_EQ(s.title, QStringLiteral("第一"));
  EXPECT_EQ(s.canvasWidth, 800);
  // Texts are read with a 50-character buffer.
  const ChartSettings longTitle = ChartSettings::Read(KeyIni("[GPRINT2]\nTITLE_ESCAPEMENT=" + QByteArray(60, 'x') + "\n"));
  // One of the 50 places goes to the terminator, so 49 of the 60 characters remain.
  EXPECT_EQ(longTitle.title.size(), 49);
  // KeyIni reuses its path, so the file now holds the long title. s still has the values read
  // earlier and is written over it.
  ASSERT_TRUE(s.Write(path));
  EXPECT_EQ(IniFile::Keys("GPRINT2", path).size(), 19);
}

}  // namespace
