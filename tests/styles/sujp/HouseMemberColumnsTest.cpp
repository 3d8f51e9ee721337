// The member columns of the printing-house book's folded sheets, on a
// recording device with flows that log their calls. The numbers:
//   band step ((800 - 8) - (100 - 10)) / 5 = 140; band 1 column top 100 + 140 + 3 + 35 = 278
//   first column x 821 - 10 = 811, its name label at 811 - TEXT_POS 5 = 806
//   fold centre 30 + (836 + 4) / 2 + 8 = 458, band (438, 518] (compact (438, 483])
//   portraits at 600 dpi: height (30 / 10) x 20 x 600 / 72 = 500, width 375, slot 375 x 72 / 600 + 5 = 50
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include <QImage>
#include <vector>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "vertical/SuColumns.h"

namespace {

struct FoldCall {
  QString flow;
  int x = 0;
  int y = 0;
  int limit = 0;
  QString text;
  int floor = 0;  // the column floor the flow was handed
  std::optional<FoldBand> band;  // the fold band placed by the caller
};

class HouseMemberColumns : public ::testing::Test {
 protected:
  HouseMemberColumns() {
    g.page.topMargin = 100;
    g.page.frontMargin = 30;
    g.textDiffer = 20;
    g.textCount = 20;
    g.textWidth = 30;
    g.textPos = 5;
    g.suPos = 3;
    g.leftDiffer2 = 7;
    g.folded.bottom = 800;
    g.folded.width = 836;
    g.folded.fishWidth = 20;
    g.folded.rightLimit = 821;
    g.folded.boxPitch = 30;
    struInfo& member = family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏"));
    member.gene = QStringLiteral("2");
    member.wife = QStringLiteral("李氏,王氏,赵氏");
  }
  void SetUp() override {
    CPrintRX& s = rs.surface;
    s.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(s.OpenPrinter(), 0);
    ASSERT_EQ(s.StartDoc(), 0);
    ASSERT_EQ(s.StartPage(), 0);
    rs.Clear();
  }

  // Flows that draw nothing; the body flow hands back `rest` as its remainder.
  SuColumnFlows Flows(const QString& rest = QString()) {
    auto recorder = [this, rest](const char* name) {
      return [this, rest, flow = QString::fromLatin1(name)](CPrintRX& rx, FlowArgs a) {
        calls.push_back({flow, a.x, a.y, a.limitX, a.text, rx.columnFloor, a.foldBand});
        FlowOutcome out;
        out.remainder = flow == u"name" ? QString() : rest;
        out.code = out.remainder.isEmpty() ? 0 : 2;
        out.result = a.x - 40;
        return out;
      };
    };
    SuColumnFlows f;
    f.foldName = recorder("name");
    f.foldBoxed = recorder("boxed");
    f.foldBoxed2 = recorder("boxed2");
    f.foldMetrics = recorder("metrics");
    return f;
  }

  SuColumnState Draw(bool compact, int cursor, const QString& text = QStringLiteral("[文华]T生于1900"),
                     const QString& rest = QString()) {
    SuColumnState state;
    state.cursor = cursor;
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, Flows(rest));
    const SuColumnInput in{text, 2, 1, true, QStringLiteral("文华")};
    if (compact) columns.DrawFoldedMemberColumnCompact(in, state);
    else columns.DrawFoldedMemberColumn(in, state);
    return state;
  }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(842, 595)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuColumnGeometry g;
  std::vector<FoldCall> calls;
};

TEST_F(HouseMemberColumns, NameLabelThenTheRestOneStepLeft) {
  const SuColumnState state = Draw(false, 0);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].flow, QStringLiteral("name"));
  EXPECT_EQ(calls[0].text, QStringLiteral("[文华]"));
  EXPECT_EQ(calls[0].x, 806);
  EXPECT_EQ(calls[0].y, 278);
  EXPECT_EQ(calls[0].limit, 48);
  // The rest keeps its leading column break; the stop line moves by LEFT_DIFFER_2.
  EXPECT_EQ(calls[1].flow, QStringLiteral("boxed"));
  EXPECT_EQ(calls[1].text, QStringLiteral("T生于1900"));
  EXPECT_EQ(calls[1].x, 791);
  EXPECT_EQ(calls[1].limit, 45);
  EXPECT_EQ(state.cursor, 751);
  EXPECT_EQ(state.overflowCode, 0);

  // The next member's column starts one step left of this one's last.
  calls.clear();
  Draw(false, 751);
  EXPECT_EQ(calls[0].x, 751 - 20 - 5);
}

// The columns stop above the bar that joins the next band's brothers
// (100 + 15 + 2 x 140 - 31 = 364, less half the 2-point pen and a point),
// the fifth band above the frame's foot; the floor is put back afterwards.
TEST_F(HouseMemberColumns, TheColumnsStopAboveTheNextBandsBarAndTheFoot) {
  g.lineContent = 17;  // 17 / 600 inch: about 2 points
  Draw(false, 0);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].floor, 364 - 2 - 1);
  EXPECT_EQ(calls[1].floor, 364 - 2 - 1);
  EXPECT_EQ(rs.surface.columnFloor, 0);
  EXPECT_EQ(CSuColumns(rs.surface, family.tree, family.tree.Config(), g).FoldedBandFloor(4), 784 - 2 - 1);
}

TEST_F(HouseMemberColumns, PortraitsTakeSlotsLeftOfTheName) {
  TempWorkingFolder folder;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL(
      " create table if not exists listinfo ( bname VARCHAR(200), name VARCHAR(100), "
      "filename VARCHAR(100), filename_tail VARCHAR(20), fzip  BLOB(100) ) "));
  QImage picture(30, 40, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  ASSERT_TRUE(picture.save(folder.file(QStringLiteral("p.png"))));
  for (const QString& key : {QStringLiteral("文华"), QStringLiteral("文华王氏")})
    ASSERT_TRUE(InsertPortraitFromFile(family.tree.GenealogyName(), key, folder.file(QStringLiteral("p.png"))));
  family.tree.theMemberMap[QStringLiteral("文华")].portrait = QStringLiteral("文华");
  family.tree.m_spousePortraits[QStringLiteral("文华王氏")] = 1;
  g.printPictures = true;

  Draw(false, 0);
  // Slot 1 the member's, slot 2 the second spouse's (the first has none):
  // left (811 - 50 k - 5) x 600 / 72, top (278 - 25) x 600 / 72.
  QStringList rects;
  for (const RecordedCall& image : rs.Calls(QStringLiteral("image")))
    rects << QStringLiteral("%1,%2").arg(image.points[0].x()).arg(image.points[0].y());
  EXPECT_EQ(rects, QStringList({"6300,2108", "5883,2108"}));
  // The text moves two slots and one step left.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].x, 811 - 2 * 50 - 20);

  // With 紧凑排列 four steps per portrait instead.
  calls.clear();
  g.folded.compactSpacing = true;
  Draw(false, 0);
  EXPECT_EQ(calls[1].x, 811 - 2 * 4 * 20);
}

TEST_F(HouseMemberColumns, CompactSpacingWithoutPortraits) {
  g.folded.compactSpacing = true;
  Draw(false, 0);
  ASSERT_EQ(calls.size(), 2u);
  // The plain body starts at the name's own x, its leading break moving on.
  EXPECT_EQ(calls[1].x, 811);
  EXPECT_EQ(calls[1].text, QStringLiteral("T生于1900"));
  calls.clear();
  Draw(true, 0);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].flow, QStringLiteral("boxed2"));
  EXPECT_EQ(calls[1].x, 791);
  EXPECT_EQ(calls[1].text, QStringLiteral("生于1900"));
  // The compact body stops at its limit: 10 points in from the frame's
  // edge, two clear of its inner rule's pen (8 in), not at the rule.
  EXPECT_EQ(calls[1].limit, 40);
}

// The body's last columns on a sheet stop right of the frame's inner rule
// (8 points in from the frame's edge at 30) whatever LEFT_DIFFER_2 and the
// column step: the plain body stops a column step right of its limit, and
// a negative LEFT_DIFFER_2 under a small step let a column start on the
// rule. Its fold band holds every x at which a column (a body glyph, 8
// points, wide) would meet the fold strip (20 points either side of the
// fold's middle at 458), two points clear, wherever the limit stands.
TEST_F(HouseMemberColumns, TheBodyStopsInsideTheFrameAndOffTheFold) {
  struct Case {
    const char* what;
    bool compact;
    int leftDiffer2;
    int step;
    int limit;
  };
  const Case cases[] = {
      {"plain, room at the left", false, 7, 20, 45},
      {"plain, LEFT_DIFFER_2 -22 under a 20-point step", false, -22, 20, 20},
      {"plain, LEFT_DIFFER_2 -22 under a 40-point step", false, -22, 40, 16},
      {"compact, LEFT_DIFFER_2 ignored", true, -22, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.leftDiffer2 = c.leftDiffer2;
    g.textDiffer = c.step;
    g.folded.compactSpacing = c.compact;
    calls.clear();
    Draw(c.compact, 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].limit, c.limit);
    ASSERT_TRUE(calls[1].band.has_value());
    for (const int x : {458 - 20 - 2 - 8, 458 - 20, 458, 458 + 20, 458 + 20 + 2})
      EXPECT_TRUE(calls[1].band->Holds(x)) << x;
  }
}

// A member's text starts a column step left of his x, or as many steps as
// its first column's glyphs (8 points wide) take to end a point short of
// his name's column (TEXT_POS 5 left of his x): 14 points.
TEST_F(HouseMemberColumns, TheTextStartsClearOfTheName) {
  struct Case {
    int step;
    int textX;
  };
  for (const Case& c : {Case{20, 811 - 20}, Case{14, 811 - 14}, Case{10, 811 - 20}, Case{4, 811 - 16}}) {
    SCOPED_TRACE(c.step);
    g.textDiffer = c.step;
    calls.clear();
    Draw(false, 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].x, c.textX);
  }
}

TEST_F(HouseMemberColumns, TheFoldBandAndTheLeftLimitHandTheRestBack) {
  struct Case {
    const char* what;
    bool compact;
    int cursor;
    int code;  // -1: the rest was flowed
  };
  const Case cases[] = {
      {"text column at 460, in the fold band", false, 500, 1},
      {"text column at 520, right of the band", false, 560, -1},
      {"text column at 495, in the plain band only", false, 535, 1},
      {"compact: 495 is right of its narrower band", true, 535, -1},
      {"compact: 55 at the left limit", true, 95, 2},
      {"compact: 60 right of the left limit", true, 100, -1},
      {"plain: no left limit of its own", false, 95, -1},
  };
  for (const Case& c : cases) {
    calls.clear();
    const SuColumnState state = Draw(c.compact, c.cursor);
    if (c.code < 0) {
      EXPECT_EQ(calls.size(), 2u) << c.what;
      EXPECT_EQ(state.overflowCode, 0) << c.what;
      continue;
    }
    EXPECT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(state.overflowCode, c.code) << c.what;
    EXPECT_TRUE(state.overflow) << c.what;
    EXPECT_EQ(state.carry, QStringLiteral("生于1900")) << c.what;
    // The column x handed back is the name label's.
    EXPECT_EQ(state.cursor, c.cursor - 20 - 5 - 40) << c.what;
  }
}

TEST_F(HouseMemberColumns, ARemainderLosesItsLeadingLineBreak) {
  const SuColumnState state = Draw(false, 0, QStringLiteral("[文华]T生于1900"), QStringLiteral("\r\n卒于1980"));
  EXPECT_EQ(state.overflowCode, 2);
  EXPECT_EQ(state.carry, QStringLiteral("卒于1980"));
}

TEST_F(HouseMemberColumns, OnlyTheNameWhenTheTextIsTheNameAlone) {
  const SuColumnState state = Draw(false, 0, QStringLiteral("[文华]"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(state.cursor, 806 - 40);
}

TEST_F(HouseMemberColumns, ACarriedTextIsOneFlowWithItsLongNameBroken) {
  SuColumnState state;
  CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, Flows());
  columns.DrawFoldedMemberColumn({QStringLiteral("[爱新觉罗弘历]T生于1711"), 2, 1, true, QString()}, state);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].flow, QStringLiteral("boxed"));
  EXPECT_EQ(calls[0].x, 811);
  EXPECT_EQ(calls[0].text, QStringLiteral("[爱新觉罗T弘历]T生于1711"));
}

// The older column: the whole text in one flow, its long name broken, from
// the right limit - 5 (or 10 left of the last column) at the live column's
// top, stopping at the live body's limit; the flow's code comes back.
TEST_F(HouseMemberColumns, TheOlderColumnSetsTheWholeTextInOneFlow) {
  const struct {
    int cursor;
    const char* rest;
    int x;
    int code;
  } cases[] = {{0, "", 816, 0}, {700, "", 690, 0}, {0, "余下", 816, 2}};
  for (const auto& c : cases) {
    calls.clear();
    SuColumnState state{c.cursor, false, {}};
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, Flows(QString::fromUtf8(c.rest)));
    columns.DrawFoldedMemberTextOld({QStringLiteral("[爱新觉罗弘历]T生于1711"), 2, 1, true, QStringLiteral("爱新觉罗弘历")},
                                    state);
    ASSERT_EQ(calls.size(), 1u) << c.cursor;
    EXPECT_EQ(std::tuple(calls[0].flow, calls[0].x, calls[0].y, calls[0].limit, calls[0].text),
              std::tuple(QStringLiteral("metrics"), c.x, 278, 45, QStringLiteral("[爱新觉罗T弘历]T生于1711")))
        << c.cursor;
    EXPECT_EQ(state.cursor, c.x - 40) << c.cursor;
    EXPECT_EQ(state.overflowCode, c.code) << c.cursor;
    EXPECT_EQ(state.carry, QString::fromUtf8(c.rest)) << c.cursor;
  }
}

}  // namespace
