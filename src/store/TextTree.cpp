// The shape of the member tree as text: item depth with its indentation, the
// text family tree written from a branch, and the collapse of one generation.
#include <algorithm>

#include "platform/StoredText.h"
#include "store/TreeListData.h"

int CTreeListData::GetItemDepth(const TreeItem* item, QString& indentation) const {
  indentation.clear();
  if (!item) return 0;
  int level = 0;
  QString marks;
  for (const TreeItem* current = item;;) {
    const TreeItem* parent = current->parent;
    ++level;
    if (!parent) break;
    marks += parent->nextSibling ? u'a' : u' ';
    current = parent;
  }
  std::reverse(marks.begin(), marks.end());
  indentation = marks;
  return level;
}

void CTreeListData::WriteTextTree(const TreeItem* item, const TextLineWriter& write, const TextChartForm& form) {
  if (!item || !write) return;
  // A stored NUL in a name or spouse name is written as the books print it: as nothing.
  const auto text = [&form](const TreeItem* at) {
    return WithoutNul(form.itemText ? form.itemText(at->text) : at->text);
  };
  for (const TreeItem* child = item->firstChild; child; child = TreeModel::NextBelow(child, item)) {
    if (!m_bTextFirstLine) {
      write(QStringLiteral("谱") + text(child));
      m_bTextFirstLine = true;
      continue;
    }
    QString indentation;
    const int level = GetItemDepth(child, indentation);
    // The guides of the open ancestors, then the branch mark and the text.
    QString columns;
    for (int j = std::max(m_nTextBaseDepth, 0); j <= level - 2; ++j)
      columns += j < indentation.size() && indentation.at(j) == u' ' ? form.closedColumn : QStringLiteral("┃");
    if (form.connectorLines) write(columns + QStringLiteral("┃"));
    write(columns + (child->nextSibling ? QStringLiteral("┣") : QStringLiteral("┗")) + text(child));
  }
}

void CTreeListData::CollapseGeneration(TreeItem* item, int* gene) {
  if (!item || !gene) return;
  for (TreeItem* child = item->firstChild; child; child = TreeModel::NextBelow(child, item))
    if (GetMemberGene(GetItemMemberName(child->text)) == *gene) m_tree.Expand(child, false);
}
