#pragma once
#include <QString>

// The data side of the member tree: the open genealogy, its open options and
// the member maps every other part reads. The tree view (CTreeList) derives
// from it. An empty genealogy name means no genealogy is open.
class CTreeListData {
 public:
  CTreeListData();
  virtual ~CTreeListData();

  const QString& GenealogyName() const { return m_genealogyName; }
  bool IsGenealogyOpen() const { return !m_genealogyName.isEmpty(); }

  QString m_genealogyName;
  QString m_male = QStringLiteral("男");
  QString m_female = QStringLiteral("女");
  bool m_showDetails = true;
};
