/*
 * Builds the policies that adapt the general Su layout driver to this book: how the sheets fold,
 * which placement rules apply and how a parent heading is drawn over a member's column. The two
 * policy builders share SjHousePolicies, which also reports placed columns to the run. The
 * policies keep pointers into the run context, so that context must outlive them and the driver
 * that holds them.
 */
#include "styles/sujp/SuJiapuBlockDriver.h"

#include "booktext/BookText.h"
#include "vertical/SuColumns.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuLayoutPolicies.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "styles/sujp/SuJiapuParentHeading.h"
#include "styles/sujp/SuJiapuPlacement.h"

namespace {

// The house placement and page-full handling; every member column the
// placement sets is told to the run first.
SuLayoutPolicies SjHousePolicies(SuLayoutContext& c, const SuJiapuRunContext& run, bool older = false) {
  SuLayoutPolicies p = MakeSuJiapuLayoutPolicies(run, older);
  if (!run.columnPlaced) return p;
  auto placed = run.columnPlaced;
  // The former drawRow is copied out first, because the new one replaces it and still has to call
  // it. When it is unset, the member function in draw does the work on the layout's columns.
  auto row = p.placement.drawRow;
  const SuPlacementPolicy::Drawer draw = p.placement.draw;
  p.placement.drawRow = [&c, placed, row, draw](const SuColumnInput& in, SuColumnState& state) {
    // Reported before drawing, while the cursor still holds the column's own position; a column
    // without a name is not reported.
    if (!in.name.isEmpty()) placed(in.name, state.cursor);
    if (row) row(in, state);
    else (c.columns.*draw)(in, state);
  };
  return p;
}

}  // namespace

QString SuJiapuPlainHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name) {
  const struInfo* member = tree.FindMember(name);
  if (!member) return {};
  const QString rank = HouseRankWord(tree, config, name);
  // Both parts are broken at the same width, so an m_nTitleCount of 4 passes 12. The T stands
  // between them even when one is empty.
  const int width = 3 * config.m_nTitleCount;
  return GenealogyData::InsertColumnBreak(tree.GetPrintName(member->up.trimmed()), width) + u'T' +
         GenealogyData::InsertColumnBreak(rank.trimmed(), width);
}

SuDriverPolicy SuJiapuBlockDriverPolicy(const SuJiapuRunContext& c) {
  using F = SuDriverPolicy::Folded;
  const SuJiapuLayoutValues& v = c.values;
  SuDriverPolicy p;
  // Without compactGenerationCheck the form is Block, whatever totalGenerationCheck says; with it,
  // totalGenerationCheck decides between Total and Compact.
  p.folded = !v.compactGenerationCheck ? F::Block : v.totalGenerationCheck ? F::Total : F::Compact;
  p.childrenOnly = c.mode == 1;
  p.compactFamilies = v.compactCheck;
  p.totalGeneration = v.totalGenerationCheck;
  p.layoutPolicies = [run = &c](SuLayoutContext& layout) { return SjHousePolicies(layout, *run); };
  CPrintRX* rx = &c.rx;
  const GenealogyData* tree = &c.tree;
  const PrintConfig* config = &c.config;
  const SuJiapuLayoutValues* values = &c.values;
  // Over the member's first column, in the heading face (题头字体2).
  p.drawHeading = [rx, tree, config, values](const PrintRecord& record, int x, bool startsSheet) {
    const QString heading = SuJiapuParentHeading(*tree, *config, record.name, startsSheet);
    // Leaving here, before the face is changed, means there is nothing to restore.
    if (heading.isEmpty()) return;
    const QString previous = rx->SetFontName(config->m_strTitleFont);
    // With x 400, columnSpacing 30 and m_nTopPos 5 the heading is set at 400 - 15 + 5 = 390.
    DrawHouseHeading(*rx, *values, x - values->columnSpacing / 2 + config->m_nTopPos,
                     values->geometry.topMargin + config->m_nSuTitleHeight - 55, heading);
    rx->SetFontName(previous);
  };
  return p;
}

SuDriverPolicy SuJiapuPlainDriverPolicy(const SuJiapuRunContext& c, bool older) {
  SuDriverPolicy p;
  p.folded = SuDriverPolicy::Folded::Plain;
  p.childrenOnly = c.mode == 1;
  p.layoutPolicies = [run = &c, older](SuLayoutContext& layout) { return SjHousePolicies(layout, *run, older); };
  CPrintRX* rx = &c.rx;
  const GenealogyData* tree = &c.tree;
  const PrintConfig* config = &c.config;
  const SuJiapuLayoutValues* values = &c.values;
  // In the current face, without the heading's offset.
  p.drawHeading = [rx, tree, config, values](const PrintRecord& record, int x, bool) {
    const QString heading = SuJiapuPlainHeading(*tree, *config, record.name);
    DrawHouseHeading(*rx, *values, x - values->columnSpacing / 2,
                     values->geometry.topMargin + config->m_nSuTitleHeight - 60, heading);
  };
  return p;
}
