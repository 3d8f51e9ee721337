// The table rows of the Ou-style book (表格版式, 表格配偶, 横排齿录, 表格世代)
// and their drivers, on a printer page whose routines log what they set.
// The page: LEFT 30, RIGHT 40, TOP 100, HIGHT 780, WIDTH 480 (right edge 530
// on a front page), 20 glyphs a line, 底部间距 65, 题头栏 60, 名称栏 70.
// The logged flows set 20 points a line, `perLine` glyphs each, and stop at
// their bottom limit as the surface's flows do.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "booktext/BookPageRecords.h"
#include "store/TreeListData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableDriver.h"
#include "styles/ou/OuTableRows.h"

namespace {

struct TableSet {
  QString routine;  // block, wide, pdf, large, fill
  int x = 0;
  int y = 0;
  QString text;
  int size = 0;
  int nameSize = 0;
  int bottom = 0;
  int perLine = 0;
  int page = 0;
};

struct TableRule {
  int x1, y1, x2, y2;
  int width;
  QColor colour;
  int page;
};

class OuTableRows : public ::testing::Test {
 protected:
  OuTableRows() {
    values.geometry.topMargin = 100;
    values.geometry.frontMargin = 30;
    values.geometry.backMargin = 40;
    values.geometry.frameWidth = 480;
    values.geometry.frameBottom = 780;
    values.columnChars = 20;
    values.bodyFontSize = 40;
    values.addressFontSize = 40;
    values.nameFontSize = 60;
    values.topTextFontSize = 50;
    values.bottomSpacing = 65;
    values.titleColumnWidth = 60;
    values.nameColumnWidth = 70;
    values.colorRed = 200;
    values.startGeneration = 1;
    values.endGeneration = 9;
    PrintConfig& config = family.tree.Config();
    config.m_strLineInter = QStringLiteral("16");
    config.m_strLeftDiffer = QStringLiteral("0");
    config.m_strGeneFontWidth = QStringLiteral("45");
    auto add = [this](const char* name, const char* parent, const char* gene, int order) -> struInfo& {
      struInfo& r = family.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent));
      r.gene = QString::fromUtf8(gene);
      r.listnum = order;
      return r;
    };
    // A father of two characters (kinship 陈德长子: 4) and of three (陈德一长子: 5).
    add("陈德", "陈氏", "1", 1).sename = QStringLiteral("永");
    add("陈德一", "陈氏", "1", 2);
    add("陈文", "陈德", "2", 1).sename = QStringLiteral("世");
    add("欧阳文华", "陈德一", "2", 1).sename = QStringLiteral("昌");
    add("陈武", "陈德", "2", 2);
    add("陈全", "陈德一", "2", 2);
    family.Fields({{"memo", "", "0"}});
  }

  void SetUp() override {
    CPrintRX& s = rs.surface;
    s.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(s.OpenPrinter(), 0);
    rs.Clear();
  }

  // A run of `style` with its first page open and the logging routines.
  struct Run {
    Run(OuTableRows& t, int style)
        : run(t.rs.surface, t.family.tree, t.values, t.family.tree.Config()),
          biographies(t.family.tree, run.config, run.values, style),
          c(run, biographies, t.pages, style) {
      run.StartRun();
      c.draws = t.Draws(run);
    }
    void Open() { run.OpenFirstPage(run.decorations.tableStamp, 1); }
    OuPageRun run;
    OuBiographies biographies;
    OuTableContext c;
  };

  OuTableDraws Draws(OuPageRun& run) {
    OuTableDraws d;
    auto block = [this, &run](const char* name) {
      return [this, &run, routine = QString::fromLatin1(name)](CPrintRX&, int x, int y, int w, int, QString text,
                                                              unsigned char* overflow, QString* remainder, int bottom,
                                                              int perLine, int nw, int) {
        sets.push_back({routine, x, y, text, w, nw, bottom, perLine, run.sequence.PageIndex()});
        const int chars = static_cast<int>(text.remove(u'T').size());
        const int lines = std::max(1, (chars + perLine - 1) / perLine);
        const int room = std::max(0, (bottom - y) / 20);
        *overflow = lines > room ? 1 : 0;
        *remainder = lines > room ? text.mid(room * perLine) : QString();
        return y + std::min(lines, room) * 20;
      };
    };
    d.block = block("block");
    d.wide = block("wide");
    d.pdf = block("pdf");
    d.large = [this, &run](CPrintRX&, int x, int y, int w, int, QString text) {
      sets.push_back({QStringLiteral("large"), x, y, text, w, 0, 0, 0, run.sequence.PageIndex()});
    };
    d.line = [this, &run](CPrintRX&, int x1, int y1, int x2, int y2, const CPen& pen) {
      rules.push_back({x1, y1, x2, y2, pen.width(), pen.colour(), run.sequence.PageIndex()});
    };
    d.fill = [this, &run](CPrintRX&, const RECT& r) {
      sets.push_back({QStringLiteral("fill"), r.left, r.top, QString(), r.right, r.bottom, 0, 0,
                      run.sequence.PageIndex()});
    };
    d.portrait = [this](CPrintRX&, const GenealogyData&, const QString& key, bool, int x, int y) {
      if (!portraits.contains(key)) return false;
      TableSet set;
      set.routine = QStringLiteral("portrait");
      set.x = x;
      set.y = y;
      set.text = key;
      sets.push_back(set);
      return true;
    };
    d.textColour = [this](CPrintRX&, const QColor& colour) { 
      TableSet set;
      set.routine = QStringLiteral("colour:") + colour.name();
      sets.push_back(set);
    };
    return d;
  }

  const TableSet* Find(const QString& routine, const QString& text) const {
    for (const TableSet& s : sets)
      if (s.routine == routine && s.text == text) return &s;
    return nullptr;
  }
  QString Dump() const {
    QStringList out;
    for (const TableSet& s : sets)
      out << QStringLiteral("%1(%2,%3)p%4 %5").arg(s.routine).arg(s.x).arg(s.y).arg(s.page).arg(s.text);
    for (const TableRule& r : rules)
      out << QStringLiteral("rule(%1,%2-%3,%4 w%5 %6)p%7")
                 .arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2).arg(r.width).arg(r.colour.name()).arg(r.page);
    return out.join(u'\n');
  }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  OuLayoutValues values;
  BookPageRecords pages;
  std::vector<TableSet> sets;
  std::vector<TableRule> rules;
  QStringList portraits;
};

// 表格版式: the generation stands 15 points below a kinship of four
// characters and 30 below one of five, which breaks after the fourth; a name
// of four characters breaks after the third and puts its generation name at
// +55, +40 (else +58, +20); the row closes 30 points below its text.
TEST_F(OuTableRows, MemberRowPlacesTheGenerationByTheLengthOfKinshipAndName) {
  const struct {
    const char* member;
    const char* kinship;
    const char* generation;
    int generationY;
    const char* generationName;
    int nameX, nameY;
  } cases[] = {
      {"陈文", "[陈德长子]", "[二世]", 115, "（世）", 88, 120},
      {"欧阳文华", "[陈德一长T子]", "[二世]", 130, "（昌）", 85, 140},
  };
  for (const auto& k : cases) {
    sets.clear();
    rules.clear();
    Run r(*this, 3);
    r.Open();
    int y = 100;
    OuRowCarry carry;
    DrawTableMemberRow(r.c, QString::fromUtf8(k.member), &y, carry);
    const TableSet* kinship = Find(QStringLiteral("block"), QString::fromUtf8(k.kinship));
    ASSERT_NE(kinship, nullptr) << k.member << "\n" << Dump().toStdString();
    EXPECT_EQ(std::tuple(kinship->x, kinship->y, kinship->size), std::tuple(30, 100, 40)) << k.member;
    const TableSet* generation = Find(QStringLiteral("block"), QString::fromUtf8(k.generation));
    ASSERT_NE(generation, nullptr) << k.member << "\n" << Dump().toStdString();
    EXPECT_EQ(std::tuple(generation->x, generation->y), std::tuple(30, k.generationY)) << k.member;
    const TableSet* name = Find(QStringLiteral("block"), QString::fromUtf8(k.generationName));
    ASSERT_NE(name, nullptr) << k.member << "\n" << Dump().toStdString();
    EXPECT_EQ(std::tuple(name->x, name->y), std::tuple(k.nameX, k.nameY)) << k.member;
    // The name runs at 1.3 x 地址字号; the biography beside it at x + 115.
    const TableSet* member = &sets.at(2);
    EXPECT_EQ(std::tuple(member->x, member->y, member->nameSize), std::tuple(90, 100, 52)) << k.member;
    ASSERT_FALSE(rules.empty());
    const TableRule& close = rules.back();
    const TableSet& text = sets.back();
    EXPECT_EQ(text.x, 145) << k.member;
    EXPECT_EQ(text.bottom, 770) << k.member;
    const int r0 = std::max(text.y + 20, 125);
    EXPECT_EQ(std::tuple(close.x1, close.y1, close.x2, close.width), std::tuple(25, r0 + 30, 525, 16)) << k.member;
    EXPECT_EQ(y, r0 + 35) << k.member;
  }
}

// With 打印图形, two portraits drawn move the biography 130 points right and
// take 2 x k glyphs from each line (k = 65 / the body glyph's points); a row
// of portraits that would start below HIGHT - 70 goes to the next page, the
// previous closing rule whited out and the page's column rules drawn down.
TEST_F(OuTableRows, MemberRowWithPortraitsMovesItsTextAndTurnsThePageBeforeThePortraits) {
  values.printPortraits = true;
  family.AddSpouse(QStringLiteral("陈文"), QStringLiteral("王氏"), QStringLiteral("1"));
  family.tree.theMemberMap[QStringLiteral("陈文")].wife = QStringLiteral("王氏");
  family.tree.theMemberMap[QStringLiteral("陈文")].portrait = QStringLiteral("陈文");
  portraits = {QStringLiteral("陈文"), QStringLiteral("陈文王氏")};
  Run r(*this, 3);
  r.Open();
  int y = 720;  // below 780 - 70
  OuRowCarry carry;
  DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
  ASSERT_GE(rules.size(), 5u) << Dump().toStdString();
  EXPECT_EQ(std::tuple(rules[0].x1, rules[0].y1, rules[0].x2, rules[0].y2, rules[0].colour),
            std::tuple(25, 715, 525, 715, QColor(Qt::white)));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(std::tuple(rules[i].y1, rules[i].y2, rules[i].page), std::tuple(50, 775, 1)) << i;
    EXPECT_EQ(rules[i].x1, (std::array{25, 85, 140, 525})[i - 1]) << i;
  }
  // The row starts on the back page at TOP - 45 from the back margin.
  const TableSet* own = Find(QStringLiteral("portrait"), QStringLiteral("陈文"));
  const TableSet* wife = Find(QStringLiteral("portrait"), QStringLiteral("陈文王氏"));
  ASSERT_TRUE(own && wife) << Dump().toStdString();
  EXPECT_EQ(std::tuple(own->x, own->y, wife->x, wife->y), std::tuple(155, 55, 220, 55));
  const TableSet& text = sets.back();
  // k = 65 / (40 x 2 x 72 / 600 = 9) = 7: 20 - 14 glyphs a line.
  EXPECT_EQ(std::tuple(text.routine, text.x, text.y, text.perLine, text.page),
            std::tuple(QStringLiteral("block"), 285, 55, 6, 2));
  // At least 65 points high with portraits.
  EXPECT_EQ(rules.back().y1, std::max(text.y + 20, 55 + 65) + 30);
}

// A biography longer than the rest of its page and one more goes on over as
// many pages as it needs; one that no fresh page can shorten stops the run.
TEST_F(OuTableRows, LongBiographiesCarryOverUntilPlacedAndANeverFittingOneStopsTheRun) {
  family.tree.theMemberMap[QStringLiteral("陈文")].memo = QString(2500, QChar(u'文'));
  for (int style : {3, 4}) {
    sets.clear();
    Run r(*this, style);
    r.Open();
    int y = 100;
    OuRowCarry carry;
    if (style == 3) DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
    else DrawSpouseTableRow(r.c, QStringLiteral("陈文"), QString(), &y, carry, 0, 0);
    // 2500 glyphs, 20 a line, 33 to 35 lines a page: four pages.
    EXPECT_FALSE(r.run.sequence.aborted) << style;
    EXPECT_EQ(r.run.sequence.PageIndex(), 4) << style << "\n" << Dump().toStdString();
    EXPECT_TRUE(carry.remainder.isEmpty()) << style;
    EXPECT_EQ(rules.back().page, 4) << style;
  }
  // Zero glyphs a line place nothing: the run stops with the message.
  values.columnChars = 0;
  Run r(*this, 3);
  r.Open();
  r.c.draws.block = [](CPrintRX&, int, int y, int, int, QString text, unsigned char* overflow, QString* remainder, int,
                       int, int, int) {
    *overflow = 1;
    *remainder = text;
    return y;
  };
  int y = 100;
  OuRowCarry carry;
  DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
  EXPECT_TRUE(r.run.sequence.aborted);
  EXPECT_EQ(r.run.sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！"));
  EXPECT_LE(r.run.sequence.PageIndex(), 3);
}

// 表格配偶: a single spouse's row has kind 1, three spouses positions 1 to 3
// of kind 2; each row's name column is the bracketed name at x + 58.
TEST_F(OuTableRows, SpouseRowsFollowTheMemberRowInListOrder) {
  for (const char* s : {"王氏", "李氏", "张氏"}) family.AddSpouse(QStringLiteral("陈文"), QString::fromUtf8(s), QStringLiteral("1"));
  Run r(*this, 4);
  r.Open();
  int y = 100;
  OuRowCarry carry;
  DrawTableMemberWithSpouses(r.c, QStringLiteral("陈文"), &y, carry);
  QStringList names;
  for (const TableSet& s : sets)
    if (s.x == 88 && s.routine == u"block") names << s.text;
  EXPECT_EQ(names, (QStringList{"[陈文]", "[王氏]", "[李氏]", "[张氏]"})) << Dump().toStdString();
  // The member's row heads with its generation (代) and kinship; closing
  // rules 5 points below each row in the rule colour, the next row 10 lower.
  ASSERT_NE(Find(QStringLiteral("block"), QStringLiteral("二代")), nullptr);
  ASSERT_EQ(rules.size(), 4u);
  for (size_t i = 1; i < rules.size(); ++i) EXPECT_EQ(rules[i].colour, QColor(200, 0, 0)) << i;
}

// 横排齿录: no header row for the run's first generation; the next
// generation opens with a full-width header row 40 points high; the index
// page under the name; the first page opens before the first generation
// that has members even when 起始世代 has none.
TEST_F(OuTableRows, RegisterRowsHeadEachLaterGenerationAndShowTheIndexPage) {
  pages.m_pageIndex[2].emplace(QStringLiteral("chenwen1"), struPage{QString(), QStringLiteral("陈文"), 7, {}});
  Run r(*this, 11);
  PrintRecordMap map;
  for (const char* name : {"陈德", "陈文"}) {
    PrintRecord record;
    record.name = QString::fromUtf8(name);
    map.Add(family.tree.GetMemberGene(record.name), record);
  }
  r.c.startGeneration = 0;  // an empty start generation
  ASSERT_TRUE(PrintTableHorizontal(r.c, map, 0, 3));
  EXPECT_EQ(r.run.sequence.PageIndex(), 1);
  // Generation 1 is the first the run prints, yet not 起始世代 (0): it gets a
  // header row as generation 2 does.
  int headers = 0;
  for (const TableSet& s : sets) headers += s.text.startsWith(u"第") ? 1 : 0;
  EXPECT_EQ(headers, 2) << Dump().toStdString();

  sets.clear();
  rules.clear();
  Run second(*this, 11);
  second.c.startGeneration = 1;
  ASSERT_TRUE(PrintTableHorizontal(second.c, map, 1, 3));
  QStringList headings;
  for (const TableSet& s : sets)
    if (s.text.startsWith(u"第")) headings << s.text;
  ASSERT_EQ(headings.size(), 1) << Dump().toStdString();
  EXPECT_TRUE(headings[0].contains(u"二")) << headings[0].toStdString();
  const TableSet* mark = Find(QStringLiteral("large"), QStringLiteral("<※7>"));
  ASSERT_NE(mark, nullptr) << Dump().toStdString();
  EXPECT_EQ(mark->size, 6);
  // The first row starts at TOP + 30, below the frame's header band; the
  // name column between h1 = 30 + 60 - 5 and h2 = h1 + 70.
  const TableSet* first = Find(QStringLiteral("block"), QStringLiteral("[陈德]"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, 135);
  EXPECT_GE(first->x, 85);
  EXPECT_LT(first->x, 155);
  const TableSet* text = nullptr;
  for (const TableSet& s : sets)
    if (s.routine == u"wide") text = &s;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 160);
}

// 横排齿录's heading column (from the left rule, x - 5, to x + 题头栏宽度 - 5)
// and name cell (on to the next rule, 名称栏宽度 further) set a top text and
// a name too large for them smaller, each line a point clear of the cell's
// left rule and 2 clear of its right one: at 45 points (187 half units) the
// kinship 陈德 / 长子 ran left off the page and onto the name cell. Sizes the
// cells hold are kept, and none goes below the smallest legible size.
TEST_F(OuTableRows, RegisterHeadingsAndNamesKeepInsideTheirCells) {
  const struct {
    int topText, name, titleWidth, nameWidth;
    bool kept;  // the sizes fit as they are
  } cases[] = {{187, 250, 60, 70, false}, {50, 60, 30, 40, false}, {50, 60, 60, 70, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.topText) + "/" + std::to_string(k.name) + " in " + std::to_string(k.titleWidth) +
                 "/" + std::to_string(k.nameWidth));
    sets.clear();
    values.topTextFontSize = k.topText;
    values.nameFontSize = k.name;
    values.titleColumnWidth = k.titleWidth;
    values.nameColumnWidth = k.nameWidth;
    Run r(*this, 11);
    PrintRecordMap map;
    for (const char* name : {"陈文", "欧阳文华"}) {
      PrintRecord record;
      record.name = QString::fromUtf8(name);
      map.Add(family.tree.GetMemberGene(record.name), record);
    }
    r.c.startGeneration = 2;
    ASSERT_TRUE(PrintTableHorizontal(r.c, map, 2, 2));
    const int column1 = 30 + k.titleWidth - 5;
    int checked = 0;
    for (const TableSet& s : sets) {
      const bool heading = s.text.contains(QStringLiteral("长子"));
      const bool name = s.text.startsWith(u'[');
      if (!heading && !name) continue;
      ++checked;
      int longest = 0;
      for (const QString& line : QString(s.text).remove(u'[').remove(u']').split(u'T'))
        longest = std::max(longest, int(line.size()));
      const double width = longest * 2.0 * s.size * 72 / 600;
      const int left = heading ? 25 : column1;
      const int right = heading ? column1 : column1 + k.nameWidth;
      EXPECT_GE(s.x, left + 1) << s.text.toStdString();
      EXPECT_LE(s.x + width, right - 2 + 0.5) << s.text.toStdString();
      EXPECT_EQ(s.size, !k.kept ? s.size : heading ? k.topText : k.name) << s.text.toStdString();
      EXPECT_GE(s.size, 21) << s.text.toStdString();  // 5 points
    }
    EXPECT_EQ(checked, 4) << Dump().toStdString();
  }
}

// A founder's row names no father: his parent text is the genealogy's name
// (陈氏), which is no father, so his kinship stays blank in every table row
// kind, where 陈文's names 陈德 and his rank.
TEST_F(OuTableRows, AFoundersRowNamesNoFatherInEveryTable) {
  const struct {
    const char* what;
    int style;
  } cases[] = {{"表格版式", 3}, {"表格配偶", 4}, {"横排齿录", 11}, {"表格世代", 13}};
  for (const auto& k : cases) {
    for (const char* member : {"陈德", "陈文"}) {
      sets.clear();
      Run r(*this, k.style);
      r.Open();
      sets.clear();
      int y = 100;
      OuRowCarry carry;
      if (k.style == 3) DrawTableMemberRow(r.c, QString::fromUtf8(member), &y, carry);
      else DrawTableMemberWithSpouses(r.c, QString::fromUtf8(member), &y, carry);
      bool genealogy = false, rank = false;
      for (const TableSet& set : sets) {
        const QString text = QString(set.text).remove(u'T');
        genealogy = genealogy || text.contains(u"陈氏");
        rank = rank || text.contains(u"长子");
      }
      EXPECT_FALSE(genealogy) << k.what << ' ' << member << "\n" << Dump().toStdString();
      EXPECT_EQ(rank, QString::fromUtf8(member) == u"陈文") << k.what << ' ' << member << "\n" << Dump().toStdString();
    }
  }
}

// 表格世代: a black tab with the generation in white, the kinship below it;
// a daughter's spouse row carries the marriage word.
TEST_F(OuTableRows, GenerationRowsSetTheTabInWhiteAndTheMarriageWordForADaughter) {
  struInfo& daughter = family.Add(QStringLiteral("陈英"), QStringLiteral("女"), QStringLiteral("陈德"));
  daughter.gene = QStringLiteral("2");
  daughter.sename = QStringLiteral("世");
  family.AddSpouse(QStringLiteral("陈英"), QStringLiteral("李明"), QStringLiteral("1"));
  family.AddSpouse(QStringLiteral("陈英"), QStringLiteral("赵刚"), QStringLiteral("2"));
  Run r(*this, 13);
  r.Open();
  int y = 100;
  OuRowCarry carry;
  DrawTableMemberWithSpouses(r.c, QStringLiteral("陈英"), &y, carry);
  ASSERT_GE(sets.size(), 4u) << Dump().toStdString();
  // C = LEFT + 38 = 68 on a front page.
  EXPECT_EQ(std::tuple(sets[0].routine, sets[0].x, sets[0].y, sets[0].size, sets[0].nameSize),
            std::tuple(QStringLiteral("fill"), 68, 95, 128, 110));
  EXPECT_EQ(sets[1].routine, QStringLiteral("colour:#ffffff"));
  EXPECT_EQ(std::tuple(sets[2].routine, sets[2].x, sets[2].y, sets[2].text, sets[2].size),
            std::tuple(QStringLiteral("pdf"), 73, 95, QStringLiteral("2世(世)"), 45));
  EXPECT_EQ(sets[3].routine, QStringLiteral("colour:#000000"));
  // The name stands right of the tab's column, never on the black tab.
  const TableSet* name = Find(QStringLiteral("block"), QStringLiteral("[陈英]"));
  ASSERT_NE(name, nullptr) << Dump().toStdString();
  EXPECT_GE(name->x, 68 + 60);
  EXPECT_LT(name->x, 68 + 135);
  EXPECT_NE(Find(QStringLiteral("block"), QStringLiteral("嫁")), nullptr) << Dump().toStdString();
  EXPECT_NE(Find(QStringLiteral("block"), QStringLiteral("再嫁")), nullptr) << Dump().toStdString();
}

// 表格世代's heading cell holds the kinship (four glyphs a line) and a
// spouse's label from 5 points right of the tab's left end (C + 5) to the
// page's column rule at the name cell (C + 60): a top-text size whose line
// would cross the rule is set smaller; one that fits is kept.
TEST_F(OuTableRows, GenerationRowHeadingsKeepInsideTheirCellAtLargeTopTextSizes) {
  struInfo& member = family.Add(QStringLiteral("陈安"), QStringLiteral("男"), QStringLiteral("陈德一"));
  member.gene = QStringLiteral("2");
  member.listnum = 3;
  member.name1 = QStringLiteral("元配夫人李");  // the label of his spouse's row, five glyphs
  family.AddSpouse(QStringLiteral("陈安"), QStringLiteral("李氏"), QStringLiteral("1"));
  const struct {
    int topText;
    bool kept;
  } cases[] = {{40, true}, {82, false}, {200, false}};
  for (const auto& k : cases) {
    sets.clear();
    values.topTextFontSize = k.topText;
    Run r(*this, 13);
    r.Open();
    int y = 100;
    OuRowCarry carry;
    DrawTableMemberWithSpouses(r.c, QStringLiteral("陈安"), &y, carry);
    const int cell = 30 + 38;
    const auto advance = [](int size) { return 2.0 * size * 72 / CPrintRX::kPrinterResolution; };
    for (const auto& text : {QStringLiteral("陈德一三T子"), QStringLiteral("元配夫人T李")}) {
      const int glyphs = 4;
      const TableSet* heading = Find(QStringLiteral("block"), text);
      ASSERT_NE(heading, nullptr) << k.topText << "\n" << Dump().toStdString();
      EXPECT_EQ(heading->x, cell + 5) << k.topText;
      EXPECT_LE(heading->x + glyphs * advance(heading->size), cell + 60 - 2) << k.topText << " " << text.toStdString();
      if (k.kept) {
        EXPECT_EQ(heading->size, k.topText);
      }
    }
  }
}

// 竖行显示字数 counts the glyphs of a row's text lines, two at the least (an
// opening bracket and the glyph it opens): the side cells' kinship,
// generation, name and tab break only where their texts break them, as
// their glyph sizes were chosen for, whatever the count.
TEST_F(OuTableRows, SideCellsBreakOnlyAtTheirTextsBreaksAndTextLinesHoldTwoGlyphsAtLeast) {
  values.columnChars = 1;
  const struct {
    const char* what;
    int style;
  } cases[] = {{"表格版式", 3}, {"表格配偶", 4}, {"横排齿录", 11}, {"表格世代", 13}};
  for (const auto& k : cases) {
    sets.clear();
    Run r(*this, k.style);
    r.Open();
    int y = 100;
    OuRowCarry carry;
    DrawTableMemberWithSpouses(r.c, QStringLiteral("欧阳文华"), &y, carry);
    int named = 0;
    for (const TableSet& s : sets) {
      if (s.routine == QStringLiteral("large") || s.routine == QStringLiteral("fill") ||
          s.routine.startsWith(u"colour"))
        continue;
      EXPECT_GE(s.perLine, 2) << k.what << " " << s.text.toStdString();
      // The name cell ("[欧阳文T华]") and the kinship and generation cells
      // set each of their lines whole.
      if (s.text.startsWith(u'[') || s.text.startsWith(QStringLiteral("陈德一"))) {
        ++named;
        EXPECT_GE(s.perLine, 4) << k.what << " " << s.text.toStdString();
      }
    }
    EXPECT_GE(named, 2) << k.what << "\n" << Dump().toStdString();
  }
}

// 表格版式's text, from 115 points right of the row's x to 3 points before
// its right rule (the row's right edge, x + W + 20, less 5): a 竖行显示字数
// larger than the cell holds is cut to what it holds at 2 x the text's size
// a glyph (377 points at 9.6 points: 39 glyphs), so that no line crosses
// the rule; a count the cell holds is kept.
TEST_F(OuTableRows, MemberRowTextLinesHoldNoMoreThanTheirCell) {
  const struct {
    int columnChars;
    int perLine;
  } cases[] = {{20, 20}, {39, 39}, {60, 39}};
  for (const auto& k : cases) {
    sets.clear();
    values.columnChars = k.columnChars;
    Run r(*this, 3);
    r.Open();
    int y = 100;
    OuRowCarry carry;
    DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
    const TableSet* text = nullptr;
    for (const TableSet& s : sets)
      if (s.routine == QStringLiteral("block") && s.x == 30 + 115) text = &s;
    ASSERT_NE(text, nullptr) << Dump().toStdString();
    EXPECT_EQ(text->perLine, k.perLine) << k.columnChars;
  }
}

// A text cell too narrow for a line of four glyphs at the body size (a
// narrow 页面宽度) sets the row's text smaller, down to the smallest legible
// size, rather than in lines of one or two glyphs, where a pause mark would
// head a line of its own and a year be split: each table's cell, 31 points
// wide (3 x 9.6-point glyphs), takes four glyphs a line, of 7.68 points (32
// half units) in 表格版式's block flow, 7.2 (30) in the wide flow of the
// others, which sets them 1.05 times as far apart; its name runs no larger.
// The page's 480 points leave the body as it is.
TEST_F(OuTableRows, ATextCellTooNarrowForFourGlyphsSetsItsTextSmaller) {
  const struct {
    const char* what;
    int style;
    int frameWidth;  // the cell's 31 points: W less what lies left and right of it
    int size;
  } cases[] = {{"表格版式", 3, 103 + 31, 32},
               {"表格配偶", 4, 128 + 31, 30},
               {"横排齿录", 11, 118 + 31, 30},
               {"表格世代", 13, 179 + 31, 30}};
  for (const auto& k : cases) {
    for (const int width : {k.frameWidth, 480}) {
      sets.clear();
      values.geometry.frameWidth = width;
      Run r(*this, k.style);
      r.Open();
      int y = 100;
      OuRowCarry carry;
      // As the table driver draws them: 表格版式 a member's row alone.
      if (k.style == 3) DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
      else DrawTableMemberWithSpouses(r.c, QStringLiteral("陈文"), &y, carry);
      // The member's text: set down to 10 points above the frame's foot.
      const TableSet* text = nullptr;
      for (const TableSet& s : sets)
        if (s.bottom == values.geometry.frameBottom - 10 && !text) text = &s;
      ASSERT_NE(text, nullptr) << k.what << "\n" << Dump().toStdString();
      SCOPED_TRACE(std::string(k.what) + " " + std::to_string(width));
      EXPECT_EQ(text->size, width == 480 ? 40 : k.size);
      EXPECT_LE(text->nameSize, text->size);
      EXPECT_GE(text->perLine, 4);
    }
  }
}

// At the foot of a page: a register header row that would leave its
// generation's first row no room above HIGHT - 底部间距 + 20 goes to the
// next page with that row, nothing of it left at the foot; a 表格世代 tab that
// ends there leaves the kinship to the next page, set at its top, where the
// row closes below it.
TEST_F(OuTableRows, WhatDoesNotFitAtThePageFootGoesToTheNextPage) {
  {
    Run r(*this, 11);
    r.Open();
    r.c.currentGeneration = 1;
    // The header row would end at 740 (680 leaves its row no room either),
    // below 780 - 65 + 20.
    for (const int top : {700, 680}) {
      SCOPED_TRACE(top);
      sets.clear();
      rules.clear();
      int y = top;
      OuRowCarry carry;
      DrawRecordTableRow(r.c, QStringLiteral("陈文"), QString(), &y, carry, 0, 0);
      r.c.currentGeneration = 1;
      const TableSet* name = Find(QStringLiteral("block"), QStringLiteral("[陈文]"));
      ASSERT_NE(name, nullptr) << Dump().toStdString();
      ASSERT_FALSE(rules.empty());
      // The header's rule 40 below the new page's top (TOP - 50), the row under it.
      EXPECT_EQ(std::tuple(rules.front().page, rules.front().y1), std::tuple(name->page, 90));
      EXPECT_EQ(name->y, 95);
    }
  }
  sets.clear();
  rules.clear();
  Run r(*this, 13);
  r.Open();
  int y = 730;  // the tab ends at 745
  OuRowCarry carry;
  DrawGenerationTableRow(r.c, QStringLiteral("陈文"), QString(), &y, carry, 0, 0);
  const TableSet* kinship = Find(QStringLiteral("block"), QStringLiteral("陈德长子"));
  ASSERT_NE(kinship, nullptr) << Dump().toStdString();
  // The back page's cell begins at RIGHT + 8.
  EXPECT_EQ(std::tuple(kinship->page, kinship->x, kinship->y), std::tuple(2, 53, 45));
  // The row closes under the kinship (its end + 20, the rule 5 below, the
  // next row 15 below): the next row is not set over it.
  ASSERT_FALSE(rules.empty());
  EXPECT_EQ(std::tuple(rules.back().page, rules.back().y1), std::tuple(2, y - 10));
  EXPECT_GT(y - 15, kinship->y + 20);
}

// 表格版式 sets a row's side cells whole where the row starts: a row whose
// last side line (the generation 30 below a kinship of two lines, the
// generation name 40 below a name of two) would end past the foot of the
// text (HIGHT - 10) starts the next page, where a shorter cell still fits.
TEST_F(OuTableRows, AMemberRowWhoseSideCellsWouldPassTheFootStartsTheNextPage) {
  const struct {
    const char* member;
    int y;
    int page;
  } cases[] = {
      {"欧阳文华", 735, 2},  // its generation name at 775
      {"陈文", 735, 1},      // its generation name at 755
      {"陈文", 745, 2},      // ... at 765, a glyph past 770
  };
  for (const auto& k : cases) {
    sets.clear();
    rules.clear();
    Run r(*this, 3);
    r.Open();
    int y = k.y;
    OuRowCarry carry;
    DrawTableMemberRow(r.c, QString::fromUtf8(k.member), &y, carry);
    const TableSet* name = nullptr;
    for (const TableSet& s : sets)
      if (s.text.contains(u'[') && QString(s.text).remove(u'T').contains(QString::fromUtf8(k.member))) name = &s;
    ASSERT_NE(name, nullptr) << k.member << "\n" << Dump().toStdString();
    EXPECT_EQ(name->page, k.page) << k.member << " at " << k.y << "\n" << Dump().toStdString();
    for (const TableSet& s : sets) {
      if (s.x >= 145) continue;  // the side cells, left of the text
      EXPECT_LE(s.y + 9, 770) << k.member << " at " << k.y << ": " << s.text.toStdString();
    }
  }
}

// 表格世代's spouse row sets its label and name where the row starts: one
// whose label, set at the top-text size its cell holds (45 points, 187 half
// units, a glyph a line: its cell 51 points high), would end past the foot
// of the text (HIGHT - 10) starts the next page; at 12 points (50) it stays.
TEST_F(OuTableRows, AGenerationTablesSpouseRowWhoseLabelWouldPassTheFootStartsTheNextPage) {
  const struct {
    int topText;
    int y;
    int page;
  } cases[] = {{187, 730, 2}, {187, 715, 1}, {50, 730, 1}};
  for (const auto& k : cases) {
    sets.clear();
    rules.clear();
    values.topTextFontSize = k.topText;
    Run r(*this, 13);
    r.Open();
    int y = k.y;
    OuRowCarry carry;
    DrawSpouseTableRow(r.c, QStringLiteral("陈文"), QStringLiteral("王氏"), &y, carry, 1, 0);
    const TableSet* label = nullptr;
    for (const TableSet& s : sets)
      if (s.routine == u"block" && s.size == k.topText && !s.text.startsWith(u'[')) label = &s;
    ASSERT_NE(label, nullptr) << k.topText << "\n" << Dump().toStdString();
    EXPECT_EQ(label->page, k.page) << k.topText << " at " << k.y << "\n" << Dump().toStdString();
    EXPECT_LE(label->y + 1.12 * 2 * label->size * 72 / 600, 770) << k.topText << " at " << k.y;
  }
}

// 横排齿录 sets a row's heading and name 5 points under its top, their lines
// stepped 2.5 x the glyph size apart in printer dots: a row whose last
// heading line (长子 under the parent's name) would end within 3 points of
// the register frame's inner foot rule (HIGHT + 15) starts the next page;
// one that clears it stays on the page however close it comes. Counting the
// first line only, a 45-point kinship (187 half units, set smaller for its
// cell) stood its second line across the rule; under its generation's
// header row at a 底部间距 of 1 (the rows' foot under the frame's) even a
// 12-point one did.
TEST_F(OuTableRows, ARegisterRowStartsWhereTheLastLineOfItsHeadingClearsTheFootRule) {
  constexpr double kLimit = 780 + 15 - 3;
  const struct {
    int topText, bottomSpacing;
    bool header;  // 陈文's generation opens with its header row
  } cases[] = {{50, 65, false}, {187, 65, false}, {50, 1, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.topText) + " at 底部间距 " + std::to_string(k.bottomSpacing) +
                 (k.header ? " under a header" : ""));
    values.topTextFontSize = k.topText;
    values.bottomSpacing = k.bottomSpacing;
    double lowestEnd = 0;  // where the heading of the lowest row kept on the page ends
    for (int top = 640; top <= 800; ++top) {
      sets.clear();
      rules.clear();
      Run r(*this, 12);
      r.Open();
      r.c.currentGeneration = k.header ? 1 : 2;
      int y = top;
      OuRowCarry carry;
      DrawRecordTableRow(r.c, QStringLiteral("陈文"), QString(), &y, carry, 0, 0);
      const TableSet* heading = nullptr;
      for (const TableSet& s : sets)
        if (s.routine == u"block" && s.text.contains(u"长子")) heading = &s;
      ASSERT_NE(heading, nullptr) << top << "\n" << Dump().toStdString();
      ASSERT_EQ(heading->text.count(u'T'), 1) << heading->text.toStdString();
      if (heading->page != 1) continue;
      const double step = heading->size * 5 / 2 * 72.0 / 600;
      const double glyph = rs.surface.GetBodyRatio(QStringLiteral("宋体")) * heading->size * 72.0 / 600;
      const double end = heading->y + step + glyph;
      EXPECT_LE(end, kLimit) << "a row at " << top << ", its heading at " << heading->y << " in " << heading->size;
      lowestEnd = std::max(lowestEnd, end);
    }
    EXPECT_GT(lowestEnd, kLimit - 2);
  }
}

// A row that ends past its kind's page-full line with nothing to carry
// leaves the page turn to the next row: the last row of a run opens no page
// that would hold its frame alone, and the next member starts at the top of
// the next page, which is the page 横排齿录排版 records for him.
TEST_F(OuTableRows, ARowThatFillsThePageOpensTheNextOnlyForTheRowAfterIt) {
  family.tree.Config().m_nPrintPage = 1;
  const struct {
    const char* what;
    int style;
  } cases[] = {{"表格版式", 3}, {"表格配偶", 4}, {"横排齿录", 11}, {"横排齿录输出", 12}, {"表格世代", 13}};
  for (const auto& k : cases) {
    sets.clear();
    rules.clear();
    pages = BookPageRecords{};
    Run r(*this, k.style);
    r.Open();
    r.c.currentGeneration = 2;  // no register header row before 陈文
    auto draw = [&](const char* member, int* y) {
      OuRowCarry carry;
      if (k.style == 3) DrawTableMemberRow(r.c, QString::fromUtf8(member), y, carry);
      else DrawTableMemberWithSpouses(r.c, QString::fromUtf8(member), y, carry);
    };
    int y = 710;  // every kind's row ends below its page-full line
    draw("陈文", &y);
    EXPECT_EQ(r.run.sequence.PageIndex(), 1) << k.what << "\n" << Dump().toStdString();
    ASSERT_FALSE(r.run.sequence.aborted) << k.what;
    draw("陈武", &y);
    const TableSet* next = nullptr;
    for (const TableSet& s : sets)
      if (s.text.contains(u"陈武") && s.text.contains(u'[')) next = &s;
    ASSERT_NE(next, nullptr) << k.what << "\n" << Dump().toStdString();
    EXPECT_EQ(next->page, 2) << k.what;
    EXPECT_LT(next->y, 100) << k.what;
    EXPECT_EQ(r.run.sequence.PageIndex(), 2) << k.what;
    if (k.style == 11) {
      EXPECT_EQ(pages.m_pageByName[2][QStringLiteral("陈武")], 2) << Dump().toStdString();
    }
  }
}

// A text whose closing line end falls on the last line above its foot stops
// the surface's flow there with nothing left: the row has set it all and
// leaves the turn to the next row, so the run's last row opens no page that
// holds the table's frame alone.
TEST_F(OuTableRows, ATextClosedOnTheFootsLastLineCarriesNothingOver) {
  family.tree.theMemberMap[QStringLiteral("陈文")].memo = QString(60, QChar(u'文'));
  for (const int style : {3, 4}) {
    SCOPED_TRACE(style);
    // The first start that brings 陈文's text to the foot's last line.
    bool closedAtFoot = false;
    for (int top = 600; top < 760 && !closedAtFoot; ++top) {
      sets.clear();
      rules.clear();
      Run r(*this, style);
      r.Open();
      const OuTableDraws::Block logged = r.c.draws.block, loggedWide = r.c.draws.wide;
      const auto closing = [&closedAtFoot](const OuTableDraws::Block& flow) {
        return [&closedAtFoot, flow](CPrintRX& rx, int x, int y, int w, int h, QString text, unsigned char* overflow,
                                     QString* remainder, int bottom, int perLine, int nw, int nh) {
          const int end = flow(rx, x, y, w, h, text, overflow, remainder, bottom, perLine, nw, nh);
          if (text.size() > 8 && !*overflow && end + 20 > bottom) {
            *overflow = 1;
            closedAtFoot = true;
          }
          return end;
        };
      };
      r.c.draws.block = closing(logged);
      r.c.draws.wide = closing(loggedWide);
      int y = top;
      OuRowCarry carry;
      if (style == 3) DrawTableMemberRow(r.c, QStringLiteral("陈文"), &y, carry);
      else DrawTableMemberWithSpouses(r.c, QStringLiteral("陈文"), &y, carry);
      if (!closedAtFoot) continue;
      EXPECT_EQ(r.run.sequence.PageIndex(), 1) << top << "\n" << Dump().toStdString();
      EXPECT_FALSE(r.run.sequence.aborted);
    }
    EXPECT_TRUE(closedAtFoot);
  }
}

// 表格版式 and 表格配偶 record each member on the page his row starts on,
// after the turn his row asked for when it came too low for its side cells
// or its portraits: whatever length the rows before it take.
TEST_F(OuTableRows, TheRecordNamesThePageAMembersRowStartsOn) {
  family.tree.Config().m_nPrintPage = 1;
  family.Select(QStringLiteral("陈德"));
  const auto recorded = [this](const QString& member) {
    for (const auto& [generation, entries] : pages.m_pageMap)
      for (const auto& [key, entry] : entries)
        if (entry.member == member) return entry.page;
    return -1;
  };
  family.tree.theMemberMap[QStringLiteral("陈德")].memo = QString(640, QChar(u'德'));
  for (const int style : {3, 4}) {
    // The page's top moved a point at a time brings the rows' ends to every
    // place near the foot.
    for (int top = 100; top < 140; ++top) {
      values.geometry.topMargin = top;
      sets.clear();
      rules.clear();
      pages = BookPageRecords{};
      Run r(*this, style);
      ASSERT_TRUE(PrintTable(r.c, family.tree.Tree().GetSelectedItem(), 2));
      for (const char* member : {"陈文", "陈武"}) {
        const QString name = QString::fromUtf8(member);
        const TableSet* row = Find(QStringLiteral("block"), u'[' + name + u']');
        ASSERT_NE(row, nullptr) << style << " " << top << "\n" << Dump().toStdString();
        EXPECT_EQ(recorded(name), row->page) << style << " " << top << " " << member;
      }
    }
  }
}

// The tree-order walk: each member before his children, the genealogy's own
// item prints nothing, and children past the last generation are left out.
TEST_F(OuTableRows, TreeOrderWalkSkipsTheRootItemAndStopsAtTheLastGeneration) {
  const struct {
    int last;
    QStringList visited;
  } cases[] = {
      {9, {"陈德", "陈文", "陈武", "陈德一", "欧阳文华", "陈全"}},
      {1, {"陈德", "陈德一"}},
  };
  for (const auto& k : cases) {
    QStringList visited;
    OuWalkTreeOrder(family.tree, family.tree.Tree().GetRootItem(), k.last, [&](const QString& name) {
      visited << name;
      return true;
    });
    EXPECT_EQ(visited, k.visited) << k.last;
  }
  // 表格版式 from the root: a row for every member, none for the genealogy.
  Run r(*this, 3);
  EXPECT_TRUE(PrintTable(r.c, family.tree.Tree().GetRootItem(), 9));
  EXPECT_EQ(r.run.sequence.pages.at(0).members, (QStringList{"陈德", "陈文", "陈武", "陈德一", "欧阳文华", "陈全"}));
  for (const TableSet& s : sets) EXPECT_NE(s.text, QStringLiteral("[陈氏]"));
}

// A generation of the register tables: each member with his spouse rows, or
// the 表格版式 row alone; 隐藏失考 leaves out "?" and 失考; rows follow each
// other down the page.
TEST_F(OuTableRows, GenerationWalksDrawEveryMemberButTheLostOnes) {
  family.Add(QStringLiteral("失考"), QStringLiteral("男"), QStringLiteral("陈德")).gene = QStringLiteral("2");
  family.Add(QStringLiteral("?"), QStringLiteral("男"), QStringLiteral("陈德")).gene = QStringLiteral("2");
  family.AddSpouse(QStringLiteral("陈文"), QStringLiteral("林氏"), QStringLiteral("1"));
  PrintRecordMap map;
  for (const char* name : {"陈文", "失考", "?", "陈武"}) {
    PrintRecord record;
    record.name = QString::fromUtf8(name);
    map.Add(2, std::move(record));
  }
  using Walk = void (*)(OuTableContext&, const PrintRecordMap::Records&, int*);
  const struct {
    const char* what;
    Walk walk;
    bool hideLost;
    bool spouseRow;
    bool lostRows;
  } cases[] = {
      {"spouse rows", WalkTableHorizontal, true, true, false},
      {"member rows alone", WalkTableHorizontalRows, true, false, false},
      {"member rows, lost ones kept", WalkTableHorizontalRows, false, false, true},
  };
  for (const auto& k : cases) {
    values.hideLost = k.hideLost;
    sets.clear();
    Run r(*this, 11);
    r.Open();
    sets.clear();
    int y = 100;
    k.walk(r.c, map.Generation(2), &y);
    QStringList texts;
    for (const TableSet& set : sets) texts << QString(set.text).remove(u'T');
    const QString all = texts.join(u'|');
    EXPECT_TRUE(all.contains(u"陈文") && all.contains(u"陈武")) << k.what << "\n" << Dump().toStdString();
    EXPECT_EQ(all.contains(u"林氏"), k.spouseRow) << k.what << "\n" << Dump().toStdString();
    EXPECT_EQ(all.contains(u"失考"), k.lostRows) << k.what << "\n" << Dump().toStdString();
    EXPECT_GT(y, 100) << k.what;
  }
}

}  // namespace
