/*
 * Keeps one member's spouses in step between table wife, the tree's spouse map and the list and
 * fields shown. Loading goes from the map to the entries and then to the fields; saving goes from
 * the fields through a record to the database and back into the map, from which the list is
 * rebuilt. Within a genealogy and husband the spouse's name is the key, so a rename needs both the
 * old and the new name. The three public saves share one private method, and `selected` must still
 * point at the old entry when the button save runs.
 */
#include "forms/SpouseEditor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

namespace {

// Makes a name of blanks alone count as empty. The result serves that test only; the name itself
// is stored with its blanks.
QString WithoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

// Every column of a spouse row but the genealogy, the husband and the name,
// bound in the order both statements below name them. The generation is
// typed freely: bound as text, a number is stored as one and anything else
// as typed, so the row keeps what the spouse map holds.
SqlArgs RecordValues(const struInfo& r) {
  return {r.name1,  SqlValue::Number(r.marrylist), r.father, r.mother, r.gene,
          r.sename, r.memo,   r.bdate,  SqlValue::Number(r.listnum_name), r.brother,
          r.sister, r.date2,  r.ad,     r.live,   r.love,   r.happy,  r.study,
          r.name2,  r.face,   r.hight,  r.weight, r.guan};
}

// Binds the three key values and then the 22 of RecordValues, 25 for 25 columns. A new column has
// to take the same place in RecordValues and in both statements, or the values shift into the
// wrong columns.
bool InsertSpouseRow(CTransaction& tx, const QString& genealogy, const struInfo& r) {
  SqlArgs args{genealogy, r.husband, r.name};
  const SqlArgs values = RecordValues(r);
  args.insert(args.end(), values.begin(), values.end());
  return tx.Exec(
      "insert into wife (bname,husband,name,name1,marrylist,father,mother,gene,sename,memo,bdate,"
      "listnum,brother,sister,date2,ad,live,love,happy,study,name2,face,hight,weight,guan) values "
      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      args);
}

// The row of `oldName` takes the record, its name included.
bool UpdateSpouseRow(CTransaction& tx, const QString& genealogy, const struInfo& r,
                     const QString& oldName) {
  SqlArgs args{r.name};
  const SqlArgs values = RecordValues(r);
  args.insert(args.end(), values.begin(), values.end());
  // The key comes last because the where clause follows the set list: 1 + 22 + 3 = 26 values. The
  // row is sought by oldName, while r.name is what it will be called.
  args.insert(args.end(), {genealogy, r.husband, oldName});
  return tx.Exec(
      " update wife set  name = ?, name1= ?, marrylist = ?, father=?,mother=?,gene=?,sename=?,"
      "memo=?,bdate=?,listnum=?,brother=?,sister=?, date2=?,ad=?, live=?,love=?,happy=?,study=?,"
      "name2=?,face=?,hight=?,weight=?,guan=? where bname=? and husband= ? and name=?",
      args);
}

}  // namespace

// ---- Lookups ----

void CSpouseEditor::FillSpouseCombos() { lists = ReadSpouseLookupLists(m_strGenealogy); }

QString CSpouseEditor::GetRankCode(const QString& word) const {
  return LookupRankCode(m_strGenealogy, word);
}

QString CSpouseEditor::GetRankName(const QString& code) const {
  return LookupRankName(m_strGenealogy, code);
}

QString CSpouseEditor::GetSpouseOrderName(const QString& code) const {
  return LookupSpouseOrderName(m_strGenealogy, code);
}

QString CSpouseEditor::GetSpouseOrderCode(const QString& word) const {
  return LookupSpouseOrderCode(m_strGenealogy, word);
}

// ---- Saves ----

bool CSpouseEditor::SaveSpouse() { return Save(SaveKind::Button); }
bool CSpouseEditor::AutoSaveSpouse() { return Save(SaveKind::Auto); }
bool CSpouseEditor::QuickSaveSpouse() { return Save(SaveKind::Quick); }

// The one path behind the three saves. Only Button makes names unique, renames and updates the
// children; Auto stops when the record is unchanged; Quick skips the length check, the member's
// spouse column and the refill of the list.
bool CSpouseEditor::Save(SaveKind kind) {
  const bool button = kind == SaveKind::Button;
  if (kind != SaveKind::Quick && !m_pTreeList) {
    if (button) ShowMessage(QStringLiteral("请从左边树上，用鼠标选择族人！"));
    return false;
  }
  if (!HasMember()) return false;
  // The button finds the row by the selected entry and may rename it; the
  // other saves find it by the name shown.
  const QString oldName = button ? SelectedName() : QString();
  if (WithoutTrailingBlanks(fields.name).isEmpty()) {
    if (button) ShowMessage(QStringLiteral("配偶名称不能为空"));
    return false;
  }
  if (button && (selected < 0 || fields.name != oldName)) {
    // A new spouse, or one renamed onto another spouse's name, gets a name
    // of its own: two rows of one name could no longer be told apart.
    QStringList others = entries;
    // The entry's own name may be taken again. With entries "A" and "A*1", the second selected and
    // "A" typed, only "A" is compared, so the name becomes "A*1" and the save is a plain update.
    if (selected >= 0 && selected < others.size()) others.removeAt(selected);
    fields.name = MakeUniqueSpouseName(others, fields.name);
  }
  const QString name = fields.name;
  // The name the existing row is sought by. For a new spouse the button has no selected name, so
  // the search is for an empty name and the save ends in an insert.
  const QString rowName = button ? oldName : name;

  if (kind != SaveKind::Quick) {
    const QString problem = SpouseLengthProblem(fields);
    if (!problem.isEmpty()) {
      ShowMessage(problem);
      return false;
    }
  }
  // The default generation goes into a copy, so the page's own field stays as typed.
  SpouseFields stored = fields;
  if (stored.generation.isEmpty()) stored.generation = QStringLiteral("1");
  const QString orderCode = GetSpouseOrderCode(stored.orderWord);
  if (orderCode == u"-1") {
    if (kind != SaveKind::Auto) ShowMessage(QStringLiteral("请选择配偶顺序"));
    return false;
  }
  const struInfo record =
      SpouseRecordFromFields(stored, m_strMemberName, orderCode, GetRankCode(stored.rankWord));
  // Compared only now, with the codes and the default generation filled in, because the map holds
  // records in that form. False from an auto save can therefore also mean there was nothing to do.
  if (kind == SaveKind::Auto && m_pTreeList->IsSpouseUnchanged(record)) return false;

  CQXDataBase db;
  if (!db.Connection()) {
    ShowWriteFailure();
    return false;
  }
  // From here to Commit a failure is carried by tx rather than returned at each step, and Commit
  // gives the verdict.
  CTransaction tx(db);
  StillAsShown(*m_pTreeList, tx, {m_strMemberName});
  const std::optional<bool> exists =
      HasRow(QStringLiteral("select name from wife where bname=? and husband=? and name=? "),
             {m_strGenealogy, m_strMemberName, rowName});
  // No value means the lookup itself failed, which says nothing about the row. Failing the
  // transaction avoids inserting a second row of the same name on a guess.
  if (!exists) tx.Fail();
  const bool inserted = exists && !*exists;
  const bool renamed = exists && *exists && name != rowName;
  if (exists) {
    if (inserted) InsertSpouseRow(tx, m_strGenealogy, record);
    else UpdateSpouseRow(tx, m_strGenealogy, record, rowName);
  }
  // The member's children whose other parent is not known yet take a new
  // spouse; those of a renamed spouse follow the new name.
  const QString column = SpouseParentColumn();
  if (button && inserted)
    tx.Exec(QStringLiteral("update info set %1 =? where bname=? and up=? and ifnull(%1,'') = '' ")
                .arg(column),
            {name, m_strGenealogy, m_strMemberName});
  if (button && renamed)
    tx.Exec(QStringLiteral("update info set %1 =? where bname=? and up=? and %1 = ? ").arg(column),
            {name, m_strGenealogy, m_strMemberName, rowName});
  std::optional<QString> spouses;
  // Written after the wife row and in the same transaction, so both are kept or dropped together.
  // The text returned is shown in the tree after the commit.
  if (kind != SaveKind::Quick && !tx.Failed()) spouses = m_pTreeList->WriteSpouseColumn(tx, m_strMemberName);
  if (!tx.Commit()) {
    ReportFailedWrite(*m_pTreeList, false);
    return false;
  }

  // Must come before RefillList, which builds the entries from the spouse map.
  StoreInSpouseMap(record, rowName, inserted);
  if (kind == SaveKind::Quick) return true;
  RefillList(name);
  m_pTreeList->ShowMemberSpouses(m_strMemberName, spouses.value_or(QString()));
  if (button && (inserted || renamed)) {
    const bool male = IsMale();
    // Repeats in memory what the two child updates did in the database: a new spouse fills empty
    // parents, a renamed one replaces the old name.
    ForEachChildRecord(m_pTreeList->theMemberMap, m_strMemberName,
                       [&](const QString&, struInfo& child) {
                         QString& parent = male ? child.mother : child.father;
                         if (inserted ? parent.isEmpty() : parent == rowName) parent = name;
                       });
  }
  return true;
}

// The [] creates the member's list when this is the first spouse. An update replaces every record
// of the old name, just as the SQL update reaches every row of it.
void CSpouseEditor::StoreInSpouseMap(const struInfo& record, const QString& oldName, bool inserted) {
  if (!m_pTreeList) return;
  std::vector<struInfo>& list = m_pTreeList->theSpouseMap[m_strMemberName];
  if (inserted) {
    list.push_back(record);
    return;
  }
  for (struInfo& spouse : list)
    if (spouse.name == oldName) spouse = record;
}

// ---- Delete ----

bool CSpouseEditor::DeleteSpouse() {
  if (!m_pTreeList || !HasMember()) return false;
  if (selected < 0) {
    ShowMessage(QStringLiteral("请选择配偶"));
    return false;
  }
  // Taken before `selected` is reset below, since SelectedName depends on it.
  const QString name = SelectedName();
  CQXDataBase db;
  if (!db.Connection()) {
    ShowWriteFailure();
    return false;
  }
  CTransaction tx(db);
  const QString column = SpouseParentColumn();
  std::optional<QString> spouses;
  // The && chain stops at the first step that fails, leaving `spouses` without a value.
  if (StillAsShown(*m_pTreeList, tx, {m_strMemberName}) &&
      tx.Exec(QStringLiteral("delete from wife where bname=? and husband=? and name=? "),
              {m_strGenealogy, m_strMemberName, name}) &&
      tx.Exec(QStringLiteral("update info set %1 ='' where bname=? and up=? and %1 = ? ").arg(column),
              {m_strGenealogy, m_strMemberName, name}))
    spouses = m_pTreeList->WriteSpouseColumn(tx, m_strMemberName);
  if (!tx.Commit()) {
    ReportFailedWrite(*m_pTreeList, false);
    return false;
  }

  // Every row of the name is gone: so are its entries and records.
  entries.removeAll(name);
  selected = -1;
  m_pTreeList->ShowMemberSpouses(m_strMemberName, spouses.value_or(QString()));
  const bool male = IsMale();
  ForEachChildRecord(m_pTreeList->theMemberMap, m_strMemberName,
                     [&](const QString&, struInfo& child) {
                       QString& parent = male ? child.mother : child.father;
                       if (parent == name) parent.clear();
                     });
  // The proposal still counts the deleted spouse's order.
  PrepareNewSpouse();
  // Erased after PrepareNewSpouse has read the map: deleting the second of two spouses with orders
  // 1 and 2 proposes order 3, not 2.
  if (const auto it = m_pTreeList->theSpouseMap.find(m_strMemberName);
      it != m_pTreeList->theSpouseMap.end())
    std::erase_if(it->second, [&](const struInfo& spouse) { return spouse.name == name; });
  return true;
}

// ---- The list and the fields ----

void CSpouseEditor::OnPageReset() {
  if (!m_pTreeList) return;
  const TreeItem* item = m_pTreeList->Tree().GetSelectedItem();
  m_strMemberName = item ? m_pTreeList->GetItemMemberName(item->text) : QString();
  // The name is kept even for the genealogy's item. HasMember then answers false, so saves and
  // deletes do nothing until a member is selected.
  if (!item || m_strMemberName == m_pTreeList->GenealogyName()) {
    ClearSpouseFields();
    entries.clear();
    return;
  }
  LoadSpouses();
}

// Prepares a blank record first, which is what remains on the page when the member has no spouses;
// otherwise showing the first entry replaces it.
void CSpouseEditor::LoadSpouses() {
  PrepareNewSpouse();
  entries.clear();
  selected = -1;
  fields.orderWord = FirstEntryStartingWith(lists.orders, QStringLiteral("一"));
  if (m_pTreeList) {
    if (const auto it = m_pTreeList->theSpouseMap.find(m_strMemberName);
        it != m_pTreeList->theSpouseMap.end())
      for (const struInfo& spouse : it->second) entries << spouse.name;
  }
  selected = entries.isEmpty() ? -1 : 0;
  ShowSelectedSpouse();
}

void CSpouseEditor::OnSpouseListSelChange(int index) {
  // Has to run while the fields still belong to the old entry. Its result is not used: the
  // selection moves on even when the save was refused.
  QuickSaveSpouse();
  selected = index >= 0 && index < entries.size() ? index : -1;
  ShowSelectedSpouse();
}

// Without a selection the fields are left alone, which is how the blank record of LoadSpouses
// survives.
void CSpouseEditor::ShowSelectedSpouse() {
  if (selected >= 0) ShowSpouse(SelectedName());
}

// Starts from an empty record, so a name the map does not hold shows just that name and generation
// "1". Of several records with one name the last is shown.
void CSpouseEditor::ShowSpouse(const QString& name) {
  struInfo record;
  if (m_pTreeList) {
    if (const auto it = m_pTreeList->theSpouseMap.find(m_strMemberName);
        it != m_pTreeList->theSpouseMap.end())
      for (const struInfo& spouse : it->second)
        if (spouse.name == name) record = spouse;
  }
  SpouseFields f;
  f.name = name;
  f.appellation = record.name1;
  // The stored code becomes its word, and the word picks the first box entry that starts with it.
  f.orderWord = FirstEntryStartingWith(lists.orders, GetSpouseOrderName(record.marrylist));
  f.father = record.father;
  f.mother = record.mother;
  f.generation = record.gene.isEmpty() ? QStringLiteral("1") : record.gene;
  f.generationName = record.sename;
  f.rankWord = FirstEntryStartingWith(lists.ranks, GetRankName(record.listnum_name));
  f.brothers = record.brother;
  f.sisters = record.sister;
  f.birthDate = record.bdate;
  f.deathDate = record.date2;
  f.birthAddress = record.ad;
  f.contact = record.live;
  f.nationality = record.love;
  f.burialAddress = record.happy;
  f.occupation = record.guan;
  f.courtesyName = record.name2;
  f.literaryName = record.face;
  f.nativePlace = record.hight;
  f.formerName = record.weight;
  f.education = record.study;
  f.description = record.memo;
  fields = f;
}

// Proposes one more than the highest order in the map, so gaps are not filled: orders 1 and 3 give
// 4, no spouses give 1. The entries stay, as a button save compares the new name with them.
void CSpouseEditor::PrepareNewSpouse() {
  if (!m_pTreeList || !HasMember()) return;
  selected = -1;
  SpouseFields f;
  f.generation = QStringLiteral("1");
  f.rankWord = lists.ranks.value(0);
  int highest = 0;
  if (const auto it = m_pTreeList->theSpouseMap.find(m_strMemberName);
      it != m_pTreeList->theSpouseMap.end())
    for (const struInfo& spouse : it->second) highest = std::max(highest, WToI(spouse.marrylist));
  f.orderWord = FirstEntryStartingWith(lists.orders, GetSpouseOrderName(QString::number(highest + 1)));
  fields = f;
}

void CSpouseEditor::ResetForNewMember() {
  PrepareNewSpouse();
  entries.clear();
  // Set again because PrepareNewSpouse returns early without a tree or member.
  selected = -1;
}

void CSpouseEditor::ClearSpouseFields() {
  selected = -1;
  fields = SpouseFields{};
}

void CSpouseEditor::RefillList(const QString& name) {
  entries.clear();
  selected = -1;
  const auto it = m_pTreeList->theSpouseMap.find(m_strMemberName);
  if (it != m_pTreeList->theSpouseMap.end()) {
    std::vector<std::pair<long long, QString>> keyed;
    // The key is order * 100 + position, so equal orders keep their map order: orders 2, 1, 1 give
    // 200, 101, 102 and list the second, third and first record. Positions must stay below 100, or
    // a key reaches into the next order.
    for (size_t i = 0; i < it->second.size(); ++i)
      keyed.emplace_back(WToI64(it->second[i].marrylist) * 100 + static_cast<long long>(i),
                         it->second[i].name);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed) entries << entry.second;
  }
  // indexOf gives -1 for a missing name, which is also the value for no selection.
  selected = static_cast<int>(entries.indexOf(name));
}

// ---- Helpers ----

QString CSpouseEditor::SelectedName() const {
  return selected >= 0 && selected < entries.size() ? entries.at(selected) : QString();
}

// The value "0" is the one that allows pictures; without a tree the answer is no.
bool CSpouseEditor::PicturesAllowed() const {
  return m_pTreeList && m_pTreeList->m_strDeletePic == u"0";
}

bool CSpouseEditor::HasMember() const {
  const QString genealogy = m_pTreeList ? m_pTreeList->GenealogyName() : m_strGenealogy;
  return !m_strMemberName.isEmpty() && m_strMemberName != genealogy;
}

// A member without a record counts as male. Needs the tree, so callers test m_pTreeList first.
bool CSpouseEditor::IsMale() const {
  QString sex = m_pTreeList->m_strMale;
  if (const struInfo* member = m_pTreeList->FindMember(m_strMemberName)) sex = member->sex;
  return sex == m_pTreeList->m_strMale;
}

// A man's spouse is his children's mother, a woman's their father.
QString CSpouseEditor::SpouseParentColumn() const {
  return !m_pTreeList || IsMale() ? QStringLiteral("mother") : QStringLiteral("father");
}

// Compares whole names exactly. With "A" and "A*1" taken, "A" becomes "A*2"; the loop ends because
// the list is finite.
QString CSpouseEditor::MakeUniqueSpouseName(const QStringList& entries, const QString& name) {
  if (!entries.contains(name)) return name;
  for (int n = 1;; ++n) {
    const QString candidate = name + u'*' + QString::number(n);
    if (!entries.contains(candidate)) return candidate;
  }
}
