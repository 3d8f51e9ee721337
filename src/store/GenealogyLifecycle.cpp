// Creating, opening and deleting a genealogy: the data side of the member
// tree's three genealogy steps.

#include <algorithm>

#include <QFileInfo>

#include "store/DefaultRows.h"
#include "store/GenealogyRoot.h"
#include "platform/IniFile.h"
#include "platform/LargePageHeap.h"
#include "platform/WorkingFolder.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/ReadSnapshot.h"
#include "store/SpouseRows.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/Transaction.h"
#include "store/WriteChecks.h"

bool CTreeListData::CreateGenealogy(const QString& typedName) {
  // Stored without blanks at its ends, the form every name check looks at.
  const QString name = typedName.trimmed();
  if (!CheckNewGenealogyName(name)) return false;

  // The default lookup lists (and the print font list when the database has
  // none) and the root row are written together: either the new genealogy
  // exists whole or nothing of it does.
  CQXDataBase db;
  bool written = false;
  std::optional<bool> taken;
  if (db.Connection()) {
    CTransaction tx(db);
    // Read again inside the transaction: another copy of the program may
    // have created a genealogy of this name, or renamed one to it, since.
    if (tx.Active()) taken = GenealogyNameInUse(name);
    written = taken && !*taken && WriteDefaultLookupLists(tx, name) && WriteFontListIfNone(tx) &&
              WriteGenealogyRoot(tx, name, m_strMale) && tx.Commit();
  }
  db.Close();
  if (taken && *taken) {
    ShowMessage(QStringLiteral(" 该家谱存在 "));
    return false;
  }
  if (!written) {
    ShowWriteFailure();
    return false;
  }

  // The new genealogy keeps the open options of the one open so far.
  m_tree.DeleteAllItems();
  StartSession(name, OpenOptions());
  FillDefaultPrintFields();
  OnGenealogyCreated();
  TreeItem* root = m_tree.InsertItem(name, kImageMale, kImageFemale, nullptr);
  root->memberId = -1;
  theMemberNodeMap.emplace(-1, root);
  ShowMessage(QStringLiteral("保存成功！"));
  LoadPrintConfig();
  LoadSpouseOrderWords();
  LoadRankWords();
  return true;
}

bool CTreeListData::OpenGenealogy() { return OpenGenealogy(m_strGenealogy, OpenOptions()); }

bool CTreeListData::OpenGenealogy(const QString& name, const CTreeListOpenOptions& options) {
  // Copied first: both may be this session's own.
  const QString keptName = name;
  const CTreeListOpenOptions keptOptions = options;
  const unsigned long long damageSaid = DamageSaidCount();
  m_tree.BeginReset();
  // The tree, member and spouse rows come through connections of their own,
  // each reading in a transaction of its own: when another program commits
  // while they read, the rows are of two states of the database (a member's
  // tree row renamed, his member row not). One open shows one state: the
  // rows are read again when something was committed meanwhile, the last
  // time all through the shared connection in one read transaction.
  // The items, names and texts of a large genealogy are many small blocks
  // the open keeps: they come from heap room backed with large pages, each
  // taking one fault instead of one per small page. What the open keeps
  // comes to about the size of the database file.
  const LargePageHeapRoom room(static_cast<std::size_t>(std::max<qint64>(QFileInfo(DatabasePath()).size(), 0)));
  // Rows read inside a unit of writes not yet committed may be taken back
  // by its rollback: the generations read then are not kept for later.
  const bool writesPending = [] {
    CQXDataBase db;
    return db.Connection() && db.InTransaction();
  }();
  constexpr int kAttempts = 3;
  bool whole = false;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const bool last = attempt == kAttempts;
    std::optional<CReadSnapshot> oneState;
    if (last) oneState.emplace();
    // The state the rows are read in: on the last attempt, the one state
    // the read transaction holds.
    const std::optional<DatabaseState> before = DatabaseStateNow();
    m_tree.DeleteAllItems();
    StartSession(keptName, keptOptions);
    // The spouse rows are read beside the tree's.
    std::future<SpouseRows> spouses = ReadSpouseRowsAside(m_strGenealogy);
    whole = LoadTree();
    whole = LoadSpouseMap(spouses.get()) && whole;
    whole = LoadPortraitMarks() && whole;
    if (whole && m_genesRead && !writesPending) m_genesRead->state = before;
    if (!whole || last) break;
    if (before.has_value() && DatabaseDataVersion() == before->dataVersion) break;
  }
  if (!whole) {
    m_tree.EndReset();
    // A read that found the file damaged (or the file check beside the
    // open) has said so already: the open says it once.
    if (DamageSaidCount() != damageSaid)
      CloseGenealogy();
    else
      CloseUnreadableGenealogy();
    return false;
  }
  ExpandBranch(m_tree.GetRootItem());
  m_tree.EndReset();

  LoadPrintConfig();
  LoadSpouseOrderWords();
  LoadGenerationNames();
  LoadRankWords();
  OnGenealogyOpened();
  SelectSavedTreeName();

  const QString key = QStringLiteral(".\\key.ini");
  m_nDeleteFather =
      IniFile::GetString("CONTENT", "DELETE_FATHER", "1", key, 50) == u"0" ? 0 : 1;
  m_strDeletePic = IniFile::GetString("CONTENT", "DELETE_PIC", "0", key, 50);
  return true;
}

void CTreeListData::CloseUnreadableGenealogy() {
  // A tree short of members would let a delete miss children and a new
  // member take a name already stored: nothing stays open.
  CloseGenealogy();
  ShowUnreadableDatabase();
}

void CTreeListData::CloseGenealogy() {
  m_tree.BeginReset();
  m_tree.DeleteAllItems();
  StartSession(QString(), CTreeListOpenOptions{});
  m_tree.EndReset();
}

bool CTreeListData::DeleteGenealogy(const QString& name) {
  if (name.trimmed().isEmpty()) {
    ShowMessage(QStringLiteral("名称不能为空！"));
    return false;
  }
  if (name == u"normal") {
    ShowMessage(QStringLiteral("该名称为系统保留，请换一个名称！"));
    return false;
  }
  if (IsGenealogyOpen() && name == m_strGenealogy) {
    ShowMessage(QStringLiteral(" 不能删除在用家谱   "));
    return false;
  }
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!GenealogyExists(name)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return false;
  }
  bool deleted;
  bool changedElsewhere = false;
  {
    CTransaction tx(db);
    // Another copy of the program may have deleted or renamed it since.
    const std::optional<bool> stored = GenealogyStored(name);
    changedElsewhere = stored && !*stored;
    bool ok = stored && *stored;
    for (const char* table :
         {"info", "tre", "bf", "history", "people", "public", "remark", "wife", "infocfg"})
      ok = ok && tx.Exec(QStringLiteral("delete from %1 where bname=? ").arg(QLatin1String(table)),
                         {name});
    ok = ok && tx.Exec("delete from listinfo  where bname =? ", {name});
    ok = ok && tx.Exec(" delete from listinfo_temp ");
    deleted = ok && tx.Commit();
  }
  db.Close();
  if (!deleted) {
    if (changedElsewhere) NoteChangedElsewhere();
    ShowWriteFailure();
    return false;
  }
  VacuumDatabase();
  ShowMessage(QStringLiteral("删除成功！"));
  return true;
}

void CTreeListData::DeleteGenealogyPictures(const QString& name) {
  CQXDataBase db;
  if (!db.Connection()) return;
  bool deleted;
  {
    CTransaction tx(db);
    deleted = tx.Exec("delete from listinfo  where bname =? ", {name}) &&
              tx.Exec(" delete from listinfo_temp ") && tx.Commit();
  }
  db.Close();
  if (deleted) VacuumDatabase();
}

void CTreeListData::VacuumDatabase() {
  // Compaction needs an idle connection: it runs after the writes committed.
  CQXDataBase db;
  if (db.Connection()) db.ExecSQL("vacuum");
}
