// The Ou-style and page-index flows on the recording device, with the
// numbers their layouts are built from.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/MemberFlowServices.h"
#include "flows/OuFlows.h"
#include "flows/PageIndexFlows.h"

namespace {

using IndexFlowPage = FlowPage;
using OuPdfPage = PdfFlowPage;

int Lines(const RecordedSurface& rs) { return static_cast<int>(rs.Calls(QStringLiteral("line")).size()); }

// The lined index grid at 600 dpi: left 0, right 600 points, leaf margin 30,
// 孙 100 device units wide (glyph width 50): L 270, k 22, P 204, the first
// column at x 4848.
TEST_F(IndexFlowPage, LinedGridFitsElevenColumnsALeafFromTheRightEdge) {
  int code = -1;
  const int result = FlowVerticalTextIndexBoxed2(rx(), 0, 600, 50, 3, QStringLiteral("甲乙丙丁"), 50,
                                                 50, &code, &remainder, QString(), 0, 0, 0, 1, 40,
                                                 800, 30);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Placed().startsWith(QStringLiteral("甲@4848,416 乙@4848,516 丙@4848,616 丁@4644,416")))
      << Placed().toStdString();
  // One rule between the columns, one closing rule left of the last.
  EXPECT_EQ(Lines(rs), 2);
  EXPECT_EQ(result, 4644 * 72 / 600 - 10);
}

TEST_F(IndexFlowPage, LinedGridStopMarkRulesTheRestOfTheRightLeaf) {
  int code = -1;
  FlowVerticalTextIndexBoxed2(rx(), 0, 600, 50, 3, QStringLiteral("甲#乙#丙"), 50, 50, &code,
                              &remainder, QString(), 0, 0, 0, 1, 40, 800, 30);
  // The right leaf's ten empty gaps, then the left leaf's ten; "丙" is left.
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("丙"));
  EXPECT_EQ(Lines(rs), 20);
  EXPECT_TRUE(Placed().contains(QStringLiteral("乙@%1,416").arg((0 + 270) * 600 / 72 - 102 - 50)))
      << Placed().toStdString();
}

// A leaf or area narrower than two glyphs has no columns: refused with
// overflow set and the whole text left over, never a division by zero.
TEST_F(IndexFlowPage, AreaWithoutRoomForAColumnIsRefusedWithNothingLost) {
  int code = 0;
  FlowVerticalTextIndexBoxed2(rx(), 0, 70, 50, 3, QStringLiteral("甲乙"), 50, 50, &code,
                              &remainder, QString(), 0, 0, 0, 1, 40, 800, 30);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("甲乙"));
  overflow = false;
  QString rest;
  FlowVerticalTextIndexLines(rx(), 0, 10, 50, 3, QStringLiteral("甲乙"), 50, 50, &overflow, &rest,
                             nullptr, 0, 0, 1, 40, 800);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(rest, QStringLiteral("甲乙"));
  EXPECT_TRUE(Texts().empty());
}

// Ou2Plain for a page 600 points wide, limit 0: the fold lies at c = 302; a
// new column in (257, 332] stops with 1, at or left of 0 with 2.
TEST_F(IndexFlowPage, Ou2PlainFoldCodesAroundThePageCentre) {
  struct Case {
    int x;  // the first column; "T" moves it 75 device units (9 points) left
    int code;
  };
  const Case cases[] = {{342, 0}, {341, 1}, {267, 1}, {266, 0}, {9, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    int code = -1;
    QString rest;
    FlowVerticalTextOu2Plain(rx(), c.x, 50, 40, 10, QStringLiteral("甲T乙"), 30, 30, &code, &rest,
                             nullptr, 0, 0, 0, 0, 0, 600);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(rest, c.code ? QStringLiteral("乙") : QString());
  }
}

TEST_F(IndexFlowPage, IndexSeparatorsFollowTheFlagAndHashEndsTheBlock) {
  for (int separator : {0, 1}) {
    SCOPED_TRACE(separator);
    rs.Clear();
    FlowVerticalTextIndex(rx(), 100, 50, 40, 10, QStringLiteral("甲T乙#丙"), 30, 30, &overflow,
                          &remainder, nullptr, 0, 0, separator, 40, 800);
    EXPECT_EQ(Lines(rs), separator);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(remainder, QStringLiteral("丙"));
    EXPECT_FALSE(Placed().contains(QStringLiteral("丙")));
    // Parentheses of both widths become the vertical brackets.
  }
  rs.Clear();
  FlowVerticalTextIndex(rx(), 100, 50, 40, 10, QStringLiteral("甲(3)（4）"), 30, 30, &overflow,
                        &remainder, nullptr, 0, 0, 0, 0, 0);
  EXPECT_EQ(Placed().count(QStringLiteral("︵")), 2);
  EXPECT_EQ(Placed().count(QStringLiteral("︶")), 2);
}

// The boxed Ou column: glyphs of "{...}" in the narrow font half a step right
// of the column, without boxes even in a reverse run.
TEST_F(IndexFlowPage, BoxedOuNarrowRunStandsHalfAStepRight) {
  int code = -1;
  FlowVerticalTextBoxedOu(rx(), 100, 50, 16, 10, QStringLiteral("@{女}甲&"), 30, 30, &code,
                          &remainder, QString(), 0, 0, 0, 250);
  EXPECT_EQ(code, 0);
  // Pitch 250 tenths of a point at 600 dpi: 208 device units.
  EXPECT_EQ(Placed(), QStringLiteral("女@848,416 甲@833,624"));
  EXPECT_EQ(rs.Calls(QStringLiteral("rect")).size(), 1u);
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].font.horizontalScale, texts[1].font.horizontalScale);
}

// The Ou-style PDF flow keeps ! ? “ ” and sets an opening bracket in its own
// cell: a step lower it would stand on the glyphs after it.
TEST_F(OuPdfPage, PrePassAndFirstBracket) {
  FlowVerticalTextOuPdf(rx(), 100, 50, 40, 10, QStringLiteral("「甲」!(乙)"), 30, 30, &overflow,
                        &remainder, nullptr, 0, 0);
  // The column top is 842 - 50 - 10 = 782; a glyph moves 30 / 4 = 7 down.
  EXPECT_TRUE(Placed().startsWith(QStringLiteral("「@100,782 甲@100,775 」@100,768 !@")))
      << Placed().toStdString();
  EXPECT_TRUE(Placed().contains(QStringLiteral("（@100,754"))) << Placed().toStdString();
  EXPECT_FALSE(Placed().contains(QStringLiteral("！")));
}

// Where the Ou-style PDF flow changes column, three glyphs a column (top 782,
// 7 points a glyph, columns 40 points apart, the stop line 5 points right of
// the limit):
// a mark that may not begin a column hangs below a full column, set in its
// vertical form, or with the hanging flag off goes on to the next column with
// the glyph before it; an ASCII glyph or a fourth
// glyph does not; a number that would be cut where the column ends begins
// the next column (a half-width glyph turned, 2 points right and 5 below its
// place); a name run cut at the stop line leaves no "["
// in front of the remainder; the result is 10 points left of the next column.
TEST_F(OuPdfPage, ColumnChangeRules) {
  struct Case {
    const char* what;
    QString text;
    const char* hanging;  // the hanging flag
    int limitX;
    int result;
    bool overflow;
    QString remainder;
    QString placed;
  };
  const Case cases[] = {
      {"a pause mark hangs", QStringLiteral("一二三，四"), "1", 0, 50, false, QString(),
       QStringLiteral("一@100,782 二@100,775 三@100,768 ︐@100,761 四@60,782")},
      {"the flag off", QStringLiteral("一二三，四"), "0", 0, 50, false, QString(),
       QStringLiteral("一@100,782 二@100,775 三@60,782 ︐@60,775 四@60,768")},
      {"a full-width glyph does not hang", QStringLiteral("一二三四"), "1", 0, 50, false,
       QString(), QStringLiteral("一@100,782 二@100,775 三@100,768 四@60,782")},
      {"a number is kept whole", QStringLiteral("一二12"), "1", 0, 50, false, QString(),
       QStringLiteral("一@100,782 二@100,775 1@62,787 2@62,780")},
      {"a cut name run", QStringLiteral("[甲乙丙丁戊]"), "1", 55, 50, true,
       QStringLiteral("丁戊]"), QStringLiteral("甲@100,782 乙@100,775 丙@100,768")},
  };
  for (const Case& c : cases) {
    rs.Clear();
    rx().printWord2 = QString::fromLatin1(c.hanging);
    overflow = false;
    remainder.clear();
    const int result = FlowVerticalTextOuPdf(rx(), 100, 50, 40, 3, c.text, 30, 30, &overflow,
                                             &remainder, nullptr, c.limitX, 0);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(overflow, c.overflow) << c.what;
    EXPECT_EQ(remainder.toStdString(), c.remainder.toStdString()) << c.what;
    EXPECT_EQ(Placed().toStdString(), c.placed.toStdString()) << c.what;
  }
}

// Characters beyond the Basic Multilingual Plane are one glyph each whatever
// their UTF-8 lead byte (F0 to F3 here); counts and the remainder agree.
TEST_F(IndexFlowPage, CharactersBeyondTheBasicPlaneAreOneGlyphEach) {
  const QString wide = QString::fromUcs4(U"\U00020000\U0002A6D6\U00030000\U000E0100");
  FlowVerticalTextIndex(rx(), 100, 50, 40, 4, wide + QStringLiteral("乙"), 30, 30, &overflow,
                        &remainder, nullptr, 80, 0, 0, 0, 0);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("乙"));
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  const QList<uint> codes = wide.toUcs4();
  for (int i = 0; i < 4; ++i) {
    const char32_t code = codes[i];
    EXPECT_EQ(texts[i].text, QString::fromUcs4(&code, 1));
  }
}

}  // namespace

namespace {

// Given the flows, the label boxes set their text with the Ou-style PDF flow:
// a half-width glyph comes out turned, as in every Ou-style column.
TEST_F(OuPdfPage, LabelBoxTextGoesThroughTheOuStylePdfFlow) {
  const POINT box[] = {{100, 100}, {130, 100}, {130, 300}, {100, 300}};
  rx().PdfLabelBox(box, 60, QStringLiteral("甲3"), 4, MemberFlowServices());
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].font.rotation, 0);
  EXPECT_NE(texts[1].font.rotation, 0);
}

}  // namespace
