// The member columns of the normal style on the surface's own routines: the
// bracketed name and the text from 30 right of the text right limit (a
// side's first member) or 35 left of x, and the heading drawn once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "A3OuBlockPage.h"
#include "flows/OuFlows.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuMemberColumns.h"

namespace {

class A3OuMemberColumns : public A3OuBlockPage {
 protected:
  A3OuBlockFlow Draw(const char* member, const QString& text, int x) {
    rs.Clear();
    A3OuBlockFlow flow{x, 0, {}};
    DrawA3OuMemberColumns(RealContext(), QString::fromUtf8(member), text, flow);
    return flow;
  }
  // The glyphs drawn in a face, joined in drawing order.
  QString InFace(const QString& face) const {
    QString glyphs;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
      if (call.font.face == face) glyphs += call.text;
    return glyphs;
  }
};

// The text's flow starts 10 left of the column start, below the name band,
// stopping at LEFT + LEFT_DIFFER_2; its last column is where the next member
// may start.
TEST_F(A3OuMemberColumns, FlowTheTextFromTheColumnStart) {
  values.leftDiffer2 = 7;
  const QString text = QStringLiteral("生于某年卒于某年");
  for (const int x : {0, 700}) {
    SCOPED_TRACE(x);
    const A3OuBlockFlow flow = Draw("司马文", text, x);
    const int start = x == 0 ? 1032 + 30 : x - 35;
    int overflow = -1;
    QString rest;
    const int expected = FlowVerticalTextOu2(rs.surface, start - 10, 130 + 60 + 5, 20, 24, text, 45, 45, &overflow,
                                             &rest, nullptr, 85 + 7, 50, 992);
    EXPECT_EQ(flow.x, expected);
    EXPECT_EQ(flow.overflow, 0);
    EXPECT_EQ(InFace(QStringLiteral("楷体")), QStringLiteral("司马文"));
  }
  // The surface is back in its own face.
  EXPECT_EQ(rs.surface.SetFontName(QStringLiteral("宋体")), QStringLiteral("宋体"));
}

// A name of two columns beside a text of one reaches further left: the
// next member starts beyond the name.
TEST_F(A3OuMemberColumns, LeaveANameOfTwoColumnsRoom) {
  const int shortName = Draw("司马文", QStringLiteral("生"), 700).x;
  const int longName = Draw("上官司马德一", QStringLiteral("生"), 700).x;
  EXPECT_EQ(InFace(QStringLiteral("楷体")), QStringLiteral("上官司马德一"));
  EXPECT_LT(longName, shortName);
  // A longer text reaches beyond the name again.
  const QString text(200, QChar(u'甲'));
  EXPECT_EQ(Draw("上官司马德一", text, 900).x, Draw("司马文", text, 900).x);
}

// A name size the name band cannot hold (the band from 5 under the top
// band's rule at 75 to the name band's rule at 130 + 60) sets the name
// smaller: each glyph ends above the rule and is no wider than the 35
// points to the separator right of it; a name of up to four glyphs stays in
// one column, a longer one takes two. At a size the band holds the name
// keeps it.
TEST_F(A3OuMemberColumns, SetANameTheBandCannotHoldSmaller) {
  const struct {
    int nameSize;  // half units at 600 dpi
    const char* member;
    int columns;
    bool kept;
  } cases[] = {
      {60, "司马文", 1, true},  {275, "司马文", 1, false},         {275, "上官司", 1, false},
      {150, "司马文", 1, false}, {275, "上官司马德一", 2, false}, {60, "上官司马德一", 2, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.nameSize) + " " + k.member);
    values.nameSize = k.nameSize;
    Draw(k.member, QStringLiteral("生于某年"), 700);
    std::set<double> columns;
    QString glyphs;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text"))) {
      if (call.font.face != QStringLiteral("楷体")) continue;
      glyphs += call.text;
      const double perPoint = call.units.perInch / 72;
      const double em = call.font.emSize / perPoint;
      const double top = call.points[0].y() / perPoint - (call.anchor == TextAnchor::Baseline ? kCellAscent * em : 0);
      EXPECT_LE(top + em, 130 + 60) << call.Describe().toStdString();
      EXPECT_LE(em * call.font.horizontalScale, 35) << call.Describe().toStdString();
      EXPECT_EQ(std::abs(em * call.font.horizontalScale - k.nameSize * 2 * 72.0 / 600) < 1, k.kept)
          << call.Describe().toStdString();
      columns.insert(std::round(call.points[0].x()));
    }
    EXPECT_EQ(glyphs, QString::fromUtf8(k.member));
    EXPECT_EQ(int(columns.size()), k.columns);
  }
}

TEST_F(A3OuMemberColumns, StopAtTheLeftLimitWithTheRestKept) {
  const QString text(600, QChar(u'甲'));
  const A3OuBlockFlow flow = Draw("司马文", text, 300);
  EXPECT_EQ(flow.overflow, 2);
  EXPECT_EQ(InFace(QStringLiteral("宋体")).count(u'甲') + flow.remainder.size(), 600);
}

// The heading: parent and rank in the heading face, over the member's first
// column (30 right of the text right limit, or 35 left of x, + TOP_POS);
// none for the lowest generation and for a name the genealogy does not hold.
TEST_F(A3OuMemberColumns, HeadTheColumnsWithTheParentAndRankOnce) {
  values.topPos = 3;
  const auto heading = [this](const char* member, int x) {
    rs.Clear();
    DrawA3OuMemberColumnHeading(RealContext(), QString::fromUtf8(member), x);
    return rs.Calls(QStringLiteral("text"));
  };
  const auto first = heading("欧阳文", 0);
  QString glyphs;
  for (const RecordedCall& call : first) {
    EXPECT_EQ(call.font.face, QStringLiteral("黑体"));
    glyphs += call.text;
  }
  EXPECT_EQ(glyphs, QStringLiteral("欧阳德一公长子"));
  const auto later = heading("欧阳文", 700);
  ASSERT_FALSE(later.empty());
  EXPECT_NEAR(first[0].points[0].x() - later[0].points[0].x(), (1062 - 665) * 600.0 / 72, 1.0);
  EXPECT_TRUE(heading("陈远山", 0).empty());
  EXPECT_TRUE(heading("陈德一", 0).empty());
  EXPECT_TRUE(heading("无名氏", 0).empty());
}

// A single-byte character of a top-band text (an heir text's "次子*出继")
// is set in its full-width form, a glyph's step down like the others,
// rather than in half a step with the next glyph over it.
TEST_F(A3OuMemberColumns, SetTheTopBandsSingleByteCharactersInAFullStep) {
  rs.Clear();
  DrawHeadingText(RealContext(), QStringLiteral("次子*出继"), 0);
  const auto calls = rs.Calls(QStringLiteral("text"));
  QString glyphs;
  for (const RecordedCall& call : calls) glyphs += call.text;
  EXPECT_EQ(glyphs, QStringLiteral("次子＊出继"));
  ASSERT_EQ(calls.size(), 5u);
  const double step = calls[1].points[0].y() - calls[0].points[0].y();
  EXPECT_GT(step, 0);
  for (size_t k = 2; k < calls.size(); ++k)
    EXPECT_NEAR(calls[k].points[0].y() - calls[k - 1].points[0].y(), step, 1.0) << k;
}

// The heading's other forms against the live one: the plain form 35 right
// of the text right limit without TOP_POS, 13 points lower, in the face in
// force; a given text where the live heading stands, 18 points lower, in
// the date face.
TEST_F(A3OuMemberColumns, PlainHeadingAndGivenTextStandWhereTheirFormsSay) {
  values.topPos = 3;
  values.dateFace = QStringLiteral("隶书");
  const auto drawn = [this](const std::function<void(const A3OuBlockContext&)>& draw) {
    rs.Clear();
    draw(RealContext());
    return rs.Calls(QStringLiteral("text"));
  };
  const auto live = drawn([](const A3OuBlockContext& c) { DrawA3OuMemberColumnHeading(c, QStringLiteral("欧阳文"), 0); });
  ASSERT_FALSE(live.empty());
  const struct {
    const char* what;
    std::function<void(const A3OuBlockContext&)> draw;
    const char* face;
    const char* glyphs;
    int dx, dy;  // points from the live heading's first glyph
  } cases[] = {
      {"plain heading", [](const A3OuBlockContext& c) { DrawMemberHeadingPlain(c, QStringLiteral("欧阳文"), 0); },
       "宋体", "欧阳德一公长子", 2, 13},
      {"given text", [](const A3OuBlockContext& c) { DrawHeadingText(c, QStringLiteral("长房世系"), 0); }, "隶书",
       "长房世系", 0, 18},
  };
  for (const auto& c : cases) {
    const auto calls = drawn(c.draw);
    ASSERT_FALSE(calls.empty()) << c.what;
    QString glyphs;
    for (const RecordedCall& call : calls) {
      EXPECT_EQ(call.font.face, QString::fromUtf8(c.face)) << c.what;
      glyphs += call.text;
    }
    EXPECT_EQ(glyphs, QString::fromUtf8(c.glyphs)) << c.what;
    EXPECT_NEAR(calls[0].points[0].x() - live[0].points[0].x(), c.dx * 600.0 / 72, 1.0) << c.what;
    EXPECT_NEAR(calls[0].points[0].y() - live[0].points[0].y(), c.dy * 600.0 / 72, 1.0) << c.what;
  }
  EXPECT_TRUE(drawn([](const A3OuBlockContext& c) { DrawMemberHeadingPlain(c, QStringLiteral("陈远山"), 0); }).empty())
      << "the lowest generation";
  EXPECT_EQ(rs.surface.SetFontName(QStringLiteral("宋体")), QStringLiteral("宋体")) << "the face is put back";
}

// A column count (竖行显示字数) below a name's or a heading's glyphs: the
// body's columns hold one glyph each, the name still stands in one column
// and the heading in its two (parent, rank), not spread glyph by glyph over
// the next members' columns.
TEST_F(A3OuMemberColumns, KeepTheNameAndHeadingInTheirColumnsWhateverTheCount) {
  values.columnChars = 1;
  Draw("司马文", QStringLiteral("生于某年"), 700);
  DrawA3OuMemberColumnHeading(RealContext(), QStringLiteral("司马文"), 700);
  const auto columnsIn = [&](const QString& face) {
    std::set<double> xs;
    QString glyphs;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
      if (call.font.face == face) {
        xs.insert(call.points.front().x());
        glyphs += call.text;
      }
    return std::make_pair(int(xs.size()), glyphs);
  };
  EXPECT_EQ(columnsIn(values.nameFace), std::make_pair(1, QStringLiteral("司马文")));
  const auto heading = columnsIn(values.headingFace);
  EXPECT_EQ(heading.second.size(), 6);
  EXPECT_EQ(heading.first, 2) << heading.second.toStdString();
}

}  // namespace
