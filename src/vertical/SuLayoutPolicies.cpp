// The placement and page-full policies of the layout choices besides the
// main ones: the data-branch family (资料分支, 世代, 简单外框), 资料简单 and
// the horizontal rows.
#include <memory>

#include "booktext/MemberTextComposer.h"
#include "booktext/PageMaps.h"
#include "store/GenealogyData.h"
#include "vertical/SuHorizontalRows.h"
#include "vertical/SuLayoutPolicies.h"
#include "vertical/SuMemberText.h"

namespace {

bool MainLayout(int layoutChoice) {
  return layoutChoice == 0 || layoutChoice == 1 || layoutChoice == 3 || layoutChoice == 5;
}

// The member's column text in the layout choice's form; with `recordsPages`
// and the page records switched on, the page he stands on goes into the
// page-number index.
// `composed`: the texts kept between the member's trial and his column.
std::function<std::optional<QString>(const QString&, int, int&)> ColumnText(
    SuLayoutContext& c, bool recordsPages, const std::shared_ptr<SuComposedTexts>& composed) {
  return [&c, recordsPages, composed](const QString& name, int bs, int& g) -> std::optional<QString> {
    const SuLayoutSettings& s = c.settings;
    MemberTextOptions o = SuLayoutTextOptions(s.layoutChoice, s.printMode);
    o.cancelLineage = s.geometry.cancelLineage;
    const MemberText& t = composed->Compose(name, bs, o);
    if (!t.generation) return std::nullopt;
    g = *t.generation;
    if (recordsPages && g != bs + 5 && c.config.m_nPrintPage == 1)
      CPageMaps(c.pages, c.tree).RecordMemberPage(name, c.run.sequence.PrintedPageNumber());
    return t.text;
  };
}

// The rows of the horizontal layout, drawn from the row area the frame of
// the current page leaves them.
class RowDrawer {
 public:
  explicit RowDrawer(SuLayoutContext& c) : c_(c), geometry_(c.settings.geometry), rows_(c.rx, c.tree, c.config, geometry_) {}
  void Draw(const SuRowInput& in, SuColumnState& state) {
    geometry_.rowAreaLeft = c_.run.rowAreaLeft;
    geometry_.labelColumns = c_.run.labelColumns;
    rows_.DrawMemberRow(in, state);
  }

 private:
  SuLayoutContext& c_;
  SuColumnGeometry geometry_;
  CSuHorizontalRows rows_;
};

SuPlacementPolicy PlacementPolicy(SuLayoutContext& c, const std::shared_ptr<RowDrawer>& rows) {
  using P = SuPlacementPolicy;
  const SuLayoutSettings& s = c.settings;
  const int choice = s.layoutChoice;
  if (MainLayout(choice)) return SuMainPlacementPolicy(c);
  P p;
  p.connectors = false;
  const auto composed = std::make_shared<SuComposedTexts>(c.tree, c.config);
  if (choice == 7) {
    p.text = ColumnText(c, false, composed);
    p.drawRow = [rows](const SuColumnInput& in, SuColumnState& state) {
      SuRowInput row;
      static_cast<SuColumnInput&>(row) = in;
      rows->Draw(row, state);
    };
    p.bandStart = P::BandStart::Left;
    p.fullTest = P::FullTest::Rows;
    p.nextChild = P::NextChild::Row;
    return p;
  }
  if (choice == 4) {
    // Without 取消世系 the lineage body: the stop member is not looked for.
    const bool lineage = !s.geometry.cancelLineage;
    p.text = ColumnText(c, true, composed);
    p.plainText = ColumnText(c, false, composed);
    p.draw = &CSuColumns::DrawMemberColumn;
    p.stopTest = !lineage;
    p.stopEndsChildren = !lineage;
    return p;
  }
  // 2 资料分支, 6 世代 and 8 简单外框.
  p.text = ColumnText(c, choice != 8, composed);
  p.draw = choice == 8 ? &CSuColumns::DrawMemberColumnSimpleFrame : &CSuColumns::DrawMemberColumnDataBranch;
  p.bandStart = P::BandStart::Half;
  p.fullTest = P::FullTest::Spacing;
  p.nextChild = P::NextChild::Plain;
  p.countsSiblings = choice != 8;
  p.plainText = ColumnText(c, false, composed);
  if (choice == 6) {
    p.connectors = true;
    p.connectorOffset = s.MemberSpacing() / 2;
    p.shortCircleHalfWidth = s.MemberSpacing();
  }
  return p;
}

SuPageFullPolicy PageFullPolicy(SuLayoutContext& c, const std::shared_ptr<RowDrawer>& rows) {
  using P = SuPageFullPolicy;
  const SuLayoutSettings& s = c.settings;
  const int choice = s.layoutChoice;
  if (MainLayout(choice)) return SuMainPageFullPolicy(s);
  P p;
  p.closeLines = false;
  if (choice == 7) {
    p.drawRow = [rows](const SuRowInput& in, SuColumnState& state) { rows->Draw(in, state); };
    p.decision = P::Decision::Rows;
    return p;
  }
  if (choice == 4) {
    p.drawCarried = &CSuColumns::DrawCarriedMemberColumn;
    if (s.geometry.cancelLineage) {
      p.plainOrigins = true;
      p.decision = P::Decision::Room;
      p.room = P::Room::Glyph;
    } else {
      // Every carried text is placed before the handling returns.
      p.decision = P::Decision::Brief;
    }
    return p;
  }
  // 2 资料分支, 6 世代 and 8 简单外框: pages from the plain origin, the room
  // counted in member spacings from the front margin.
  p.plainOrigins = true;
  p.decision = P::Decision::Room;
  p.room = P::Room::Spacing;
  p.drawCarried = choice == 8 ? &CSuColumns::DrawCarriedMemberColumnSimpleFrame
                              : &CSuColumns::DrawCarriedMemberColumnDataBranch;
  p.roomForPortraits = choice != 8;
  if (choice == 6) {
    p.closeLines = true;
    p.lineStartOffset = s.MemberSpacing() / 2;
    p.againWhenFullAgain = false;
  }
  return p;
}

}  // namespace

bool SuSetsBandColumns(const SuLayoutSettings& s) {
  const int choice = s.layoutChoice;
  if (MainLayout(choice)) return !s.BriefLineage();
  return choice != 7 && choice != 8;
}

bool SuSetsBriefLineageBands(const SuLayoutSettings& s) {
  return MainLayout(s.layoutChoice) && s.BriefLineage() && !s.geometry.cancelLineage;
}

SuLayoutPolicies SuLayoutPoliciesFor(SuLayoutContext& context) {
  // The placement and the page-full handling draw their rows with one drawer.
  const auto rows = context.settings.layoutChoice == 7 ? std::make_shared<RowDrawer>(context) : nullptr;
  return {PlacementPolicy(context, rows), PageFullPolicy(context, rows)};
}
