// Member records: getters on the member maps and small queries against the
// database. None of them shows a message; a failure gives the empty result.
// The one-field getters read a record nobody reached in its packed form and
// leave it so.
#include "platform/NumberParse.h"
#include "store/MemberRecordReads.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

// The pointer leads to the map's own record, not to a copy, so it must not be used once that entry
// is gone. Callers must test for null, which stands for an unknown name.
const struInfo* GenealogyData::FindMember(const QString& name) const {
  const auto it = theMemberMap.find(name);
  return it == theMemberMap.end() ? nullptr : &it->second;
}

int GenealogyData::GetMemberGene(const QString& name) const {
  return WToI(MemberField(*this, name, &struInfo::gene));
}

QString GenealogyData::GetMemberSex(const QString& name) const {
  return MemberField(*this, name, &struInfo::sex);
}

QString GenealogyData::GetMemberWife(const QString& name) const {
  return MemberField(*this, name, &struInfo::wife);
}

QString GenealogyData::GetMemberParent(const QString& name) const {
  return MemberField(*this, name, &struInfo::up);
}

QString GenealogyData::GetMemberFather(const QString& name) const {
  return MemberField(*this, name, &struInfo::father);
}

// The native place is stored in the column hight, the same field the find window searches for it.
QString GenealogyData::GetMemberNativePlace(const QString& name) const {
  return MemberField(*this, name, &struInfo::hight);
}

QString GenealogyData::GetMemberAddress(const QString& name) const {
  return MemberField(*this, name, &struInfo::ad);
}

QString GenealogyData::GetMemberEthnicity(const QString& name) const {
  return MemberField(*this, name, &struInfo::love);
}

QString GenealogyData::GetMemberContact(const QString& name) const {
  return MemberField(*this, name, &struInfo::live);
}

// The spouse records come first, joined in their stored order: "A" and "B" give "A,B". The
// member's own wife text is used only when the records give no name, either because there are none
// or because their names are all empty.
QString GenealogyData::GetSpouseNames(const QString& husband) const {
  QString names;
  const auto it = theSpouseMap.find(husband);
  if (it != theSpouseMap.end()) {
    for (const struInfo& spouse : it->second) {
      if (!names.isEmpty()) names += u',';
      names += spouse.name;
    }
  }
  if (names.isEmpty()) names = GetMemberWife(husband);
  return names;
}

// Counts separators, not names: "A,B,C" has two commas and gives 3. Only the ASCII comma
// separates, so a full-width comma leaves the text as one name.
int GenealogyData::CountWifeNames(const QString& name) const {
  const QString wife = GetMemberWife(name);
  return wife.isEmpty() ? 0 : static_cast<int>(wife.count(u',')) + 1;
}

// Counts the spouse records even where their names are empty, and falls back to the wife text only
// when there is no record.
int GenealogyData::CountSpouses(const QString& name) const {
  const auto it = theSpouseMap.find(name);
  const int count = it == theSpouseMap.end() ? 0 : static_cast<int>(it->second.size());
  return count > 0 ? count : CountWifeNames(name);
}

// The first record with that name decides. An empty result can mean no such spouse or a spouse
// without an order code.
QString GenealogyData::GetSpouseOrder(const QString& husband, const QString& spouse) const {
  const auto it = theSpouseMap.find(husband);
  if (it == theSpouseMap.end()) return {};
  for (const struInfo& record : it->second)
    if (record.name == spouse) return record.marrylist;
  return {};
}

QString GenealogyData::GetCachedGenerationName(const QString& gene) const {
  const auto it = theGenerationNameMap.find(WToI(gene));
  return it == theGenerationNameMap.end() ? QString() : it->second;
}

QString GenealogyData::GetHeirName(const QString& name) const {
  const struInfo* r = FindMember(name);
  if (!r) return {};
  // The duplicate mark is cut before the tests, so "A*2" gives "A". The result is therefore a name
  // to show and may not be a key of the member map. The values "0" and "1" in son2 are not names
  // and count as no heir.
  const QString heir = DuplicateBaseName(r->son2).trimmed();
  if (heir.isEmpty() || heir == u"0" || heir == u"1") return {};
  return heir;
}

// Women are hidden only at the setting 1, whereas any nonzero setting hides heirs. The name sets
// add members whose own record does not qualify them.
bool CTreeListData::IsHiddenWoman(const QString& name) const {
  return m_nHideWomen == 1 && (GetMemberSex(name) == m_strFemale || m_hiddenWomen.count(name));
}

bool CTreeListData::IsHiddenHeir(const QString& name) const {
  return m_nHideHeirs != 0 && (!GetHeirName(name).isEmpty() || m_hiddenHeirs.count(name));
}

bool GenealogyData::HasChildUpToId(const QString& name, int id) const {
  // The limit is inclusive: with id 5, a child whose id is 5 counts and one with 6 does not. Ids
  // are compared as numbers because as text "10" would sort before "9".
  return AnyChildRecord(theMemberMap, name,
                        [id](const struInfo& record) { return WToI(record.id) <= id; });
}

QString GenealogyData::QueryMemberGene(const QString& name) const {
  return LastValue("select gene from info where bname=? and name=? ", {m_strGenealogy, name},
                   "gene");
}

QString GenealogyData::QueryMemberId(const QString& name) const {
  return LastValue("select id from tre where bname=? and name=? ", {m_strGenealogy, name}, "id");
}

QString GenealogyData::QueryGenerationName(int gene) const {
  return LastValue("select name from bf where bname=? and gene= ? ", {m_strGenealogy, gene},
                   "name");
}

QString CTreeListData::GetChildGenerationName(const QString& parent) const {
  // The genealogy's name stands for the root and is tested before the member lookup, since the
  // root has no parent generation to count from.
  if (parent == m_strGenealogy) {
    // The last row in descending order is the lowest generation's name.
    return LastValue("select name from bf where bname=? order by gene desc ", {m_strGenealogy},
                     "name");
  }
  const struInfo* r = FindMember(parent);
  if (!r) return {};
  // A parent of generation 3 asks for the name of generation 4.
  return QueryGenerationName(WToI(r->gene) + 1);
}

// The outputs keep the caller's values when no row is read, so they mean something only after
// true. If several rows match, the last one read stays.
bool CTreeListData::QueryMemberSexIdGene(const QString& name, QString& sex, QString& id,
                                         QString& gene) const {
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select sex,id,gene from vtre where bname=? and name=? ", {m_strGenealogy, name}))
    return false;
  bool read = false;
  for (; !db.Eof(); db.MoveNext()) {
    sex = db.GetString("sex");
    id = db.GetString("id");
    gene = db.GetString("gene");
    read = true;
  }
  return read;
}

bool CTreeListData::QueryMaxTreeId(QString& id) const {
  CQXDataBase db;
  if (!db.Connection()) return false;
  // An aggregate query gives one row even when no tre row matches, so true means the query was
  // read, not that the genealogy has members.
  if (!db.Open("select max(id) as id from tre where bname=? ", {m_strGenealogy})) return false;
  bool read = false;
  for (; !db.Eof(); db.MoveNext()) {
    id = db.GetString("id");
    read = true;
  }
  return read;
}

// A failed connection or query answers true, so a name counts as absent only when the database has
// confirmed it.
bool CTreeListData::MemberTreeRowExists(const QString& name) const {
  CQXDataBase db;
  if (!db.Connection()) return true;
  if (!db.Open("select name from tre where bname=? and name=? ", {m_strGenealogy, name}))
    return true;
  return db.GetRecordCount() > 0;
}

bool CTreeListData::QueryMemberSummary(const QString& name, QString& wife, QString& gene,
                                       QString& listnum, QString& bdate, QString& date2) const {
  CQXDataBase db;
  if (!db.Connection()) return true;
  if (!db.Open("select wife,gene,listnum,bdate,date2 from info where bname=? and name=? ",
               {m_strGenealogy, name}))
    return true;
  for (; !db.Eof(); db.MoveNext()) {
    wife = db.GetString("wife");
    gene = db.GetString("gene");
    listnum = db.GetString("listnum");
    bdate = db.GetString("bdate");
    date2 = db.GetString("date2");
  }
  return true;
}
