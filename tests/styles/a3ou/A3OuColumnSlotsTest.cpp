// The column style's slots: twenty a side, where each stands, the reversed
// parent-and-rank line over a member and how the counter moves on.
#include <gtest/gtest.h>

#include "A3OuBlockPage.h"
#include "styles/a3ou/A3OuColumnSlots.h"

namespace {

class A3OuColumnSlots : public A3OuBlockPage {
 protected:
  A3OuColumnSlotFlow Draw(const QString& member, const QString& text, const QString& group, int slot) {
    rs.Clear();
    A3OuColumnSlotFlow flow{slot, 0, {}};
    DrawA3OuMemberSlot(RealContext(), member, text, QStringLiteral("司马德一"), group, flow);
    return flow;
  }
  // The glyphs of the text calls in a face's weight (-weight: in any other
  // weight), joined in drawing order.
  QString Glyphs(int weight) const {
    QString glyphs;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
      if (weight > 0 ? call.font.weight == weight : call.font.weight != -weight) glyphs += call.text;
    return glyphs;
  }
};

// Half the spread 498: slots (498 - 30) / 10 = 46 wide; the right half's
// from LEFT + 498 + 46 = 629 (slot 9) to 1043 (slot 0), the left half's from
// LEFT + 16 = 101 (slot 19) to 515 (slot 10).
TEST_F(A3OuColumnSlots, StandTenToAHalfFromTheRightEdge) {
  EXPECT_EQ(A3OuColumnSlotWidth(values), 46);
  const std::pair<int, int> cases[] = {{0, 1043}, {1, 997}, {9, 629}, {10, 515}, {11, 469}, {19, 101}};
  for (const auto& [slot, x] : cases) EXPECT_EQ(A3OuColumnSlotX(values, slot), x) << slot;
}

// The parent and the rank (or heir text), read backwards: the line is set
// from the left, so it reads from the right.
TEST_F(A3OuColumnSlots, ReverseTheParentAndRankLine) {
  const A3OuBlockContext c = RealContext();
  const struct Case {
    const char* member;
    const char* parent;
    const char* line;
  } cases[] = {
      {"司马文", " 司马德一 ", "子长一德马司"},
      {"司马武", "司马德一", "祧兼一德马司"},
      {"陈秀", "陈德一", "女一德陈"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(A3OuColumnParentRankLine(c, QString::fromUtf8(k.member), QString::fromUtf8(k.parent)),
              QString::fromUtf8(k.line))
        << k.member;
}

// The parent-and-rank line stays inside its slot (997 to 1043 points for
// slot 0) at any frame text size: a size the slot holds is kept, a larger
// one shrinks, and one that would fall below legibility keeps the line's
// first-read characters; the name and text below are untouched.
TEST_F(A3OuColumnSlots, FitTheParentAndRankLineToItsSlot) {
  const double dpu = 600.0 / 72;
  for (const int size : {30, 120, 400, 4000}) {
    SCOPED_TRACE(size);
    values.frameTextSize = size;
    Draw(QStringLiteral("司马文"), QStringLiteral("生"), QString(), 0);
    QString line;
    double right = 0, left = 1e9;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text"))) {
      if (call.font.weight == 1000 || call.points.at(0).y() > (130 + 30) * dpu) continue;
      line += call.text;
      const double x = call.points.at(0).x();
      left = std::min(left, x);
      right = std::max(right, x + call.font.emSize * call.font.horizontalScale);
    }
    ASSERT_FALSE(line.isEmpty()) << rs.Dump().toStdString();
    EXPECT_GE(left, 997 * dpu - 1);
    EXPECT_LE(right, 1043 * dpu + 1) << line.toStdString();
    EXPECT_TRUE(QStringLiteral("子长一德马司").endsWith(line)) << line.toStdString();
    if (size == 30) {
      EXPECT_EQ(line, QStringLiteral("子长一德马司"));
    }
    EXPECT_EQ(Glyphs(1000), QStringLiteral("司马文"));
  }
}

// A text that fits moves the counter to the next even slot, so each member
// starts a pair; one that fills the right half stops at slot 10 with its rest.
TEST_F(A3OuColumnSlots, MoveTheCounterToTheNextPairOrStopAtTheHalf) {
  const std::pair<int, int> fits[] = {{0, 2}, {3, 4}, {8, 10}, {9, 10}, {18, 20}};
  for (const auto& [from, to] : fits) {
    const A3OuColumnSlotFlow flow = Draw(QStringLiteral("司马文"), QStringLiteral("生于某年"), QString(), from);
    EXPECT_EQ(flow.slot, to) << from;
    EXPECT_EQ(flow.overflow, 0) << from;
  }
  const A3OuColumnSlotFlow flow = Draw(QStringLiteral("司马文"), QString(300, QChar(u'甲')), QString(), 8);
  EXPECT_EQ(flow.overflow, 1);
  EXPECT_EQ(flow.slot, 10);
  EXPECT_FALSE(flow.remainder.isEmpty());
  EXPECT_EQ(Glyphs(300).count(u'甲') + flow.remainder.size(), 300);
}

// The group heading and its rule only when the heading is not blank; the
// name a name run broken after its third character; the line over it.
TEST_F(A3OuColumnSlots, DrawTheGroupHeadingOnlyWhenGiven) {
  Draw(QStringLiteral("欧阳德一公"), QStringLiteral("生"), QStringLiteral("  "), 0);
  EXPECT_TRUE(rs.Calls(QStringLiteral("line")).empty()) << rs.Dump().toStdString();
  const QString without = Glyphs(-1000);
  Draw(QStringLiteral("欧阳德一公"), QStringLiteral("生"), QStringLiteral("东村支"), 0);
  const RecordedCall rule = rs.Only(QStringLiteral("line"));
  // x + w - 8 = 1043 + 46 - 8, from TOP - 47 to TOP + 10 (600 dpi).
  EXPECT_EQ(rule.points.at(0), QPointF(1081 * 600 / 72, (130 - 47) * 600 / 72));
  EXPECT_EQ(rule.points.at(1), QPointF(1081 * 600 / 72, (130 + 10) * 600 / 72));
  EXPECT_EQ(Glyphs(-1000), QStringLiteral("东村支") + without);
  EXPECT_EQ(without, QStringLiteral("子次一德马司生"));
  // The name's columns: three glyphs and two.
  std::map<double, QString> columns;
  for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
    if (call.font.weight == 1000) columns[-call.points.at(0).x()] += call.text;
  ASSERT_EQ(columns.size(), 2u) << rs.Dump().toStdString();
  EXPECT_EQ(columns.begin()->second, QStringLiteral("欧阳德"));
  EXPECT_EQ(columns.rbegin()->second, QStringLiteral("一公"));
}

// A name's second column stands inside the member's slot (46 wide, from
// 1043 - 46 to 1043 for slot 0) however wide the book's column step.
TEST_F(A3OuColumnSlots, KeepBothColumnsOfTheNameInTheSlot) {
  for (const int step : {20, 70}) {
    SCOPED_TRACE(step);
    values.columnStep = step;
    Draw(QStringLiteral("欧阳德一公"), QStringLiteral("生"), QString(), 0);
    std::vector<double> columns;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
      if (call.font.weight == 1000) columns.push_back(call.points.at(0).x() * 72 / 600);
    ASSERT_FALSE(columns.empty());
    for (const double x : columns) {
      EXPECT_GE(x, 1043 - 46);
      EXPECT_LT(x, 1043);
    }
  }
}

// A column count (竖行显示字数) below the name's glyphs: the text's columns
// hold one glyph each, but the name keeps its two columns (three glyphs
// and two), the parent-and-rank line its one line and the group heading
// its own, not broken glyph by glyph over the name and the next slots.
TEST_F(A3OuColumnSlots, KeepTheNameLineAndHeadingWhateverTheCount) {
  values.columnChars = 1;
  Draw(QStringLiteral("欧阳德一公"), QStringLiteral("生"), QStringLiteral("东村支"), 0);
  std::map<double, QString> nameColumns;
  std::map<double, QString> lines;  // the other texts by their y
  for (const RecordedCall& call : rs.Calls(QStringLiteral("text"))) {
    if (call.font.weight == 1000) nameColumns[-call.points.at(0).x()] += call.text;
    else if (call.text != QStringLiteral("生")) lines[call.points.at(0).y()] += call.text;
  }
  ASSERT_EQ(nameColumns.size(), 2u) << rs.Dump().toStdString();
  EXPECT_EQ(nameColumns.begin()->second, QStringLiteral("欧阳德"));
  EXPECT_EQ(nameColumns.rbegin()->second, QStringLiteral("一公"));
  ASSERT_EQ(lines.size(), 2u) << rs.Dump().toStdString();
  EXPECT_EQ(lines.begin()->second, QStringLiteral("东村支"));
  EXPECT_EQ(lines.rbegin()->second, QStringLiteral("子次一德马司"));
}

// The genealogy's duplicate mark of a name is not printed.
TEST_F(A3OuColumnSlots, LeaveTheDuplicateMarkOutOfTheName) {
  Draw(QStringLiteral("司马文*2"), QStringLiteral("生"), QString(), 0);
  EXPECT_EQ(Glyphs(1000), QStringLiteral("司马文"));
}

}  // namespace
