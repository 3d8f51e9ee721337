/*
 * Lays out the statistics window and runs its three counts over the member tree. A button's id
 * reaches OnCommand, which picks a handler; the handler reads its inputs from the controls, hands
 * them with the tree to a counting function, and writes the numbers into read-only fields. Results
 * live in those fields alone, so a count that stops early leaves the previous numbers on screen.
 * The owner has to set m_pTreeList first, since a handler returns at once without it.
 */
#include "tools/dialog/StatisticsDialog.h"

#include "platform/dialog/TemplateControls.h"
#include "tools/MemberStatistics.h"
#include "tools/dialog/TextEditorSetup.h"

namespace {

// A labelled read-only result field at (x, y) of a group.
void Result(std::vector<ControlEntry>& controls, int id, const char* label, int x, int y) {
  // The label sits 2 units below the field's top so that the two texts line up. Label and field
  // together take 44 + 26 = 70 units, which is the least distance between two columns: a field at
  // x = 15 ends at 85, clear of the next one at 100.
  controls.push_back(tpl::Text(QString::fromUtf8(label), x, y + 2, 44, 8));
  controls.push_back(tpl::Edit(id, x + 44, y, 26, 12, kReadOnly));
}

DialogTemplate StatisticsTemplate() {
  using D = CDialogStatistic;
  std::vector<ControlEntry> c = {
      {-1, ControlKind::GroupBox, QStringLiteral("按世代统计"), 7, 5, 366, 75, 0},
      tpl::Text(QStringLiteral("起始世代"), 15, 20, 36, 8), tpl::Edit(D::kFirst, 55, 18, 36, 12),
      tpl::Text(QStringLiteral("结束世代"), 100, 20, 36, 8), tpl::Edit(D::kLast, 140, 18, 36, 12),
      tpl::Flat(D::kCountByGeneration, QStringLiteral("统计"), 300, 17),
      {-1, ControlKind::GroupBox, QStringLiteral("全网统计"), 7, 85, 366, 55, 0},
      tpl::Check(D::kTreeFilter, QStringLiteral("统计"), 15, 100, 40, 10),
      tpl::Flat(D::kCountTree, QStringLiteral("统计"), 300, 97),
      {-1, ControlKind::GroupBox, QStringLiteral("按族人统计"), 7, 145, 366, 55, 0},
      tpl::Text(QStringLiteral("族人名称"), 15, 160, 36, 8), tpl::Edit(D::kMemberName, 55, 158, 60, 12),
      tpl::Text(QStringLiteral("统计代数"), 125, 160, 36, 8), tpl::Edit(D::kGenerations, 165, 158, 30, 12),
      tpl::Check(D::kMemberFilter, QStringLiteral("统计"), 205, 159, 40, 10),
      tpl::Flat(D::kCountMember, QStringLiteral("统计"), 300, 157),
  };
  Result(c, D::kMen, "男", 15, 36);
  Result(c, D::kWomen, "女", 100, 36);
  Result(c, D::kSpouses, "配偶", 185, 36);
  Result(c, D::kFlagged, "统计", 270, 36);
  Result(c, D::kDeceasedMen, "去世男", 15, 56);
  Result(c, D::kDeceasedWomen, "去世女", 100, 56);
  Result(c, D::kDeceasedSpouses, "去世配偶", 185, 56);
  // The whole-tree and single-member groups share one row of five results and differ only in ids
  // and height. Columns are 72 units apart, 2 more than a result takes; the last runs from 300 to
  // 370 and still fits the group box, which ends at 373.
  const struct {
    int men, spouses, unmarried, married, uxorilocal, y;
  } branches[] = {{D::kTreeMen, D::kTreeSpouses, D::kTreeUnmarried, D::kTreeMarried, D::kTreeUxorilocal, 116},
                  {D::kMemberMen, D::kMemberSpouses, D::kMemberUnmarried, D::kMemberMarried, D::kMemberUxorilocal,
                   180}};
  for (const auto& b : branches) {
    Result(c, b.men, "男", 12, b.y);
    Result(c, b.spouses, "配偶", 84, b.y);
    Result(c, b.unmarried, "未嫁女儿", 156, b.y);
    Result(c, b.married, "出嫁女儿", 228, b.y);
    Result(c, b.uxorilocal, "倒插门女儿", 300, b.y);
  }
  c.push_back(tpl::Flat(2, QStringLiteral("关闭"), 165, 208));
  return tpl::Template(234, QStringLiteral("族人统计"), 380, 228, std::move(c));
}

}  // namespace

CDialogStatistic::CDialogStatistic(QWidget* parent) : CFeatureDialog(StatisticsTemplate(), parent) {
  SetBackgroundColour(kToolsFace);
}

void CDialogStatistic::OnCountByGeneration() {
  GenerationCounts counts;
  // The null test comes first because the call dereferences the tree. A false return means there
  // is nothing to show: the fields keep their old numbers and no completion message appears.
  if (!m_pTreeList || !CountByGeneration(*m_pTreeList, GetDlgItemText(kFirst), GetDlgItemText(kLast), &counts))
    return;
  // Each id stands beside its number, so rows can be reordered here without moving a result to
  // another field.
  const std::pair<int, int> fields[] = {{kMen, counts.men},
                                        {kWomen, counts.women},
                                        {kFlagged, counts.flagged},
                                        {kDeceasedMen, counts.deceasedMen},
                                        {kDeceasedWomen, counts.deceasedWomen},
                                        {kSpouses, counts.spouses},
                                        {kDeceasedSpouses, counts.deceasedSpouses}};
  for (const auto& [id, value] : fields) SetDlgItemText(id, QString::number(value));
  ShowCountDone();
}

namespace {

// Writes five results, matching ids to values by position: men, spouses, married, unmarried,
// uxorilocal. Married daughters come before unmarried ones here, the reverse of the order on
// screen, so a caller that copies the template's order would swap the two. A sixth id does not
// compile, but a missing one would silently become 0.
void ShowBranch(CDialogStatistic& dialog, const BranchCounts& counts, const int (&ids)[5]) {
  const int values[] = {counts.men, counts.spouses, counts.marriedDaughters, counts.unmarriedDaughters,
                        counts.uxorilocalDaughters};
  for (int i = 0; i < 5; ++i) dialog.SetDlgItemText(ids[i], QString::number(values[i]));
  ShowCountDone();
}

}  // namespace

void CDialogStatistic::OnCountWholeTree() {
  if (!m_pTreeList) return;
  // This count returns its numbers directly and reports no failure, so the tree is the only thing
  // to test beforehand.
  ShowBranch(*this, CountWholeTree(*m_pTreeList, IsDlgButtonChecked(kTreeFilter)),
             {kTreeMen, kTreeSpouses, kTreeMarried, kTreeUnmarried, kTreeUxorilocal});
}

void CDialogStatistic::OnCountByMember() {
  BranchCounts counts;
  if (!m_pTreeList || !CountByMember(*m_pTreeList, GetDlgItemText(kMemberName), GetDlgItemText(kGenerations),
                                     IsDlgButtonChecked(kMemberFilter), &counts))
    return;
  ShowBranch(*this, counts, {kMemberMen, kMemberSpouses, kMemberMarried, kMemberUnmarried, kMemberUxorilocal});
}

void CDialogStatistic::OnCommand(int id) {
  if (id == kCountByGeneration) OnCountByGeneration();
  else if (id == kCountTree) OnCountWholeTree();
  else if (id == kCountMember) OnCountByMember();
}
