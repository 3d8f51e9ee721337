// The continuous column layouts of 配偶打印 and 并列配偶 on the column page of
// OuColumnPage (front page: start x 465, rules from 100 - 63 = 37 to
// 780 - 8 = 772; the name bar ends at 160). The flows draw nothing: each
// takes the next scripted step (how far x moves, the rest it leaves), and
// every column routine, page and rule is logged with the page it went on.
#include <gtest/gtest.h>

#include <climits>
#include <deque>

#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "booktext/PageMaps.h"
#include "platform/MarkupData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuColumnLayout.h"
#include "styles/ou/OuPageRun.h"

namespace {

class OuColumnLayoutTest : public OuColumnPage {
 protected:
  struct Step {
    int dx;
    const char* rest;
  };

  OuColumnLayoutTest() {
    style = 7;
    values.spousePages = true;
    config.m_strWifeList = QStringLiteral("1");
    config.m_strSon = QStringLiteral("0");
    family.tree.m_strWifeWord = QStringLiteral("配");
    family.tree.m_strHusbandWord = QStringLiteral("适");
    family.tree.m_spouseOrderWords = {{1, QStringLiteral("一配")}, {2, QStringLiteral("二配")},
                                      {3, QStringLiteral("三配")}};
  }

  // The members of generation 3, in order.
  static PrintRecordMap Generation(std::initializer_list<const char*> names) {
    PrintRecordMap map;
    for (const char* name : names) {
      PrintRecord record;
      record.name = QString::fromUtf8(name);
      map.Add(3, record);
    }
    return map;
  }

  void Wives(const char* member, const char* wives) {
    family.tree.theMemberMap[QString::fromUtf8(member)].wife = QString::fromUtf8(wives);
  }

  // The next scripted flow step (a move of -60 and no rest once the script
  // is used up): the x the flow returns, and the rest.
  FlowOutcome TakeStep(int x, const QString& text) {
    flowed << text;
    const Step step = steps.empty() ? Step{-60, ""} : steps.front();
    if (!steps.empty()) steps.pop_front();
    FlowOutcome out;
    out.remainder = QString::fromUtf8(step.rest);
    out.code = out.remainder.isEmpty() ? 0 : 2;
    out.result = x + step.dx;
    return out;
  }

  // A context whose routines log "routine@page" and whose flows follow the
  // script.
  OuColumnContext Columns() {
    OuColumnContext c = Context();
    c.style = style;
    // Flows and top-band texts are noted without their x (INT_MIN).
    auto note = [this](const QString& routine, int x) {
      const QString at = x == INT_MIN ? QString() : QStringLiteral("(%1)").arg(x);
      events << QStringLiteral("%1%2@%3").arg(routine, at).arg(run_ ? run_->sequence.PageIndex() : 0);
    };
    c.draws.faceOu = [this, note](CPrintRX&, int x, int, int, int, QString text, int w, int, QString) {
      note(QStringLiteral("top:") + UnescapeMarkupData(text), INT_MIN);
      titles.push_back({x, w, static_cast<int>(text.count(u'T')) + 1});
      return x;
    };
    auto flow = [this, note](const char* name) {
      return [this, note, routine = QString::fromLatin1(name)](CPrintRX&, FlowArgs a) {
        note(routine, INT_MIN);
        return TakeStep(a.x, a.text);
      };
    };
    c.draws.ou = flow("ou");
    c.draws.ouSmall = flow("ouSmall");
    c.draws.plain = [this, note](CPrintRX&, FlowArgs a) {
      note(QStringLiteral("plain"), INT_MIN);
      return TakeStep(a.x, a.text);
    };
    c.draws.cell = [note](CPrintRX&, int x, int, int, int, QString, int, int, int) { note(QStringLiteral("heading"), x); };
    return c;
  }

  // Runs `lay` over a fresh run whose first page is open, then keeps the
  // pages, the message and the rules.
  void Lay(const std::function<void(OuColumnLayout&)>& lay) {
    rs.Clear();
    events.clear();
    flowed.clear();
    titles.clear();
    config.m_nPrintAdobe = 1;
    OuColumnContext columns = Columns();
    OuPageRun run(rs.surface, family.tree, values, config);
    run.decorations = OuDecorations{};  // no frames: the rules are the layout's own
    run.StartRun();
    run.OpenFirstPage(run.decorations.family, 3);
    run_ = &run;
    const OuBiographies biographies(family.tree, run.config, run.values, style);
    OuColumnLayout layout(run, columns, biographies, records, places);
    layout.lastGeneration = lastGeneration;
    layout.drawPortrait = [this](const QString& key, const RECT& box) {
      portraitBoxes << QStringLiteral("%1:%2").arg(key).arg(box.left);
      return portraitKeys.contains(key);
    };
    lay(layout);
    run.CloseLastPage();
    run_ = nullptr;
    pageCount = run.sequence.PageIndex();
    aborted = run.sequence.abortMessage;
  }

  // The layout's separator rules (the 10-wide ones) as "x,top-foot@page",
  // points.
  QStringList Rules() const {
    QStringList rules;
    int page = 0;
    auto pt = [](double v) { return qRound(v * 72 / 600); };
    for (const RecordedCall& call : *rs.log) {
      if (call.op == u"begin-page") ++page;
      if (call.op == u"line" && call.pen && call.pen->width == 10)
        rules << QStringLiteral("%1,%2-%3@%4")
                     .arg(pt(call.points[0].x()))
                     .arg(pt(call.points[0].y()))
                     .arg(pt(call.points[1].y()))
                     .arg(page);
    }
    return rules;
  }
  QStringList Only(const char* prefix) const {
    QStringList out;
    for (const QString& e : events)
      if (e.startsWith(QString::fromUtf8(prefix))) out << e;
    return out;
  }

  // A top-band text as set: its first column's x, its glyph size and its
  // columns, which step left a glyph's advance (2 x the size in 600-dpi
  // units) apart.
  struct TitleSet {
    int x, size, columns;
  };
  std::vector<TitleSet> titles;
  int style = 7;
  int lastGeneration = 3;  // the generation is under way unless a case says otherwise
  PrintConfig config;
  std::deque<Step> steps;
  QStringList events;
  QStringList flowed;
  QStringList portraitBoxes;
  QStringList portraitKeys;
  BookPageRecords records;
  std::vector<OuMemberPlace> places;
  int pageCount = 0;
  QString aborted;
  OuPageRun* run_ = nullptr;
};

// A generation's heading column is tested against the page-full limit of
// the side it starts on, before it is drawn: at a page start it is drawn at
// once; at or left of the limit the page is closed first; a heading that
// reaches the limit closes the page after it, the member going on the next,
// and so does one after which the member's name would stand left of the
// fold strip's inner rule (68).
TEST_F(OuColumnLayoutTest, AGenerationStartsWithItsHeadingAgainstTheLimitTakenBeforeIt) {
  const PrintRecordMap map = Generation({"司马文"});
  lastGeneration = 2;
  const int limit = Context().PageFullThreshold(true);
  const QString n = QString::number(limit - 20), m = QString::number(limit), k = QString::number(limit + 20);
  struct Case {
    int x;
    QStringList columns;  // the heading and the member's flow
  };
  const Case cases[] = {
      {0, {"heading(496)@1", "ou@1"}},
      {limit, {"heading(476)@2", "ou@2"}},  // the back page's start x + 31
      {limit + 10, {"heading(" + n + ")@1", "ou@2"}},
      {limit + 30, {"heading(" + m + ")@1", "ou@2"}},  // the name at limit - 20 - half a name glyph
      {limit + 50, {"heading(" + k + ")@1", "ou@1"}},
  };
  for (const Case& c : cases) {
    int x = c.x;
    Lay([&](OuColumnLayout& layout) {
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
      EXPECT_EQ(layout.lastGeneration, 3);
    });
    EXPECT_EQ(Only("heading") + Only("ou"), c.columns) << c.x << " " << events.join(' ').toStdString();
  }
  // A member of the generation under way starts no heading.
  lastGeneration = 3;
  int x = limit;
  Lay([&](OuColumnLayout& layout) { layout.LayoutClassicColumn(map.Generation(3), 0, x, 3); });
  EXPECT_TRUE(Only("heading").isEmpty());
}

// A text that runs over two more pages gets its heading once, on the page
// where it began, and one rule, after its last part; the page records the
// member's first page.
TEST_F(OuColumnLayoutTest, AnOverflowingTextIsTitledOnceOnItsFirstPageAndRuledAfterItsLastPart) {
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  config.m_nPrintPage = 1;
  steps = {{-300, "余下一"}, {-300, "余下二"}, {-60, ""}};
  int x = 300;
  Lay([&](OuColumnLayout& layout) {
    EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
    EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 1, x, 3));
  });
  EXPECT_EQ(Only("top:"), (QStringList{"top:司马德一T长子@1", "top:司马德一T次子@3"})) << events.join(' ').toStdString();
  EXPECT_EQ(Only("ou"), (QStringList{"ou@1", "ou@2", "ou@3", "ou@3"}));
  EXPECT_EQ(flowed.mid(1, 2), (QStringList{"余下一", "余下二"}));
  ASSERT_EQ(Rules().size(), 2) << Rules().join(' ').toStdString();
  EXPECT_TRUE(Rules()[0].endsWith(u"@3"));
  EXPECT_EQ(pageCount, 3);
  // The record is the page the column began on.
  EXPECT_EQ(records.m_pageMap[3].begin()->second.page, 1);
}

// A page that is full after a member's column is closed without a rule;
// the next member starts the next page.
TEST_F(OuColumnLayoutTest, AFullPageGetsNoRuleAndTheNextMemberStartsTheNextPage) {
  const PrintRecordMap map = Generation({"司马文", "司马武", "欧阳文"});
  steps = {{-60, ""}, {-420, ""}, {-60, ""}};
  int x = 0;
  Lay([&](OuColumnLayout& layout) {
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), i, x, 3));
  });
  EXPECT_EQ(Only("ou"), (QStringList{"ou@1", "ou@1", "ou@2"}));
  EXPECT_EQ(pageCount, 2);
  ASSERT_EQ(Rules().size(), 2) << Rules().join(' ').toStdString();
  EXPECT_TRUE(Rules()[0].endsWith(u"@1"));
  EXPECT_TRUE(Rules()[1].endsWith(u"@2"));
}

// A title stands between the rules that close its member's column: the one
// right of it (the column before it ends there) and its own, 29 points
// apart round a text of one column (305 and 276), each kept a point clear.
// Its two columns step a glyph's advance apart: at the page's top-band size
// (43 half units, advances of 10.32 points) they stand as they always have;
// at 60 (0.86 of a form's 70) or 77 (of 90) the second stood on the
// column's own rule: the title is set smaller, at 54 (12.96-point advances)
// its two columns fit between the rules.
TEST_F(OuColumnLayoutTest, ATitleKeepsBetweenTheRulesOfItsColumn) {
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  const struct {
    int topText;  // the form's size; the band's is 0.86 of it
    int x;        // where the second title's first column stands
    int size;
  } cases[] = {{50, 293, 43}, {70, 291, 54}, {90, 291, 54}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.topText);
    values.topTextFontSize = k.topText;
    steps = {{-60, ""}, {10, ""}};
    int x = 400;
    Lay([&](OuColumnLayout& layout) {
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 1, x, 3));
    });
    ASSERT_EQ(titles.size(), 2u) << events.join(' ').toStdString();
    const QStringList rules = Rules();
    ASSERT_EQ(rules.size(), 2) << rules.join(' ').toStdString();
    const int right = rules[0].section(u',', 0, 0).toInt(), own = rules[1].section(u',', 0, 0).toInt();
    const TitleSet& t = titles[1];
    EXPECT_EQ(t.columns, 2);
    const double advance = 2.0 * t.size * 72 / 600;
    EXPECT_LE(t.x + advance, right - 1) << t.x << " size " << t.size;
    EXPECT_GE(t.x - (t.columns - 1) * advance, own + 1) << t.x << " size " << t.size;
    EXPECT_EQ(right - own, 29) << rules.join(' ').toStdString();
    EXPECT_EQ(t.x, k.x);
    EXPECT_EQ(t.size, k.size);
  }
}

// With 取消配偶竖线 and WIFELIST "1" the rules inside a member's group of
// columns are left out: none after a man with two wives, none after his
// first wife, one after the second. Without it each column is ruled. Under
// style 10 the rules run from the name bar beside the spouses and from the
// top band otherwise, 取消配偶竖线 not asked.
TEST_F(OuColumnLayoutTest, TheNoSpouseRuleBoxLeavesTheRulesInsideAMembersGroupOut) {
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  Wives("司马文", "李氏,王氏");
  struct Case {
    int style;
    bool noSpouseRule;
    QStringList tops;  // "top-foot" of each rule, in order
  };
  const Case cases[] = {
      {7, true, {"37-772"}},
      {7, false, {"37-772", "37-772", "37-772"}},
      {10, true, {"160-775", "160-772", "37-772"}},
  };
  for (const Case& c : cases) {
    style = c.style;
    values.noSpouseRule = c.noSpouseRule;
    int x = 0;
    Lay([&](OuColumnLayout& layout) {
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
      EXPECT_TRUE(layout.LayoutClassicSpouseColumns(map.Generation(3), 0, x, 3));
    });
    QStringList tops;
    for (const QString& rule : Rules()) tops << rule.section(u',', 1).section(u'@', 0, 0);
    EXPECT_EQ(tops, c.tops) << c.style << c.noSpouseRule << Rules().join(' ').toStdString();
    EXPECT_EQ(Only("top:").size(), 3);
  }
}

// Spouses are laid with (index, count) (1, 2), (2, 3), (3, 3): the titles
// give the order words of the index, and with 取消配偶竖线 only the last
// (index = count) is ruled. A single wife takes the wife word (count 1); a
// woman's husbands the husband word for order 1.
TEST_F(OuColumnLayoutTest, SpousesAreLaidInOrderWithTheCountOfTheOneAfter) {
  const PrintRecordMap map = Generation({"司马文"});
  values.noSpouseRule = true;
  struct Case {
    const char* sex;
    const char* wives;
    QStringList titles;
    int rules;
  };
  const Case cases[] = {
      {"男", "甲,乙,丙", {"top:一配@1", "top:二配@1", "top:三配@1"}, 1},
      {"男", "甲", {"top:配@1"}, 1},
      {"女", "甲,乙", {"top:适@1", "top:二配@1"}, 1},
  };
  for (const Case& c : cases) {
    family.tree.theMemberMap[QStringLiteral("司马文")].sex = QString::fromUtf8(c.sex);
    Wives("司马文", c.wives);
    int x = 0;
    Lay([&](OuColumnLayout& layout) { EXPECT_TRUE(layout.LayoutClassicSpouseColumns(map.Generation(3), 0, x, 3)); });
    EXPECT_EQ(Only("top:"), c.titles) << c.wives;
    EXPECT_EQ(Rules().size(), c.rules) << c.wives << Rules().join(' ').toStdString();
  }
}

// A member with a portrait on a fresh page: the column starts 60 points
// right of the page's start x, the portrait box 75 points left of that, and
// the column is at least 80 points wide whatever the text took.
TEST_F(OuColumnLayoutTest, APortraitColumnStartsRightOfTheStartAndIsAtLeastEightyWide) {
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  values.printPortraits = true;
  family.tree.theMemberMap[QStringLiteral("司马文")].portrait = QStringLiteral("司马文");
  portraitKeys = {QStringLiteral("司马文")};
  steps = {{-20, ""}};
  int x = 0;
  Lay([&](OuColumnLayout& layout) { EXPECT_TRUE(layout.LayoutClassicColumnWithPhoto(map.Generation(3), 0, x, 3)); });
  EXPECT_EQ(portraitBoxes, QStringList{QStringLiteral("司马文:%1").arg((465 + 60 - 75) * 600 / 72)});
  EXPECT_EQ(Only("plain"), QStringList{"plain@1"});
  EXPECT_EQ(x, 465 + 60 - 80);
  EXPECT_EQ(Rules(), QStringList{QStringLiteral("%1,37-772@1").arg(465 + 60 - 80 - 5)});
  // Without a portrait drawn the text flows as any other.
  portraitKeys.clear();
  x = 0;
  Lay([&](OuColumnLayout& layout) { EXPECT_TRUE(layout.LayoutClassicColumnWithPhoto(map.Generation(3), 1, x, 3)); });
  EXPECT_EQ(Only("ou"), QStringList{"ou@1"});
}

// A rest that a fresh page does not shorten ends the run with a message
// instead of turning pages for ever.
TEST_F(OuColumnLayoutTest, ATextNoFreshPageShortensEndsTheRun) {
  const PrintRecordMap map = Generation({"司马文"});
  steps = {{-300, "余下"}, {-400, "余下"}};
  int x = 0;
  Lay([&](OuColumnLayout& layout) { EXPECT_FALSE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3)); });
  EXPECT_EQ(aborted, QStringLiteral("内容无法排入页面，打印已停止！"));
  EXPECT_EQ(pageCount, 2);
}

// 并列配偶: the last member of a generation without spouses gets neither a
// rule nor a page break on a full page; another member is ruled, and closes
// a full page. The page record is the number the page prints, also when the
// run begins with a back page.
TEST_F(OuColumnLayoutTest, SideBySideTheGenerationsLastColumnNeitherRulesNorBreaks) {
  style = 1;
  values.spousePages = false;
  values.sideBySide = true;
  values.frontFirst = false;
  values.firstPageNumber = 5;
  config.m_nPrintPage = 1;
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  steps = {{-60, ""}, {-420, ""}};
  int x = 0;
  Lay([&](OuColumnLayout& layout) {
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(layout.LayoutClassicColumnSideBySide(map.Generation(3), i, x, 3));
      EXPECT_TRUE(layout.LayoutSideBySideSpouseColumns(map.Generation(3), i, x, 3));
    }
  });
  EXPECT_EQ(pageCount, 1);
  EXPECT_EQ(Rules().size(), 1) << Rules().join(' ').toStdString();
  for (const auto& [key, entry] : records.m_pageMap[3]) EXPECT_EQ(entry.page, 5) << entry.member.toStdString();
}

// A spouse beside her portrait keeps her column at least the portrait's 60
// points and 30 more wide; without a portrait at least 30. A text that went
// on over pages moves x 10 further left after its last part.
TEST_F(OuColumnLayoutTest, ASpouseBesideHerPortraitKeepsItsWidth) {
  const PrintRecordMap map = Generation({"司马文", "司马武"});
  values.printPortraits = true;
  Wives("司马文", "李氏");
  portraitKeys = {QStringLiteral("司马文李氏")};
  steps = {{-20, ""}};
  int x = 300;
  Lay([&](OuColumnLayout& layout) { EXPECT_TRUE(layout.LayoutClassicSpouseColumns(map.Generation(3), 0, x, 3)); });
  EXPECT_EQ(portraitBoxes, QStringList{QStringLiteral("司马文李氏:%1").arg((300 - 75) * 600 / 72)});
  EXPECT_EQ(Only("plain"), QStringList{"plain@1"});
  EXPECT_EQ(x, 300 - 60 - 30);
  EXPECT_EQ(Rules(), QStringList{QStringLiteral("%1,37-772@1").arg(300 - 60 - 30 - 5)});

  portraitKeys.clear();
  steps = {{-300, "余下"}, {-60, ""}};
  x = 300;
  Lay([&](OuColumnLayout& layout) { EXPECT_TRUE(layout.LayoutClassicSpouseColumns(map.Generation(3), 0, x, 3)); });
  EXPECT_EQ(Only("ou"), (QStringList{"ou@1", "ou@2"}));
  ASSERT_EQ(Rules().size(), 1);
  EXPECT_EQ(x, Rules()[0].section(u',', 0, 0).toInt() + 5 - 10);
}

// The page-full limit of the form's values can fall left of the frame's
// left rules (here LEFT_DIFFER -40): a column that ends right of it may
// still leave too little room for the next name. Wherever that name would
// stand left of the rule's line (the fold strip's inner rule, 30 + 38 = 68,
// on a front page; the inner left rule, 40 + 8 = 48, on a back page), its
// column starts the next page instead; at or right of the line it stays.
// So after a member's column, after a text carried over to a back page,
// after a new generation's heading (which stays where it was drawn) and
// for a spouse after her husband, in the register styles and 世代版式.
TEST_F(OuColumnLayoutTest, ANameThatWouldStandOnTheLeftRulesStartsTheNextPage) {
  family.tree.Config().m_strLeftDiffer = QStringLiteral("-40");
  // A name band deep enough for the names at their size: set smaller, the
  // register styles' names would stand centred at their smaller size.
  values.nameBarPos = 120;
  Wives("司马文", "李氏");
  PrintRecordMap next = Generation({"司马文"});
  PrintRecord son;
  son.name = QStringLiteral("欧阳文");
  next.Add(4, son);
  struct Case {
    const char* what;
    int style;
    const char* carried;  // the first text's rest carried to page 2, or none
    int rule;             // the line of the page the first column ends on
    std::function<void(OuColumnLayout&, int& x)> second;
  };
  const auto member = [&](OuColumnLayout& l, int& x) { l.LayoutClassicColumn(next.Generation(3), 0, x, 3); };
  const Case cases[] = {
      {"after a member", 10, "", 68, member},
      {"after a text carried over", 10, "余下", 48, member},
      {"after a heading", 10, "", 68,
       [&](OuColumnLayout& l, int& x) { l.LayoutClassicColumn(next.Generation(4), 0, x, 4); }},
      {"a spouse", 10, "", 68,
       [&](OuColumnLayout& l, int& x) { l.LayoutClassicSpouseColumns(next.Generation(3), 0, x, 3); }},
      {"after a member", 9, "", 68, member},
      {"after a member", 7, "", 68, member},
  };
  for (const Case& c : cases) {
    style = c.style;
    const bool carried = *c.carried != 0;
    const int endPage = carried ? 2 : 1;
    // Lays the first member's column, ending `dx` left of where its flow
    // began, then the second column: its name's x and the page its text
    // went on.
    auto layOut = [&](int dx) {
      steps.clear();
      if (carried) steps.push_back({-300, c.carried});
      steps.push_back({dx, ""});
      drawn.clear();
      int x = 300;
      Lay([&](OuColumnLayout& layout) {
        EXPECT_TRUE(layout.LayoutClassicColumn(next.Generation(3), 0, x, 3));
        c.second(layout, x);
      });
      const QString flow = (Only("ou") + Only("plain")).last();
      return std::pair{drawn.back().x, flow.section(u'@', 1).toInt()};
    };
    // Where the second name stands with room to spare tells where any
    // other end would put it.
    constexpr int kRoomy = -100;
    const auto [roomyName, roomyPage] = layOut(kRoomy);
    ASSERT_EQ(roomyPage, endPage) << c.what;
    for (int name = c.rule - 6; name <= c.rule + 6; ++name) {
      const auto [drawnAt, page] = layOut(kRoomy + name - roomyName);
      const std::string what = std::string(c.what) + " style " + std::to_string(c.style) + " name at " +
                               std::to_string(name) + ": " + events.join(u' ').toStdString();
      if (name >= c.rule) {
        EXPECT_EQ(page, endPage) << what;
        EXPECT_EQ(drawnAt, name) << what;
      } else {
        EXPECT_EQ(page, endPage + 1) << what;
      }
      for (const QString& heading : Only("heading")) EXPECT_TRUE(heading.endsWith(u"@1")) << what;
    }
  }
}

// The page records: style 9 keeps a member's first page; the other styles
// record every page a column of his begins on.
TEST_F(OuColumnLayoutTest, TheRegisterLayoutKeepsAMembersFirstPage) {
  const PrintRecordMap map = Generation({"司马文"});
  config.m_nPrintPage = 1;
  for (const int s : {9, 7}) {
    style = s;
    records = {};
    steps = {{-420, ""}};  // the page is full after the first column: the next goes on page 2
    int x = 0;
    Lay([&](OuColumnLayout& layout) {
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
      EXPECT_TRUE(layout.LayoutClassicColumn(map.Generation(3), 0, x, 3));
    });
    if (s == 9) {
      EXPECT_EQ(records.m_pageByName[3][QStringLiteral("司马文")], 1);
      EXPECT_TRUE(records.m_pageMap.empty());
    } else {
      QList<int> pages;
      for (const auto& [key, entry] : records.m_pageMap[3]) pages << entry.page;
      EXPECT_EQ(pages, (QList<int>{1, 2}));
    }
  }
}

}  // namespace
