// The Ou-column styles' print set, grid and drivers.
#include "styles/sujp/HouseOuLayout.h"

#include "booktext/FormGenerations.h"
#include "styles/sujp/HouseOuPieces.h"

#include "pages/BookPageSequence.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

// The members are initialised in the order the class declares them, and step reads half, so half
// must stay declared before step. Both divisions drop the remainder: a frameWidth of 601 gives a
// half of 302 and a step of 27.
HouseOuGrid::HouseOuGrid(const SuJiapuLayoutValues& v)
    : left(v.geometry.frontMargin),
      fishWidth(v.fishWidth),
      half((v.geometry.frameWidth + 4) / 2),
      step((half - 30) / kHouseOuColumnsPerHalf) {}

int HouseOuFrameColumns(int style, int juanTable) {
  return style == kSjStyleOuData ? juanTable : kHouseOuColumnsPerHalf;
}

// Columns count leftwards, with the fold between 9 and 10. With left 40, half 300, fishWidth 20
// and step 27, column 0 centres at 40 + 300 + 20 + 243 + 13 = 616, column 9 at 373, column 10 at
// 296 and column 19 at 53.
int HouseOuGrid::Centre(int c) const {
  if (c <= 9) return left + half + fishWidth + (9 - c) * step + step / 2;
  return left + (19 - c) * step + step / 2;
}

QString HouseOuFrameName(HouseOuFrame frame) {
  switch (frame) {
    case HouseOuFrame::Columns: return QStringLiteral("DrawOuColumnsPageFrame");
    case HouseOuFrame::Data: return QStringLiteral("DrawOuDataPageFrame");
    case HouseOuFrame::DataLater: return QStringLiteral("DrawOuDataPageFrame2");
  }
  return {};
}

void HouseCollectMemberOu(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& ouMap) {
  ouMap.AddMemberOfItem(tree, item);
}

// The given item itself is not added; a caller that wants it calls HouseCollectMemberOu first.
void HouseCollectDescendantsOu(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& ouMap) {
  if (!item) return;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    const QString name = tree.GetItemMemberName(child->text);
    if (const struInfo* member = tree.FindMember(name)) {
      PrintRecord record;
      record.name = name;
      // A member of the first generation stands under the genealogy itself:
      // its relation line names its father.
      record.up = member->up == tree.GenealogyName() ? member->father : member->up;
      record.father = member->father;
      record.brother = member->brother;
      record.statistic = member->statistic;
      // Filed under the member's stored generation rather than its depth in the tree, since
      // HouseOuLayout fetches the records by that number.
      ouMap.Add(WToI(member->gene), std::move(record));
    }
    // This stands outside the member test, so an item without a member still has its children
    // collected.
    HouseCollectDescendantsOu(tree, child, ouMap);
  }
}

std::optional<int> HouseOuBranchStart(const GenealogyData& tree, const TreeItem* selected, bool currentNode) {
  if (!selected) return std::nullopt;
  const bool genealogyText = selected->text == tree.GenealogyName();
  const bool root = selected == tree.Tree().GetRootItem();
  const TreeItem* named = genealogyText || root ? selected->firstChild : selected;
  if (!named) return std::nullopt;
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(named->text));
  if (!member) return std::nullopt;
  const int gene = WToI(member->gene);
  // The condition takes in both tests before the choice is made: a selected member of generation 5
  // starts the run at 5 with currentNode, and one generation further on without it.
  return genealogyText || currentNode ? gene : GenerationPlus(gene, 1);
}

bool HouseOuLayout(HouseOuContext& c, const HouseOuRequest& request) {
  const TreeItem* root = c.tree.Tree().GetRootItem();
  const TreeItem* selected = request.selected;
  // The start is settled before a sheet is opened, so the false return leaves the sequence
  // untouched.
  if (request.branchPrint) {
    const std::optional<int> start = HouseOuBranchStart(c.tree, selected, c.values.currentNodeCheck);
    if (!start) return false;
    c.startGene = *start;
  } else {
    c.startGene = c.values.startGene;
  }

  const bool data = request.style == kSjStyleOuData;
  PrintRecordMap ouMap;
  if (request.branchPrint) {
    // This matches HouseOuBranchStart: the selected member joins the set when the run starts at
    // its own generation. Otherwise the run starts after it and the member is left out.
    if (selected != root && c.values.currentNodeCheck) HouseCollectMemberOu(c.tree, selected, ouMap);
    HouseCollectDescendantsOu(c.tree, selected, ouMap);
  } else if (data && selected && selected != root) {
    // The continuous data print starts from the selected member too.
    HouseCollectMemberOu(c.tree, selected, ouMap);
    HouseCollectDescendantsOu(c.tree, selected, ouMap);
  } else {
    HouseCollectDescendantsOu(c.tree, root, ouMap);
  }

  // The first sheet goes through the same pending step as later ones but is opened at once, so it
  // is started even when no generation has members.
  c.pendingSheet = HouseOuContext::PendingSheet{data ? HouseOuFrame::Data : HouseOuFrame::Columns, 0};
  HouseOuOpenSheet(c);
  // Handed to the walkers by reference, so a generation goes on from where the one before it
  // stopped.
  int position = 0;
  for (int g = c.startGene; g <= c.values.endGene && !c.sequence.aborted; ++g) {
    const PrintRecordMap::Records& records = ouMap.Generation(g);
    if (records.empty()) continue;
    if (data) HouseOuPlaceData(c, records, g, position);
    else HouseOuPlaceColumns(c, records, g, position);
  }
  return true;
}

bool HouseOuStyle(int style) {
  return style == kSjStyleOuColumns || style == kSjStyleOuData || style == kSjStyleOuColumns2;
}

bool HouseOuRunLayout(SuJiapuRunContext& run, const SuJiapuOutputSettings& s,
                      const std::function<bool(int printedPage)>& pageStarted,
                      const std::function<void(HouseOuFrame frame, int generation)>& frame,
                      std::vector<HouseOuPlacement>* placements) {
  HouseOuContext c(run.rx, run.tree, run.config, run.values, run.run.sequence, run.singleDocument);
  c.text = HouseTextChoicesOf(s.form, s.styleChoice);
  c.branchName = s.form.Text(kSjBranchName);
  c.minGene = s.lowestGeneration;
  // The callbacks have to be in place before HouseOuLayout runs, because it opens the first sheet
  // before it places a member.
  c.frame = frame;
  c.pageStarted = pageStarted;
  c.placements = placements;
  HouseOuRequest request;
  request.style = run.values.styleChoice;
  request.branchPrint = run.run.branchPrint;
  request.selected = run.tree.Tree().GetSelectedItem();
  return HouseOuLayout(c, request);
}
