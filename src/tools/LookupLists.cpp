/*
 * Builds the table of word lists once, on first use, and finds one list in it by type code.
 */
#include "tools/LookupLists.h"

const std::vector<LookupList>& LookupListTable() {
  static const std::vector<LookupList> table = {
      {"guan", "职业", "职业管理", "职业列表", true, LookupExtra::None},
      {"marry", "婚姻", "婚姻管理", "婚姻列表", true, LookupExtra::None},
      {"study", "学历", "学历管理", "学历列表", true, LookupExtra::None},
      {"listnum", "排行", "排行管理", "排行列表", true, LookupExtra::None},
      {"wifelist", "配偶排行", "配偶排行管理", "排行列表", true, LookupExtra::PrintedName},
      {"word", "字体", "字体管理", "字体列表", false, LookupExtra::FontMetrics},
      {"gene", "世代", "世代管理", "世代列表", true, LookupExtra::None, true, "世代请填写数字"},
  };
  return table;
}

// Compares codes exactly, case included. The pointer aims into the static table, so callers may
// keep it.
const LookupList* FindLookupList(const QString& code) {
  for (const LookupList& list : LookupListTable())
    if (list.code == code) return &list;
  return nullptr;
}
