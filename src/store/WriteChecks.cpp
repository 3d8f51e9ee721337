/*
 * Guards writes against changes made by another copy of the program: StillAsShown compares the
 * stored rows with what the tree shows, and ReportFailedWrite tells the user and refreshes the
 * tree.
 */
#include "store/WriteChecks.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

std::optional<bool> GenealogyStored(const QString& name) {
  return HasRow(QStringLiteral("select 1 from tre where bname=? limit 1"), {name});
}

bool StillAsShown(const CTreeListData& data, CTransaction& tx,
                  std::initializer_list<QString> members) {
  // An inactive transaction skips the queries and goes straight to Fail, as a failed check does.
  return (tx.Active() && StillAsShown(data, members)) || tx.Fail();
}

bool StillAsShown(const CTreeListData& data, std::initializer_list<QString> members) {
  // Indexed lookups only: (bname) and (bname, name) of tre.
  const QString& genealogy = data.m_strGenealogy;
  // found has three states: true goes on, false means changed elsewhere, and empty means
  // unreadable. The last also returns false, but is not noted as a change.
  std::optional<bool> found = GenealogyStored(genealogy);
  for (const QString& name : members) {
    if (!found || !*found) break;
    if (name == genealogy) continue;
    // The id is compared too, so a member deleted and added again under the same name counts as
    // changed.
    const struInfo* shown = data.FindMember(name);
    found = shown ? HasRow(QStringLiteral("select 1 from tre where bname=? and name=? and id=? "),
                           {genealogy, name, SqlValue::Number(shown->id)})
                  : HasRow(QStringLiteral("select 1 from tre where bname=? and name=? "),
                           {genealogy, name});
  }
  if (found && !*found) NoteChangedElsewhere();
  return found && *found;
}

void ReportFailedWrite(CTreeListData& data, bool reloadTree) {
  // Taken before the message is shown, so nothing that call does can alter the choice below.
  const bool changed = LastWriteFoundChangedElsewhere();
  ShowWriteFailure();
  if (!changed || !reloadTree || !data.IsGenealogyOpen()) return;
  if (data.GenealogyExists(data.m_strGenealogy))
    data.OpenGenealogy();
  else
    data.CloseGenealogy();
}
