// Where the member columns and carried columns of the Su tree book set their
// texts: the flow each body picks and its x, y and limit, on the geometry of
// SuColumnPage.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "SuColumnPage.h"
#include "booktext/PageMaps.h"
#include "vertical/SuColumns.h"

namespace {

using Draw = void (CSuColumns::*)(const SuColumnInput&, SuColumnState&);

QString Describe(const std::vector<FlowCall>& calls) {
  QStringList out;
  for (const FlowCall& c : calls) out << QStringLiteral("%1(%2,%3 limit %4)").arg(c.flow).arg(c.x).arg(c.y).arg(c.limit);
  return out.join(u' ');
}

class SuColumns : public SuColumnPage {
 protected:
  // Draws with recording flows and gives the calls as "flow(x,y limit L)".
  QString Run(Draw draw, const SuColumnInput& in, SuColumnState& state) {
    calls.clear();
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows(), &pages);
    (columns.*draw)(in, state);
    return Describe(calls);
  }
  SuColumnInput Band(int band, bool front = true, const QString& text = QStringLiteral("[甲]T文")) {
    return {text, 1 + band, 1, front, QString()};
  }
  BookPageRecords pages;
};

struct PositionCase {
  const char* what;
  Draw draw;
  std::function<void(SuColumnGeometry&)> set;
  int band;
  bool front;
  int cursor;
  const char* expected;
};

TEST_F(SuColumns, EachBodySetsItsTextWhereTheLayoutSays) {
  const PositionCase cases[] = {
      {"standard, first column of a front page", &CSuColumns::DrawMemberColumn, nullptr, 1, true, 0,
       "noPhoto(470,264 limit 72)"},
      {"standard, after a column of a back page", &CSuColumns::DrawMemberColumn, nullptr, 1, false, 300,
       "noPhoto(285,264 limit 52)"},
      {"standard with 名称对齐: lowered by 20 - TEXT_HIGHT", &CSuColumns::DrawMemberColumn,
       [](auto& g) { g.nameAlign = true; }, 1, true, 0, "noPhotoAligned(470,274 limit 72)"},
      {"compact (取消世系): BROTHER_DIFFER / 2 + 10 left of the cursor", &CSuColumns::DrawMemberColumn,
       [](auto& g) { g.cancelLineage = true; }, 1, true, 300, "text(265,264 limit 72)"},
      {"data branch: BROTHER_DIFFER left of the cursor", &CSuColumns::DrawMemberColumnDataBranch, nullptr, 1, true,
       300, "text(255,264 limit 72)"},
      {"paged, a middle band: 28 above its raised band (151 high), instead of 20 below", &CSuColumns::DrawMemberColumnPaged,
       nullptr, 1, true, 0, "noPhoto(470,226 limit 72)"},
      {"lineage", &CSuColumns::DrawMemberColumnLineage, nullptr, 2, true, 0, "noPhoto(470,405 limit 72)"},
      {"simple frame", &CSuColumns::DrawMemberColumnSimpleFrame, nullptr, 1, true, 300,
       "fixedFont(255,198 limit 72)"},
      {"carried, standard, raised by the name step", &CSuColumns::DrawCarriedMemberColumn,
       [](auto& g) {
         g.wordDiffer2 = 1.5;
         g.printNameWord = 2;
       },
       1, true, 0, "photoColumn(470,253 limit 72)"},
      {"carried, standard with 名称对齐: lowered, then raised two glyphs", &CSuColumns::DrawCarriedMemberColumn,
       [](auto& g) { g.nameAlign = true; }, 1, true, 0, "photoColumnAligned(470,260 limit 72)"},
      {"carried, standard with 打印图形 and 名称对齐: only raised", &CSuColumns::DrawCarriedMemberColumn,
       [](auto& g) {
         g.nameAlign = true;
         g.printPictures = true;
       },
       1, true, 0, "photoColumnAligned(470,250 limit 72)"},
      {"carried, PDF: at the column top", &CSuColumns::DrawCarriedMemberColumn, [](auto& g) { g.printPdf = true; }, 1,
       true, 0, "photoColumn(470,264 limit 72)"},
      {"carried, paged with 名称对齐: no aligned flow", &CSuColumns::DrawCarriedMemberColumn,
       [](auto& g) {
         g.styleCode = 7;
         g.nameAlign = true;
       },
       1, true, 0, "photoColumn(470,236 limit 72)"},
      {"carried, compact, first column of a back page", &CSuColumns::DrawCarriedMemberColumn,
       [](auto& g) { g.cancelLineage = true; }, 1, false, 0, "photoColumn(477,264 limit 52)"},
      {"carried, compact after a column", &CSuColumns::DrawCarriedMemberColumnDataBranch, nullptr, 1, true, 300,
       "photoColumn(255,264 limit 72)"},
      {"carried, simple frame, first column of a front page", &CSuColumns::DrawCarriedMemberColumnSimpleFrame,
       nullptr, 1, true, 0, "fixedFont(517,198 limit 72)"},
  };
  for (const PositionCase& c : cases) {
    const SuColumnGeometry saved = g;
    if (c.set) c.set(g);
    SuColumnState state{c.cursor, false, {}};
    EXPECT_EQ(Run(c.draw, Band(c.band, c.front), state), QString::fromUtf8(c.expected)) << c.what;
    EXPECT_EQ(state.cursor, calls.empty() ? c.cursor : calls.back().x - 40) << c.what;
    g = saved;
  }
}

// A cursor of 0 tells a band with nothing set on the page: a column whose
// next step lands on x 0 (a wide 竖行文字间距) must leave its band full,
// so the text carried after it goes on left of it rather than over the
// page's first column, and the placer sees the band past its left limit.
TEST_F(SuColumns, AColumnEndingAtXZeroLeavesItsBandFull) {
  struct EdgeCase {
    const char* what;
    Draw draw;
    int cursor;  // puts the recorded column at x 40, its next at 0
  };
  const EdgeCase cases[] = {
      {"a member's column", &CSuColumns::DrawMemberColumn, 55},
      {"a carried column", &CSuColumns::DrawCarriedMemberColumnDataBranch, 85},
  };
  for (const EdgeCase& c : cases) {
    SuColumnState state{c.cursor, false, {}};
    Run(c.draw, Band(1), state);
    ASSERT_FALSE(calls.empty()) << c.what;
    ASSERT_EQ(calls.back().x, 40) << c.what;
    EXPECT_LT(state.cursor, 0) << c.what;
    Run(&CSuColumns::DrawCarriedMemberColumnDataBranch, Band(1), state);
    ASSERT_FALSE(calls.empty()) << c.what;
    EXPECT_LT(calls.back().x, 40) << c.what << ": the next column went to " << calls.back().x;
  }
}

// The layouts that step by the member spacing (资料分支, 简单外框) set a
// member one spacing left of the x his band gives him, itself a spacing
// left of the previous member's last column. Two spacings narrower than a
// column step (a spacing typed below one step is laid out as one step, 10
// points short of it) or than the name glyph set the name on that column:
// the member stands a column step, or his name glyph's width, from it.
TEST_F(SuColumns, SpacingLayoutsKeepAMemberAColumnStepFromThePrevious) {
  struct StepCase {
    const char* what;
    int memberSpacing;
    int nameSize;  // half device units at 600 dpi; 0 leaves the page's
    const char* dataBranch;
    const char* simpleFrame;
  };
  const StepCase cases[] = {
      {"two spacings wider than the step: one spacing", 40, 0, "text(255,264 limit 72)", "fixedFont(255,198 limit 72)"},
      {"spacing 3 under a step of 20: the step less the spacing, 17", 3, 0, "text(278,264 limit 72)",
       "fixedFont(278,198 limit 72)"},
      {"spacing 10, half the step: the spacing", 10, 0, "text(285,264 limit 72)", "fixedFont(285,198 limit 72)"},
      {"a 30-point name glyph over spacing 3: its width less the spacing", 3, 125, "text(268,264 limit 72)",
       "fixedFont(268,198 limit 72)"},
  };
  for (const StepCase& c : cases) {
    const SuColumnGeometry saved = g;
    g.brotherDiffer = c.memberSpacing;
    const int nameSize = rs.surface.nameFontSize;
    if (c.nameSize != 0) rs.surface.nameFontSize = c.nameSize;
    SuColumnState branch{300, false, {}};
    EXPECT_EQ(Run(&CSuColumns::DrawMemberColumnDataBranch, Band(1), branch), QString::fromUtf8(c.dataBranch))
        << c.what;
    SuColumnState frame{300, false, {}};
    EXPECT_EQ(Run(&CSuColumns::DrawMemberColumnSimpleFrame, Band(1), frame), QString::fromUtf8(c.simpleFrame))
        << c.what;
    rs.surface.nameFontSize = nameSize;
    g = saved;
  }
}

// The older routines start where their live relatives start, on the flows
// they were written for, and set the text unraised.
TEST_F(SuColumns, OlderRoutinesSetTheirTextOnTheirOwnFlows) {
  const PositionCase cases[] = {
      // Rows of (734 - 100) / 5 = 126 on the fixed page, whatever HIGHT says.
      {"bracketed column, first of a front page", &CSuColumns::DrawBracketTextOld, nullptr, 1, true, 0,
       "shortColumn(480,246 limit 0)"},
      {"bracketed column, first of a back page", &CSuColumns::DrawBracketTextOld, nullptr, 2, false, 0,
       "shortColumn(455,372 limit 0)"},
      {"bracketed column after a column", &CSuColumns::DrawBracketTextOld, nullptr, 1, false, 300,
       "shortColumn(290,246 limit 0)"},
      {"short text alone", &CSuColumns::DrawMemberTextShortOld, nullptr, 1, true, 0, "shortText(470,264 limit 72)"},
      {"short text after a column of a back page", &CSuColumns::DrawMemberTextShortOld, nullptr, 1, false, 300,
       "shortText(285,264 limit 52)"},
      {"wide fixed-font text alone", &CSuColumns::DrawMemberTextOld, nullptr, 2, true, 0, "wide(470,405 limit 72)"},
      {"member column", &CSuColumns::DrawMemberColumnOld, nullptr, 1, true, 0, "wideStepFixedFont(470,264 limit 72)"},
      {"member column with 名称对齐", &CSuColumns::DrawMemberColumnOld, [](auto& g) { g.nameAlign = true; }, 1, true,
       0, "wideStepFixedFont(470,274 limit 72)"},
      {"carried text: no name step", &CSuColumns::DrawCarriedMemberTextOld,
       [](auto& g) {
         g.wordDiffer2 = 1.5;
         g.printNameWord = 2;
       },
       1, true, 0, "wideStep(470,264 limit 72)"},
      {"carried text with 名称对齐: lowered, not raised", &CSuColumns::DrawCarriedMemberTextOld,
       [](auto& g) { g.nameAlign = true; }, 1, true, 0, "fixedFont(470,274 limit 72)"},
      {"compact carried column, first of a back page, 名称对齐 not read", &CSuColumns::DrawCarriedMemberColumnOld,
       [](auto& g) { g.nameAlign = true; }, 1, false, 0, "photoColumn(477,264 limit 52)"},
      {"compact carried column after a column", &CSuColumns::DrawCarriedMemberColumnOld, nullptr, 1, true, 300,
       "photoColumn(255,264 limit 72)"},
  };
  for (const PositionCase& c : cases) {
    const SuColumnGeometry saved = g;
    if (c.set) c.set(g);
    SuColumnState state{c.cursor, false, {}};
    EXPECT_EQ(Run(c.draw, Band(c.band, c.front), state), QString::fromUtf8(c.expected)) << c.what;
    EXPECT_EQ(state.cursor, calls.empty() ? c.cursor : calls.back().x - 40) << c.what;
    g = saved;
  }
  // The live column is on its live flows again after an older one.
  SuColumnState state;
  CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows(), &pages);
  calls.clear();
  columns.DrawMemberColumnOld(Band(1), state);
  columns.DrawMemberColumn(Band(1), state);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].flow, QStringLiteral("noPhoto"));
}

TEST_F(SuColumns, OlderTextsWrapTheLongNameAndTheShortFlowNeverCarries) {
  // The bracketed column sets the text as it comes, in brackets, and never
  // carries anything.
  SuColumnState bracketed{0, true, QStringLiteral("旧的")};
  Run(&CSuColumns::DrawBracketTextOld, Band(1, true, QStringLiteral("德明")), bracketed);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("[德明]"));
  EXPECT_FALSE(bracketed.overflow);
  EXPECT_TRUE(bracketed.carry.isEmpty());

  SuColumnState state{0, true, QStringLiteral("旧的")};
  Run(&CSuColumns::DrawMemberTextShortOld, Band(1, true, QStringLiteral("[欧阳文华明]T生")), state);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("[欧阳文华T明]T生"));
  EXPECT_FALSE(state.overflow);
  EXPECT_TRUE(state.carry.isEmpty());
}

TEST_F(SuColumns, CarriedPdfTextLeavesOutTheEmptyName) {
  g.printPdf = true;
  SuColumnState state;
  Run(&CSuColumns::DrawCarriedMemberColumn, Band(1, true, QStringLiteral("[]余下的字")), state);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("余下的字"));
}

// A name keeps its own column whatever 竖行显示字数: a count below its
// glyphs would set it glyph by glyph a column step apart, its larger glyphs
// on one another; the member's details go on at that count too.
TEST_F(SuColumns, ANameKeepsItsColumnBelowItsOwnLength) {
  struct Case {
    int textCount;
    const char* text;
    int perColumn;
  };
  for (const Case c : {Case{1, "[林德远]T母王氏", 4}, Case{3, "[林德远]T母王氏", 4}, Case{2, "[甲]T文", 2},
                       Case{7, "[林德远]T母王氏", 7}, Case{1, "[欧阳T文华]T生", 3}}) {
    SCOPED_TRACE(std::string(c.text) + ", 竖行显示字数 " + std::to_string(c.textCount));
    g.textCount = c.textCount;
    SuColumnState state;
    Run(&CSuColumns::DrawMemberColumn, Band(1, true, QString::fromUtf8(c.text)), state);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].perColumn, c.perColumn);
  }
}

TEST_F(SuColumns, OverflowAndCarryComeBackFromTheFlow) {
  SuColumnState state;
  CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows(QStringLiteral("noPhoto")));
  columns.DrawMemberColumn(Band(1), state);
  EXPECT_TRUE(state.overflow);
  EXPECT_EQ(state.carry, QStringLiteral("余下"));
}

// Portraits on: the name column at the text x with the plain limit, then the
// details from the name's column break on; no portrait stored, so no shift.
TEST_F(SuColumns, PhotoBranchWithoutPortraitsSetsNameThenDetails) {
  family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("2");
  g.printPictures = true;
  SuColumnState state;
  SuColumnInput in{QStringLiteral("[文华]T生于1900"), 2, 1, true, QStringLiteral("文华")};
  EXPECT_EQ(Run(&CSuColumns::DrawMemberColumn, in, state), QStringLiteral("text(470,264 limit 65) besidePhoto(470,264 limit 72)"));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, QStringLiteral("[文华]"));
  EXPECT_EQ(calls[1].text, QStringLiteral("T生于1900"));

  family.Add(QStringLiteral("欧阳文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("2");
  in.name = QStringLiteral("欧阳文华");
  Run(&CSuColumns::DrawMemberColumnLineage, in, state);
  EXPECT_EQ(calls[0].text, QStringLiteral("[欧阳文T华]")) << "lineage names break after three characters";
}

class SuCrossPageMarks : public SuColumns {
 protected:
  void SetUp() override {
    SuColumns::SetUp();
    family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.Add(QStringLiteral("德明"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
    family.Add(QStringLiteral("子安"), QStringLiteral("男"), QStringLiteral("德明")).gene = QStringLiteral("3");
    family.Add(QStringLiteral("德昌"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
  }
  QString Paged(const char* name, int generation, int blockFirst) {
    SuColumnState state;
    return Run(&CSuColumns::DrawMemberColumnPaged, {QStringLiteral("[x]T"), generation, blockFirst, true, QString::fromUtf8(name)},
               state);
  }
};

// The marks stand in the name's column right below the name (never over
// it, whichever face sets the name lower), in the caption font; a line down
// to the member's children begins below the mark.
TEST_F(SuCrossPageMarks, MarksStandBelowTheNameInTheCaptionFont) {
  CPageMaps(pages, family.tree).RecordMemberPage(QStringLiteral("文华"), 12);
  CPageMaps(pages, family.tree).RecordMemberPage(QStringLiteral("子安"), 30);
  const CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g);
  const int a = static_cast<int>(1.3 * columns.GlyphWidthPoints(30));
  recordedNameDepth = 50;
  recordedTextDepth = 30;
  struct Case {
    const char* what;
    int blockFirst;
    int y;  // the column top
    const char* mark;
  };
  const Case cases[] = {
      {"the top band points to the father's page", 2, 75, "▲{12}"},
      {"the bottom band points to the first child's page", -2, 679, "▼{30}"},
  };
  for (const Case& c : cases) {
    SuColumnState state;
    EXPECT_EQ(Run(&CSuColumns::DrawMemberColumnPaged, {QStringLiteral("[x]T"), 2, c.blockFirst, true, QStringLiteral("德明")},
                  state),
              QStringLiteral("noPhoto(470,%1 limit 72) arrows(%2,%3 limit 65)").arg(c.y).arg(470 + a - 8).arg(c.y + 52))
        << c.what;
    EXPECT_EQ(calls.back().text, QString::fromUtf8(c.mark)) << c.what;
    EXPECT_EQ(state.nameFoot, c.y + 52 + 30) << c.what << ": the line down from him begins below the mark";
    EXPECT_EQ(rs.surface.mainFontName, QStringLiteral("宋体")) << "the face before the mark comes back";
  }
}

// A face that cannot tell where the name ends: the mark stands where the
// name's column of the printer ends at the usual sizes.
TEST_F(SuCrossPageMarks, WithoutANameFootTheMarkStandsAtItsUsualPlace) {
  CPageMaps(pages, family.tree).RecordMemberPage(QStringLiteral("文华"), 12);
  const CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g);
  const int a = static_cast<int>(1.3 * columns.GlyphWidthPoints(30));
  const int b = static_cast<int>(1.6 * columns.GlyphWidthPoints(60));
  EXPECT_EQ(Paged("德明", 2, 2),
            QStringLiteral("noPhoto(470,75 limit 72) arrows(%1,%2 limit 65)").arg(470 + a - 8).arg(75 + b));
}

TEST_F(SuCrossPageMarks, NoMarkWithoutAKnownPage) {
  struct Case {
    const char* what;
    const char* member;
    int generation;
    int blockFirst;
    bool layoutPass;
  };
  CPageMaps(pages, family.tree).RecordMemberPage(QStringLiteral("文华"), 12);
  const Case cases[] = {
      {"a parent the layout pass did not record", "子安", 3, 3, false},
      {"a bottom-band member without children", "德昌", 2, -2, false},
      {"a child the layout pass did not record", "德明", 2, -2, false},
      {"during the layout pass", "德明", 2, 2, true},
      {"the start generation", "文华", 1, 1, false},
  };
  for (const Case& c : cases) {
    g.layoutPass = c.layoutPass;
    EXPECT_FALSE(Paged(c.member, c.generation, c.blockFirst).contains(QStringLiteral("arrows"))) << c.what;
  }
}

TEST_F(SuCrossPageMarks, LineagePageMarkOnlyForAKnownPage) {
  SuColumnState state;
  const SuColumnInput head{QStringLiteral("[德明]T"), 2, 2, true, QStringLiteral("德明")};
  Run(&CSuColumns::DrawMemberColumnLineage, head, state);
  for (const RecordedCall& text : rs.Calls(QStringLiteral("text")))
    EXPECT_FALSE(text.text.contains(u'※')) << "no ※0 for a member without a page";
  // The block's head gets the red line down from above the first band.
  const RecordedCall line = rs.Only(QStringLiteral("line"));
  ASSERT_TRUE(line.pen.has_value());
  EXPECT_EQ(line.pen->colour, QColor(255, 0, 0));

  rs.Clear();
  CPageMaps(pages, family.tree).RecordMemberFirstPage(QStringLiteral("德明"), 7);
  Run(&CSuColumns::DrawMemberColumnLineage, head, state);
  QString drawn;
  for (const RecordedCall& text : rs.Calls(QStringLiteral("text"))) drawn += text.text;
  EXPECT_TRUE(drawn.contains(QStringLiteral("※"))) << rs.Dump().toStdString();
  EXPECT_TRUE(drawn.contains(u'7')) << rs.Dump().toStdString();
}

}  // namespace

namespace {

TEST(SuGeometry, LayoutValuesThatCannotBeLaidOutAreNamed) {
  struct Case {
    int textCount;
    int textDiffer;
    const char* label;
  };
  const Case cases[] = {{20, 15, ""},           {4, 15, ""}, {3, 15, "竖行显示字数"}, {1, 15, "竖行显示字数"},
                        {0, 15, "竖行显示字数"},  {-1, 15, "竖行显示字数"}, {20, 0, "竖行文字间距"}};
  for (const Case& c : cases) {
    SuColumnGeometry g;
    g.textCount = c.textCount;
    g.textDiffer = c.textDiffer;
    EXPECT_EQ(SuGeometryProblem(g), QString::fromUtf8(c.label)) << c.textCount << " " << c.textDiffer;
  }
}

// With the surface's own flows: a member text too long for its page comes
// back as a carry, and the carried column sets it at the top of the same band
// on the next page, right of where the first column stood: at the text x of
// a first column, (485 - 10 - 5) = 470 points, and the band's column top 264.
class SuCarriedText : public SuColumnPage {
 protected:
  void SetUp() override {
    SuColumnPage::SetUp();
    rs.surface.SetBodySpacing(1);
    rs.surface.SetNameSpacing(1);
  }
};

TEST_F(SuCarriedText, ContinuesAtTheBandTopOfTheNextPage) {
  g.textCount = 5;
  CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g);
  SuColumnState state;
  columns.DrawMemberColumn({QStringLiteral("[德明]T") + QString(200, u'文'), 2, 1, true, QString()}, state);
  ASSERT_TRUE(state.overflow);
  ASSERT_FALSE(state.carry.isEmpty());
  ASSERT_LT(state.carry.size(), 200);

  ASSERT_GT(rs.surface.EndPage(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  rs.Clear();
  SuColumnState next;
  columns.DrawCarriedMemberColumn({QStringLiteral("[]") + state.carry, 2, 1, true, QString()}, next);
  const std::vector<RecordedCall> texts = rs.Calls(QStringLiteral("text"));
  ASSERT_FALSE(texts.empty()) << rs.Dump().toStdString();
  EXPECT_EQ(texts.front().text, QStringLiteral("文"));
  EXPECT_NEAR(texts.front().points[0].x(), 470 * 600 / 72, 120) << rs.Dump().toStdString();
  EXPECT_EQ(static_cast<int>(texts.front().points[0].y()), 264 * 600 / 72) << rs.Dump().toStdString();
  EXPECT_LT(next.cursor, 470);
}

}  // namespace

namespace {

// The simple frame's descent line runs down the middle of the name column:
// it begins NAME_DIFFER below the column top, or below the name where the
// name is longer than that, or where NAME_DIFFER is past the band's foot
// (竖线连线位置 99 drew it from below the foot up over the band below).
TEST_F(SuColumns, SimpleFrameDescentLineBeginsBelowTheName) {
  family.Add(QStringLiteral("陈始一"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("陈德一"), QStringLiteral("男"), QStringLiteral("陈始一"));
  const int nameRow = rs.surface.GlyphHeight(rs.surface.nameFontSize);
  struct Case {
    int nameDiffer;
    int expectedGap;
  };
  const Case cases[] = {{0, 3 * nameRow + 4},
                        {3 * nameRow + 40, 3 * nameRow + 40},
                        {g.SimpleFrameBandStep() + 20, 3 * nameRow + 4}};
  for (const Case& c : cases) {
    g.nameDiffer = c.nameDiffer;
    rs.Clear();
    SuColumnState state;
    Run(&CSuColumns::DrawMemberColumnSimpleFrame, {QStringLiteral("[陈始一]T生一子"), 2, 2, true, QStringLiteral("陈始一")},
        state);
    const RecordedCall circle = rs.Only(QStringLiteral("ellipse"));
    const RecordedCall line = rs.Only(QStringLiteral("line"));
    ASSERT_FALSE(circle.points.empty());
    ASSERT_EQ(line.points.size(), 2u);
    // Recorded in device units; the circle stands 4 to 10 points above the column top.
    const double toPoints = 72.0 / circle.units.perInch;
    const double columnTop = circle.points[0].y() * toPoints + 7;
    EXPECT_NEAR(std::min(line.points[0].y(), line.points[1].y()) * toPoints - columnTop, c.expectedGap, 0.5)
        << "NAME_DIFFER " << c.nameDiffer << "\n" << rs.Dump().toStdString();
    // Drawn from its top down to the band's foot.
    EXPECT_LT(line.points[0].y(), line.points[1].y()) << "NAME_DIFFER " << c.nameDiffer;
  }
}

}  // namespace

namespace {

// On a PDF page the name's column sets its first glyph's baseline 12 points
// below its y and steps each glyph by its em, lower than the printer's
// glyph rows the line was reckoned from: at small name sizes (名称字号 9.2
// and below) the line began on the name's last glyph. It begins below it
// at every size.
class SuColumnsPdf : public SuColumns {
 protected:
  SuColumnsPdf() { rs.surface.outputMode = 1; }
};

TEST_F(SuColumnsPdf, SimpleFrameDescentLineBeginsBelowTheNameAtAnySize) {
  family.Add(QStringLiteral("陈始一"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("陈德一"), QStringLiteral("男"), QStringLiteral("陈始一"));
  g.nameDiffer = 0;
  for (const int size : {25, 35, 46, 60, 90}) {  // 5, 7, 9.2, 12 and 18 points
    rs.Clear();
    rs.surface.nameFontSize = size;
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g);
    SuColumnState state;
    columns.DrawMemberColumnSimpleFrame({QStringLiteral("[陈始一]T生一子"), 2, 2, true, QStringLiteral("陈始一")}, state);
    double nameFoot = 0;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text")))
      if (QStringLiteral("陈始一").contains(t.text) && t.font.emSize == size / 5)
        nameFoot = std::max(nameFoot, 842 - t.points.front().y() + 0.12 * t.font.emSize);
    ASSERT_GT(nameFoot, 0) << size << "\n" << rs.Dump().toStdString();
    const RecordedCall line = rs.Only(QStringLiteral("line"));
    ASSERT_EQ(line.points.size(), 2u);
    const double lineTop = 842 - std::max(line.points[0].y(), line.points[1].y());
    EXPECT_GT(lineTop, nameFoot + 0.5) << size << "\n" << rs.Dump().toStdString();
  }
}

}  // namespace

namespace {

// The contact, native place and ethnicity of a simple-frame member stand
// beside the descent line between the name's foot and the line's end: each
// whole, none on another or on the line, in the order contact, native
// place, ethnicity (the right lane read first); a field the room left cannot
// hold is left out. At a column step narrower than two glyphs the left lane
// would stand on the member's text column left of his name: it is left out;
// so is the right lane where the last column set in the band right of him
// stands within a glyph of the line (族人间距 below the column step set the
// ethnicity on that column's glyphs).
TEST_F(SuColumns, SimpleFrameSideFieldsStandApartBesideTheLine) {
  const int gh = rs.surface.GlyphHeight(g.textWidth);
  const int gw = rs.surface.GlyphWidth(g.textWidth);
  const int nameRow = rs.surface.GlyphHeight(rs.surface.nameFontSize);
  // Band 1: the column top 100 + 154 - 56, the line's end 100 + 2 x 154 - 76.
  const int lineTop = 198 + 3 * nameRow + 4, lineEnd = 332;
  const int room = lineEnd - lineTop;
  ASSERT_GT(room, 6 * gh) << "the cases assume a room of six glyphs at least";
  const QString tooLong(room / gh + 1, u'8');
  const QString half(room / gh / 2 + 1, u'籍');
  struct Case {
    const char* what;
    QString contact, nativePlace, ethnicity;
    QStringList drawn;  // in order
    int columnStep = 0;  // 0: the fixture's
    int rightColumnPastLine = 0;  // the band's last column right of him, points right of the line; 0: none
  };
  const Case cases[] = {
      {"all three short", QStringLiteral("1380"), QStringLiteral("泉州"), QStringLiteral("汉族"),
       {QStringLiteral("1380"), QStringLiteral("泉州"), QStringLiteral("汉族")}},
      {"a contact longer than the room is left out", tooLong, QStringLiteral("泉州"), QStringLiteral("汉族"),
       {QStringLiteral("泉州"), QStringLiteral("汉族")}},
      {"a native place that no longer fits below the contact takes the other lane", half, half,
       QStringLiteral("汉族"), {half, half, QStringLiteral("汉族")}},
      {"only the ethnicity", QString(), QString(), QStringLiteral("畲族"), {QStringLiteral("畲族")}},
      {"a column step a point wider than a glyph keeps the right lane alone", half, half, QString(), {half},
       gw + 1},
      {"a column right of him a glyph past the line keeps the left lane alone", half, half, QString(), {half}, 0,
       gw + 2},
  };
  const int fixtureStep = g.textDiffer;
  family.Add(QStringLiteral("陈始一"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("陈德一"), QStringLiteral("男"), QStringLiteral("陈始一"));
  // The line's x, which the column right of him does not move.
  double lineX = 0;
  {
    rs.Clear();
    SuColumnState state;
    Run(&CSuColumns::DrawMemberColumnSimpleFrame, {QStringLiteral("[陈始一]T生一子"), 2, 1, true, QStringLiteral("陈始一")},
        state);
    const RecordedCall line = rs.Only(QStringLiteral("line"));
    ASSERT_EQ(line.points.size(), 2u);
    lineX = line.points[0].x() * 72.0 / line.units.perInch;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struInfo& member = family.tree.theMemberMap[QStringLiteral("陈始一")];
    member.live = c.contact;
    member.hight = c.nativePlace;
    member.love = c.ethnicity;
    g.textDiffer = c.columnStep > 0 ? c.columnStep : fixtureStep;
    rs.Clear();
    SuColumnState state;
    const int rightColumn = c.rightColumnPastLine > 0 ? int(std::lround(lineX)) + c.rightColumnPastLine : 0;
    Run(&CSuColumns::DrawMemberColumnSimpleFrame,
        {QStringLiteral("[陈始一]T生一子"), 2, 1, true, QStringLiteral("陈始一"), rightColumn}, state);
    const RecordedCall line = rs.Only(QStringLiteral("line"));
    ASSERT_EQ(line.points.size(), 2u);
    const double cx = line.points[0].x() * 72.0 / line.units.perInch;
    std::vector<FlowCall> fields;
    int textRight = INT_MIN;  // the right edge of the text column left of the name
    for (const FlowCall& call : calls)
      if (!call.text.startsWith(u'[')) fields.push_back(call);
      else textRight = call.x - g.textDiffer + gw;
    QStringList drawn;
    for (const FlowCall& f : fields) drawn << f.text;
    EXPECT_EQ(drawn, c.drawn);
    for (size_t i = 0; i < fields.size(); ++i) {
      const FlowCall& f = fields[i];
      const int bottom = f.y + gh * int(f.text.size());
      EXPECT_GE(f.y, lineTop) << f.text.toStdString() << " reaches the name";
      EXPECT_LE(bottom, lineEnd) << f.text.toStdString() << " reaches the next band";
      EXPECT_TRUE(f.x >= cx + 1 || f.x + gw <= cx) << f.text.toStdString() << " stands on the line";
      EXPECT_GT(f.x, textRight) << f.text.toStdString() << " stands on the text column";
      if (rightColumn > 0) {
        EXPECT_LT(f.x + gw, rightColumn) << f.text.toStdString() << " stands on the column right of him";
      }
      for (size_t j = 0; j < i; ++j) {
        if (fields[j].x != f.x) continue;
        EXPECT_GE(f.y, fields[j].y + gh * int(fields[j].text.size()))
            << f.text.toStdString() << " stands on " << fields[j].text.toStdString();
      }
    }
  }
}

}  // namespace

namespace {

// A band too low for one body glyph between where its columns' text begins
// (the column top, 20 points lower on the aligned flow less 文本高度) and
// its floor leaves the flows nothing to keep to: the run refuses 页面高度.
// Reckoned with the real flows: their body cell on the printer face, their
// first baseline's drop and cell in PDF.
TEST_F(SuColumns, BandsTooLowForABodyGlyphBelowTheColumnTopAreTold) {
  struct Case {
    const char* what;
    int frameBottom;
    bool nameAlign;
    int textHight;
    bool pdf;
    bool holds;
  };
  const Case cases[] = {
      {"141-point bands", 800, false, 10, false, true},
      {"21-point bands, their floor above the column top", 200, false, 10, false, false},
      // (46 - 15 - 2) - (3 + 20) = 6 points of room under a 13-point body cell.
      {"46-point bands", 323, false, 10, false, false},
      {"61-point bands hold the body", 398, false, 10, false, true},
      {"the aligned flow starts 20 - 文本高度 lower", 398, true, -10, false, false},
      {"the aligned flow raised by 文本高度", 398, true, 30, false, true},
      // In PDF the first baseline stands 12 points under y, its cell 1 below.
      {"PDF: 21-point bands", 200, false, 10, true, false},
      {"PDF: 46-point bands leave 6 points", 323, false, 10, true, false},
      {"PDF: 61-point bands leave 21 points", 398, false, 10, true, true},
  };
  for (const Case& c : cases) {
    g.page.frameBottom = c.frameBottom;
    g.nameAlign = c.nameAlign;
    g.textHight = c.textHight;
    g.printPdf = c.pdf;
    g.textWidth = 50;
    CSuColumns columns(rs.surface, family.tree, family.tree.Config(), g, SuColumnFlows::Standard(), &pages);
    EXPECT_EQ(columns.BandsHoldABodyGlyph(), c.holds) << c.what;
  }
}

}  // namespace

namespace {

// A brief lineage's first and fifth bands (the raised bands of the paged
// body) set a cross-page mark under the name of a member whose line goes on
// from or to another page: a band lower than the genealogy's longest name
// column, from where the flow that sets it begins it, and the mark under it
// (the gap, the arrow and three digits), each at the smallest legible size,
// sets the mark on the frame's foot rules or the next band's bar: the run
// refuses 页面高度. A PDF flow sets its first baseline 12 points below its
// y, a 5-point glyph's cell top 7.6 points below it; the aligned flow
// begins 20 points less the text height lower.
TEST_F(SuColumns, BriefBandsTooLowForANameAndItsMarkAreTold) {
  struct Case {
    const char* what;
    const char* name;  // the genealogy's one member, its longest name
    int frameBottom;
    bool pdf;
    bool aligned;
    bool holds;
  };
  const Case cases[] = {
      {"the preset's tall bands", "", 800, false, false, true},
      {"PDF: the preset's tall bands", "", 800, true, false, true},
      {"PDF, aligned, a long name: the preset's tall bands", "陈文七八九", 800, true, true, true},
      {"bands whose floor stands above their column top", "", 200, false, false, false},
      {"PDF: bands whose floor stands above their column top", "", 200, true, false, false},
      // The lowest frames whose bands hold a 5-point name glyph, the gap
      // and a 5-point arrow and three digits, and the frames a point lower.
      {"the lowest bands that hold them", "", 360, false, false, true},
      {"a point lower", "", 359, false, false, false},
      {"PDF: the lowest bands that hold them", "", 400, true, false, true},
      {"PDF: a point lower", "", 399, true, false, false},
      // A three-glyph name takes two glyphs more; a name of five glyphs is
      // set in columns of four.
      {"a three-glyph name: the lowest bands", "陈文七", 405, false, false, true},
      {"a three-glyph name: a point lower", "陈文七", 404, false, false, false},
      {"a five-glyph name: the lowest bands", "陈文七八九", 430, false, false, true},
      {"a five-glyph name: a point lower", "陈文七八九", 429, false, false, false},
      {"PDF, a three-glyph name: the lowest bands", "陈文七", 440, true, false, true},
      {"PDF, a three-glyph name: a point lower", "陈文七", 439, true, false, false},
      // The aligned flow begins 10 points lower (a text height of 10).
      {"aligned, a three-glyph name: the lowest bands", "陈文七", 455, false, true, true},
      {"aligned, a three-glyph name: a point lower", "陈文七", 454, false, true, false},
      {"PDF, aligned, a three-glyph name: the lowest bands", "陈文七", 490, true, true, true},
      {"PDF, aligned, a three-glyph name: a point lower", "陈文七", 489, true, true, false},
  };
  for (const Case& c : cases) {
    MiniGenealogy names;
    if (*c.name) names.Add(QString::fromUtf8(c.name), QStringLiteral("男"), names.tree.m_strGenealogy);
    g.page.frameBottom = c.frameBottom;
    g.printPdf = c.pdf;
    g.nameAlign = c.aligned;
    g.textHight = 10;
    g.textWidth = 50;
    CSuColumns columns(rs.surface, names.tree, names.tree.Config(), g, SuColumnFlows::Standard(), &pages);
    EXPECT_EQ(columns.BriefBandsHoldANameAndItsMark(), c.holds) << c.what;
  }
}

}  // namespace
