#include "store/TreeListData.h"

#include "store/FilePhy.h"

CTreeListData::CTreeListData() = default;
CTreeListData::~CTreeListData() = default;

void CTreeListData::StartSession(const QString& name, const CTreeListOpenOptions& options) {
  // Copied first: the options may be this session's own.
  const CTreeListOpenOptions kept = options;
  const QString keptName = name;
  // The contact label is read from key.ini once, when the tree starts: it
  // belongs to the program, not to the genealogy, and outlives the session.
  const QString contactLabel = m_strContactLabel;
  static_cast<GenealogySession&>(*this) = GenealogySession(keptName, kept);
  m_strContactLabel = contactLabel;
}
