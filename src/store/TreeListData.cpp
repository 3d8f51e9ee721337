#include "TreeListData.h"

CTreeListData::CTreeListData() = default;
CTreeListData::~CTreeListData() = default;
