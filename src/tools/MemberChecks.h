#pragma once
#include "tools/MemberList.h"

class CTreeListData;

// 资料处理: the five consistency checks over the open genealogy's records
// and tree items (never the database). Each finding is a row of the member
// list: name, finding, spouse names, parent (the tree-name check fills the
// first two only). The rows stand as the page shows them, top to bottom:
// the last check's findings first, each check's highest generation first.
// Nothing (with the warning) when no genealogy is open.
std::optional<MemberListRows> CheckMemberData(const CTreeListData& tree);
