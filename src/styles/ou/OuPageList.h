#pragma once
#include <QString>
#include <vector>

#include "print/PageFrame.h"
#include "styles/ou/OuDecorations.h"

class OuPageRun;

// The page list's elements: a generation's heading between two red rules
// (Numbered 1, 2), and a member's entry.
namespace frame_element {
inline const FrameElementName kListHeadingRule{QStringLiteral("heading rule")};
inline const FrameElementName kListHeading{QStringLiteral("heading")};
inline const FrameElementName kListEntry{QStringLiteral("entry")};
}  // namespace frame_element

// One row of table `page`: a member, the page it stands on, its generation,
// each as text.
struct OuPageListRow {
  QString name;
  QString page;
  QString gene;
};

// A heading or entry of the list as placed: the page (counted from 1 in the
// run), its text and its top-left corner, points.
struct OuPageListPlace {
  int page = 0;
  QString text;
  int x = 0;
  int y = 0;
};

// The page-number list: the members grouped by generation, each generation
// under a heading set between two red rules, six entries (the name and its
// page number) to a row, rows 35 points apart, rows 0 to 20 a page. A
// heading takes two rows and opens on a new page from row 19 on; a
// generation that reaches row 20 goes on at row 0 of the next page without
// a heading (the page turns when that next row comes, so the list never
// ends on an empty page). Positions follow the side of the page they
// stand on.
class OuPageListLayout {
 public:
  // Draws on `run`'s pages; every page after the current one opens through
  // the run's page break with `frames`.
  OuPageListLayout(OuPageRun& run, const OuDecoration& frames) : run_(run), frames_(frames) {}

  // Lays the rows out in their order (by generation, then name); stops when
  // the run is cancelled.
  void Print(const std::vector<OuPageListRow>& rows);

  std::vector<OuPageListPlace> headings;
  std::vector<OuPageListPlace> entries;

 private:
  struct Side;
  Side SideOfPage() const;
  void NextPage();
  void OpenGeneration(const QString& gene);
  void Entry(const OuPageListRow& row);

  OuPageRun& run_;
  const OuDecoration& frames_;
  int count_ = 0;  // entries in the current row, 0-5
  int row_ = 0;    // row on the current page, 0-20
};
