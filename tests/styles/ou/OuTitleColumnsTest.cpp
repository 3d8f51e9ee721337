// The title and plain columns of the Ou-style pages: which text goes into
// the top band and where, on the page of OuColumnPage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OuColumnPage.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuTitleColumns.h"

namespace {

using TitleDraw = void (*)(const OuColumnContext&, const QString&, int, bool);

class OuTitleColumns : public OuColumnPage {
 protected:
  // The one top-band text drawn, or a failure.
  OuDrawn DrawOne(TitleDraw draw, const QString& name, int x, bool front) {
    drawn.clear();
    const OuColumnContext c = Context();
    draw(c, name, x, front);
    EXPECT_EQ(drawn.size(), 1u) << Places().toStdString();
    return drawn.empty() ? OuDrawn{} : drawn.front();
  }
  // The top-band glyph width the text stands left by, on this page.
  int G() { return rs.surface.GlyphSize(43) + 2; }
  // A top-band column's advance to the next, on this 600-dpi page: twice its
  // size (43) in dots, rounded up to whole points.
  static int Advance() { return int(std::ceil(2.0 * 43 * 72 / 600)); }
};

TEST_F(OuTitleColumns, NameTheParentAndTheRankInTwoColumnsOrBreakALongParentsName) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      // A father of four characters: his name, the break, the rank word.
      {"司马文", "司马德一T长子"},
      {"司马武", "司马德一T次子"},
      // Five characters: the name runs on with the rank word, broken after the fourth.
      {"欧阳文", "欧阳德一T公长子"},
      {"欧阳全", "欧阳德一T公次子"},
      {"司马德一", "陈德一T长子"},
  };
  for (const Case& k : cases) {
    const OuDrawn d = DrawOne(DrawMemberTitleColumn, QString::fromUtf8(k.name), 300, true);
    EXPECT_EQ(d.text, QString::fromUtf8(k.text)) << k.name;
  }
}

TEST_F(OuTitleColumns, SetTheTitleInTheHeadingFaceAtTheTopBandSize) {
  family.tree.Config().m_nTopPos = 3;
  family.tree.Config().m_nSuTitleHeight = 10;
  const OuDrawn d = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, false);
  EXPECT_EQ(d.routine, QStringLiteral("faceOu"));
  // 20 left of x, 15 right of that, less the glyph and 2, plus TOP_POS.
  EXPECT_EQ(d.x, 300 - 20 + 15 - G() + 3);
  EXPECT_EQ(d.y, 100 + 10 - 58);
  EXPECT_EQ(d.step, 10);
  EXPECT_EQ(d.count, 24);
  EXPECT_EQ(d.w, 43);
  EXPECT_EQ(d.h, 43);
  EXPECT_EQ(d.face, QStringLiteral("黑体"));
}

// A member who began the page has his title over the page's first column,
// whatever x his text ended at: the layout hands the x it recorded before
// drawing him (0, or 5 or -5 where it adds its offsets).
TEST_F(OuTitleColumns, StandAtThePageStartForEachOfItsMarks) {
  for (const int x : {-5, 0, 5}) {
    EXPECT_EQ(DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), x, true).x, 465 + 42 + 15 - G()) << x;
    EXPECT_EQ(DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), x, false).x, 445 + 42 + 15 - G()) << x;
  }
}

TEST_F(OuTitleColumns, OfAMemberWhoBeganThePageStandOverItsFirstColumnHoweverFarHisTextRan) {
  const OuColumnContext c = Context();
  OuColumnSlot slot{0, true, false, {}};
  const int x0 = slot.x;
  flowReturn = -300;
  DrawMemberNameColumn(c, QStringLiteral("司马文"), QStringLiteral("文"), slot);
  ASSERT_LT(slot.x, 250);
  drawn.clear();
  DrawMemberTitleColumn(c, QStringLiteral("司马文"), x0, slot.front);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 465 + 42 + 15 - G());
}

TEST_F(OuTitleColumns, LeaveTheFirstGenerationAndUnknownNamesWithout) {
  const OuColumnContext c = Context();
  DrawMemberTitleColumn(c, QStringLiteral("陈德一"), 0, true);
  DrawMemberTitleColumn(c, QStringLiteral("无名"), 300, true);
  DrawMemberTitleColumnTaboo(c, QStringLiteral("陈德一"), 300, true);
  DrawMemberTitleColumnFamily2(c, QStringLiteral("无名"), 300, true);
  EXPECT_TRUE(drawn.empty()) << Places().toStdString();
}

TEST_F(OuTitleColumns, InPdfOutputCorrectByTwentyFivePoints) {
  OuColumnContext c = PdfContext();
  std::vector<int> xs;
  c.draws.faceOu = [&xs](CPrintRX&, int x, int, int, int, QString, int, int, QString) {
    xs.push_back(x);
    return 0;
  };
  DrawMemberTitleColumn(c, QStringLiteral("司马文"), 0, true);
  DrawMemberTitleColumn(c, QStringLiteral("司马文"), 300, true);
  EXPECT_EQ(xs, (std::vector<int>{465 + 42 + 15 - 25 - 2, 300 - 20 + 15 - 25 - 2}));
}

// The other pages' titles, each told by the x it stands at away from a page
// start and at one, and the text it gives 司马文, in the lowest generation
// of a run that starts at his, or not. None titles the founder 陈德一, who
// stands under the genealogy's own name ("陈氏子" would take it for his
// father).
TEST_F(OuTitleColumns, OfTheOtherPagesStandAndTitleTheLowestGenerationAsEachSays) {
  struct Case {
    const char* what;
    TitleDraw draw;
    int running;     // the text x for x = 300, before the glyph correction
    int start;       // the same at a page start (front)
    bool lowestGetsParent;
  } cases[] = {
      {"family", DrawMemberTitleColumnFamily, 300 - 25 + 15, 465 + 42 + 15, false},
      {"family 2", DrawMemberTitleColumnFamily2, 300 - 25 + 15, 465 + 42 + 15, true},
      {"title 2", DrawMemberTitleColumn2, 300 - 25 + 15, 465 + 42 + 15, true},
      {"title 3: no 15 points right", DrawMemberTitleColumn3, 300 - 10, 465 + 57, true},
      {"side by side", DrawMemberTitleColumnSideBySide, 300 - 20 + 15, 465 + 42 + 15, true},
      {"family photo", DrawMemberTitleColumnFamilyPhoto, 300 - 20 + 15, 465 + 42 + 15, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(DrawOne(k.draw, QStringLiteral("司马文"), 300, true).x, k.running - G());
    EXPECT_EQ(DrawOne(k.draw, QStringLiteral("司马文"), 0, true).x, k.start - G());
    EXPECT_EQ(DrawOne(k.draw, QStringLiteral("司马文"), 0, true).text, QStringLiteral("司马德一T长子"));
    drawn.clear();
    OuColumnContext lowest = Context();
    lowest.minGeneration = 3;
    k.draw(lowest, QStringLiteral("司马文"), 300, true);
    const bool parent = drawn.size() == 1 && drawn[0].text == u"司马德一T长子";
    EXPECT_EQ(parent, k.lowestGetsParent) << Places().toStdString();
    drawn.clear();
    k.draw(Context(), QStringLiteral("陈德一"), 300, true);
    EXPECT_TRUE(drawn.empty()) << Places().toStdString();
  }
}

TEST_F(OuTitleColumns, OfTheFamilyPagesGiveTheLowestGenerationItsFatherText) {
  family.tree.theMemberMap[QStringLiteral("陈德一")].father = QStringLiteral(" 陈公远 ");
  EXPECT_EQ(DrawOne(DrawMemberTitleColumnFamily, QStringLiteral("陈德一"), 300, true).text, QStringLiteral("陈公远"));
  EXPECT_EQ(DrawOne(DrawMemberTitleColumnFamilyPhoto, QStringLiteral("陈德一"), 300, true).text,
            QStringLiteral("陈公远"));
  family.tree.theMemberMap[QStringLiteral("陈德一")].father = QStringLiteral("  ");
  drawn.clear();
  DrawMemberTitleColumnFamily(Context(), QStringLiteral("陈德一"), 300, true);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(OuTitleColumns, FollowTheirRedirects) {
  // Style 10's family title has no lowest-generation rule.
  {
    drawn.clear();
    OuColumnContext c = Context();
    c.style = 10;
    c.minGeneration = 3;
    DrawMemberTitleColumnFamily(c, QStringLiteral("司马文"), 300, true);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, QStringLiteral("司马德一T长子"));
  }
  // With 配偶打印 the second title is the third.
  values.spousePages = true;
  EXPECT_EQ(DrawOne(DrawMemberTitleColumn2, QStringLiteral("司马文"), 300, true).x, 300 - 10 - G());
}

TEST_F(OuTitleColumns, OfThePictureFramePagesStandUncorrectedAndLower) {
  family.tree.Config().m_nTopPos = 3;
  const TitleDraw taboo = [](const OuColumnContext& c, const QString& name, int x, bool front) {
    DrawMemberTitleColumnTaboo(c, name, x, front);
  };
  const OuDrawn start = DrawOne(taboo, QStringLiteral("司马文"), 0, true);
  EXPECT_EQ(start.x, 465 + 40 + 3);
  EXPECT_EQ(start.y, 100 - 28);
  EXPECT_EQ(DrawOne(taboo, QStringLiteral("司马文"), 300, true).x, 300 - 25 + 3);
}

TEST_F(OuTitleColumns, KeepAParentsMarkupCharactersAsText) {
  family.tree.theMemberMap[QStringLiteral("司马文")].up = QStringLiteral("T[甲]");
  const OuDrawn d = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, true);
  // Escaped, the parent's characters cannot break the column or open a name run.
  EXPECT_EQ(d.text.count(u'T'), 1);
  EXPECT_FALSE(d.text.contains(u'['));
  EXPECT_TRUE(d.text.endsWith(QStringLiteral("T长子")));
}

// The last member of a page: his title's second column (the rank word)
// goes a glyph left of the first; set where his x puts it, it would stand
// on the fold strip's rules (front) or the inner left rule (back).
TEST_F(OuTitleColumns, KeepTheirSecondColumnClearOfThePagesLeftRules) {
  for (const bool front : {true, false}) {
    const OuColumnContext c = Context();
    const int clear = c.RuleClearX(front);
    const OuDrawn d = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), clear + 10, front);
    EXPECT_EQ(d.text.count(u'T'), 1);
    // One top-band glyph (43, 2 x its size in 600-dpi units on paper) left
    // of the first column stays right of the rule's clearance.
    EXPECT_GE(d.x - 2.0 * 43 * 72 / 600, clear) << front;
  }
}

TEST_F(OuTitleColumns, OfTheBookInTraditionalScriptAreConverted) {
  family.tree.Config().m_nFan = 1;
  EXPECT_EQ(DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, true).text,
            QStringLiteral("司馬德一T長子"));
}

TEST_F(OuTitleColumns, PlainColumnsTakeTheirOwnPageStarts) {
  struct Case {
    TitleDraw draw;
    int x;
    bool pageStart;
  } cases[] = {
      {DrawPlainColumnA, 5, true},  {DrawPlainColumnA, 0, false}, {DrawPlainColumnB, 5, true},
      {DrawPlainColumnB, 0, false}, {DrawPlainColumnC, 0, true},  {DrawPlainColumnC, 5, true},
      {DrawPlainColumnD, 0, true},  {DrawPlainColumnD, 200, false},
  };
  const int leftRules = Context().FlowLimit(true);
  for (const Case& k : cases) {
    const OuDrawn d = DrawOne(k.draw, QStringLiteral("世系T之一"), k.x, true);
    const int x = (k.pageStart ? 465 + 42 : k.x - 25) + 15 - G();
    // A running column at x 0 would stand off the page's left edge: its
    // last column keeps clear of the left rules (one column step left).
    EXPECT_EQ(d.x, std::max(x, leftRules + Advance())) << k.x;
    EXPECT_EQ(d.text, QStringLiteral("世系T之一"));
  }
}

// A block near the page's left edge: its title's last column would stand on
// the frame's rules; the title moves right until it is clear of them, and
// one farther in stays where it was.
TEST_F(OuTitleColumns, KeepTheirLastColumnClearOfThePagesLeftRules) {
  const int leftRules = Context().FlowLimit(true);
  for (const bool front : {true, false}) {
    const int limit = Context().FlowLimit(front);
    const OuDrawn nearEdge = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), limit + 20, front);
    EXPECT_EQ(nearEdge.text.count(u'T'), 1);
    EXPECT_EQ(nearEdge.x - Advance(), limit) << front;
  }
  const OuDrawn inside = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, true);
  EXPECT_EQ(inside.x, 300 - 20 + 15 - G());
  EXPECT_GT(inside.x - Advance(), leftRules);
}

}  // namespace

// A top-band size far larger than the band: the title, broken into more
// columns than its own two, would run across the next member's; it is set
// smaller until it keeps within a column step (or its own two columns),
// down to a quarter of the size.
TEST_F(OuTitleColumns, ATitleTheBandBreaksIntoManyColumnsIsSetSmallerToKeepWithinAStep) {
  struct Case {
    int typedHalfUnits;  // 顶部文本字号 at 600 dpi, half units
    bool smaller;
    bool withinStep;  // false: the quarter reached first
  } cases[] = {{50, false, true}, {188, true, true}, {400, true, false}};
  for (const Case& k : cases) {
    values.topTextFontSize = k.typedHalfUnits;
    const OuDrawn d = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, true);
    const int size = int(k.typedHalfUnits * 0.86);
    EXPECT_EQ(d.w < size, k.smaller) << k.typedHalfUnits << ": " << d.w;
    EXPECT_GE(d.w, size / 4);
    const qsizetype columns = d.text.count(u'T') + 1;
    EXPECT_EQ(columns <= 2 || columns * 2.0 * d.w * 72 / 600 <= values.columnSpacing, k.withinStep)
        << k.typedHalfUnits << ": " << d.text.toStdString() << " at " << d.w;
  }
}

// Two members near the page's left edge, their titles a little more than
// a title's width apart: the left one's, moved right off the left rules,
// would stand on the right one's; it moves no farther than that title and is set smaller to keep
// right of the rules. On the next page, or the other side, nothing holds it.
TEST_F(OuTitleColumns, ATitleMovedOffTheLeftRulesStopsShortOfTheTitleRightOfIt) {
  const int limit = Context().FlowLimit(true);
  const auto advance = [](const OuDrawn& d) { return int(std::ceil(2.0 * d.w * 72 / 600)); };
  const OuDrawn right = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), limit + 48, true);
  ASSERT_EQ(right.w, 43);
  const int rightTitleLeft = right.x - right.text.count(u'T') * advance(right);
  const OuDrawn left = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马武"), limit + 20, true);
  EXPECT_LT(left.w, 43);
  EXPECT_LE(left.x + advance(left), rightTitleLeft) << left.x << " at " << left.w;
  EXPECT_GE(left.x - left.text.count(u'T') * advance(left), limit);
  // The other side of the sheet: the title moves right at its full size.
  EXPECT_EQ(DrawOne(DrawMemberTitleColumn, QStringLiteral("司马武"), limit + 20, false).w, 43);
}

// A title's room across the page (the family blocks' rules): a title wider
// than the room left of its place moves right within it, one wider than the
// whole room is set smaller, both clear of its ends.
TEST_F(OuTitleColumns, KeepWithinTheRoomTheyAreGiven) {
  const auto advance = [](const OuDrawn& d) { return int(std::ceil(2.0 * d.w * 72 / 600)); };
  struct Case {
    int left, right;
    bool smaller;
  } cases[] = {{282, 400, false}, {270, 300, false}, {285, 300, true}};
  for (const Case& k : cases) {
    drawn.clear();
    run.lastTitle = {};
    DrawMemberTitleColumnFamily(Context(), QStringLiteral("司马文"), 300, true, OuTitleRoom{k.left, k.right});
    ASSERT_EQ(drawn.size(), 1u);
    const OuDrawn& d = drawn.front();
    EXPECT_EQ(d.w < 43, k.smaller) << k.left << "-" << k.right << ": " << d.w;
    EXPECT_GE(d.x - d.text.count(u'T') * advance(d), k.left) << k.left << "-" << k.right;
    EXPECT_LE(d.x + advance(d), k.right) << k.left << "-" << k.right;
  }
}

// A 竖行显示字数 below a title's glyphs (here 1): the title keeps its own
// columns (the parent's name, the rank word), drawn with a count of its
// longest column and one more.
TEST_F(OuTitleColumns, KeepTheirOwnColumnsWhateverTheColumnCount) {
  values.columnChars = 1;
  const OuDrawn d = DrawOne(DrawMemberTitleColumn, QStringLiteral("司马文"), 300, true);
  EXPECT_EQ(d.text, QStringLiteral("司马德一T长子"));
  EXPECT_EQ(d.count, 5);
}
