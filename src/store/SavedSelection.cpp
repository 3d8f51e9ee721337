// The member selected when the program was last left, kept per genealogy in
// table treename and selected again when the genealogy opens.
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

void CTreeListData::SaveTreeName() {
  const TreeItem* selected = m_tree.GetSelectedItem();
  const QString name = selected ? GetItemMemberName(selected->text) : m_strGenealogy;
  bool present = false;
  {
    CQXDataBase query;
    if (!query.Connection()) return;
    if (!query.Open("select name from treename where bname=? ", {m_strGenealogy})) return;
    present = !query.Eof();
  }
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!present)
    db.ExecSQL("insert into treename (bname,name ) values (?,? )", {m_strGenealogy, name});
  else
    db.ExecSQL(" update treename set name=? where bname =? ", {name, m_strGenealogy});
}

void CTreeListData::SelectSavedTreeName() {
  QString name;
  {
    CQXDataBase db;
    if (!db.Connection()) return;
    if (!db.Open("select name  from treename where bname=? ", {m_strGenealogy})) return;
    for (; !db.Eof(); db.MoveNext()) name = db.GetString("name");
  }
  if (name.isEmpty()) {
    m_tree.SelectItem(m_tree.GetRootItem());
    return;
  }
  // The genealogy's own name is what leaving without a selection stored: it
  // names no member, even though the root item carries it.
  if (name == m_strGenealogy) return;
  TreeItem* item = FindItemByMemberName(m_tree, m_tree.GetRootItem(), name, 1);
  if (!item) return;
  m_tree.SelectItem(item);
  OnSelectionRestored();
}
