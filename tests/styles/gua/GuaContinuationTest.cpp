// The page turn of each Gua layout on a recording printer page: which
// ancestors the next page repeats and where, the generations a block places,
// and the blocks that begin no page.
#include <gtest/gtest.h>

#include "GuaPage.h"
#include "styles/gua/GuaColumnGeometry.h"
#include "styles/gua/GuaPlacement.h"

namespace {

// 文华 - 德一 - 永一 - 世一, 世二 (a line four generations deep whose last
// member has a younger brother) and 文华 - 德二 - 永二: at the break after
// 世一, 世二 goes on in column 3 and 德二 in column 1.
class GuaContinuationTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"永一", "世一"}, {"永一", "世二"},
          {"文华", "德二"}, {"德二", "永二"}});
    config.m_strDifferColor = QStringLiteral("1");
  }
  // The book from 文华 in one layout; each text set as "page:member@x".
  QStringList Print(GuaBlockKind kind, int height, int last = 4) {
    values.geometry.frameBottom = height;
    values.generationNames = kind == GuaBlockKind::NameOnly;
    values.fiveGenerations = kind == GuaBlockKind::FiveGeneration;
    values.simpleFrame = kind == GuaBlockKind::SimpleFrame;
    GuaBlockContext context{rs.surface, tree, values, config, kind, 1, {}};
    sequence = BookPageSequence(1, true);
    sequence.StartRun();
    GuaPlacement placement(context, sequence, true);
    placement.lastGeneration = last;
    placement.startGeneration = 1;
    placement.frame = [this](bool, int) { ++frames; };
    QStringList texts;
    placement.textPlaced = [&](const GuaPlacedText& t) {
      texts << QStringLiteral("%1:%2@%3").arg(sequence.PageIndex()).arg(t.member).arg(t.x);
    };
    rs.surface.StartDoc();
    placement.PrintBlock({Item("文华")}, 1);
    // 世一's generation heads the next block only when it has children.
    placement.PrintBlock({Item("世一"), Item("世二")}, 4);
    rs.surface.EndPage();
    rs.surface.EndDoc();
    return texts;
  }
  int Column(GuaBlockKind kind, bool front, int k) const { return GuaColumns(kind, values, front).X(k); }

  BookPageSequence sequence;
  int frames = 0;
};

// The normal and five-generation pages repeat every ancestor of the deepest
// continuing member, in the columns left of his (three for column 3); the
// name-only page repeats the parent of each continuing member alone.
TEST_F(GuaContinuationTest, TheNextPageRepeatsTheAncestorsEachLayoutShows) {
  struct Case {
    GuaBlockKind kind;
    int height;
  } cases[] = {{GuaBlockKind::Normal, 90}, {GuaBlockKind::FiveGeneration, 120}, {GuaBlockKind::NameOnly, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    rs.Clear();
    frames = 0;
    const QStringList texts = Print(c.kind, c.height);
    const QStringList first = texts.filter(QRegularExpression("^1:"));
    ASSERT_EQ(first.size(), 4) << texts.join(u' ').toStdString();
    EXPECT_TRUE(first.last().startsWith(QStringLiteral("1:世一@"))) << texts.join(u' ').toStdString();
    const QStringList second = texts.filter(QRegularExpression("^2:"));
    ASSERT_FALSE(second.isEmpty()) << texts.join(u' ').toStdString();
    const auto at = [&](const char* name, int k) {
      return QStringLiteral("2:%1@%2").arg(QString::fromUtf8(name)).arg(Column(c.kind, false, k));
    };
    if (c.kind == GuaBlockKind::NameOnly) {
      // 德二 hangs from 文华 (column 0), 世二 from 永一 (column 2); 德一 is not shown.
      EXPECT_EQ(second.mid(0, 2), (QStringList{at("文华", 0), at("永一", 2)})) << texts.join(u' ').toStdString();
    } else {
      EXPECT_EQ(second.mid(0, 4), (QStringList{at("永一", 2), at("德一", 1), at("文华", 0), at("世二", 3)}))
          << texts.join(u' ').toStdString();
    }
    EXPECT_EQ(frames, int(sequence.pages.size()));
  }
}

// 结束世代 is the last generation every layout places, and a block none of
// whose first-column members has children begins no page: the book of
// three generations is one page with nothing after it.
TEST_F(GuaContinuationTest, TheLastGenerationEndsEveryLayout) {
  for (GuaBlockKind kind : {GuaBlockKind::Normal, GuaBlockKind::NameOnly, GuaBlockKind::FiveGeneration}) {
    SCOPED_TRACE(int(kind));
    rs.Clear();
    frames = 0;
    const QStringList texts = Print(kind, 800, 3);
    EXPECT_EQ(texts.filter(QRegularExpression("世")).size(), 0) << texts.join(u' ').toStdString();
    EXPECT_EQ(texts.size(), 5) << texts.join(u' ').toStdString();
    EXPECT_EQ(sequence.pages.size(), 1u);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 1u);
  }
}

// 文华 - 德一 - 永一 and 文华 - 德二 - 永二 with a name of seven characters
// (three lines): on a frame whose foot is at 150 points 德二's row (105) has
// room for him but not for his son's name.
class GuaBreakBeforeTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"文华", "德二"}, {"德二", "永二长名字长名字"}});
    config.m_strDifferColor = QStringLiteral("1");
    values.geometry.frameBottom = 150;
    values.lastGeneration = 3;
  }
};

// The member whose lines would pass the foot is not cut there: the page
// breaks before him although his line of descent goes on, and he stands on
// the next page's first row beside his repeated father and grandfather.
TEST_F(GuaBreakBeforeTest, AMemberThatWouldPassTheFootBeginsTheNextPage) {
  GuaBlockContext context{rs.surface, tree, values, config, GuaBlockKind::Normal, 1, {}};
  BookPageSequence sequence(1, true);
  sequence.StartRun();
  GuaPlacement placement(context, sequence, true);
  placement.lastGeneration = 3;
  placement.startGeneration = 1;
  QStringList texts;
  placement.textPlaced = [&](const GuaPlacedText& t) {
    texts << QStringLiteral("%1:%2@%3,%4").arg(sequence.PageIndex()).arg(t.member).arg(t.x).arg(t.y);
  };
  rs.surface.StartDoc();
  placement.PrintBlock({Item("文华")}, 1);
  rs.surface.EndPage();
  rs.surface.EndDoc();
  const auto x = [this](bool front, int k) { return GuaColumns(GuaBlockKind::Normal, values, front).X(k); };
  EXPECT_EQ(texts, (QStringList{QStringLiteral("1:文华@%1,75").arg(x(true, 0)), QStringLiteral("1:德一@%1,75").arg(x(true, 1)),
                                QStringLiteral("1:永一@%1,75").arg(x(true, 2)), QStringLiteral("1:德二@%1,105").arg(x(true, 1)),
                                QStringLiteral("2:德二@%1,75").arg(x(false, 1)), QStringLiteral("2:文华@%1,75").arg(x(false, 0)),
                                QStringLiteral("2:永二长名字长名字@%1,75").arg(x(false, 2))}));
  // Nothing passes the foot.
  for (const RecordedCall& call : rs.Calls(QStringLiteral("text")))
    EXPECT_LT(call.points[0].y() * 72 / call.units.perInch, 150) << call.text.toStdString();
}

}  // namespace
