#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "print/PrintTypes.h"
#include "styles/sujp/SuJiapuPlacement.h"

// The measures and small routines of the folded-sheet placement that the
// placement, the page-full handling and the direct line share. All
// positions whole points, x to the right, y down; every division truncates.
class SuJiapuPlacementWork {
 public:
  // Holds the setup for as long as the policies that use it live.
  explicit SuJiapuPlacementWork(std::shared_ptr<SuJiapuPlacementSetup> setup)
      : keep_(std::move(setup)),
        s(*keep_),
        c(s.context),
        v(s.values),
        sheet(s.context.run.page.folded),
        st(*s.state) {}

  int Step() const { return v.columnSpacing; }
  int RowHeight() const { return sheet.RowHeight(); }
  // The top of generation g's row in the block starting at b.
  int RowTop(int g, int b) const { return v.geometry.topMargin + 15 + (g - b) * RowHeight(); }
  // The x of the connectors of a column standing at x.
  int ConnectorX(int x) const { return x + Step() / 2 + v.linkPos - 16; }
  int LeftDiffer() const;
  int LeftHalfStart() const { return v.geometry.frontMargin + sheet.HalfWidth() - v.fishWidth + 20; }
  int NewSheetStart() const { return v.rightLimit + 69; }
  // The first column of the left half after a jump (the fold end E, or
  // three points further right with 世代紧凑).
  int LeftHalfColumn() const;
  // The column a page edge or the fold leaves: left of it the sheet is full.
  int LeftLimit(int extra) const { return v.geometry.frontMargin + 8 + 2 * Step() + LeftDiffer() + extra; }
  int FoldRight(int extra) const { return sheet.FoldRight() + 2 * Step() + LeftDiffer() + extra; }
  // 世代紧凑's centring of the columns on the half-sheet's grid.
  int ColumnOffset() const;
  int GlyphWidth() const;
  bool Compact() const { return v.compactGenerationCheck; }
  bool LineageStyle() const { return v.styleChoice == 1; }

  // The member that continues the block after `name` while he stands at
  // g; empty when there is none. Members of generations past the run's
  // last are never placed: they continue nothing.
  QString Continuation(const QString& name, int b, int g) const;
  // His generation: nothing when there is none or it lies outside the
  // block.
  std::optional<int> ContinuationGene(const QString& name, int b, int g) const;
  // The column the continuing member would get; nothing when he is none.
  std::optional<int> ContinuationX(std::optional<int> cg, int b, SuBlockState& block) const;
  // The band's page start; offsets outside the block leave it unset.
  void SetBandStart(int g, int b, int x);
  int BandStart(int g, int b) const;

  CPen Pen() const;
  void Line(int x1, int y1, int x2, int y2, bool second);
  void Circle(int x, int top);
  // The connectors of a column: the tick over the block's first row, the
  // line down from the row of the member placed last.
  void ConnectToFather(int g, SuBlockState& block);
  // A younger brother's line from the column where his elder brother's
  // band started.
  void ConnectBrother(const TreeItem* brother, int g, SuBlockState& block);

  // A text carried over a break, drawn from one column left of *x (from
  // the sheet's right edge when *x is 0); *x gets the last column's x.
  // Answers the flow's overflow code; `rest` what did not fit.
  int DrawCarried(const QString& text, int g, int b, int& x, QString& rest);
  // The member column: the setup's drawer, else the run's member columns.
  int DrawMember(const SuColumnInput& in, SuColumnState& state);
  std::optional<QString> Compose(const QString& name, int b, int& g, const QString& ref) const;
  // The frame of a sheet the layout has just started.
  void Frame(SuJiapuFrame frame, const SuPageHead& head);

 private:
  std::shared_ptr<SuJiapuPlacementSetup> keep_;

 public:
  SuJiapuPlacementSetup& s;
  SuLayoutContext& c;
  const SuJiapuLayoutValues& v;
  const SuFoldedSheet& sheet;
  SuJiapuPlacementState& st;

 private:
  // The run's member texts when the setup has no composer.
  mutable std::function<std::optional<QString>(const QString&, int, int&)> suText_;
  // The boxed flow of the member texts; `state` gets its overflow code.
  int Flow(int x, int y, const QString& text, QString& rest, int& state);
  // The top of the text of a column of generation g.
  int ColumnY(int g, int b) const;
};

// The member hooks every printing-house placement shares: the column text
// (no 承 text) and the member column, whose overflow code the work keeps.
void SetSuJiapuMemberHooks(SuPlacementPolicy& policy, const std::shared_ptr<SuJiapuPlacementWork>& work);
