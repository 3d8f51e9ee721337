// What the Ou frames take from the run: the headings in the book's script,
// the volume counted as typed, and the generation-and-date column.
#include <gtest/gtest.h>

#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuFrameValues.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

// Each row builds one column text: a leading blank, the generation's numeral, the word, another
// blank and the side's date.
TEST(OuGenerationDateText, NumeralWordAndTheSidesDate) {
  const struct {
    int generation;
    const char* pageDigits;  // PAGE
    // Counts only for a generation outside the numeral table: 21 stays 二一 under "0", while 217
    // turns from 217 to 二一七 when this is "1".
    int nianTable;           // GENE_LUOMA
    // Picks the numeral form inside the table: 21 reads 二一 with 0 and 廿一 with 1.
    const char* word;        // print-field row 117
    // An empty word falls back to 世.
    bool hidden;             // 隐藏世代
    bool front;
    // The leading blank belongs to the text, except that a hidden column is wholly empty.
    const char* text;
  } cases[] = {
      {5, "0", 0, "", false, true, " 五世 甲子年"},
      {5, "0", 0, "", false, false, " 五世 乙丑年"},
      {21, "0", 0, "代", false, true, " 二一代 甲子年"},
      {21, "0", 1, "", false, true, " 廿一世 甲子年"},
      {216, "0", 0, "", false, true, " 二一六世 甲子年"},
      // Outside the table the number is written as page numbers are.
      {217, "0", 0, "", false, true, " 217世 甲子年"},
      {217, "1", 0, "", false, true, " 二一七世 甲子年"},
      {0, "1", 0, "", false, true, " 〇世 甲子年"},
      // 隐藏世代 hides the date with the generation.
      {5, "0", 0, "", true, true, ""},
  };
  const GenealogyData tree;
  for (const auto& c : cases) {
    // Built afresh for each row, so no setting carries over to the next.
    PrintConfig config;
    config.m_strPageNumerals = QString::fromUtf8(c.pageDigits);
    config.m_nGeneLuoma = c.nianTable;
    config.m_strGenerationWord = QString::fromUtf8(c.word);
    OuFrameValues v;
    // The two dates differ, so a text taking the wrong side's date fails.
    v.frontDate = QStringLiteral("甲子年");
    v.backDate = QStringLiteral("乙丑年");
    v.hideGenerations = c.hidden;
    EXPECT_EQ(OuGenerationDateText(tree, config, v, c.generation, c.front), QString::fromUtf8(c.text))
        << c.generation << ' ' << c.pageDigits;
  }
}

TEST(OuFrameValuesOf, TakesTheRunsLayoutAndTheBooksSettings) {
  OuLayoutValues l;
  // The margins are unequal so that swapping front and back would show in FarEdge.
  l.geometry.frontMargin = 48;
  l.geometry.backMargin = 31;
  l.geometry.topMargin = 99;
  l.geometry.frameWidth = 459;
  l.geometry.frameBottom = 765;
  l.fishTailPos = 164;
  l.hallNamePos = 688;
  l.topBarPos = 85;
  l.nameBarPos = 70;
  l.volumeNumber = QStringLiteral("卷之一");
  l.bookName = QStringLiteral("陈氏宗谱");
  PrintConfig config;
  config.m_strLineOut = QStringLiteral("33");
  config.m_strJuanWidth = QStringLiteral("116");
  config.m_strFish = QStringLiteral("1");
  config.m_strPageNumerals = QStringLiteral("0");
  config.m_nFan = 1;
  CPrintRX rx;
  rx.dpi = 600;
  const OuFrameValues v = OuFrameValuesOf(l, config, true, rx);
  EXPECT_EQ(v.geometry.frontMargin, 48);
  EXPECT_EQ(v.geometry.backMargin, 31);
  // The far edge is the side's own margin plus the frame width plus 20: 527 in front, 510 on the
  // back.
  EXPECT_EQ(v.FarEdge(true), 48 + 459 + 20);
  EXPECT_EQ(v.FarEdge(false), 31 + 459 + 20);
  EXPECT_EQ(v.topBandY, 85);
  EXPECT_EQ(v.nameBandDepth, 70);
  EXPECT_EQ(v.lineOut, 33);
  EXPECT_TRUE(v.doubleFish);
  EXPECT_FALSE(v.chineseDigits);
  EXPECT_TRUE(v.hideGenerations);
  EXPECT_FALSE(v.pdf);
  // 卷之一 is three characters, each counted as one glyph.
  EXPECT_EQ(v.volumeGlyphs, 3);
  EXPECT_EQ(v.bookTitle, QStringLiteral("陳氏宗譜"));  // FAN: the book's script
  EXPECT_TRUE(v.style.volumeInBookFont);
  EXPECT_FALSE(v.style.headerRule);
  // Output mode 1 is what makes the values PDF ones; the first call ran with the mode untouched.
  rx.outputMode = 1;
  EXPECT_TRUE(OuFrameValuesOf(l, config, false, rx).pdf);
}

}  // namespace
