#pragma once
#include <QString>

#include "store/SqlValue.h"

class CTreeListData;

// The three member counts of the statistics dialog, over the open
// genealogy's records and tree as the member tree loaded them.

struct GenerationCounts {
  int men = 0, women = 0, spouses = 0, deceasedMen = 0, deceasedWomen = 0, deceasedSpouses = 0,
      flagged = 0;
};
struct BranchCounts {
  int men = 0, spouses = 0, unmarriedDaughters = 0, marriedDaughters = 0, uxorilocalDaughters = 0;
};

// The number of spouse names of a member's wife text: 0 when empty, else the
// ASCII commas plus one.
int CountSpouseNames(const QString& wife);

// 按世代统计 over generations first .. last (texts as typed). Refused (with
// "起始世系请填写数字" / "结束世系请填写数字") when either reads as 0.
bool CountByGeneration(const CTreeListData& tree, const QString& first, const QString& last,
                       GenerationCounts* counts);
// 全网统计: every top-level member's branch, from the genealogy's lowest
// generation over 250 generations. `flagged`: count only members whose 统计
// flag is set, else only those whose flag is not.
BranchCounts CountWholeTree(const CTreeListData& tree, bool flagged);
// 按族人统计: the member and the descendants within `generations`
// generations of him. Refused with "该族人不存在 !" or "世代代数错误  !".
bool CountByMember(const CTreeListData& tree, const QString& name, const QString& generations,
                   bool flagged, BranchCounts* counts);

// The number of rows a query reads from the database, its values bound; 0
// when it cannot be read, and for anything but a select (a count writes
// nothing). No count of the dialog uses it.
int CountQueryRecords(const QString& sql, const SqlArgs& args);

// "统计完成   !", shown once a count's results are in place.
void ShowCountDone();
