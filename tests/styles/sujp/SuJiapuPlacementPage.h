#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "booktext/BookPageRecords.h"
#include "vertical/SuColumns.h"
#include "vertical/SuLayoutContext.h"
#include "styles/sujp/SuJiapuPlacement.h"

// A folded sheet on a recording printer whose numbers the cases work out by
// hand: pageLeft 30, pageTop 60, pageWidth 1000, pageBottom 560, fishWidth
// 20, column step 30, linkPos 10. Then
//   H2 = 502, C = 532, FL = 520, FR = 560, E = 517, row height R = 100,
//   rightLimit = 985, an empty band's first column rightLimit + 29 = 1014,
//   connector x of a column at x: x + 15 + 10 - 16 = x + 9,
//   row tops (block at 1): 75, 175, 275, 375, 475.
// Member columns and carried texts go through recorders: each takes one
// column step (its last column is the first less 30) unless a name or a
// carried text is scripted to overflow.
class SuJiapuPlacementPage : public ::testing::Test {
 protected:
  SuJiapuPlacementPage();
  void SetUp() override;

  // A line of descent 一世 .. `count`世 under the genealogy, generations 1
  // to count, recorded in the layout order.
  void Line(int count);
  // Makes the run state, the context and the setup from `v`.
  SuJiapuPlacementSetup& Setup(int sheet = 1);
  const TreeItem* Item(const QString& name) const;
  static QString Gen(int g);
  // The lines drawn, as "x1,y1-x2,y2" in points.
  QStringList Lines() const;

  struct Column {
    QString name;  // empty for a carried text
    int x = 0;
    int y = 0;
    QString text;
  };
  struct Overflow {
    int state = 0;
    QString carry;
  };

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface rs{0};
  MiniGenealogy family;
  SuJiapuLayoutValues v;
  SuLayoutSettings s;
  std::unique_ptr<SuRunState> run;
  // The layout pass the run state Setup makes takes.
  LayoutVisits visits;
  BookPageRecords pages;
  std::unique_ptr<CSuColumns> columns;
  std::unique_ptr<SuLayoutContext> context;
  std::shared_ptr<SuJiapuPlacementSetup> setup;
  int currentX = 0;
  bool endedAtFold = false;
  bool lastPageEnded = false;
  int headerWidth = 0;

  std::vector<Column> drawn;                 // member columns and carried texts, in order
  std::map<QString, Overflow> overflowAt;    // member name -> what his column reports
  bool carriedNeverFits = false;             // every carried text comes back whole
  std::vector<SuJiapuFrame> frames;
  std::vector<int> headerColumnsX;
};
