#include "store/TreeListData.h"

#include "store/FilePhy.h"

CTreeListData::CTreeListData() = default;
CTreeListData::~CTreeListData() = default;

void CTreeListData::StartSession(const QString& name, const CTreeListOpenOptions& options) {
  // Copied first: the options may be this session's own.
  const CTreeListOpenOptions kept = options;
  const QString keptName = name;
  static_cast<GenealogySession&>(*this) = GenealogySession(keptName, kept);
}
