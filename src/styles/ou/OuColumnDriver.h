#pragma once
#include <vector>

#include "booktext/PrintRecord.h"
#include "styles/ou/OuColumnLayout.h"

class OuBiographies;
class OuPageRun;
struct BookPageRecords;
struct OuColumnContext;
struct OuLayoutValues;
struct OuMemberPlace;

// The texts written on the run's last page when a 配偶打印 run of the
// styles other than 9 and 10 ends: the closing texts of its generations.
void OuColumnLastPageTexts(OuPageRun& run, int generation);

// The drivers of the continuous column layouts. 配偶打印 (世代版式 and the
// register styles 9 and 10): the generations run on from page to page, the
// first page under the family frame and the later ones framed by the page
// breaks. 并列配偶 (表格外框): every generation from a page of its own under
// the classic frames, each member followed by his spouses' columns.
class OuColumnDriver {
 public:
  OuColumnDriver(OuPageRun& run, const OuColumnContext& columns, const OuBiographies& biographies,
                 BookPageRecords& pages, std::vector<OuMemberPlace>& places);

  // Whether the run's layout boxes choose one of these layouts.
  static bool Serves(const OuLayoutValues& values);
  // Prints generations `first` to `last` in the layout the boxes choose;
  // false when no generation had a member (no page was opened).
  bool Print(const PrintRecordMap& map, int first, int last);
  bool PrintWithSpouses(const PrintRecordMap& map, int first, int last);
  bool PrintSideBySide(const PrintRecordMap& map, int first, int last);
  // One generation from x, which runs on into the next generation.
  void PrintGenerationWithSpouses(const PrintRecordMap::Records& members, int generation, int& x);
  // One generation from the start of its page.
  void PrintGenerationSideBySide(const PrintRecordMap::Records& members, int generation);

  // The stop member was printed: the run ends after his generation.
  bool stopWalk = false;
  OuColumnLayout layout;

 private:
  // Whether 隐藏失考 leaves the member out: "?" or "失考", and under 配偶打印
  // also a member whose status word says he died young or was adopted out.
  bool Hidden(const QString& name, bool byStatus) const;

  OuPageRun& run_;
};
