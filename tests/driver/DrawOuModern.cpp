// The blocks and columns of the Ou-style book's tree layouts on the
// driver's page, over the genealogy of the Ou column tests
// (tests/styles/ou/OuColumnFamily.h), on a front (side 1) or back (0) page:
//   OuModernMember NAME Y SIDE: one modern block from y; reports the y the
//     next block starts at and the pages turned;
//   OuLineageMember NAME COLUMN START SIDE: the lineage column of the member
//     at place COLUMN, the ruler starting with generation START; reports
//     the y of the member's name.
// The page is the driver's Ou page (DriverOuValues.h: top margin 130,
// margins 34 and 39, height 780, 26 glyphs a line, 正文字号 45) with 地址字号 50.
#include "../styles/ou/OuColumnFamily.h"
#include "DrawRoutine.h"
#include "DriverOuValues.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuLineageLayout.h"
#include "styles/ou/OuModernLayout.h"
#include "styles/ou/OuPageRun.h"

namespace {

OuLayoutValues DriverTreeLayoutValues(bool front) {
  OuLayoutValues v = DriverOuValues();
  v.addressFontSize = 50;
  v.frontFirst = front;
  return v;
}

// The page the driver started, counted as the run's first, without stamps
// (they are drawn by routines of their own).
struct OuTreeLayoutDrawPage {
  OuTreeLayoutDrawPage(DrawCall& call, bool front)
      : config(Config()),
        run(call.surface, family.tree, DriverTreeLayoutValues(front), config),
        biographies(family.tree, run.config, run.values, 2) {
    AddOuColumnFamily(family);
    run.decorations = OuDecorations{};
    run.StartRun();
    run.CountFirstPage();
  }
  static PrintConfig Config() {
    PrintConfig c;
    c.m_nPrintAdobe = 1;
    return c;
  }
  const TreeItem* Item(const QString& member) const {
    const TreeModel& tree = family.tree.Tree();
    return family.tree.FindItemByMemberName(tree, tree.GetRootItem(), member);
  }

  MiniGenealogy family;
  PrintConfig config;
  OuPageRun run;
  OuBiographies biographies;
  BookPageRecords pages;
  std::vector<OuMemberPlace> places;
};

void ModernMember(DrawCall& call) {
  OuTreeLayoutDrawPage page(call, call.Int(2) != 0);
  OuModernLayout layout(page.run, page.biographies, page.pages, page.places);
  int y = call.Int(1);
  layout.DrawModernMember(call.Text(0), &y);
  call.Result(QStringLiteral("y"), y);
  call.Result(QStringLiteral("pages"), static_cast<long long>(page.run.sequence.pages.size()));
}

void LineageMember(DrawCall& call) {
  OuTreeLayoutDrawPage page(call, call.Int(3) != 0);
  OuLineageLayout layout(page.run, page.pages, page.places);
  const TreeItem* item = page.Item(call.Text(0));
  if (!item) {
    call.Result(QStringLiteral("error"), QStringLiteral("no member"));
    return;
  }
  call.Result(QStringLiteral("y"), layout.DrawLineageMember(item, call.Int(1), call.Int(2), nullptr));
  call.Result(QStringLiteral("x"), layout.ColumnX(call.Int(1)));
}

DRAW_ROUTINE("OuModernMember", "sii", ModernMember);
DRAW_ROUTINE("OuLineageMember", "siii", LineageMember);

}  // namespace
