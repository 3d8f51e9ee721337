// The 欧式资料 data stage on the numbers of SuLayoutPage (front text right
// edge 485, back 465; top 75, so the header rule stands at 60 and the data
// header rule at 135). The recording flow leaves every entry 40 left of its
// text x unless a case says otherwise.
#include <gtest/gtest.h>

#include <map>

#include "SuLayoutPage.h"
#include "print/PrintRX.h"
#include "styles/su/SuOuData.h"

namespace {

struct OuFlowCall {
  int x = 0;
  QString text;
  int limit = 0;
};

class SuOuData : public SuLayoutPage {
 protected:
  SuOuData() {
    family.tree.m_strWifeWord = QStringLiteral("配");
    family.tree.m_strHusbandWord = QStringLiteral("夫");
    family.tree.Config().m_strGeneFontWidth = QStringLiteral("50");
  }

  // A stage whose flow records its calls; `width` gives the entry's width
  // by call number (40 when not listed), `overflowing` the calls that leave
  // a carry (the whole text again when `stuck`).
  CSuOuDataStage Stage(int counter = 1) {
    Context(counter);
    return CSuOuDataStage(*context, [this](CPrintRX&, FlowArgs a) {
      const int n = int(ou.size());
      const int x = a.x;
      const QString& text = a.text;
      ou.push_back({x, text, a.limitX});
      FlowOutcome out;
      const bool overflow = overflowing.count(n) > 0 || stuck;
      out.code = overflow ? 2 : 0;
      // An overflowing flow places one glyph (the empty text: none, leaving "余下文字").
      out.remainder = stuck       ? text
                      : !overflow ? QString()
                      : text.isEmpty() ? QStringLiteral("余下文字")
                                       : text.mid(1);
      const auto w = width.find(n);
      out.result = x - (w == width.end() ? 40 : w->second);
      return out;
    });
  }

  std::vector<int> FlowXs() const {
    std::vector<int> xs;
    for (const OuFlowCall& c : ou) xs.push_back(c.x);
    return xs;
  }

  // The left edges of the label boxes, points.
  std::vector<int> LabelBoxes() const {
    std::vector<int> xs;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("rect"))) xs.push_back(qRound(c.points[0].x() * 72 / 600));
    return xs;
  }

  QString Texts() const {
    QString all;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("text"))) all += c.text;
    return all;
  }

  std::vector<OuFlowCall> ou;
  std::map<int, int> width;
  std::set<int> overflowing;
  bool stuck = false;
};

// 父, 子一, 孙, 子二: each entry 35 left of the last one's end, a label
// 35 left of the cursor wherever the generation changes (also from 孙 back
// to 子二's generation).
TEST_F(SuOuData, EntriesFollowTheTreeDepthFirstWithALabelAtEachChangeOfGeneration) {
  CSuOuDataStage stage = Stage();
  int cursor = 0, last = 0;
  stage.Walk(Item(QStringLiteral("父")), cursor, last, 1);
  // The first label stands right of the text edge (485 + 28); each entry
  // begins 5 right of its label's edge.
  EXPECT_EQ(LabelBoxes(), std::vector<int>({513, 408, 303, 198}));
  EXPECT_EQ(FlowXs(), std::vector<int>({483, 378, 273, 168}));
  EXPECT_EQ(cursor, 128);
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(heads.empty());
  for (const OuFlowCall& c : ou) EXPECT_EQ(c.limit, 30 + 7 + 35);
}

TEST_F(SuOuData, TheWalkStopsAtTheBlocksFifthGenerationAndTheRunsLast) {
  struct Case {
    const char* what;
    int blockFirst;
    int runEnd;
    size_t entries;
  };
  const Case cases[] = {
      {"whole family", 1, 12, 4},
      {"父 is the block's fifth generation", -3, 12, 1},
      {"the run ends at generation 2", 1, 2, 3},
  };
  for (const Case& c : cases) {
    ou.clear();
    s.runEndGeneration = c.runEnd;
    CSuOuDataStage stage = Stage();
    int cursor = 0, last = 0;
    stage.Walk(Item(QStringLiteral("父")), cursor, last, c.blockFirst);
    EXPECT_EQ(ou.size(), c.entries) << c.what;
  }
}

TEST_F(SuOuData, EachSpouseOfTheWifeFieldGetsAnEntryAndEmptyPartsNone) {
  struct Case {
    const char* what;
    const char* wife;
    const char* wifeList;
    std::vector<QString> names;
  };
  const Case cases[] = {
      {"two wives", "王氏,李氏", "1", {"王氏", "李氏"}},
      {"a trailing comma names nobody", "王氏,", "1", {"王氏"}},
      {"empty parts between", ",王氏,,", "1", {"王氏"}},
      {"spouses not printed as entries", "王氏,李氏", "0", {}},
  };
  for (const Case& c : cases) {
    ou.clear();
    rs.Clear();
    family.tree.theMemberMap[QStringLiteral("孙")].wife = QString::fromUtf8(c.wife);
    family.tree.Config().m_strWifeList = QString::fromUtf8(c.wifeList);
    CSuOuDataStage stage = Stage();
    int cursor = 0, last = 0;
    QString carry;
    stage.PlaceMember(QStringLiteral("孙"), cursor, carry, last);
    EXPECT_EQ(ou.size(), 1 + c.names.size()) << c.what;
    // The spouse entries carry no label: one box, for the member's own.
    EXPECT_EQ(LabelBoxes().size(), 1u) << c.what;
    for (const QString& name : c.names) EXPECT_TRUE(Texts().contains(name)) << c.what << " " << name.toStdString();
  }
}

TEST_F(SuOuData, HeadingsNameTheParentAndRankOrTheSpousesTitle) {
  family.tree.theMemberMap[QStringLiteral("子一")].son2 = QStringLiteral("嗣子");
  family.tree.theMemberMap[QStringLiteral("子一")].wife = QStringLiteral("王氏");
  family.tree.Config().m_strWifeList = QStringLiteral("1");
  s.firstGeneration = 1;
  s.topTextFontSize = 40;
  CSuOuDataStage stage = Stage();
  int cursor = 0, last = 0;
  QString carry;
  stage.PlaceMember(QStringLiteral("父"), cursor, carry, last);
  // The genealogy's first generation has no heading: only the label and the name.
  EXPECT_EQ(Texts().remove(u' '), QStringLiteral("一世父"));
  rs.Clear();
  stage.PlaceMember(QStringLiteral("子一"), cursor, carry, last);
  const QString texts = Texts().remove(u' ');
  EXPECT_TRUE(texts.contains(QStringLiteral("父嗣子"))) << texts.toStdString();
  // The spouse's entry: her name, then the heading of a single wife.
  EXPECT_TRUE(texts.endsWith(QStringLiteral("王氏配"))) << texts.toStdString();
}

// A heading (顶部文本字号) too large for the header strip to hold in one or
// two columns breaks into more, each a glyph step further left: the entry
// widens to hold them, its closing rule clear of the last, and an entry
// whose heading would reach past the page's limit starts the next page.
// A glyph wider than the 25 points between the heading's first column and
// the rule closing the entry before moves the heading left of that rule.
// The strip holds 75 - 15 - 1 - (75 - 55) = 39 points: three glyphs of 12
// points (50), two of 16.32 (68), one of 19.68 (82) or 24 (100); 子一's
// heading is 父 / 长子. Each entry is 5 points wide in itself.
TEST_F(SuOuData, AHeadingBrokenIntoManyColumnsWidensItsEntry) {
  struct Case {
    int size;
    int headingColumns;
  };
  const Case cases[] = {{50, 2}, {68, 2}, {82, 3}, {100, 3}};
  const double headerRule = Dev(75 - 15);
  for (const Case& c : cases) {
    for (const bool nearLimit : {false, true}) {
      rs.Clear();
      ou.clear();
      heads.clear();
      s.topTextFontSize = c.size;
      width = {{0, 5}};
      CSuOuDataStage stage = Stage();
      const int limit = stage.Side(true).limit;
      // Beside the entry before it, or ten points right of the limit, where
      // the entry's own column still stands.
      int cursor = nearLimit ? limit + 10 : 300, last = 2;
      QString carry;
      const int before = cursor;
      stage.PlaceMember(QStringLiteral("子一"), cursor, carry, last);
      const std::string what = "size " + std::to_string(c.size) + (nearLimit ? " near the limit" : "");
      double left = 1e9, right = 0;
      QList<double> columns;
      for (const RecordedCall& t : rs.Calls(QStringLiteral("text")))
        if (t.points.front().y() < headerRule) {
          left = std::min(left, t.points.front().x());
          right = std::max(right, t.points.front().x() + 2 * c.size);
          if (!columns.contains(t.points.front().x())) columns << t.points.front().x();
        }
      ASSERT_EQ(columns.size(), c.headingColumns) << what;
      if (heads.empty()) {
        EXPECT_LT(right, Dev(before - 5 - 1)) << what << ": the heading on the rule closing the entry before";
      }
      if (nearLimit) {
        // The heading reaches 30 + its further columns left of the cursor,
        // the entry's name 40: more than 10 goes to the next page.
        const bool reachesPast = 30 + (c.headingColumns - 1) * 2.0 * c.size * 72 / 600 > 40 + 10;
        EXPECT_EQ(heads.size(), reachesPast ? 1u : 0u) << what;
        if (heads.empty()) {
          EXPECT_GE(left, Dev(limit - 40)) << what << ": the heading past the page's limit";
        }
        continue;  // the entry ends the page: no closing rule
      }
      // The rule closing the entry: the last upright line drawn.
      const auto lines = rs.Calls(QStringLiteral("line"));
      ASSERT_FALSE(lines.empty()) << what;
      const double rule = lines.back().points.front().x();
      EXPECT_LT(rule + Dev(1), left) << what << ": the closing rule on the heading's last column";
    }
  }
}

// On a PDF page a heading column hangs its first glyph, 0.88 of its size,
// above a baseline 13 points under its y: at a large 顶部文本字号 the glyph
// went up across the frame's inner top rule (12 points here, 63 above the
// top margin), and the column's room in the header strip, reckoned as on
// the printer face, held no glyph at all, so the heading ran on down over
// the strip's rule at 60. Every heading glyph now stands between the two.
class SuOuDataPdf : public SuOuData {
 protected:
  SuOuDataPdf() { rs.surface.outputMode = 1; }
};

TEST_F(SuOuDataPdf, HeadingsStandInsideTheHeaderStripAtAnySize) {
  const double pageHeight = 842;
  for (const int size : {60, 100, 150, 180}) {  // 12, 20, 30 and 36 points
    rs.Clear();
    s.topTextFontSize = size;
    CSuOuDataStage stage = Stage();
    int cursor = 300, last = 2;
    QString carry;
    stage.PlaceMember(QStringLiteral("子一"), cursor, carry, last);
    int glyphs = 0;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text"))) {
      if (t.font.emSize != size / 5) continue;  // the heading's glyphs
      ++glyphs;
      const double baseline = pageHeight - t.points.front().y();
      EXPECT_GE(baseline - 0.88 * t.font.emSize, 75 - 63 + 1) << size << " " << t.text.toStdString();
      EXPECT_LE(baseline + 0.12 * t.font.emSize, 75 - 15) << size << " " << t.text.toStdString();
    }
    EXPECT_EQ(glyphs, 3) << size << ": 父 and 长子";
  }
}

// A name's column stands in the name cell above the data header rule (60
// points under the top margin, 135 here). At 名称字号 23.1 (a 19-point PDF
// glyph stepping 28 points) the cell was counted from a first glyph higher
// than the column sets it and taken to hold three glyphs: the third stood
// across the rule. Whatever the size, every name glyph now ends above it,
// the name going on in a further column.
TEST_F(SuOuDataPdf, NamesEndAboveTheDataHeaderRuleAtAnySize) {
  const double pageHeight = 842;
  const QString name = QStringLiteral("陈子三");
  family.Add(name, QStringLiteral("男"), QStringLiteral("父")).gene = QStringLiteral("2");
  for (const int size : {75, 90, 96, 110, 150, 225}) {
    rs.Clear();
    s.topTextFontSize = 60;
    g.textWidth2 = size;
    CSuOuDataStage stage = Stage();
    int cursor = 300, last = 2;
    QString carry;
    stage.PlaceMember(name, cursor, carry, last);
    int glyphs = 0;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text"))) {
      if (t.font.emSize != size / 5 || !name.contains(t.text)) continue;
      ++glyphs;
      const double baseline = pageHeight - t.points.front().y();
      EXPECT_LE(baseline + 0.12 * t.font.emSize, 75 + 60 - 0.5) << size << " " << t.text.toStdString();
    }
    EXPECT_EQ(glyphs, 3) << size;
  }
}

TEST_F(SuOuData, SpouseTitlesComeFromTheOrderWords) {
  family.tree.m_spouseOrderWords = {{2, QStringLiteral("继配")}, {3, QStringLiteral("三配")}};
  CSuOuDataStage stage = Stage();
  struct Case {
    int order;
    int wives;
    const char* wife;
    const char* husband;
  };
  const Case cases[] = {
      {2, 1, "配", "继配"}, {2, 2, "继配", "继配"}, {5, 2, "配", "夫"}, {1, 2, "配", "夫"}, {0, 3, "配", "夫"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stage.WifeTitle(c.order, c.wives), QString::fromUtf8(c.wife)) << c.order << "/" << c.wives;
    EXPECT_EQ(stage.HusbandTitle(c.order), QString::fromUtf8(c.husband)) << c.order;
  }
}

// The page after a full one is started by the entry that goes on it, so
// that the last entry of a block leaves no empty page behind.
TEST_F(SuOuData, AnEntryEndingAtTheLimitLeavesTheNextPageToTheNextEntry) {
  width[0] = 400;  // 父's entry runs from 483 to 83, left of the limit
  CSuOuDataStage stage = Stage();
  int cursor = 0, last = 0;
  QString carry;
  stage.PlaceMember(QStringLiteral("父"), cursor, carry, last);
  EXPECT_TRUE(heads.empty());
  EXPECT_TRUE(run->ouDataPageFull);
  EXPECT_EQ(cursor, 0);
  EXPECT_EQ(run->sequence.pageCounter, 1);
  // The next member on the back page: its label right of that side's text
  // edge (465 + 28), the entry from there.
  stage.PlaceMember(QStringLiteral("子一"), cursor, carry, last);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_TRUE(heads[0].frameOnly);
  EXPECT_FALSE(heads[0].front);
  EXPECT_EQ(FlowXs(), std::vector<int>({483, 463}));
  EXPECT_FALSE(run->ouDataPageFull);
  EXPECT_EQ(run->sequence.pageCounter, 2);
}

TEST_F(SuOuData, ATextThatDoesNotFitRunsOnOverFrameOnlyPages) {
  overflowing = {0, 1};
  CSuOuDataStage stage = Stage();
  int cursor = 0, last = 0;
  QString carry;
  stage.PlaceMember(QStringLiteral("父"), cursor, carry, last);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_TRUE(heads[0].frameOnly && heads[1].frameOnly);
  EXPECT_EQ(heads[0].front, false);
  EXPECT_EQ(heads[1].front, true);
  // The rest of the text at the top of each new page, from its text edge.
  ASSERT_EQ(ou.size(), 3u);
  EXPECT_EQ(ou[1].x, 465 + 30);
  EXPECT_EQ(ou[2].x, 485 + 30);
  EXPECT_EQ(ou[1].text, QStringLiteral("余下文字"));
  EXPECT_EQ(ou[2].text, QStringLiteral("下文字"));
  EXPECT_TRUE(carry.isEmpty());
  EXPECT_EQ(cursor, 475);
  EXPECT_EQ(run->sequence.pageCounter, 3);
}

// A text the flow can place nothing of would start pages for ever.
TEST_F(SuOuData, ATextThatNeverFitsEndsTheRunWithAMessage) {
  stuck = true;
  CSuOuDataStage stage = Stage();
  int cursor = 0, last = 0;
  stage.Walk(Item(QStringLiteral("父")), cursor, last, 1);
  EXPECT_TRUE(run->sequence.aborted);
  EXPECT_FALSE(run->sequence.abortMessage.isEmpty());
  EXPECT_EQ(heads.size(), 1u);
  EXPECT_EQ(ou.size(), 2u);
}

TEST_F(SuOuData, TheDataRulesLeaveAGapOverTheFirstHeading) {
  struct Case {
    bool front;
    QStringList lines;  // white stroke first, then the two black ones
  };
  g.page.frontMargin = 30;
  g.page.backMargin = 40;
  const Case cases[] = {
      {true, {"395,60-68,60", "365,60-68,60", "395,135-68,135"}},
      {false, {"390,60-48,60", "365,60-48,60", "395,135-48,135"}},
  };
  for (const Case& c : cases) {
    rs.Clear();
    Context();
    SuDrawOuDataRules(rs.surface, s, c.front, 400);
    EXPECT_EQ(Lines(), c.lines) << c.front;
    const auto calls = rs.Calls(QStringLiteral("line"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].pen->colour, QColor(255, 255, 255));
    EXPECT_EQ(calls[1].pen->colour, QColor(0, 0, 0));
  }
}

}  // namespace
