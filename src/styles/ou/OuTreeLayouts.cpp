#include "styles/ou/OuTreeLayouts.h"

#include "store/GenealogyData.h"
#include "styles/ou/OuLineageLayout.h"
#include "styles/ou/OuModernLayout.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTreeWalk.h"

std::optional<bool> PrintOuTreeLayout(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                                      std::vector<OuMemberPlace>& places) {
  const OuLayoutValues& v = run.values;
  const TreeItem* from = OuTreeWalk::StartItem(run.tree);
  // The boxes are tried in the dialog's order: word版式 before the table
  // boxes, and those before 世系打印.
  if (v.modernLayout) return OuModernLayout(run, biographies, pages, places).PrintModern(from);
  if (v.tableLayout || v.colourTableLayout) return std::nullopt;
  if (v.lineageLayout) return OuLineageLayout(run, pages, places).PrintLineage(from);
  return std::nullopt;
}
