// The Gua member blocks on a recording printer page: where each member's
// name stands, the connectors to his parent's or elder sibling's column, the
// cursor moves that put the next member below, and the spouse lines.
#include <gtest/gtest.h>

#include "GuaPage.h"
#include "styles/gua/GuaMemberBlock.h"

namespace {

class GuaMemberBlockTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德昌"}, {"德昌", "永安"}, {"德昌", "永福"}, {"文华", "德明"}});
    config.m_strDifferColor = QStringLiteral("0");
    values.geometry.frameBottom = 773;
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  // The block of each member in walk order, as the placement hands them on.
  void Place(GuaBlockKind kind, const std::vector<std::pair<const char*, int>>& members) {
    GuaBlockContext context{rs.surface, tree, values, config, kind, 1, {}};
    cursors.g0 = 1;
    cursors.prevGen = 1;
    cursors.bottomY = values.geometry.topMargin - 50;
    cursors.rowY = cursors.bottomY + values.memberSpacing;
    for (const auto& [name, generation] : members) {
      DrawGuaMemberBlock(context, cursors, generation, QString::fromUtf8(name), Item(name));
      cursors.prevGen = generation;
      rows.push_back(cursors.rowY);
    }
  }
  // The lines drawn, in points: "x1,y1-x2,y2".
  QStringList Lines() const {
    QStringList lines;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("line"))) {
      const double k = 72 / c.units.perInch;
      lines << QStringLiteral("%1,%2-%3,%4")
                   .arg(qRound(c.points[0].x() * k))
                   .arg(qRound(c.points[0].y() * k))
                   .arg(qRound(c.points[1].x() * k))
                   .arg(qRound(c.points[1].y() * k));
    }
    return lines;
  }

  GuaCursors cursors;
  std::vector<int> rows;
};

// 文华 heads the block; 德昌 stands on his row with his first son 永安;
// 永福 and 德明 each begin a row DIFFER below the lowest text above,
// hanging from the sibling connector of their column.
TEST_F(GuaMemberBlockTest, FirstChildrenStandOnTheirParentsRowAndSiblingsBelow) {
  Place(GuaBlockKind::Normal, {{"文华", 1}, {"德昌", 2}, {"永安", 3}, {"永福", 3}, {"德明", 2}});
  // Rows: the head at bottom + DIFFER (75); name y + 5 (Adobe halves the
  // step) is the lowest text; each later sibling 25 below it.
  EXPECT_EQ(rows, (std::vector<int>{75, 75, 75, 105, 135}));
  EXPECT_EQ(Lines(), (QStringList{
                         "136,80-158,80",    // 德昌 from 文华's column (76 + 60) to his name (163 - 5)
                         "223,80-245,80",    // 永安 from 德昌's column
                         "223,80-223,110",   // 永福: down the sibling connector of column 2 ...
                         "223,110-245,110",  // ... and across to his name
                         "136,80-136,140",   // 德明 below 德昌's line of descent
                         "136,140-158,140",
                     }));
  EXPECT_EQ(cursors.colY[1], 140);
  EXPECT_EQ(cursors.colItem[1], Item("德明"));
  EXPECT_EQ(cursors.colY[2], 110);
  // The head draws no connector and fills no column.
  EXPECT_EQ(cursors.colItem[0], nullptr);
  const std::vector<RecordedCall> lines = rs.Calls(QStringLiteral("line"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().pen->colour, QColor(255, 0, 0));
}

// Spouses stand one a line below the name, one spouse line (8 x 8 x 2.5
// points at 72 to the inch of 600 dots: 19) apart, the first under the
// name's line: the normal block's steps of e (5 under Adobe) would set a
// spouse over the name and the spouse before. The simple frame ends a line
// below the last.
TEST_F(GuaMemberBlockTest, SpousesStandOneALineBelowTheName) {
  tree.theMemberMap[QStringLiteral("文华")].wife = QStringLiteral("李氏,王氏，张氏");
  const struct {
    GuaBlockKind kind;
    int step;    // between two spouse lines
    int bottom;  // the block's end: the last spouse line's, or one line below it
  } cases[] = {{GuaBlockKind::Normal, 19, 137}, {GuaBlockKind::SimpleFrame, 19, 156}};
  for (const auto& c : cases) {
    rs.Clear();
    cursors = {};
    rows.clear();
    Place(c.kind, {{"文华", 1}});
    std::vector<int> tops;
    int previous = -1;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text"))) {
      if (t.text != u"李" && t.text != u"王" && t.text != u"张") continue;
      const int y = qRound(t.points[0].y() * 72 / t.units.perInch);
      if (y != previous) tops.push_back(y);
      previous = y;
    }
    ASSERT_EQ(tops.size(), 3u) << int(c.kind) << rs.Dump().toStdString();
    EXPECT_EQ(tops[1] - tops[0], c.step) << int(c.kind);
    EXPECT_EQ(tops[2] - tops[1], c.step) << int(c.kind);
    EXPECT_EQ(cursors.bottomY, c.bottom) << int(c.kind);
  }
}


// A glyph cell of a recorded text, in points: one em high from its top,
// an em (times the horizontal scale) a full-width character across.
QRectF TextCell(const RecordedCall& t) {
  const double k = 72 / t.units.perInch;
  const double em = t.font.emSize * k;
  double width = 0;
  for (const QChar c : t.text) width += (c.unicode() >= 0x2E80 ? 1.0 : 0.5) * em * t.font.horizontalScale;
  const QPointF at = t.points[0] * k;
  const double top = t.anchor == TextAnchor::CellTopLeft ? at.y() : at.y() - kCellAscent * em;
  return QRectF(at.x(), top, width, em);
}

// The ground a line's stroke covers, in points: the segment widened by
// half its pen on every side (its caps included).
QRectF StrokeArea(const RecordedCall& line) {
  const double k = 72 / line.units.perInch;
  const double half = (line.pen ? line.pen->width : 0) * k / 2;
  return QRectF(line.points[0] * k, line.points[1] * k).normalized().adjusted(-half, -half, half, half);
}

// However wide the content-line pen, the connectors' strokes stay off the
// names they join: the 1.6 points of the presets, the 15 points a key.ini
// without LINE_CONTENT gives, and a pen wider than the gap between two
// columns' names, which is drawn narrower than asked, as wide as the gap
// holds, and no narrower than the preset's.
TEST_F(GuaMemberBlockTest, ConnectorsOfAnyPenWidthStayOffTheNames) {
  const struct {
    const char* dots;  // LINE_CONTENT as the settings hold it, printer dots
    bool narrowed;     // drawn narrower than asked
  } pens[] = {{"13", false}, {"125", false}, {"1000", true}};
  for (const GuaBlockKind kind : {GuaBlockKind::Normal, GuaBlockKind::SimpleFrame})
    for (const auto& p : pens) {
      config.m_strLineContent = QString::fromLatin1(p.dots);
      rs.Clear();
      cursors = {};
      rows.clear();
      Place(kind, {{"文华", 1}, {"德昌", 2}, {"永安", 3}, {"永福", 3}, {"德明", 2}});
      const std::vector<RecordedCall> lines = rs.Calls(QStringLiteral("line"));
      const std::vector<RecordedCall> texts = rs.Calls(QStringLiteral("text"));
      ASSERT_EQ(lines.size(), 6u) << int(kind) << " " << p.dots;
      ASSERT_FALSE(texts.empty());
      for (const RecordedCall& line : lines) {
        ASSERT_TRUE(line.pen);
        const double dots = line.pen->width * 600 / line.units.perInch;
        if (p.narrowed) {
          EXPECT_LT(dots, QString::fromLatin1(p.dots).toDouble()) << int(kind);
          EXPECT_GE(dots, 13) << int(kind);
        } else {
          EXPECT_NEAR(dots, QString::fromLatin1(p.dots).toDouble(), 0.5) << int(kind);
        }
        for (const RecordedCall& text : texts)
          EXPECT_FALSE(StrokeArea(line).intersects(TextCell(text)))
              << int(kind) << " pen " << p.dots << ": " << line.Describe().toStdString() << " over "
              << text.Describe().toStdString();
      }
    }
}


// A name with a character outside the BMP (two UTF-16 units) is as long as
// any other name of as many characters: a three-character name stays on
// one line and the brother below it starts as close as below a plain one.
class GuaExtBNameTest : public GuaMemberBlockTest {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德\U00020000昌"}, {"文华", "德明"}, {"文华", "德和昌"}, {"文华", "德亮"}});
    config.m_strDifferColor = QStringLiteral("0");
    values.geometry.frameBottom = 773;
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
};

TEST_F(GuaExtBNameTest, AnExtBCharacterCountsAsOneInTheNameLines) {
  for (const GuaBlockKind kind : {GuaBlockKind::Normal, GuaBlockKind::SimpleFrame}) {
    rs.Clear();
    cursors = {};
    rows.clear();
    Place(kind, {{"文华", 1}, {"德\U00020000昌", 2}, {"德明", 2}, {"德和昌", 2}, {"德亮", 2}});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2] - rows[1], rows[4] - rows[3]) << int(kind);
  }
}

}  // namespace
