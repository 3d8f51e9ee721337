// The table rows of the Ou-style book on the driver's page, from the
// genealogy of the Ou column tests (tests/styles/ou/OuColumnFamily.h) with a
// spouse or two: the 表格版式 row (MEMBER, Y, side 1 front / 0 back), the
// 表格配偶 row and the register rows of 横排齿录 and 表格世代 (MEMBER, SPOUSE or
// "", Y, side, POSITION, KIND). The page: TOP 100, LEFT 34, RIGHT 39, WIDTH
// 479, HIGHT 780, 26 glyphs a line, 底部间距 65, 题头栏 60, 名称栏 70, rules
// in red; the generation walks of the register table (MEMBERS, Y, side). A row that fills the page turns it (the stamps and frames of an
// empty decoration pair draw nothing). Reports y, overflow, the remainder
// and the pages the row took.
#include "../styles/ou/OuColumnFamily.h"
#include "DrawRoutine.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableDriver.h"
#include "styles/ou/OuTableRows.h"

namespace {

OuLayoutValues TableDrawValues(bool front) {
  OuLayoutValues v;
  v.geometry.topMargin = 100;
  v.geometry.frontMargin = 34;
  v.geometry.backMargin = 39;
  v.geometry.frameWidth = 479;
  v.geometry.frameBottom = 780;
  v.columnChars = 26;
  v.bodyFontSize = 45;
  v.addressFontSize = 50;
  v.nameFontSize = 62;
  v.topTextFontSize = 50;
  v.bottomSpacing = 65;
  v.titleColumnWidth = 60;
  v.nameColumnWidth = 70;
  v.colorRed = 255;
  v.startGeneration = 1;
  v.endGeneration = 3;
  v.frontFirst = front;
  return v;
}

struct TableDrawFamily {
  TableDrawFamily() {
    AddOuColumnFamily(family);
    family.tree.theMemberMap[QStringLiteral("司马文")].sename = QStringLiteral("永");
    family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("李氏"), QStringLiteral("1"));
    family.AddSpouse(QStringLiteral("欧阳文"), QStringLiteral("林氏"), QStringLiteral("1"));
    family.AddSpouse(QStringLiteral("欧阳文"), QStringLiteral("黄氏"), QStringLiteral("2"));
    PrintConfig& config = family.tree.Config();
    config.m_strLineInter = QStringLiteral("16");
    config.m_strLeftDiffer = QStringLiteral("0");
    config.m_strGeneFontWidth = QStringLiteral("45");
    config.m_strGenerationWord = QStringLiteral("世");
    family.Fields({{"mother", "T", "0"}, {"memo", "", "0"}});
  }
  MiniGenealogy family;
};

// One row on the driver's page, the run's counter set for the side.
struct TableDrawPage {
  TableDrawPage(DrawCall& call, int style, bool front)
      : run(call.surface, genealogy.family.tree, TableDrawValues(front), genealogy.family.tree.Config()),
        biographies(genealogy.family.tree, run.config, run.values, style),
        c(run, biographies, pages, style) {
    run.StartRun();
    run.CountFirstPage();
  }
  TableDrawFamily genealogy;
  BookPageRecords pages;
  OuPageRun run;
  OuBiographies biographies;
  OuTableContext c;
};

void TableReport(DrawCall& call, TableDrawPage& page, int y, const OuRowCarry& carry) {
  call.Result(QStringLiteral("y"), y);
  call.Result(QStringLiteral("overflow"), carry.overflow ? 1 : 0);
  call.Result(QStringLiteral("remainder"), carry.remainder);
  call.Result(QStringLiteral("pages"), page.run.sequence.PageIndex());
  if (!page.run.sequence.abortMessage.isEmpty()) call.Result(QStringLiteral("stopped"), page.run.sequence.abortMessage);
}

void TableRow(DrawCall& call) {
  TableDrawPage page(call, 3, call.Int(2) != 0);
  int y = call.Int(1);
  OuRowCarry carry;
  DrawTableMemberRow(page.c, call.Text(0), &y, carry);
  TableReport(call, page, y, carry);
}

using SpouseRowDraw = void (*)(OuTableContext&, const QString&, const QString&, int*, OuRowCarry&, int, int);

DrawFunction SpouseRow(int style, SpouseRowDraw draw) {
  return [style, draw](DrawCall& call) {
    TableDrawPage page(call, style, call.Int(3) != 0);
    int y = call.Int(2);
    OuRowCarry carry;
    draw(page.c, call.Text(0), call.Text(1), &y, carry, call.Int(4), call.Int(5));
    TableReport(call, page, y, carry);
  };
}

// One generation of the register table (横排齿录排版): MEMBERS separated by
// commas, Y, side; each with his spouse rows, or with the 表格版式 row alone.
using GenerationWalk = void (*)(OuTableContext&, const PrintRecordMap::Records&, int*);

DrawFunction TableWalk(GenerationWalk walk) {
  return [walk](DrawCall& call) {
    TableDrawPage page(call, 11, call.Int(2) != 0);
    PrintRecordMap map;
    for (const QString& name : call.Text(0).split(u',', Qt::SkipEmptyParts)) {
      PrintRecord record;
      record.name = name;
      map.Add(page.genealogy.family.tree.GetMemberGene(name), std::move(record));
    }
    int y = call.Int(1);
    for (const auto& [generation, members] : map.Generations()) walk(page.c, members, &y);
    TableReport(call, page, y, OuRowCarry());
  };
}

DRAW_ROUTINE("OuTableRow", "sii", TableRow);
DRAW_ROUTINE("WalkTableHorizontal", "sii", TableWalk(WalkTableHorizontal));
DRAW_ROUTINE("WalkTableHorizontalRows", "sii", TableWalk(WalkTableHorizontalRows));
DRAW_ROUTINE("OuSpouseTableRow", "ssiiii", SpouseRow(4, DrawSpouseTableRow));
DRAW_ROUTINE("OuRecordTableRow", "ssiiii", SpouseRow(11, DrawRecordTableRow));
DRAW_ROUTINE("OuGenerationTableRow", "ssiiii", SpouseRow(13, DrawGenerationTableRow));

}  // namespace
