// The vertical member-text flow: the eleven-argument shape every other
// member flow varies. Positions are device units of the 600 dpi printer face.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace {

using VerticalText = FlowPage;

TEST_F(VerticalText, AnEmptyTextDrawsNothingAndReturnsTheStartXAfterBothConversions) {
  overflow = true;
  remainder = QStringLiteral("stale");
  EXPECT_EQ(Run(&FlowVerticalText, QString()), 99);  // 100 -> 833 units -> 99 points
  EXPECT_FALSE(overflow);
  EXPECT_EQ(remainder, QString());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(VerticalText, SixThousandUnitsAreSetAndOneMoreIsRefusedOnceWithNothingLeftToRepeat) {
  EXPECT_NE(Run(&FlowVerticalText, QString(6000, u'甲'), 10, 45), 0);
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_FALSE(Texts().empty());

  overflow = true;
  remainder = QStringLiteral("stale");
  const QString tooLong = QString(5999, u'甲') + QStringLiteral("甲,");  // "," becomes "，"
  EXPECT_EQ(Run(&FlowVerticalText, tooLong), 0);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_EQ(messages.texts()[0],
            QStringLiteral("该族人信息资料超长,") + QString(6000, u'甲') + QStringLiteral("，"));
  EXPECT_FALSE(overflow);
  EXPECT_EQ(remainder, QString());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(VerticalText, BracketsAreMadeFullWidthAndTurned) {
  Run(&FlowVerticalText, QStringLiteral("甲(乙)丙"));
  // Opening at (X + 2h - 2, Y - h), closing at (X + 2h - 2, Y); rows of h x s = 60.
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 （@891,446 乙@833,536 ）@891,596 丙@833,656"));
  const auto texts = Texts();
  EXPECT_EQ(texts[1].font.rotation, 270);
  EXPECT_EQ(texts[0].font.rotation, 0);

  Run(&FlowVerticalText, QStringLiteral("“引”"));
  EXPECT_EQ(Placed(), QStringLiteral("『@891,386 引@833,476 』@891,536"));
}

struct HangCase {
  const char* what;
  const char16_t* text;
  const char* word2;
  const char* placed;
};

// A column never begins with a pause mark: one hangs below a full column, or,
// with hanging switched off, the glyph before it begins the next column with it.
TEST_F(VerticalText, OnePauseMarkHangsBelowAFullColumnOrGoesOnWithItsGlyph) {
  const HangCase cases[] = {
      {"hangs as row N + 1", u"甲乙丙。丁", "1",
       "甲@833,416 乙@833,476 丙@833,536 。@863,566 丁@500,416"},
      {"hanging off: the glyph goes on with its mark", u"甲乙丙。丁", "0",
       "甲@833,416 乙@833,476 丙@500,416 。@530,446 丁@500,536"},
      {"hanging off: a name's last glyph goes on with the mark after the name", u"甲乙[丙]，丁", "0",
       "甲@833,416 乙@833,476 丙@500,416 ，@530,476 丁@500,566"},
      {"hanging off: behind a half-width glyph too", u"甲A丙。丁", "0", "甲@833,416 A@887,476 丙@500,416 。@530,446 丁@500,536"},
      {"only one hangs: the glyph goes on with both marks, so that the second heads no column", u"甲乙丙。。丁",
       "1", "甲@833,416 乙@833,476 丙@500,416 。@530,446 。@530,506 丁@167,416"},
      {"a break letter makes the one new column", u"甲乙丙T丁", "1",
       "甲@833,416 乙@833,476 丙@833,536 丁@500,416"},
      {"a line end after a full column joins its break", u"甲乙丙\r\n丁", "1",
       "甲@833,416 乙@833,476 丙@833,536 丁@500,416"},
  };
  for (const HangCase& c : cases) {
    SCOPED_TRACE(c.what);
    rx().SetPrintWord2(QString::fromUtf8(c.word2));
    Run(&FlowVerticalText, QString::fromUtf16(c.text), 3);
    EXPECT_EQ(Placed().toStdString(), c.placed);
    EXPECT_FALSE(overflow);
  }
}

struct FloorCase {
  const char* what;
  const char16_t* text;
  int floor;  // points
  const char* placed;
  int nameWordRows = 0;  // later columns begin this many rows higher
  const char* word2 = "1";  // "0": no mark hangs below a column
};

// Rows 60 device units apart, body cells 67 high (2.25 x 30): from the top
// at 416, three glyphs end at 603, four at 663 (a floor of 74 points is at
// 616 device units, 78 at 650, 82 at 683). Digits are turned, a little right.
TEST_F(VerticalText, AColumnBreaksBeforeAGlyphWouldPassItsFloor) {
  const FloorCase cases[] = {
      {"three rows fit above 616", u"甲乙丙丁戊", 74, "甲@833,416 乙@833,476 丙@833,536 丁@500,416 戊@500,476"},
      {"a pause mark whose upper half fits hangs below the last row", u"甲乙丙，丁", 78,
       "甲@833,416 乙@833,476 丙@833,536 ，@863,566 丁@500,416"},
      {"a glyph goes on with a mark that could not hang", u"甲乙丙，丁", 74,
       "甲@833,416 乙@833,476 丙@500,416 ，@530,446 丁@500,536"},
      // With hanging off, a column its floor ends below its count sends the
      // mark on with its glyph as a full one does.
      {"hanging off: a glyph goes on with its mark where the floor ends the column", u"甲乙丙，丁", 78,
       "甲@833,416 乙@833,476 丙@500,416 ，@530,446 丁@500,536", 0, "0"},
      {"a number goes on whole in the next column", u"甲乙1952", 82,
       "甲@833,416 乙@833,476 1@554,416 9@554,476 5@554,536 2@554,596"},
      {"a number longer than a column breaks where the column ends", u"甲乙1952", 74,
       "甲@833,416 乙@833,476 1@887,536 9@554,416 5@554,476 2@554,536"},
      // A pause mark never heads a column: a number it closes goes on with
      // it; a number that fills a column stays whole, the mark hanging below
      // it where the cell it is drawn in (a row up: 596 - 30 + 67 = 633)
      // stays above the floor, or, where even that would pass the floor, set
      // at six tenths of the size (40) in the foot of the last digit's own
      // cell (it ends at 596, where the next row begins), right of where its
      // ink would begin in a row of its own (833 + 30 + (67 - 40) / 2).
      {"a number goes on with the pause mark that could not hang after it", u"甲12，丁", 74,
       "甲@833,416 1@554,416 2@554,476 ，@530,506 丁@167,416"},
      {"a number as long as the column stays whole: its mark hangs above the floor", u"123，丁", 76,
       "1@887,416 2@887,476 3@887,536 ，@863,566 丁@500,416"},
      {"a number as long as the column: a mark that would pass the floor is set in its last digit's cell", u"123，丁", 74,
       "1@887,416 2@887,476 3@887,536 ，@876,556 丁@500,416"},
      {"the squeezed mark ends the column", u"123。4", 74, "1@887,416 2@887,476 3@887,536 。@876,556 4@554,416"},
      // The first column holds three rows above the floor, a later one,
      // begun a row higher, four: the number fits there.
      {"a number goes on whole in a later column that begins higher", u"甲乙1952", 74,
       "甲@833,416 乙@833,476 1@554,356 9@554,416 5@554,476 2@554,536", 1},
      {"a floor above the first row's foot is none", u"甲乙丙丁", 55,
       "甲@833,416 乙@833,476 丙@833,536 丁@833,596"},
      {"no floor", u"甲乙丙丁戊", 0, "甲@833,416 乙@833,476 丙@833,536 丁@833,596 戊@833,656"},
  };
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(c.what);
    rx().columnFloor = c.floor;
    rx().SetPrintNameWord(c.nameWordRows);
    rx().SetPrintWord2(QString::fromUtf8(c.word2));
    Run(&FlowVerticalText, QString::fromUtf16(c.text), 10);
    EXPECT_EQ(Placed().toStdString(), c.placed);
    EXPECT_FALSE(overflow);
  }
  rx().columnFloor = 0;
  rx().SetPrintNameWord(0);
  rx().SetPrintWord2(QStringLiteral("1"));
}

TEST_F(VerticalText, ATextThatEndsWithAFullColumnStartsNoFurtherColumn) {
  EXPECT_EQ(Run(&FlowVerticalText, QStringLiteral("甲乙丙"), 3), 99);
  EXPECT_FALSE(overflow);
}

TEST_F(VerticalText, LaterColumnsBeginPrintNameWordRowsHigher) {
  rx().SetPrintNameWord(1);
  Run(&FlowVerticalText, QStringLiteral("甲乙丙丁"), 3);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@833,476 丙@833,536 丁@500,356"));
}

TEST_F(VerticalText, ASecondNameRunBeginsOneColumnLeftWhereTheFirstEnded) {
  Run(&FlowVerticalText, QStringLiteral("[甲][乙]"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@500,506"));  // name rows 45 x 2
  EXPECT_EQ(Texts()[0].font.face, QStringLiteral("黑体"));
}

TEST_F(VerticalText, ARedRunIsRedCountsNoRowsAndEndsBlack) {
  Run(&FlowVerticalText, QStringLiteral("甲{承3页}乙丙"), 2);
  // The 3 is turned at X + 1.8h and steps h; 丙 is the third counted glyph.
  EXPECT_EQ(Placed(),
            QStringLiteral("甲@833,416 承@833,476 3@887,536 页@833,566 乙@833,626 丙@500,416"));
  const auto texts = Texts();
  EXPECT_EQ(texts[1].colour, QColor(255, 0, 0));
  EXPECT_EQ(texts[2].colour, QColor(255, 0, 0));
  EXPECT_EQ(texts[4].colour, QColor(0, 0, 0));
}

TEST_F(VerticalText, APulledBackGlyphStandsAboveTheColumnTop) {
  Run(&FlowVerticalText, QStringLiteral("≤子≥甲"));
  // 子 at Y0 - 2 x h x s + one row, shifted right by 45 - 30; 甲 one row below the top.
  EXPECT_EQ(Placed(), QStringLiteral("子@848,356 甲@833,476"));
}

TEST_F(VerticalText, AStopInsideANameRunReopensTheRunInTheRemainder) {
  // Stop line 45 + 10 + 5 = 60 points; the second column is at 500 units = 60 points.
  EXPECT_EQ(Run(&FlowVerticalText, QStringLiteral("[甲乙丙丁]"), 2, 45), 60);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("[丙丁]"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@833,506"));

  Run(&FlowVerticalText, QStringLiteral("甲乙T丙,丁"), 5, 45);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("丙，丁"));  // cut from the pre-passed text
}

TEST_F(VerticalText, ACharacterOutsideTheBasicPlaneIsOneGlyphAndNeverCut) {
  const QString rare = QString::fromUcs4(U"\U00020000");
  Run(&FlowVerticalText, QStringLiteral("甲") + rare + QStringLiteral("乙"), 1, 45);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, rare + QStringLiteral("乙"));

  Run(&FlowVerticalText, rare + rare + QStringLiteral("乙"), 2, 45);
  EXPECT_EQ(Placed(), QStringLiteral("%1@833,416 %1@833,476").arg(rare));
  EXPECT_EQ(remainder, QStringLiteral("乙"));

  // A lone surrogate (a broken value) is a glyph of its own; nothing is lost after it.
  const QString broken = QStringLiteral("甲") + QChar(0xD840) + QStringLiteral("乙");
  Run(&FlowVerticalText, broken);
  EXPECT_EQ(Texts().size(), 3u);
  EXPECT_EQ(Texts().back().text, QStringLiteral("乙"));
  EXPECT_FALSE(overflow);
}

TEST_F(VerticalText, EscapedDataCharactersAreGlyphsNotMarks) {
  Run(&FlowVerticalText, QStringLiteral("甲") + QChar(0xFDD0) + QStringLiteral("乙"), 10);
  // The escaped "T" is a half-width glyph in the turned font, not a column break.
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 T@887,476 乙@833,536"));
}

TEST_F(VerticalText, TheNearTwinTakesItsBodyHeightFromTheStepAndSpacesRedHalfWidthGlyphs) {
  rs.Clear();
  FlowVerticalTextNoPhoto(rx(), 100, 50, 40, 10, QStringLiteral("甲{3}乙"), 20, 30, &overflow,
                          &remainder, nullptr, 0);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.emSize, 67);               // 2.25 x the step 30
  EXPECT_EQ(texts[2].points[0].y(), 416 + 60 + 60);  // the 3 stepped h x s, not h
  rs.Clear();
  FlowVerticalText(rx(), 100, 50, 40, 10, QStringLiteral("甲{3}乙"), 20, 30, &overflow, &remainder,
                   nullptr, 0);
  EXPECT_EQ(Texts()[0].font.emSize, 45);  // 2.25 x the width 20
  EXPECT_EQ(Texts()[2].points[0].y(), 416 + 60 + 30);
}

}  // namespace
