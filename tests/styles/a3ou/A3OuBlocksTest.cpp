// The A3 Ou-style blocks: which texts they set, where, and where they leave
// the next block, on the spread of A3OuBlockFamily.h (text right limit 1032,
// fold centre 591, right edge 1097, short-line slot 58).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "A3OuBlockPage.h"
#include "PageLayout.h"
#include "platform/MarkupData.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuLayoutValues.h"
#include "styles/a3ou/A3OuMemberColumns.h"

namespace {

using Form = A3OuBlockForm;

class A3OuBlocks : public A3OuBlockPage {
 protected:
  // Draws one part of a block from x with the logging context.
  A3OuBlockFlow Draw(Form form, const char* member, const char* spouse, int x,
                     const QString& text = QStringLiteral("生于某年")) {
    drawn.clear();
    const A3OuBlockContext c = Context();
    A3OuBlockFlow flow{x, 0, {}};
    DrawA3OuBlock(c, {form, QString::fromUtf8(member), QString::fromUtf8(spouse), text, 3}, flow);
    return flow;
  }
  // The one name column drawn.
  A3OuDrawn Name() {
    std::vector<A3OuDrawn> names = Of(QStringLiteral("plainName"));
    for (const A3OuDrawn& d : Of(QStringLiteral("runName"))) names.push_back(d);
    EXPECT_EQ(names.size(), 1u) << Places().toStdString();
    return names.empty() ? A3OuDrawn{} : names.front();
  }
  // The top-band text, or "-" when none was drawn.
  QString TopText() {
    const auto top = Of(QStringLiteral("topBand"));
    EXPECT_LE(top.size(), 1u) << Places().toStdString();
    return top.empty() ? QStringLiteral("-") : top.front().text;
  }
};

// Three characters: a bracketed name run at the full name size; four: plain
// at three quarters (45, height 67); six: the first four, the column break
// and the last two. A spouse's name loses only its duplicate mark; a letter
// T of a name is its own glyph, never a break.
TEST_F(A3OuBlocks, SetTheNameInItsFormByLength) {
  const QString letterT = QString(QChar(kFirstEscapedMarkupUnit));
  const struct Case {
    Form form;
    const char* member;
    const char* spouse;
    const char* routine;
    QString text;
    int w, h;
  } cases[] = {
      {Form::Normal, "司马文", "", "runName", QStringLiteral("[司马文]"), 60, 90},
      {Form::Normal, "司马德一", "", "plainName", QStringLiteral("司马德一"), 45, 67},
      {Form::Normal, "欧阳德一公", "", "plainName", QStringLiteral("欧阳德一T公"), 45, 67},
      {Form::Normal, "上官司马德一", "", "plainName", QStringLiteral("上官司马T德一"), 45, 67},
      {Form::ShortLine, "上官司马德一", "", "plainName", QStringLiteral("上官司马T德一"), 45, 67},
      {Form::BesidePortrait, "上官司马德一", "", "plainName", QStringLiteral("上官司马T德一"), 45, 67},
      {Form::BesidePortrait, "司马文", "", "runName", QStringLiteral("[司马文]"), 60, 90},
      {Form::Normal, "司马文", "王氏*2", "runName", QStringLiteral("[王氏]"), 60, 90},
      {Form::Normal, "司马文", "安娜T", "runName", QStringLiteral("[安娜") + letterT + u']', 60, 90},
      {Form::ShortLine, "司马文", "安娜T", "runName", QStringLiteral("[安娜") + letterT + u']', 60, 90},
      {Form::BesidePortrait, "司马文", "李氏", "runName", QStringLiteral("[李氏]"), 60, 90},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.member) + "/" + k.spouse + " form " + std::to_string(int(k.form)));
    Draw(k.form, k.member, k.spouse, 500);
    const A3OuDrawn name = Name();
    EXPECT_EQ(name.routine, QString::fromUtf8(k.routine));
    EXPECT_EQ(name.text, k.text);
    EXPECT_EQ(name.w, k.w);
    EXPECT_EQ(name.h, k.h);
    EXPECT_EQ(name.y, 75 + 10);
    EXPECT_EQ(name.step, 20);
    EXPECT_EQ(name.count, 24);
    EXPECT_EQ(name.face, QStringLiteral("楷体"));
  }
}

// A name size the name band cannot hold (from 10 under the top band's rule
// at 75 to 2 above the name band's rule at 130 + 60; the glyphs no wider
// than the column step of 20 points) sets the name smaller, a name run
// stepping 1.5 x 1.5 of its size (600-dpi units), a plain name of four
// glyphs a column 1.5 x its height; a size the band holds is kept.
TEST_F(A3OuBlocks, SetANameTheBandCannotHoldSmaller) {
  const struct {
    int nameSize;
    const char* member;
    bool kept;
  } cases[] = {{60, "司马文", true},       {200, "司马文", false},   {80, "司马文", true},
               {60, "上官司马德一", true}, {200, "上官司马德一", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.nameSize) + " " + k.member);
    values.nameSize = k.nameSize;
    Draw(Form::Normal, k.member, "", 500);
    const A3OuDrawn name = Name();
    const bool plain = name.routine == QStringLiteral("plainName");
    const int size = plain ? k.nameSize * 3 / 4 : k.nameSize;
    EXPECT_EQ(name.w == size, k.kept) << name.w;
    EXPECT_LE(name.w, size);
    EXPECT_LE(name.w * 2 * 72.0 / 600, 20);
    const double step = plain ? int(1.5 * name.h) * 72.0 / 600 : int(name.w * 2.25) * 72.0 / 600;
    EXPECT_LE(name.y + (plain ? 4 : 3) * step, 130 + 60 - 2);
  }
}

// A short-line caption runs left from over its name a glyph cell a column,
// the next block's a slot (58 points) further left: a top text size whose
// caption columns are wider than the slot sets the caption smaller, inside
// it; the size the slot holds is kept (0.86 of the top text size).
TEST_F(A3OuBlocks, SetAShortLineCaptionWiderThanItsSlotSmaller) {
  const struct {
    int topTextSize;
    const char* member;
    bool kept;
  } cases[] = {{50, "司马文", true}, {50, "欧阳文", true}, {150, "司马文", false}, {150, "欧阳文", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.topTextSize) + " " + k.member);
    values.topTextSize = k.topTextSize;
    Draw(Form::ShortLine, k.member, "", 500);
    const auto top = Of(QStringLiteral("topBand"));
    ASSERT_EQ(top.size(), 1u);
    const int columns = int(top.front().text.count(u'T')) + 1;
    EXPECT_EQ(top.front().w == int(k.topTextSize * 0.86), k.kept) << top.front().w;
    // A printer column stands twice the size in printer dots left of the one before.
    EXPECT_LE(columns * 2.0 * top.front().w * 72 / 600, 58 - 2);
  }
}

// The parent's printed name in one column and the rank (or heir text) in
// the next; a parent of five characters runs on with the rank, broken after
// his fourth, and in the short-line form breaks before the rank as well. The
// lowest generation shows a father text other than the genealogy's name,
// and nothing beside a portrait. A spouse shows her appellation, else the
// word of her order (a sole wife 配, a woman's husband 夫).
TEST_F(A3OuBlocks, FillTheTopBandWithTheParentAndRankOrTheSpouseTitle) {
  const struct Case {
    Form form;
    const char* member;
    const char* spouse;
    const char* text;
  } cases[] = {
      {Form::Normal, "司马文", "", "司马德一T长子"},
      {Form::ShortLine, "司马文", "", "司马德一T长子"},
      {Form::BesidePortrait, "司马文", "", "司马德一T长子"},
      {Form::Normal, "司马武", "", "司马德一T兼祧"},
      {Form::Normal, "欧阳文", "", "欧阳德一T公长子"},
      {Form::ShortLine, "欧阳文", "", "欧阳德一T公T长子"},
      // The only daughter.
      {Form::Normal, "陈秀", "", "陈德一T女"},
      {Form::Normal, "陈德一", "", "-"},
      {Form::Normal, "陈远山", "", "远祖公"},
      {Form::ShortLine, "陈远山", "", "远祖公"},
      {Form::BesidePortrait, "陈远山", "", "-"},
      {Form::Normal, "无名氏", "", "-"},
      {Form::Normal, "司马文", "王氏", "元配夫人"},
      {Form::Normal, "司马文", "李氏", "继配"},
      {Form::ShortLine, "司马文", "李氏", "继配"},
      {Form::BesidePortrait, "司马文", "李氏", "继配"},
      {Form::Normal, "欧阳文", "赵氏", "配"},
      {Form::Normal, "陈秀", "张三", "夫"},
      // No record of her: order 0, which has no word of its own.
      {Form::Normal, "司马文", "钱氏", "配"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.member) + "/" + k.spouse + " form " + std::to_string(int(k.form)));
    Draw(k.form, k.member, k.spouse, 500);
    EXPECT_EQ(TopText(), QString::fromUtf8(k.text));
  }
}

// The top band alone: the member block's text, from the text right limit
// (1032) + 38 on a side's first block, else from x - 20, less the glyph,
// + 13 and TOP_POS.
TEST_F(A3OuBlocks, DrawTheTopBandAloneWhereTheBlockStarts) {
  values.topPos = 3;
  const int glyph = rs.surface.GlyphSize(43);
  const struct {
    const char* member;
    int x;
    const char* text;
    int topX;
  } cases[] = {
      {"司马文", 0, "司马德一T长子", 1032 + 38 - glyph + 13 + 3},
      {"司马文", -5, "司马德一T长子", 1032 + 38 - glyph + 13 + 3},
      {"司马文", 5, "司马德一T长子", 1032 + 38 - glyph + 13 + 3},
      {"司马文", 600, "司马德一T长子", 600 - 20 - glyph + 13 + 3},
      {"陈远山", 600, "远祖公", 600 - 20 - glyph + 13 + 3},
      {"无名氏", 600, "-", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.member) + " at " + std::to_string(k.x));
    drawn.clear();
    DrawA3OuMemberTopBand(Context(), QString::fromUtf8(k.member), k.x);
    EXPECT_EQ(TopText(), QString::fromUtf8(k.text));
    if (k.topX) {
      EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x, k.topX);
    }
    EXPECT_TRUE(Of(QStringLiteral("plainName")).empty() && Of(QStringLiteral("runName")).empty());
  }
}

// A founder who stands under the genealogy's name in a later generation
// (a line recorded from a later forefather) has no father to name: his top
// band is blank in every form, never "陈氏长子".
TEST_F(A3OuBlocks, LeaveAFoundersTopBandBlank) {
  family.Add(QStringLiteral("陈后迁"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("2");
  for (const Form form : {Form::Normal, Form::ShortLine, Form::BesidePortrait}) {
    SCOPED_TRACE(int(form));
    Draw(form, "陈后迁", "", 500);
    EXPECT_EQ(TopText(), QStringLiteral("-"));
  }
}

// A parent's name longer than the top band holds between its start and the
// band's rule goes on in the next column: no glyph crosses the rule.
TEST_F(A3OuBlocks, BreakATopBandColumnWhereTheBandEnds) {
  values.topBandY = 72 + 40;  // three steps of the printer's 2 x 43 units
  values.columnStep = 70;     // room for the columns the band breaks it into
  Draw(Form::Normal, "司马文", "", 500);
  EXPECT_EQ(TopText(), QStringLiteral("司马德T一T长子"));
  Draw(Form::Normal, "欧阳文", "", 500);
  EXPECT_EQ(TopText(), QStringLiteral("欧阳德T一T公长子"));
}

// A title the band would break into more columns than its own, wider than
// the column step, would run onto the next member's title, and a glyph
// whose PDF cell reaches above the frame's inner top rule (63 above
// 页面顶边距) would stand on the frame's rules: the title is set smaller,
// its columns its own and its first glyph under the rule.
TEST_F(A3OuBlocks, SetATopBandTitleSmallerWhereTheBandCannotHoldIt) {
  values.topBandY = 72 + 40;
  Draw(Form::Normal, "司马文", "", 500);
  EXPECT_EQ(TopText(), QStringLiteral("司马德一T长子"));
  const auto top = Of(QStringLiteral("topBand"));
  ASSERT_EQ(top.size(), 1u);
  // No smaller than the band asks: in 39 points three steps of 2 x 39 dots
  // and a last glyph's cell of 2.25 x 39.
  EXPECT_EQ(top[0].w, 39);
  // The next member's title may stand half a column step left: three
  // columns of 10 points reach past half of 30, but not of 70.
  for (const auto& [step, text] : {std::pair(30, "司马德一T长子"), std::pair(70, "司马德T一T长子")}) {
    values.columnStep = step;
    Draw(Form::Normal, "司马文", "", 500);
    EXPECT_EQ(TopText(), QString::fromUtf8(text)) << step;
  }
  values.columnStep = 20;
  // A 54-point top text on a PDF page: 0.86 of it would reach 28 points
  // above the column's start.
  RecordedSurface pdf{1};
  Open(pdf);
  values = A3OuBlockTestValues();
  values.topBandY = 130 - 58 + 200;
  values.topTextSize = 225;
  drawn.clear();
  A3OuBlockContext c(pdf.surface, family.tree, family.tree.Config(), values);
  const A3OuBlockContext logging = Context();
  c.draws = logging.draws;
  A3OuBlockFlow flow{500, 0, {}};
  DrawA3OuBlock(c, {Form::Normal, QStringLiteral("司马文"), QString(), QStringLiteral("生于某年"), 3}, flow);
  const auto pdfTop = Of(QStringLiteral("topBand"));
  ASSERT_EQ(pdfTop.size(), 1u) << Places().toStdString();
  EXPECT_EQ(pdfTop[0].text, QStringLiteral("司马德一T长子"));
  EXPECT_GE(A3OuTopBandCellTop(130, 0, pdfTop[0].w, true), 130 - 63 + 2);
  EXPECT_LT(A3OuTopBandCellTop(130, 0, pdfTop[0].w + 1, true), 130 - 63 + 2);
}

TEST_F(A3OuBlocks, SetTheTopBandInTheHeadingFaceAtItsSizeAndShift) {
  values.topPos = 3;
  values.suTitleHeight = 10;
  Draw(Form::Normal, "司马文", "", 500);
  const auto top = Of(QStringLiteral("topBand"));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].y, 130 + 10 - 58);
  EXPECT_EQ(top[0].step, 10);
  // The text holds its own breaks, at most the band's 28 glyphs apart: the
  // count (竖行显示字数 24) never breaks it sooner.
  EXPECT_EQ(top[0].count, 28 + 1);
  EXPECT_EQ(top[0].w, 43);
  EXPECT_EQ(top[0].h, 43);
  EXPECT_EQ(top[0].face, QStringLiteral("黑体"));
}

// The normal block: the first column 37 right of the text right limit on a
// fresh side (x 0), else 25 left of x; the flow from half a body glyph left
// of it, below the name band; the name centred over the span from the
// flow's last column + 10 to the first column + half a glyph + 1. A part cut
// at the fold band is centred over the right half's edge (c + 30), one cut
// at the left limit over the left edge (L + 8), both nudged TOP_POS + 5.
TEST_F(A3OuBlocks, CentreTheNameOverTheColumnsTheTextUsed) {
  values.topPos = 4;
  values.leftDiffer2 = 7;
  const int hb = HalfBody(), hn = HalfName();
  const struct Case {
    int x;
    int code;
    int startX;
    int spanLeft;
    int shift;
    int nameFloor;  // a name centred nearer the half's edge stands 6 points right of it
  } cases[] = {
      {0, 0, 1032 + 37, 1032 + 37 - hb - 100 + 10, 0, 0},
      {700, 0, 675, 675 - hb - 100 + 10, 0, 591 + 30 + 6},
      {700, 1, 675, 591 + 30, 4 + 5, 591 + 30 + 6},
      {300, 2, 275, 85 + 8, 4 + 5, 85 + 8 + 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x * 10 + k.code);
    codes = {{k.code, k.code ? QStringLiteral("余下") : QString()}};
    const A3OuBlockFlow flow = Draw(Form::Normal, "司马文", "", k.x);
    const auto body = Of(QStringLiteral("body"));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].x, k.startX - hb);
    EXPECT_EQ(body[0].y, 130 + 60 + 5);
    EXPECT_EQ(body[0].step, 20);
    EXPECT_EQ(body[0].count, 24);
    const int centre = k.spanLeft + (k.startX + hb + 1 - k.spanLeft) / 2;
    EXPECT_EQ(Name().x, std::max(centre - hn + k.shift, k.nameFloor));
    EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x, centre + 4 + (k.code ? 5 : 0));
    EXPECT_EQ(flow.overflow, k.code);
    EXPECT_EQ(flow.remainder, k.code ? QStringLiteral("余下") : QString());
  }
}

// The body's left limit: LEFT + the body glyph's width + LEFT_DIFFER_2 + 13;
// a PDF page has no printer to measure the glyph with and leaves it out.
TEST_F(A3OuBlocks, KeepTheBodyRightOfTheLeftLimit) {
  values.leftDiffer2 = 7;
  const A3OuBlockContext printer = RealContext();
  EXPECT_GT(printer.GlyphWidth(45), 0);
  EXPECT_EQ(printer.BodyLimit(), 85 + printer.GlyphWidth(45) + 7 + 13);
  Draw(Form::Normal, "司马文", "", 500);
  EXPECT_EQ(Of(QStringLiteral("body")).at(0).limit, printer.BodyLimit());

  RecordedSurface pdf{1};
  Open(pdf);
  const A3OuBlockContext c(pdf.surface, family.tree, family.tree.Config(), values);
  EXPECT_EQ(c.GlyphWidth(45), 0);
  EXPECT_EQ(c.BodyLimit(), 85 + 7 + 13);
}

// LEFT_DIFFER_2 gives room at the left limit only: with the built-in
// preset's -15 mm (-42 points) a text flowed from any x right of the fold
// stops before the fold strip (fold centre 591 +/- 30) and no glyph of it
// lands there, on a printer page and a PDF page, in every form and in the
// normal style's member columns.
TEST_F(A3OuBlocks, KeepTheTextOutOfTheFoldWhateverTheLeftRoom) {
  values.leftDiffer2 = -42;
  const QString text(300, QChar(u'甲'));
  const int foldLeft = 591 - 30, foldRight = 591 + 30;
  for (const int outputMode : {0, 1}) {
    RecordedSurface surface{outputMode};
    Open(surface);
    const A3OuBlockContext c(surface.surface, family.tree, family.tree.Config(), values);
    const double toPoints = 72.0 / (outputMode == 1 ? 72 : 600);
    const auto flows = {
        std::function([&](int x) {
          A3OuBlockFlow flow{x, 0, {}};
          DrawA3OuBlock(c, {Form::Normal, QStringLiteral("司马文"), QString(), text, 3}, flow);
          return flow.overflow;
        }),
        std::function([&](int x) {
          A3OuBlockFlow flow{x, 0, {}};
          DrawA3OuBlock(c, {Form::ShortLine, QStringLiteral("司马文"), QString(), text, 3}, flow);
          return flow.overflow;
        }),
        std::function([&](int x) {
          A3OuBlockFlow flow{x, 0, {}};
          DrawA3OuMemberColumns(c, QStringLiteral("司马文"), text, flow);
          return flow.overflow;
        }),
    };
    int form = 0;
    for (const auto& flowFrom : flows) {
      for (int x = 700; x <= 800; x += 7) {
        SCOPED_TRACE(testing::Message() << "mode " << outputMode << " form " << form << " from " << x);
        surface.Clear();
        EXPECT_EQ(flowFrom(x), 1);
        for (const RecordedCall& call : surface.Calls(QStringLiteral("text"))) {
          if (call.text != u"甲") continue;
          const double glyphX = call.points.front().x() * toPoints;
          EXPECT_FALSE(foldLeft < glyphX && glyphX < foldRight) << glyphX;
        }
      }
      ++form;
    }
  }
}

// Where the next block may start: a name of up to four characters (and
// any block beside a portrait) half a body glyph - 5 right of the flow's
// last column; a longer name 10 left of it while the text stayed within 35
// points of the first column, else at it; a short-line block at it (texts
// wide enough for a long name's second column, see below).
TEST_F(A3OuBlocks, LeaveTheNextXByTheNameAndForm) {
  const int hb = HalfBody();
  const struct Case {
    Form form;
    const char* member;
    const char* spouse;
    int flowReturn;
    int next;  // relative to the flow's last column
  } cases[] = {
      {Form::Normal, "司马德一", "", -100, hb - 5},
      {Form::Normal, "欧阳德一公", "", -100, 0},
      {Form::Normal, "欧阳德一公", "", -20, -10},
      {Form::Normal, "司马文", "上官司马德一", -20, -10},
      {Form::Normal, "司马文", "王氏", -20, hb - 5},
      {Form::BesidePortrait, "欧阳德一公", "", -100, hb - 5},
      {Form::BesidePortrait, "司马文", "上官司马德一", -100, hb - 5},
      {Form::ShortLine, "欧阳德一公", "", -100, 0},
      {Form::ShortLine, "司马文", "王氏", -100, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.member) + "/" + k.spouse + " form " + std::to_string(int(k.form)));
    flowReturn = k.flowReturn;
    const A3OuBlockFlow flow = Draw(k.form, k.member, k.spouse, 700);
    ASSERT_EQ(drawn.size(), 3u) << Places().toStdString();
    const A3OuDrawn& body = drawn.front();
    EXPECT_EQ(flow.x, body.x + k.flowReturn + k.next);
  }
}

// A name of two columns sets the second a column step left of the first:
// with a wide step (竖行文字间距 25 mm) and a narrow text the rule before
// the next block stays 2 points left of that column (the rule stands at the
// next x in the short-line form, 5 points left of it in the others).
TEST_F(A3OuBlocks, LeaveRoomForTheSecondColumnOfALongName) {
  values.columnStep = 70;
  flowReturn = -20;
  for (const Form form : {Form::Normal, Form::ShortLine, Form::BesidePortrait}) {
    SCOPED_TRACE(int(form));
    const A3OuBlockFlow flow = Draw(form, "上官司马德一", "", 700);
    const A3OuDrawn name = Name();
    EXPECT_EQ(flow.x - (form == Form::ShortLine ? 0 : 5), name.x - 70 - 2);
  }
  // A short name leaves the next x where its text ended.
  const A3OuBlockFlow flow = Draw(Form::Normal, "司马德一", "", 700);
  EXPECT_EQ(flow.x, drawn.front().x - 20 + HalfBody() - 5);
}

// Beside a portrait the text starts 90 below the name band with four
// glyphs less a column over the portrait's columns; the spouse's top-band
// column stands half a top-band glyph left of the member's.
TEST_F(A3OuBlocks, BesideAPortraitStartLowerOverThePortraitColumns) {
  Draw(Form::BesidePortrait, "司马文", "", 700);
  const auto portrait = Of(QStringLiteral("portrait"));
  ASSERT_EQ(portrait.size(), 1u) << Places().toStdString();
  EXPECT_EQ(portrait[0].x, 675 - HalfBody());
  EXPECT_EQ(portrait[0].y, 130 + 60 + 90);
  EXPECT_EQ(portrait[0].count, 20);
  EXPECT_EQ(portrait[0].portrait, 3);
  // Away from the fold, where a block's top band keeps its own place.
  Draw(Form::BesidePortrait, "司马文", "", 1000);
  const int memberTop = Of(QStringLiteral("topBand")).at(0).x;
  Draw(Form::BesidePortrait, "司马文", "李氏", 1000);
  EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x, memberTop - rs.surface.GlyphSize(43) / 2);
}

// A count (竖行显示字数) of four or fewer beside a portrait: the columns
// over the portrait's hold one glyph each, under it, never none or fewer
// (the flow would place nothing), and the columns after it the count again,
// no more.
TEST_F(A3OuBlocks, BesideAPortraitHoldAGlyphAColumnWhateverTheCount) {
  for (const int count : {1, 3, 4, 5, 8}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(A3OuColumnCharsBesidePortrait(count), std::max(count - 4, 1));
    values.columnChars = count;
    // The flow is asked for that count, never for none or fewer.
    Draw(Form::BesidePortrait, "司马文", "", 1000);
    ASSERT_EQ(Of(QStringLiteral("portrait")).size(), 1u) << Places().toStdString();
    EXPECT_EQ(Of(QStringLiteral("portrait"))[0].count, std::max(count - 4, 1));
    rs.Clear();
    A3OuBlockFlow flow{1000, 0, {}};
    DrawA3OuBlock(RealContext(), {Form::BesidePortrait, QStringLiteral("司马文"), QString(), QString(40, QChar(u'甲')), 3},
                  flow);
    std::map<double, int> columns;  // glyphs a column, right to left
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
      if (call.text == QStringLiteral("甲")) ++columns[-call.points.at(0).x()];
    ASSERT_GE(columns.size(), 5u) << rs.Dump().toStdString();
    int k = 0;
    for (const auto& [x, glyphs] : columns) {
      // The last column holds what is left.
      const int expected = k++ < 3 ? A3OuColumnCharsBesidePortrait(count) : k < int(columns.size()) ? count : glyphs;
      EXPECT_EQ(glyphs, expected) << "column " << k;
    }
  }
}

// The short-line block: its columns one short-line slot's step apart, less
// two body glyphs, halved; the first starts a glyph and half a step left of
// the right edge - 8 (fresh side) or of x; the top-band column centred on
// the name column.
TEST_F(A3OuBlocks, InTheShortLineFormStepByTheSlot) {
  values.topPos = 2;
  const int gw = rs.surface.GlyphWidth2(45);
  const int step = (58 - 2 * gw) / 2;
  for (const int x : {0, 700}) {
    SCOPED_TRACE(x);
    const A3OuBlockFlow flow = Draw(Form::ShortLine, "司马文", "", x);
    const auto body = Of(QStringLiteral("shortLine"));
    ASSERT_EQ(body.size(), 1u) << Places().toStdString();
    const int startX = (x == 0 ? 1097 - 8 : x) - gw - step / 2;
    EXPECT_EQ(body[0].x, startX);
    EXPECT_EQ(body[0].step, step);
    EXPECT_EQ(body[0].count, 24);
    const int left = startX - 100 + 10, right = startX + gw + 1;
    const int nameX = left + (right - left) / 2 - HalfName();
    EXPECT_EQ(Name().x, nameX);
    EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x,
              int(nameX + 60 * 2.25 * 72 / 600 / 2 - rs.surface.GlyphWidth2(43) / 2.0) + 2);
    EXPECT_EQ(flow.x, startX - 100);
  }
}

// A block at the spread's left edge keeps its top band inside the frame:
// the band's last column (one glyph width left per "T" part) stays right
// of the inner left rule (LEFT 85 + 8), on the printer and on a PDF page;
// a block away from the edge keeps its place.
TEST_F(A3OuBlocks, KeepTheTopBandInsideTheFrameAtTheLeftEdge) {
  for (const char* member : {"司马文", "欧阳文"}) {
    SCOPED_TRACE(member);
    for (const Form form : {Form::ShortLine, Form::Normal}) {
      Draw(form, member, "", form == Form::Normal ? 150 : 120);
      const auto top = Of(QStringLiteral("topBand"));
      ASSERT_EQ(top.size(), 1u) << Places().toStdString();
      const int columns = int(top[0].text.count(u'T')) + 1;
      EXPECT_GE(top[0].x - (columns - 1) * rs.surface.GlyphWidth2(43), 85 + 8 + 2) << Places().toStdString();
    }
  }
  Draw(Form::Normal, "司马文", "", 1000);
  EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x, 975 - HalfBody() - 100 + 10 +
                                                       (975 + HalfBody() + 1 - (975 - HalfBody() - 100 + 10)) / 2);
}

// A title moved right off the half's left edge would stand on the title
// before it (its left edge in the flow): it is set smaller, its first column
// clear of that title; with no title before it, it keeps its size.
TEST_F(A3OuBlocks, KeepATitleMovedOffTheEdgeClearOfTheTitleBefore) {
  for (const int before : {0, 125}) {
    SCOPED_TRACE(before);
    drawn.clear();
    A3OuBlockFlow flow{120, 0, {}, before};
    DrawA3OuBlock(Context(), {Form::ShortLine, QStringLiteral("欧阳文"), QString(), QStringLiteral("生于某年"), 3}, flow);
    const auto top = Of(QStringLiteral("topBand"));
    ASSERT_EQ(top.size(), 1u) << Places().toStdString();
    if (before == 0) {
      EXPECT_EQ(top[0].w, 43);
    } else {
      EXPECT_LT(top[0].w, 43);
      EXPECT_LT(top[0].x + rs.surface.GlyphWidth2(top[0].w), before) << Places().toStdString();
    }
    // Its own last column at the half's left edge (LEFT 85 + 8), 2 clear.
    EXPECT_EQ(flow.titleLeft, 85 + 8 + 2);
  }
}

// A narrow block whose text starts right of the fold band keeps its top
// band's last column right of it (the band is the fold's centre, LEFT 85 +
// 498 + 8, +/- 30), as at the left edge; one that starts on the left half
// keeps its place.
TEST_F(A3OuBlocks, KeepTheTopBandOutOfTheFold) {
  flowReturn = -30;
  const int foldRight = 85 + 498 + 8 + 30;
  for (const Form form : {Form::ShortLine, Form::Normal}) {
    SCOPED_TRACE(int(form));
    Draw(form, "司马文", "", foldRight + 40);
    const auto top = Of(QStringLiteral("topBand"));
    ASSERT_EQ(top.size(), 1u) << Places().toStdString();
    const int columns = int(top[0].text.count(u'T')) + 1;
    ASSERT_GT(columns, 1);
    EXPECT_GE(top[0].x - (columns - 1) * rs.surface.GlyphWidth2(43), foldRight + 2) << Places().toStdString();
  }
  Draw(Form::Normal, "司马文", "", 85 + 498 - 22);
  const int start = 85 + 498 - 22 - 25 - HalfBody();
  EXPECT_EQ(Of(QStringLiteral("topBand")).at(0).x, start - 30 + 10 + (start + 2 * HalfBody() + 1 - (start - 30 + 10)) / 2);
}

// A one-column block in a half's last slot centres its name over a span
// reaching a column step past its text: the name (both columns of a long
// one) is moved right to stand 6 points clear of the frame's inner left
// rule (LEFT 85 + 8) or of the fold's right rule (85 + 498 + 8 + 30); a
// block with room keeps its name centred (CentreTheNameOverTheColumns...).
TEST_F(A3OuBlocks, KeepTheNameInsideItsHalfAtTheLeftEdgeAndTheFold) {
  flowReturn = -60;
  const int foldRight = 85 + 498 + 8 + 30;
  for (const char* member : {"司马文", "上官司马德一"}) {
    for (const Form form : {Form::ShortLine, Form::Normal}) {
      for (const int edge : {85 + 8, foldRight}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(member)).arg(int(form)).arg(edge).toStdString());
        Draw(form, member, "", edge + (form == Form::Normal ? 40 : 30));
        const A3OuDrawn name = Name();
        const int columns = name.text.contains(u'T') ? 2 : 1;
        EXPECT_EQ(name.x - (columns - 1) * 20, edge + 6) << Places().toStdString();
      }
    }
  }
}

// With the book's short lines on, a member's normal block takes the
// short-line form; a spouse's keeps the form its page body chose.
TEST_F(A3OuBlocks, TakeTheShortLineFormForAMemberWhenTheBookHasShortLines) {
  values.shortLine = true;
  Draw(Form::Normal, "司马文", "", 700);
  EXPECT_EQ(Of(QStringLiteral("shortLine")).size(), 1u) << Places().toStdString();
  Draw(Form::Normal, "司马文", "王氏", 700);
  EXPECT_EQ(Of(QStringLiteral("body")).size(), 1u) << Places().toStdString();
  Draw(Form::BesidePortrait, "司马文", "", 700);
  EXPECT_EQ(Of(QStringLiteral("portrait")).size(), 1u) << Places().toStdString();
}

TEST_F(A3OuBlocks, WithTraditionalScriptConvertNameAndTopBand) {
  values.traditional = true;
  Draw(Form::Normal, "司马文", "李氏", 700);
  EXPECT_EQ(Name().text, QStringLiteral("[李氏]"));
  EXPECT_EQ(TopText(), QStringLiteral("繼配"));
  Draw(Form::Normal, "司马文", "", 700);
  EXPECT_EQ(Name().text, QStringLiteral("[司馬文]"));
  EXPECT_EQ(TopText(), QStringLiteral("司馬德一T長子"));
}

}  // namespace

namespace {

// The texts and rules a surface drew, laid out on an A3 sheet.
LaidPage LaidSheet(const RecordedSurface& surface) {
  RecordedCall page;
  page.op = QStringLiteral("begin-page");
  page.size = QSizeF(1190, 842);
  CallLog log{page};
  log.insert(log.end(), surface.log->begin(), surface.log->end());
  const std::vector<LaidPage> pages = LaidPages(log);
  return pages.empty() ? LaidPage{} : pages.front();
}

// A column that fills its count just above the frame's inner foot rule
// (8 points above the frame's foot) with a pause mark after its last glyph:
// the mark may not hang below it onto the rule; the glyph goes on with it
// to the next column. On a printer page and a PDF page, in the block's
// normal and short-line forms and in the normal style's member columns.
TEST_F(A3OuBlocks, KeepAHangingMarkOffTheFootRule) {
  for (const int outputMode : {0, 1}) {
    RecordedSurface surface{outputMode};
    Open(surface);
    surface.surface.SetPrintWord2(QStringLiteral("1"));
    const auto flowInto = [&](int form, const QString& text) {
      surface.Clear();
      const A3OuBlockContext c(surface.surface, family.tree, family.tree.Config(), values);
      // The frame's inner foot rule, as the spread frame draws it.
      const CPen rule(15, RGB(0, 0, 0));
      const int foot = values.geometry.frameBottom - 8;
      surface.surface.DrawLine(values.geometry.frontMargin + 8, foot, values.RightEdge() - 8, foot, &rule);
      A3OuBlockFlow flow{0, 0, {}};
      if (form == 2) return DrawA3OuMemberColumns(c, QStringLiteral("司马文"), text, flow);
      DrawA3OuBlock(c, {form == 0 ? Form::Normal : Form::ShortLine, QStringLiteral("司马文"), QString(), text, 3},
                    flow);
    };
    for (const int form : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "mode " << outputMode << " form " << form);
      // Where a full column's last glyph ends, the foot set a point below.
      values.geometry.frameBottom = 780;
      flowInto(form, QString(values.columnChars, QChar(u'甲')));
      double lastFoot = 0;
      for (const LaidText& t : LaidSheet(surface).texts)
        if (t.text == u"甲") lastFoot = std::max(lastFoot, t.box.bottom());
      ASSERT_GT(lastFoot, 0);
      values.geometry.frameBottom = int(std::ceil(lastFoot)) + 1 + 8;
      flowInto(form, QString(values.columnChars - 1, QChar(u'甲')) + QStringLiteral("乙，丙丁"));
      const LaidPage sheet = LaidSheet(surface);
      EXPECT_EQ(int(std::count_if(sheet.texts.begin(), sheet.texts.end(),
                                  [](const LaidText& t) { return t.text == u"，" || t.text == QChar(0xFE10); })),
                1);
      const QStringList onRules = PageFaults(sheet).filter(QStringLiteral("on a rule"));
      EXPECT_TRUE(onRules.isEmpty()) << onRules.join(u'\n').toStdString();
    }
  }
}

// A page so narrow that the short-line slot leaves its two columns next to
// no gap: a block's first column still stands far enough left of the
// frame's inner right rule that the pause marks set right of it stay off
// the rule, on a printer page and a PDF page.
TEST_F(A3OuBlocks, KeepTheShortLineMarksOffTheRuleRightOfTheFirstColumn) {
  for (const int outputMode : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "mode " << outputMode);
    RecordedSurface surface{outputMode};
    Open(surface);
    const int glyph = surface.surface.GlyphWidth2(values.bodySize);
    ASSERT_GT(glyph, 0);
    // A slot of two glyphs and two points: a gap of one point.
    const int slot = 2 * glyph + 2;
    values.geometry.frameWidth = 2 * (8 * slot + 30) - 4;
    ASSERT_EQ(values.ShortLineSlot(), slot);
    const A3OuBlockContext c(surface.surface, family.tree, family.tree.Config(), values);
    const CPen rule(15, RGB(0, 0, 0));
    const int right = values.RightEdge() - 8;
    surface.surface.DrawLine(right, values.geometry.topMargin, right, values.geometry.frameBottom - 8, &rule);
    A3OuBlockFlow flow{0, 0, {}};
    QString text;
    for (int k = 0; k < 12; ++k) text += QStringLiteral("甲乙，");
    DrawA3OuBlock(c, {Form::ShortLine, QStringLiteral("司马文"), QString(), text, 3}, flow);
    const QStringList onRules = PageFaults(LaidSheet(surface)).filter(QStringLiteral("on a rule"));
    EXPECT_TRUE(onRules.isEmpty()) << onRules.join(u'\n').toStdString();
  }
}

}  // namespace
