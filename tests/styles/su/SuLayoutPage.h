#pragma once
#include <memory>

#include "SuColumnPage.h"
#include "booktext/BlockWalkers.h"
#include "booktext/BookPageRecords.h"
#include "vertical/SuColumns.h"
#include "vertical/SuLayoutContext.h"

// The Su column page with the numbers of the layout cases: top margin 75 and
// page height 750 give bands of ((750 - 8) - (75 - 15)) / 5 = 136 points;
// right starts front 30 + 500 - 45 = 485, back 40 + 500 - 75 = 465; member
// spacing 40. The recording flows leave every column 40 left of its text x
// (the text x of a page's first column is 485 - 10 - 5 = 470, so its cursor
// is 430). A small family: 父 (generation 1) with 子一 (and his 孙) and 子二.
class SuLayoutPage : public SuColumnPage {
 protected:
  SuLayoutPage();
  // Makes the run state, the columns and the context from `s` (change `s`
  // first), with the page counter at `counter`.
  SuLayoutContext& Context(int counter = 1, const QString& overflowAt = QString());
  // Records the family's members in the layout order, as a run does.
  void LayOutOrder();
  // Records `order` as the visits of a new layout pass, for the run state
  // made and each one made after.
  void Visit(const QStringList& order);
  const TreeItem* Item(const QString& name) const;
  // Lays 父 and his descendants out in the block starting at generation 1
  // on page `counter`, with the main layout's policies.
  SuBlockState PlaceFather(int counter = 1);
  // A device-unit coordinate of the printer face.
  static double Dev(int points) { return points * 600 / 72; }
  // The lines drawn, as "x1,y1-x2,y2" in points.
  QStringList Lines() const;

  SuLayoutSettings s;
  std::unique_ptr<SuRunState> run;
  // The layout pass the run states take.
  LayoutVisits visits;
  BookPageRecords pages;
  std::unique_ptr<CSuColumns> columns;
  std::unique_ptr<SuLayoutContext> context;
  std::vector<SuPageHead> heads;
};
