// A block whose text does not fit is continued part by part, member and
// spouse alike, until no text is left; a part that places nothing on a
// fresh side stops the run instead of turning pages for ever.
#include <gtest/gtest.h>

#include "A3OuBlockPage.h"
#include "styles/a3ou/A3OuBlocks.h"

namespace {

using Form = A3OuBlockForm;

class A3OuBlockContinued : public A3OuBlockPage {
 protected:
  // The page body's turn: onto the left half after a stop at the fold,
  // onto a fresh side after one at the left limit.
  A3OuBlockEnd Run(const A3OuBlock& block, A3OuBlockFlow& flow, const A3OuBlockContext& c) {
    return DrawA3OuBlockContinued(c, block, flow, [this, &c](A3OuBlockFlow& f) {
      turns.push_back(f.overflow);
      f.x = f.overflow == 1 ? c.values.geometry.frontMargin + c.values.HalfWidth() - 22 : 0;
      if (f.overflow == 2) {
        rs.surface.EndPage();
        rs.surface.StartPage();
      }
    });
  }
  std::vector<int> turns;
};

// A spouse's text stopped at the fold and then at the left limit is drawn
// on in three parts: the rest of each, on the left half and then a fresh
// side, in the normal form without the portrait, name and title again.
TEST_F(A3OuBlockContinued, ASpouseBlockContinuesUntilNoTextIsLeft) {
  codes = {{1, QStringLiteral("乙丙")}, {2, QStringLiteral("丙")}, {0, QString()}};
  const A3OuBlockContext c = Context();
  A3OuBlockFlow flow{700, 0, {}};
  const A3OuBlock block{Form::BesidePortrait, QStringLiteral("司马文"), QStringLiteral("王氏"),
                        QStringLiteral("甲乙丙"), 3};
  EXPECT_EQ(Run(block, flow, c), A3OuBlockEnd::Placed);
  EXPECT_EQ(turns, (std::vector<int>{1, 2}));
  ASSERT_EQ(Of(QStringLiteral("portrait")).size(), 1u) << Places().toStdString();
  const auto parts = Of(QStringLiteral("body"));
  ASSERT_EQ(parts.size(), 2u) << Places().toStdString();
  EXPECT_EQ(parts[0].text, QStringLiteral("乙丙"));
  EXPECT_EQ(parts[0].x, 85 + 498 - 22 - 25 - HalfBody());
  EXPECT_EQ(parts[1].text, QStringLiteral("丙"));
  EXPECT_EQ(parts[1].x, 1032 + 37 - HalfBody());
  EXPECT_EQ(Of(QStringLiteral("runName")).size(), 3u);
  EXPECT_EQ(Of(QStringLiteral("topBand")).size(), 3u);
  EXPECT_EQ(flow.overflow, 0);
  EXPECT_TRUE(flow.remainder.isEmpty());
}

// With the book's short lines on the continuation takes the short-line form.
TEST_F(A3OuBlockContinued, ContinuesInTheShortLineFormWhenTheBookHasShortLines) {
  values.shortLine = true;
  codes = {{2, QStringLiteral("乙")}};
  const A3OuBlockContext c = Context();
  A3OuBlockFlow flow{700, 0, {}};
  Run({Form::Normal, QStringLiteral("司马文"), QStringLiteral("李氏"), QStringLiteral("甲乙"), 3}, flow, c);
  ASSERT_EQ(Of(QStringLiteral("body")).size(), 1u) << Places().toStdString();
  ASSERT_EQ(Of(QStringLiteral("shortLine")).size(), 1u) << Places().toStdString();
  EXPECT_EQ(Of(QStringLiteral("shortLine"))[0].text, QStringLiteral("乙"));
}

// A text the flow cannot start on a fresh side (it hands all of it back)
// ends the block as stuck; so do two parts in a row that place nothing.
TEST_F(A3OuBlockContinued, APartPlacingNothingOnAFreshSideIsStuck) {
  const QString text = QStringLiteral("甲乙");
  codes = {{2, text}, {2, text}, {2, text}};
  A3OuBlockContext c = Context();
  A3OuBlockFlow flow{700, 0, {}};
  EXPECT_EQ(Run({Form::Normal, QStringLiteral("司马文"), QString(), text, 3}, flow, c), A3OuBlockEnd::Stuck);
  EXPECT_EQ(turns.size(), 1u);

  turns.clear();
  codes = {{1, text}, {1, text}, {1, text}, {1, text}};
  flow = {700, 0, {}};
  EXPECT_EQ(Run({Form::Normal, QStringLiteral("司马文"), QString(), text, 3}, flow, c), A3OuBlockEnd::Stuck);
  EXPECT_EQ(turns.size(), 2u);
}

// On the surface's own flows: a spouse text of 1500 glyphs, started on the
// left half near the left limit, runs over several parts and sides and every
// glyph of it is drawn.
TEST_F(A3OuBlockContinued, OnTheSurfaceEveryGlyphOfALongSpouseTextIsDrawn) {
  const QString text(1500, QChar(u'甲'));
  const A3OuBlockContext c = RealContext();
  A3OuBlockFlow flow{300, 0, {}};
  EXPECT_EQ(Run({Form::Normal, QStringLiteral("司马文"), QStringLiteral("王氏"), text, 3}, flow, c),
            A3OuBlockEnd::Placed);
  EXPECT_GE(turns.size(), 2u);
  int glyphs = 0;
  for (const RecordedCall& call : rs.Calls(QStringLiteral("text"))) glyphs += call.text.count(u'甲');
  EXPECT_EQ(glyphs, 1500);
  EXPECT_EQ(rs.Calls(QStringLiteral("text")).size(), 1500 + (turns.size() + 1) * (2 + 4));
}

}  // namespace
