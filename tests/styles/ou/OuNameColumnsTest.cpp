// The member-name columns of the Ou-style pages: where the name and the text
// go, which routine sets them, and where the next member starts, on the page
// of OuColumnPage.
#include <gtest/gtest.h>

#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuNameBand.h"
#include "styles/ou/OuNameColumns.h"

namespace {

using NameDraw = void (*)(const OuColumnContext&, const QString&, const QString&, OuColumnSlot&);

class OuNameColumns : public OuColumnPage {
 protected:
  OuColumnSlot Draw(NameDraw draw, const QString& name, int x, bool front = true, int style = 0) {
    drawn.clear();
    OuColumnContext c = Context();
    c.style = style;
    OuColumnSlot slot{x, front, false, {}};
    draw(c, name, QStringLiteral("生于[甲子]年。"), slot);
    return slot;
  }
  int N() { return rs.surface.GlyphSize(60) / 2 + 1; }
  int B() { return rs.surface.GlyphSize(40) / 2; }
};

TEST_F(OuNameColumns, SetTheBracketedNameBelowTheTopBarAndTheTextBelowTheNameRow) {
  values.itemSpacing = 6;
  struct Case {
    int x;
    bool front;
    int column;
    int limit;
  } cases[] = {
      {0, true, 465 + 6 + 37, 72},
      {0, false, 445 + 6 + 37, 52},
      {300, true, 300 + 6 - 25, 72},
  };
  for (const Case& k : cases) {
    Draw(DrawMemberNameColumn, QStringLiteral("司马文"), k.x, k.front);
    ASSERT_EQ(drawn.size(), 2u) << Places().toStdString();
    EXPECT_EQ(drawn[0].routine, QStringLiteral("full"));
    EXPECT_EQ(drawn[0].x, k.column - N());
    EXPECT_EQ(drawn[0].y, 110 + 10);
    EXPECT_EQ(drawn[0].text, QStringLiteral("[司马文]"));
    EXPECT_EQ(drawn[0].face, QStringLiteral("楷体"));
    EXPECT_EQ(drawn[1].routine, QStringLiteral("ou"));
    EXPECT_EQ(drawn[1].x, k.column - B());
    EXPECT_EQ(drawn[1].y, 100 + 60 + 5);
    EXPECT_EQ(drawn[1].limit, k.limit);
    EXPECT_EQ(drawn[1].text, QStringLiteral("生于[甲子]年。"));
    EXPECT_EQ(drawn[1].w, 40);
  }
}

// A bracketed name of more than five characters is set narrower, and so are
// the surface's name runs for that one call.
TEST_F(OuNameColumns, SetALongNameNarrowerAndPutTheSurfaceNameSizeBack) {
  struct Case {
    const char* name;
    const char* text;
    int w;
    int h;
  } cases[] = {
      {"司马文", "[司马文]", 60, 90},
      {"司马德一", "[司马德一]", 40, 60},
      {"欧阳德一公", "[欧阳德一T公]", 40, 60},
  };
  // A name band deep enough for each name at its size.
  values.nameBarPos = 120;
  for (const Case& k : cases) {
    Draw(DrawMemberNameColumn, QString::fromUtf8(k.name), 0);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].text, QString::fromUtf8(k.text));
    EXPECT_EQ(drawn[0].w, k.w) << k.name;
    EXPECT_EQ(drawn[0].h, k.h) << k.name;
    EXPECT_EQ(drawn[0].surfaceNameSize, k.w == 40 ? 40 : 60) << k.name;
    EXPECT_EQ(rs.surface.nameFontSize, 60);
  }
}

// Where the next member starts: after a name of up to four characters the
// flow's last column plus half a body glyph and the column gap, less 5; after
// a longer name the last column, 10 further left when the text ended within
// 35 points of the name's column.
// The name band of the page runs from the name's top (110 + 10) to its
// rule at the top margin + 名称栏位置 (160): a name that would run over the
// rule at the name size is set smaller, its glyphs (a name run steps 1.5 x
// 1.5 x the glyph width in printer dots) ending 2 points above it; the
// surface's name size goes back after it.
TEST_F(OuNameColumns, SetANameTheBandCannotHoldSmallerToEndAboveItsRule) {
  const struct {
    const char* name;
    int glyphs;
    bool narrow;
  } cases[] = {{"司马文", 3, false}, {"司马德一", 4, true}};
  for (const auto& k : cases) {
    Draw(DrawMemberNameColumn, QString::fromUtf8(k.name), 0);
    ASSERT_FALSE(drawn.empty());
    const int w = drawn[0].w;
    EXPECT_LT(w, k.narrow ? 40 : 60) << k.name;
    EXPECT_LE(120 + k.glyphs * int(w * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << k.name;
    EXPECT_GT(120 + k.glyphs * int((w + 1) * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << k.name;
    EXPECT_EQ(drawn[0].surfaceNameSize, w) << k.name;
    EXPECT_EQ(rs.surface.nameFontSize, 60);
    // The text below the rule as before.
    EXPECT_EQ(drawn[1].y, 100 + 60 + 5);
  }
}

// A band too short for the name at any legible size (its rule at 130, 10
// under the name's top) sets it no smaller than the smallest legible size
// (5 points: 20 half units at 600 dpi): glyphs below it run together.
TEST_F(OuNameColumns, SetANameNoSmallerThanTheSmallestLegibleSize) {
  values.nameBarPos = 30;
  Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0);
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].w, 20);
  EXPECT_EQ(rs.surface.nameFontSize, 60);
}

TEST_F(OuNameColumns, LeaveTheNextSlotByTheNamesLength) {
  values.itemSpacing = 6;
  const int column = 300 + 6 - 25;
  struct Case {
    const char* name;
    int flowReturn;
    int expected;
  } cases[] = {
      {"司马德一", -100, column - B() - 100 + B() + 6 - 5},
      {"司马德一", -10, column - B() - 10 + B() + 6 - 5},
      {"欧阳德一公", -100, column - B() - 100},
      {"欧阳德一公", -10, column - B() - 10 - 10},
  };
  for (const Case& k : cases) {
    flowReturn = k.flowReturn;
    EXPECT_EQ(Draw(DrawMemberNameColumn, QString::fromUtf8(k.name), 300).x, k.expected) << k.name << k.flowReturn;
  }
}

TEST_F(OuNameColumns, HandTheFlowsOverflowAndRemainderBack) {
  more = true;
  const OuColumnSlot slot = Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0);
  EXPECT_TRUE(slot.more);
  EXPECT_EQ(slot.remainder, QStringLiteral("余下"));
  more = false;
  const OuColumnSlot rest = Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0);
  EXPECT_FALSE(rest.more);
  EXPECT_TRUE(rest.remainder.isEmpty());
}

TEST_F(OuNameColumns, StrippedCutOnlyTheDuplicateMark) {
  family.tree.Config().m_strSurname = QStringLiteral("陈");
  family.tree.Config().m_strCheckNameSecond = QStringLiteral("1");
  Draw(DrawMemberNameColumn, QStringLiteral("司马文*2"), 0);
  EXPECT_EQ(drawn[0].text, QStringLiteral("[陈司马文]"));
  Draw(DrawMemberNameColumnStripped, QStringLiteral(" 司马文*2 "), 0);
  EXPECT_EQ(drawn[0].text, QStringLiteral("[司马文]"));
}

TEST_F(OuNameColumns, KeepANamesMarkupCharactersAsText) {
  Draw(DrawMemberNameColumn, QStringLiteral("T]文"), 0);
  // The name's own T and ] neither break the column nor close the name run.
  EXPECT_EQ(drawn[0].text.size(), 5);
  EXPECT_TRUE(drawn[0].text.startsWith(u'['));
  EXPECT_TRUE(drawn[0].text.endsWith(QStringLiteral("文]")));
  EXPECT_EQ(drawn[0].text.count(u'T'), 0);
  // A T that ends the name is the name's own letter, not a break mark: it stays.
  Draw(DrawMemberNameColumn, QStringLiteral("约翰T"), 0);
  EXPECT_EQ(drawn[0].text.size(), 5);
}

TEST_F(OuNameColumns, OfTheBookInTraditionalScriptAreConverted) {
  family.tree.Config().m_nFan = 1;
  Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0);
  EXPECT_EQ(drawn[0].text, QStringLiteral("[司馬文]"));
  Draw(DrawMemberNameColumnCustomer, QStringLiteral("司马文"), 0);
  EXPECT_EQ(drawn[0].text, QStringLiteral("司馬文"));
}

TEST_F(OuNameColumns, OfThePageNumberStylesDrawThePagedColumn) {
  // A name band deep enough for the name at its size.
  values.nameBarPos = 120;
  for (const int style : {9, 10}) {
    Draw(DrawMemberNameColumn, QStringLiteral("欧阳德一公"), 0, true, style);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].routine, QStringLiteral("face"));
    EXPECT_EQ(drawn[0].text, QStringLiteral("欧阳德一T公"));
    EXPECT_EQ(drawn[0].w, 60);
    EXPECT_EQ(drawn[0].h, 90);
    EXPECT_EQ(drawn[0].surfaceNameSize, 60);
    EXPECT_EQ(drawn[1].routine, QStringLiteral("ouSmall"));
    EXPECT_EQ(drawn[1].x, 465 + 37 - B());
  }
}

// The page-number styles' names stand in the same band (110 + 10 to the
// rule at 160): one the band cannot hold at the name size is set smaller,
// ending 2 points above the rule, and centred on its column as it is set,
// so that it keeps within a block one text column wide.
TEST_F(OuNameColumns, OfThePageNumberStylesTheBandCannotHoldAreSetSmallerAndCentred) {
  const int column = 465 + 37;
  for (const int style : {9, 10}) {
    Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0, true, style);
    ASSERT_EQ(drawn[0].routine, QStringLiteral("face"));
    const int w = drawn[0].w;
    EXPECT_LT(w, 60) << style;
    EXPECT_EQ(drawn[0].h, int(w * 1.5)) << style;
    EXPECT_LE(120 + 3 * int(w * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << style;
    EXPECT_GT(120 + 3 * int((w + 1) * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << style;
    EXPECT_EQ(drawn[0].x, column - (rs.surface.GlyphSize(w) / 2 + 1)) << style;
  }
}

// On a PDF page the paged column begins its first glyph's cell lower than
// its y (OuNameColumnLead): the name is set smaller still, so that it ends
// above the rule counted from where its cells begin, not from its y.
TEST_F(OuNameColumns, OfThePageNumberStylesOnAPdfPageCountTheColumnsLead) {
  for (const int style : {9, 10}) {
    rs.surface.outputMode = 0;
    Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0, true, style);
    const int paper = drawn.at(0).w;
    rs.surface.outputMode = 1;
    Draw(DrawMemberNameColumn, QStringLiteral("司马文"), 0, true, style);
    ASSERT_EQ(drawn.at(0).routine, QStringLiteral("face"));
    const int w = drawn[0].w;
    EXPECT_LT(w, paper) << style;
    EXPECT_LE(120 + OuNameColumnLead(w, true) + 3 * int(w * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << style;
    EXPECT_GT(120 + OuNameColumnLead(w + 1, true) + 3 * int((w + 1) * 1.5 * 1.5) * 72.0 / 600, 160 - 2) << style;
  }
}

// A name size wider than its member, the rules either side of its column
// (the previous member's separator 5 points left of the slot's x, and the
// one a member of one text column ends at, as far the other side), sets the
// name smaller, clear of both; the next member starts left of the name. The
// band here is deep enough that the width alone holds the name back.
TEST_F(OuNameColumns, SetANameWiderThanItsMemberSmallerBetweenTheRules) {
  values.nameFontSize = 250;  // 60 points at 600 dpi
  values.nameBarPos = 400;
  struct Case {
    int style;
    const char* routine;
  } cases[] = {{0, "full"}, {10, "face"}};
  for (const Case& k : cases) {
    for (const int gap : {0, 6}) {
      values.itemSpacing = gap;
      const int x = 300;
      const OuColumnSlot next = Draw(DrawMemberNameColumn, QStringLiteral("司马文"), x, true, k.style);
      const std::string what = std::string(k.routine) + " gap " + std::to_string(gap);
      ASSERT_EQ(drawn[0].routine, QString::fromUtf8(k.routine)) << what;
      const int column = x + gap - 25;
      const int rightRule = x - 5;
      const int leftRule = column - (rightRule - column);
      const double width = drawn[0].w * 2.0 * 72 / 600;
      EXPECT_LT(drawn[0].w, 250) << what;
      EXPECT_GE(drawn[0].x, leftRule + 1) << what;
      EXPECT_LE(drawn[0].x + width, rightRule - 1) << what;
      EXPECT_LE(next.x - 5, drawn[0].x - 1) << what;
    }
  }
}

TEST_F(OuNameColumns, PagedMarkTheMembersIndexPageInStyleTen) {
  BookPageRecords pages;
  pages.m_pageIndex[3][QStringLiteral("0001")] = struPage{QStringLiteral("司马文"), QStringLiteral("司马文"), 7, {}};
  for (const int style : {9, 10}) {
    rs.Clear();
    OuColumnContext c = Context();
    c.style = style;
    c.pages = &pages;
    OuColumnSlot slot{0, true, false, {}};
    DrawMemberNameColumnPaged(c, QStringLiteral("司马文"), QStringLiteral("文"), slot);
    const auto texts = rs.Calls(QStringLiteral("text"));
    const bool marked = std::any_of(texts.begin(), texts.end(), [](const RecordedCall& t) { return t.text.contains(u'▲'); });
    EXPECT_EQ(marked, style == 10) << rs.Dump().toStdString();
  }
}

TEST_F(OuNameColumns, SpacedSetTheTextLowerBesideThePortrait) {
  OuColumnContext c = Context();
  OuColumnSlot slot{0, true, false, {}};
  DrawMemberNameColumnSpaced(c, QStringLiteral("司马文"), QStringLiteral("文"), slot, 3);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].routine, QStringLiteral("faceSpaced"));
  EXPECT_EQ(drawn[0].x, 465 + 37 - N());
  EXPECT_EQ(drawn[0].h, 90);
  EXPECT_EQ(drawn[1].routine, QStringLiteral("plain"));
  EXPECT_EQ(drawn[1].x, 465 + 37 - B());
  EXPECT_EQ(drawn[1].y, 100 + 60 + 90);
  // Four glyphs fewer a column, and the portrait's two.
  EXPECT_EQ(drawn[1].count, 24 - 4 - 2);
  EXPECT_EQ(drawn[1].portrait, 3);
  EXPECT_EQ(slot.x, 465 + 37 - B() - 100 + B() - 5);

  // With 图形缩进 and 打印世代 the portrait's columns are not shortened.
  values.portraitIndent = values.familyLayout = true;
  drawn.clear();
  slot = {300, true, false, {}};
  DrawMemberNameColumnSpacedStripped(c, QStringLiteral("司马文*2"), QStringLiteral("文"), slot, 3);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, QStringLiteral("[司马文]"));
  EXPECT_EQ(drawn[1].routine, QStringLiteral("plain2"));
  EXPECT_EQ(drawn[1].x, 300 - 25 - B());
  EXPECT_EQ(drawn[1].count, 24 - 4);
}

TEST_F(OuNameColumns, OfTheCustomerBookStandFortyRightOfTheStartAndTextFromTheTop) {
  Draw(DrawMemberNameColumnCustomer, QStringLiteral("欧阳德一公"), 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].routine, QStringLiteral("face"));
  EXPECT_EQ(drawn[0].x, 465 + 40 - 15);
  EXPECT_EQ(drawn[0].y, 110 + 10);
  EXPECT_EQ(drawn[0].text, QStringLiteral("欧阳德一T公"));
  // Four glyphs of the name size 60 would run from 120 past the name band's
  // rule at 100 + 50: the name is set at 26 (on paper its glyphs step 1.5 x
  // the size), and the text starts under the band, not over the name.
  EXPECT_EQ(drawn[0].w, 26);
  EXPECT_EQ(drawn[0].h, 39);
  EXPECT_EQ(drawn[1].routine, QStringLiteral("ou"));
  EXPECT_EQ(drawn[1].x, 465 + 40 - 11);
  EXPECT_EQ(drawn[1].y, 100 + 50 + 5);
  EXPECT_EQ(drawn[1].limit, 72);
  Draw(DrawMemberNameColumnCustomer, QStringLiteral("司马文"), 300, false);
  EXPECT_EQ(drawn[1].x, 300 - 20 - 11);
  EXPECT_EQ(drawn[1].limit, 52);
}

// The customer book's next slot: 10 further left when a name of three or
// more characters (over 8 bytes of UTF-8) ended its text within 35 points of
// its column.
TEST_F(OuNameColumns, OfTheCustomerBookKeepTenPointsAfterANameOfThreeCharacters) {
  const int column = 300 - 20;
  const int text = column - 11;
  struct Case {
    const char* name;
    int flowReturn;
    int expected;
  } cases[] = {
      {"司马文", -20, text - 20 - 10},  // 249 > 280 - 35
      {"司马文", -40, text - 40},       // 229 is not
      {"陈武", -20, text - 20},  // 6 bytes
      {"欧阳德一公", -20, text - 20 - 10},
  };
  for (const Case& k : cases) {
    flowReturn = k.flowReturn;
    EXPECT_EQ(Draw(DrawMemberNameColumnCustomer, QString::fromUtf8(k.name), 300).x, k.expected)
        << k.name << " " << k.flowReturn;
  }
}

}  // namespace

// A 竖行显示字数 below a name's glyphs (here 1) counts the body's columns: the
// name keeps its own columns, drawn with a count of its longest column and
// one more, rather than spread glyph by glyph a column step apart over the
// next members and the frame's rules.
TEST_F(OuNameColumns, KeepTheirOwnColumnsWhateverTheColumnCount) {
  values.columnChars = 1;
  values.nameBarPos = 120;
  const struct {
    const char* what;
    NameDraw draw;
    int style;
    int count;
  } cases[] = {
      {"classic", DrawMemberNameColumn, 0, 6},  // "[欧阳德一" and "公]"
      {"paged", DrawMemberNameColumn, 10, 5},   // "欧阳德一" and "公"
      {"customer", DrawMemberNameColumnCustomer, 0, 5},
  };
  for (const auto& k : cases) {
    Draw(k.draw, QStringLiteral("欧阳德一公"), 0, true, k.style);
    ASSERT_FALSE(drawn.empty()) << k.what;
    EXPECT_EQ(drawn[0].count, k.count) << k.what << ": " << drawn[0].text.toStdString();
  }
}
