// The member columns of the A3 Su-style book on a recording printer sheet:
// a text that reaches the band beside the fold stops there and goes on at
// the top of the left book page; and the band geometry the sheet's layout
// values give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuMemberColumns.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuRunSettings.h"

namespace {

// The sheet of 普通设置: LEFT 25, WIDTH 350, TOP 30, HIGHT 250 mm.
SuColumnGeometry A3Sheet() {
  SuColumnGeometry g;
  g.page.frontMargin = g.page.backMargin = 70;
  g.page.frameWidth = 992;
  g.page.topMargin = 85;
  g.page.frameBottom = 793;
  g.foldCentre = 568;
  g.textDiffer = 18;
  g.textCount = 6;
  g.textWidth = 70;
  g.lineBandSlack = 5;
  g.siblingLineAbove = 10;
  return g;
}

class A3SuMemberColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPrintRX& s = rs.surface;
    s.SetMainFontName(QStringLiteral("宋体"));
    s.SetNameFontName(QStringLiteral("黑体"));
    s.SetNameFontSize(60);
    ASSERT_EQ(s.OpenPrinter(), 0);
    ASSERT_EQ(s.StartDoc(), 0);
    ASSERT_EQ(s.StartPage(), 0);
    rs.Clear();
  }
  // The x (points) of every glyph drawn since the last look.
  std::vector<double> GlyphXs() {
    std::vector<double> xs;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("text")))
      xs.push_back(c.points.at(0).x() * 72.0 / c.units.perInch);
    rs.Clear();
    return xs;
  }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(1190, 842)}};
  RecordedSurface rs{0};
  GenealogyData tree;
  SuColumnGeometry g = A3Sheet();
};

// The fold's band on the right book page is c - 25 < x <= c + W + 30 with
// c = 78 + (992 + 10) / 2 = 579: a member starting right of it runs columns
// up to it and no further; the rest, handed to the left book page, begins
// at its first column (526 - 10) and fits there.
TEST_F(A3SuMemberColumnsTest, ATextThatReachesTheFoldGoesOnAtTheLeftBookPage) {
  A3SuMemberColumns columns(rs.surface, tree, g);
  EXPECT_EQ(columns.LimitX(true), 78);
  const QString text = QStringLiteral("[陈文华]T") + QString(60, u'德');
  const A3SuMemberColumns::Outcome right = columns.DrawMember(text, 1, 700, true, {});
  EXPECT_EQ(right.overflow, 1);
  ASSERT_FALSE(right.rest.isEmpty());
  const std::vector<double> drawn = GlyphXs();
  ASSERT_FALSE(drawn.empty());
  // Nothing in the fold band; the last column right of it.
  EXPECT_GT(*std::min_element(drawn.begin(), drawn.end()), 579 + 30);
  EXPECT_GT(right.x, 554);

  const A3SuMemberColumns::Outcome left = columns.DrawCarried(QStringLiteral("[]") + right.rest, 1, 0, false);
  EXPECT_EQ(left.overflow, 0);
  EXPECT_TRUE(left.rest.isEmpty());
  const std::vector<double> carried = GlyphXs();
  ASSERT_FALSE(carried.empty());
  EXPECT_NEAR(*std::max_element(carried.begin(), carried.end()), 516, 1);
  // Every glyph of the rest stands on the left book page.
  EXPECT_LT(*std::max_element(carried.begin(), carried.end()), 568 - 30);
  EXPECT_EQ(drawn.size() + carried.size(), size_t(60 + 3));
}

// A text that reaches the sheet's left edge stops there for the next sheet,
// whose first column stands at the right edge itself (1017).
TEST_F(A3SuMemberColumnsTest, ATextThatReachesTheLeftEdgeGoesOnAtTheNextSheet) {
  A3SuMemberColumns columns(rs.surface, tree, g);
  const A3SuMemberColumns::Outcome left =
      columns.DrawMember(QStringLiteral("[陈文华]T") + QString(200, u'德'), 2, 0, false, {});
  EXPECT_EQ(left.overflow, 2);
  EXPECT_FALSE(left.rest.isEmpty());
  const std::vector<double> drawn = GlyphXs();
  EXPECT_GT(*std::min_element(drawn.begin(), drawn.end()), columns.LimitX(false));
  EXPECT_NEAR(*std::max_element(drawn.begin(), drawn.end()), 516, 1);
  columns.DrawCarried(QStringLiteral("[]") + left.rest, 2, 0, true);
  const std::vector<double> next = GlyphXs();
  ASSERT_FALSE(next.empty());
  EXPECT_NEAR(*std::max_element(next.begin(), next.end()), 1017, 1);
}

// The left book page's first column stands at 516, 30 points left of the
// fold's left rule (546): a name glyph of 34 points (名称字号 34) set there
// stood on the rule. Whether the column starts the page or the page turn
// hands it on at 526, the name ends 2 points left of the rule; a name of 24
// points keeps its place.
TEST_F(A3SuMemberColumnsTest, ALargeNameOnTheLeftBookPageKeepsOffTheFoldsRule) {
  struct Case {
    int nameSize;  // half device units at 600 dpi
    int x;         // the column handed on (0: the page's first)
    double nameLeft;
  };
  for (const Case c : {Case{142, 0, 544 - 34.08}, Case{142, 526, 544 - 34.08}, Case{100, 0, 516}}) {
    SCOPED_TRACE(std::to_string(c.nameSize) + " at " + std::to_string(c.x));
    rs.surface.SetNameFontSize(c.nameSize);
    A3SuMemberColumns columns(rs.surface, tree, g);
    columns.DrawMember(QStringLiteral("[陈华]T德德德德"), 1, c.x, false, {});
    const std::vector<double> drawn = GlyphXs();
    ASSERT_FALSE(drawn.empty());
    EXPECT_NEAR(*std::max_element(drawn.begin(), drawn.end()), c.nameLeft, 1);
  }
}

// With 打印图形 the name column stands alone and the details follow beside
// the portraits; the 承 reference that leads a block's first member heads
// the details instead of being lost.
TEST_F(A3SuMemberColumnsTest, BesideThePortraitsTheDetailsKeepTheReferenceThatLedTheName) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData data;
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
  ASSERT_TRUE(data.AddMember(QStringLiteral("文华"), 0));
  g.printPictures = true;
  A3SuMemberColumns columns(rs.surface, data, g);
  const A3SuMemberColumns::Outcome out =
      columns.DrawMember(QStringLiteral("{承12}T[文华]T生于甲子"), 1, 0, true, QStringLiteral("文华"));
  EXPECT_EQ(out.overflow, 0);
  QString drawn;
  for (const RecordedCall& c : rs.Calls(QStringLiteral("text"))) drawn += c.text;
  EXPECT_EQ(drawn, QStringLiteral("文华承12生于甲子"));
}

// A member's column laid out on trial, asking only whether his texts after
// the name are left over, may end its walk early: wherever the whole column
// stops at the fold or the sheet's edge with those texts (or more) left,
// the trial stops there too with the same rest, and elsewhere it reports no
// such stop. Columns starting across the right book page (through the fold)
// and the left one (to the edge), a long name among them, with and without
// the portraits.
TEST_F(A3SuMemberColumnsTest, ATrialColumnStopsWhereTheWholeColumnLeavesTheTextsAfterTheName) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData data;
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
  ASSERT_TRUE(data.AddMember(QStringLiteral("文华"), 0));
  const QString details = QStringLiteral("生于甲子年三月初五日") + QString(30, u'德');
  const QString texts[] = {QStringLiteral("[文华]T") + details, QStringLiteral("{承12}T[文华]T") + details,
                           QStringLiteral("[陈氏文华公之长子德昌]T") + details};
  int stops = 0;
  for (const bool portraits : {false, true}) {
    g.printPictures = portraits;
    A3SuMemberColumns columns(rs.surface, data, g);
    for (const QString& text : texts) {
      const qsizetype after = text.size() - text.indexOf(QStringLiteral("]T")) - 2;
      for (const bool right : {true, false}) {
        for (int x = right ? 1000 : 520; x > (right ? 560 : 60); x -= 9) {
          SCOPED_TRACE(text.toStdString() + (right ? " right" : " left") + " at " + std::to_string(x) +
                       (portraits ? " with portraits" : ""));
          const A3SuMemberColumns::Outcome whole = columns.DrawMember(text, 1, x, right, QStringLiteral("文华"));
          const A3SuMemberColumns::Outcome trial =
              columns.DrawMember(text, 1, x, right, QStringLiteral("文华"), after);
          const bool leftOver = whole.overflow != 0 && whole.rest.size() >= after;
          stops += leftOver ? 1 : 0;
          if (leftOver) {
            EXPECT_EQ(trial.overflow, whole.overflow);
            EXPECT_EQ(trial.rest, whole.rest);
          } else {
            EXPECT_FALSE(trial.overflow != 0 && trial.rest.size() >= after);
          }
        }
      }
    }
  }
  // The columns met the fold or the edge with the texts after the name left.
  EXPECT_GT(stops, 0);
  rs.Clear();
}

// One member's text in the first band of 普通设置's sheet, seven 14-point
// rows a column from 110 + SU_POS (the eighth, hanging, would reach 222),
// on the printer face (mode 0) or the PDF face (mode 1): the page it lays
// out. `textCount` is 竖行显示字数.
LaidPage DrawnInTheFirstBand(int mode, const QString& text, int suPos = 0, int textCount = 7, int columnStep = 18) {
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(1190, 842)}};
  RecordedSurface rs{mode};
  CPrintRX& s = rs.surface;
  s.SetMainFontName(QStringLiteral("宋体"));
  s.SetNameFontName(QStringLiteral("黑体"));
  s.SetNameFontSize(60);
  s.SetPrintWord2(QStringLiteral("1"));
  EXPECT_EQ(s.OpenPrinter(), 0);
  if (mode != 1) {
    EXPECT_EQ(s.StartDoc(), 0);
  }
  EXPECT_EQ(s.StartPage(), 0);
  rs.Clear();
  GenealogyData tree;
  SuColumnGeometry g = A3Sheet();
  g.textCount = textCount;
  g.textDiffer = columnStep;
  g.lineContent = 10;
  g.suPos = suPos;
  A3SuMemberColumns columns(s, tree, g);
  SuColumnState state;
  columns.Draw(SuColumnInput{text, 1, 1, true, {}}, state);
  EXPECT_FALSE(state.overflow);
  RecordedCall page;
  page.op = QStringLiteral("begin-page");
  page.size = QSizeF(1190, 842);
  CallLog log{page};
  log.insert(log.end(), rs.log->begin(), rs.log->end());
  const std::vector<LaidPage> pages = LaidPages(log);
  EXPECT_EQ(pages.size(), 1u);
  return pages.empty() ? LaidPage{} : pages.front();
}

// A member's columns keep above the line that joins the next band's
// brothers (10 points above that band: 85 + 142 - 10 = 217) on either face:
// a closing bracket that would hang below a full column onto that line goes
// on to the next column with the glyph it closes.
TEST(A3SuMemberColumnFloor, NoMarkHangsOntoTheNextBandsLine) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode == 1 ? "PDF" : "printer");
    QString text = QStringLiteral("[陈文华]T");
    for (int k = 0; k < 4; ++k) text += QStringLiteral("甲乙丙丁戊己庚）");
    int brackets = 0;
    for (const LaidText& t : DrawnInTheFirstBand(mode, text).texts) {
      EXPECT_LT(t.box.bottom(), 217) << t.text.toStdString() << " at " << t.box.top();
      if (t.text == u"）" || t.text == u"︶") ++brackets;
    }
    EXPECT_EQ(brackets, 4);
  }
}

// A number as long as a column, with a stop after it that may not hang
// below the column onto that line, stays whole in its column on the PDF
// face: four points lower (SU_POS 4) the seventh row's cell still ends above
// the line (at 214 - 2 - 1 on this face's one-point line) but a stop below
// it would not, so the stop is set smaller in the foot of the last digit's
// cell, right of the digit and clear of it, and the text goes on in the next
// column. (The printer face's squeezed stop is placed in VerticalText.)
TEST(A3SuMemberColumnFloor, ANumberAsLongAsItsColumnStaysWholeWithItsStop) {
  const LaidPage page = DrawnInTheFirstBand(1, QStringLiteral("[陈文华]T甲乙丙丁戊己庚2681357。辛"), 4);
  std::vector<const LaidText*> digits;
  const LaidText* stop = nullptr;
  const LaidText* after = nullptr;
  for (const LaidText& t : page.texts) {
    if (t.text.size() == 1 && t.text.at(0).isDigit()) digits.push_back(&t);
    if (t.text == u"。" || t.text == u"︒") stop = &t;
    if (t.text == u"辛") after = &t;
  }
  ASSERT_EQ(digits.size(), 7u);
  ASSERT_TRUE(stop && after);
  for (const LaidText* d : digits) EXPECT_NEAR(d->box.left(), digits.front()->box.left(), 0.5) << d->text.toStdString();
  const LaidText& last = *digits.back();
  EXPECT_LT(stop->em, 0.7 * last.em);
  // The stop's ink (the upper right quarter of its em) ends with the
  // digit's cell, above the floor, right of the digit's ink.
  EXPECT_GT(stop->box.top() + stop->em / 2, last.box.top());
  EXPECT_LE(stop->box.top() + stop->em / 2, 214);
  EXPECT_GE(stop->box.left() + stop->em / 2, last.box.left() + 0.9 * last.em);
  EXPECT_LT(after->box.right(), last.box.left());
  const QStringList faults = DocumentFaults({page});
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The same number under column steps closer than the stop's usual size
// leaves room for beside the last digit (six tenths of the 14-point body,
// its ink reaching no more than a tenth of an em into the next column's
// cell): at 16 points the stop is set smaller, as large as that room
// allows, the number still whole and nothing on anything else (it once
// took the last digit on with it into the next column); at 15 points
// the smallest legible stop has room only reaching into the tenth of an
// em the last digit keeps clear inside its own cell, and is set there
// (the last digit once went on with it); at 14 points not even that, and
// the last digit goes on with it.
TEST(A3SuMemberColumnFloor, AStopBesideANumberIsSetSmallerForACloseColumnStep) {
  struct Case {
    int columnStep;
    bool whole;
  };
  for (const Case c : {Case{16, true}, Case{15, true}, Case{14, false}}) {
    SCOPED_TRACE("column step " + std::to_string(c.columnStep));
    const LaidPage page =
        DrawnInTheFirstBand(1, QStringLiteral("[陈文华]T甲乙丙丁戊己庚2681357。辛"), 4, 7, c.columnStep);
    std::vector<const LaidText*> digits;
    const LaidText* stop = nullptr;
    for (const LaidText& t : page.texts) {
      if (t.text.size() == 1 && t.text.at(0).isDigit()) digits.push_back(&t);
      if (t.text == u"。" || t.text == u"︒") stop = &t;
    }
    ASSERT_EQ(digits.size(), 7u);
    ASSERT_TRUE(stop);
    const LaidText& last = *digits.back();
    EXPECT_EQ(std::abs(last.box.left() - digits.front()->box.left()) < 0.5, c.whole);
    QStringList faults = DocumentFaults({page});
    if (c.whole) {
      EXPECT_LT(stop->em, 0.6 * last.em);
      EXPECT_GE(stop->em, 5);
    } else {
      faults.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("number as long as a column split")); });
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
  }
}

// A name keeps its own column whatever 竖行显示字数: a count below its
// glyphs would set it glyph by glyph a body column step (18 points) apart,
// its larger glyphs on one another.
TEST(A3SuMemberColumnFloor, ANameKeepsItsColumnBelowItsOwnLength) {
  struct Case {
    int mode;
    int textCount;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{1, 2}, Case{0, 3}}) {
    SCOPED_TRACE(std::string(c.mode == 1 ? "PDF" : "printer") + ", 竖行显示字数 " + std::to_string(c.textCount));
    const LaidPage page = DrawnInTheFirstBand(c.mode, QStringLiteral("[林德远]T母王氏生于甲子"), 0, c.textCount);
    std::vector<const LaidText*> name;
    for (const LaidText& t : page.texts)
      if (t.text == u"林" || t.text == u"德" || t.text == u"远") name.push_back(&t);
    ASSERT_EQ(name.size(), 3u);
    for (const LaidText* t : name) EXPECT_NEAR(t->box.left(), name.front()->box.left(), 0.5) << t->text.toStdString();
    // (The recorded printer face sets no rows down its columns to check.)
    if (c.mode != 1) continue;
    const QStringList faults = DocumentFaults({page});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
  }
}

// The bands of 普通设置's sheet (TOP 30, HIGHT 250 mm: 85 to 793): the
// text's bands (793 - 85 + 2) / 5 = 142 high, the first row 5 + SU_POS + 20
// below a band's top; the connector lines' (793 - 85 + 5) / 5 = 142, the
// line joining brothers 10 points above their band. The Su book's rule,
// (B - T + 7) / 5, would make them 143.
TEST(A3SuBands, TheSheetsBandsComeFromItsLayoutValues) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData data;
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
  A3SuOutputSettings settings;
  settings.tree = &data;
  settings.genealogyName = QStringLiteral("陈氏");
  settings.lowestGeneration = 1;
  settings.highestGeneration = 9;
  settings.LoadForm();
  ASSERT_TRUE(settings.SaveSettings(720));
  data.Config().m_nSuPos = 4;
  const SuLayoutSettings s = A3SuRunSettingsOf(settings);
  EXPECT_EQ(s.geometry.page.topMargin, 85);
  EXPECT_EQ(s.geometry.page.frameBottom, 793);
  EXPECT_EQ(s.geometry.siblingLineAbove, 10);
  const A3SuBands bands = A3SuBandsOf(s.geometry);
  EXPECT_EQ(bands.TextBandHeight(), 142);
  EXPECT_EQ(bands.LineBandHeight(), 142);
  EXPECT_EQ(bands.ColumnTop(0), 85 + 5 + 4 + 20);
  EXPECT_EQ(bands.ColumnTop(4), 85 + 4 * 142 + 29);
  EXPECT_EQ(bands.LineBandTop(4), 653);
  // The Su book's own bands stay as they were.
  const SuColumnGeometry su;
  EXPECT_EQ(su.lineBandSlack, 7);
  EXPECT_EQ(su.siblingLineAbove, 15);
}

}  // namespace
