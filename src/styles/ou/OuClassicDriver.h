#pragma once
#include <QString>
#include <vector>

#include "booktext/PrintRecord.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuColumnContext.h"

class OuPageRun;
struct BookPageRecords;
struct OuMemberPlace;

// The classic Ou-style page (普通欧式 and the styles without a layout box):
// each generation from a new page, its members one after another in
// vertical columns from the right edge of the page towards the left; a page
// breaks when a member's text overflows or when the columns reach the left
// limit. Page records go to `pages` when the genealogy's page-number switch
// is on.
class OuClassicDriver {
 public:
  OuClassicDriver(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                  BookPageRecords& pages, std::vector<OuMemberPlace>& places)
      : run_(run), columns_(columns), biographies_(biographies), pages_(pages), places_(places) {}

  // Prints generations `first` to `last` of the map; false when no
  // generation had a member to print (no page was opened).
  bool PrintClassic(const PrintRecordMap& map, int first, int last);
  // One generation's members on the current page and the pages that follow.
  void PrintGenerationClassic(const PrintRecordMap::Records& members, int generation);

  // The stop member was printed: the run ends after his generation.
  bool stopWalk = false;

 private:
  // Whether 隐藏失考 leaves the member out: "?" or "失考".
  bool Hidden(const QString& name) const;
  void RecordPage(const QString& name);
  void DrawSeparator(int x);
  // Turns pages while the member's text overflows, drawing the rest on each;
  // false when the run ended, a rest that cannot be placed even on a fresh
  // page included (the run is aborted with a message).
  bool ContinueMember(const QString& name, OuColumnSlot& slot, int generation);

  OuPageRun& run_;
  const OuColumnContext& columns_;
  const OuBiographies& biographies_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
};
