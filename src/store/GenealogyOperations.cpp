// Operations on a genealogy as a whole: whether it exists, its root row, the
// free-name test, renaming, its overview text and its generation range.
#include "platform/MessageService.h"
#include "store/GeneRangeFold.h"
#include "store/GenealogyRoot.h"
#include "store/NameChecks.h"
#include "store/QXDataBase.h"
#include "store/ReadSnapshot.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/Transaction.h"
#include "store/WriteChecks.h"
#include "platform/WorkingFolder.h"

QStringList CTreeListData::ListGenealogies() {
  QStringList names;
  CQXDataBase db;
  if (!db.Connection()) return names;
  if (!db.Open("select distinct  bname from tre order by bname ")) return names;
  for (; !db.Eof(); db.MoveNext()) names << db.GetString("bname");
  return names;
}

bool CTreeListData::GenealogyExists(const QString& name) const {
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select bname from tre where bname=? ", {name})) return false;
  return !db.Eof();
}

std::optional<bool> CTreeListData::GenealogyNameInUse(const QString& name) {
  // Names that differ only by blanks at their ends look the same in every
  // list, so they count as the same name.
  bool inUse = false;
  const bool read = ForEachRow("select distinct  bname from tre ", {}, [&](CQXDataBase& db) {
    if (db.GetString("bname").trimmed() == name.trimmed()) inUse = true;
  });
  if (!read) return std::nullopt;
  return inUse;
}

bool CTreeListData::CheckNewGenealogyName(const QString& typed) const {
  const QString name = typed.trimmed();
  if (const QString refusal = GenealogyNameRefusal(name); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return false;
  }
  const std::optional<bool> inUse = GenealogyNameInUse(name);
  if (!inUse) {
    ShowMessage(QStringLiteral("保存失败，数据未改变！"));
    return false;
  }
  if (*inUse) {
    ShowMessage(QStringLiteral(" 该家谱存在 "));
    return false;
  }
  return true;
}

void CTreeListData::InsertGenealogyRoot() {
  CQXDataBase db;
  if (!db.Connection()) return;
  bool ok;
  {
    CTransaction tx(db);
    ok = WriteGenealogyRoot(tx, m_strGenealogy, m_strMale) && tx.Commit();
  }
  db.Close();
  ShowMessage(ok ? QStringLiteral("保存成功！") : QStringLiteral("保存失败，数据未改变！"));
}

bool CTreeListData::IsMemberNameFree(const QString& genealogy, const QString& candidate) const {
  CQXDataBase db;
  if (!db.Connection()) return false;
  // The candidate is stored without its end blanks.
  if (!db.Open("select name from tre where bname=? and name =? ", {genealogy, candidate.trimmed()}))
    return false;
  return db.Eof();
}

bool CTreeListData::RenameGenealogy(const QString& oldName, const QString& typedNewName) {
  const QString newName = typedNewName.trimmed();
  {
    CQXDataBase db;
    if (!db.Connection()) return false;
    if (!db.Open("select name from tre where bname=?  ", {oldName})) return false;
    if (db.Eof()) {
      db.Close();
      ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
      return false;
    }
  }
  if (IsGenealogyOpen() && oldName == m_strGenealogy) {
    ShowMessage(QStringLiteral("不能修改已经打开的家谱   !"), QStringLiteral("提示"),
                MessageIcon::Warning);
    return false;
  }
  // Joining two genealogies under one name, or a name nobody can open, is
  // refused before anything is written.
  if (!CheckNewGenealogyName(newName)) return false;

  CQXDataBase db;
  if (!db.Connection()) return false;
  bool done;
  bool changedElsewhere = false;
  {
    CTransaction tx(db);
    // Another copy of the program may have renamed or deleted the genealogy,
    // or taken the new name, since the names were checked.
    const std::optional<bool> oldStored = GenealogyStored(oldName);
    const std::optional<bool> newStored = GenealogyStored(newName);
    changedElsewhere = oldStored && newStored && (!*oldStored || *newStored);
    bool ok = oldStored && newStored && !changedElsewhere;
    ok = ok && tx.Exec("update tre set bname=? where bname=? ", {newName, oldName});
    // The root row and the top members' parent name, in this genealogy only.
    ok = ok && tx.Exec("update tre set name=? where name=? and bname=? ",
                       {newName, oldName, newName});
    ok = ok && tx.Exec("update tre set up=? where up=? and bname=? ",
                       {newName, oldName, newName});
    // The top members' info rows name the root as their parent and father;
    // left on the old name they would make a later member of that name the
    // parent of every top member.
    ok = ok && tx.Exec("update info set up=? where up=? and bname=? ",
                       {newName, oldName, oldName});
    ok = ok && tx.Exec("update info set father=? where father=? and bname=? ",
                       {newName, oldName, oldName});
    for (const char* table :
         {"info", "bf", "history", "people", "public", "remark", "wife", "listinfo", "infocfg"}) {
      ok = ok && tx.Exec(QStringLiteral("update %1 set bname=? where bname=? ")
                             .arg(QLatin1String(table)),
                         {newName, oldName});
    }
    done = ok && tx.Commit();
  }
  db.Close();
  if (!done) {
    if (changedElsewhere) NoteChangedElsewhere();
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("更新成功！"));
  return true;
}

void CTreeListData::QueryRemark(QString& text) const {
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select desc  from remark where bname=? ", {m_strGenealogy})) return;
  for (; !db.Eof(); db.MoveNext()) text = db.GetString("desc");
}

QString CTreeListData::GetMaxGene() const {
  return LastValue("select max(gene) as gene from info where bname=?  ", {m_strGenealogy},
                    "gene");
}

QString CTreeListData::GetMinGene() const {
  return LastValue("select min(gene) as gene from info where bname=?  ", {m_strGenealogy},
                    "gene");
}

std::optional<CTreeListData::GeneRange> CTreeListData::GeneRangeFromOpen() const {
  if (!m_genesRead || !m_genesRead->state) return std::nullopt;
  // The check that nothing was written and the read of the rows without a
  // name (the open reads only named rows) see one state of the file.
  CReadSnapshot oneState;
  if (DatabaseStateNow() != m_genesRead->state) return std::nullopt;
  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  if (!db.Open("select min(gene) as lowest, max(gene) as highest from info where bname=? and name is null",
               {m_strGenealogy}) ||
      db.Eof())
    return std::nullopt;
  GeneRangeFold genes = m_genesRead->named;
  for (const char* column : {"lowest", "highest"}) {
    const int at = db.ColumnIndex(column);
    // The kind first: reading the text may convert the value.
    const std::string type(db.TypeAt(at));
    genes.Add(type, db.TextAt(at));
  }
  if (db.ReadFailed()) return std::nullopt;
  return GeneRange{genes.Lowest(), genes.Highest()};
}

CTreeListData::GeneRange CTreeListData::GetGeneRange() const {
  if (std::optional<GeneRange> read = GeneRangeFromOpen()) return *std::move(read);
  CQXDataBase db;
  if (!db.Connection()) return {};
  if (!db.Open("select min(gene) as lowest, max(gene) as highest from info where bname=?  ",
               {m_strGenealogy}))
    return {};
  GeneRange range;
  for (; !db.Eof(); db.MoveNext()) range = {db.GetString("lowest"), db.GetString("highest")};
  return db.ReadFailed() ? GeneRange{} : range;
}

QString CTreeListData::GetLowestRankName() const {
  return LastValue("select name from public where bname=? and type='listnum' order by v desc ",
                    {m_strGenealogy}, "name");
}
