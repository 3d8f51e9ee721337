// The member tree's add, modify and delete commands without their dialogs:
// the checks and messages, the writes (one transaction per command) and the
// changes to the tree items and the maps, made only once the writes have
// committed. The window layer runs the name dialog and the confirmations.
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/NameChecks.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

namespace {


void Refuse(const char* text) { ShowMessage(QString::fromUtf8(text)); }

void SaveFailed() { ShowWriteFailure(); }

}  // namespace

int CTreeListData::ContainsAsciiChar(const QString& text, char ch) {
  const QByteArray utf8 = text.toUtf8();
  for (qsizetype i = 0; i < utf8.size();) {
    const unsigned char byte = static_cast<unsigned char>(utf8.at(i));
    if (byte & 0x80) {
      i += 3;  // a three-byte character
      continue;
    }
    if (utf8.at(i) == ch) return 1;
    ++i;
  }
  return 0;
}

// Item texts put the name straight before a bracket, so a bracket inside a name would blur where
// the name ends.
bool CTreeListData::PassesMemberNameTest(const QString& name) {
  // Tested on the characters themselves: the byte scan above steps over the
  // bracket that follows a two-byte character.
  return !name.contains(u'[') && !name.contains(u']');
}

bool CTreeListData::Confirm(Confirmation kind, const QString& text) {
  QString caption;
  switch (kind) {
    case Confirmation::DeleteMember:
    case Confirmation::BatchDelete:
      caption = QStringLiteral("参数设置");
      break;
    case Confirmation::DuplicateMember:
    case Confirmation::RenameToDuplicate:
      caption = QStringLiteral("同名节点");
      break;
    case Confirmation::UpgradeDatabase:
      caption = QStringLiteral("升级数据库");
      break;
  }
  // Only OK counts as consent; whatever else the box returns is a no.
  return ShowMessage(text, caption, MessageIcon::Question, MessageButtons::OkCancel) == IDOK;
}

bool CTreeListData::CheckGenealogyOpenForMembers() const {
  if (IsGenealogyOpen()) return true;
  ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

// Takes the parent from the selection. With nothing selected, or with the genealogy's own item
// selected, the parent name stays the genealogy name and the member becomes a top-level one.
bool CTreeListData::AddMember(const QString& typedName, int sexChoice, QString* storedName) {
  if (!CheckGenealogyOpenForMembers()) return false;
  TreeItem* selected = m_tree.GetSelectedItem();
  QString parent = m_strGenealogy;
  TreeItem* parentItem = selected;
  if (!selected) {
    parentItem = GenealogyRootItem();
  } else if (selected->text != m_strGenealogy) {
    parent = GetItemMemberName(selected->text);
  }
  return AddMemberUnder(parentItem, parent, typedName, sexChoice, storedName);
}

TreeItem* CTreeListData::GenealogyRootItem() const {
  // The genealogy's item is filed under id -1, the same id ModifyMember gives as parent id to a
  // member moved to the top level.
  const auto root = theMemberNodeMap.find(-1);
  return root != theMemberNodeMap.end() ? root->second : m_tree.GetRootItem();
}

// Checks the name, writes the tree and info rows in one transaction, then builds the item and the
// record from the values those writes filled in. The name stored can differ from the one typed, so
// callers that need it read storedName.
bool CTreeListData::AddMemberUnder(TreeItem* parentItem, const QString& parent,
                                   const QString& typedName, int sexChoice, QString* storedName,
                                   TakenName whenTaken) {
  if (!CheckGenealogyOpenForMembers()) return false;
  if (const QString refusal = MemberNameRefusal(typedName, m_strGenealogy); !refusal.isEmpty())
    return ShowMessage(refusal), false;

  QString name = typedName;
  const std::optional<bool> taken = IsMemberNameTaken(name);
  // An empty optional means the lookup itself failed, which must not be taken for a free name.
  if (!taken) return SaveFailed(), false;
  if (*taken) {
    // Only TakenName::Ask puts the question; otherwise a taken name goes straight on to a numbered
    // one.
    if (whenTaken == TakenName::Ask &&
        !Confirm(Confirmation::DuplicateMember, QStringLiteral("族人重名，继续添加吗？")))
      return false;
    const std::optional<int> mark = FirstFreeDuplicateNumber(typedName);
    if (!mark) return SaveFailed(), false;
    // If the free number is 2, a typed name X is stored as X*2.
    name = typedName + u'*' + QString::number(*mark);
  }
  // Here 1 alone means female, while ModifyMember takes 0 alone as male, so callers should pass
  // just 0 or 1.
  const QString sex = sexChoice == 1 ? m_strFemale : m_strMale;

  // Declared outside the lambda because the row writes fill them and the item and record below
  // read them after the commit.
  QString parentId, parentSex, id, gene, rank, generationName, mother, home, birth, father;
  QString storedGenerationName;
  int order = 0;
  CQXDataBase db;
  // The lambda bounds the life of the transaction: each early return leaves without Commit, and tx
  // is gone before the connection is closed.
  const bool written = db.Connection() && [&] {
    CTransaction tx(db);
    // Checked inside the transaction and ahead of the first write, so the rows are compared with
    // the tree before anything changes.
    if (!StillAsShown(*this, tx, {parent})) return false;
    if (!InsertTreeRow(tx, name, sex, parent, parentId, parentSex, id)) return false;
    if (!InsertInfoRow(tx, name, sex, parent, gene, rank, generationName, mother, home, birth,
                       father, &order))
      return false;
    storedGenerationName = FillGenerationName(tx, name, gene);
    return tx.Commit();
  }();
  db.Close();
  if (!written) {
    ReportFailedWrite(*this);
    return false;
  }

  // A new member has no spouses and no dates yet, so those pieces are empty.
  const QString text = FormatItemText(name, {}, gene, rank, {}, {});
  const bool female = sex != m_strMale;
  TreeItem* item = m_tree.InsertItem(text, female ? kImageFemale : kImageMale, kImageSelected,
                                     parentItem);
  item->female = female;
  item->memberId = WToI(id);
  // Keyed by the number in the new row's id; DeleteMember finds the entry again through
  // item->memberId.
  theMemberNodeMap[item->memberId] = item;

  struInfo record;
  record.id = id;
  record.upid = parentId;
  record.name = name;
  record.up = parent;
  record.gene = gene;
  record.sex = sex;
  record.upsex = parentSex;
  record.listnum_name = rank;
  record.listnum = order;
  record.father = father;
  record.mother = mother;
  // The name FillGenerationName returned wins; the one from the info row serves when that is
  // empty.
  record.sename = storedGenerationName.isEmpty() ? generationName : storedGenerationName;
  record.ad = home;
  record.happy = birth;
  record.marry = QStringLiteral("已婚");
  theMemberMap[name] = std::move(record);
  // try_emplace keeps a word already known for this order and only adds a missing one.
  m_rankWords.try_emplace(order, rank);

  m_tree.SelectItem(item);
  if (storedName) *storedName = name;
  OnMemberAdded(item, name, storedGenerationName);
  return true;
}

// Reads the selected item into whichever outputs are not null. It returns false, leaving them
// untouched, when no genealogy is open, nothing is selected or the genealogy's own item is
// selected.
bool CTreeListData::PrepareModifyMember(QString* name, QString* id, QString* parent,
                                        int* sexChoice) const {
  if (!CheckGenealogyOpenForMembers()) return false;
  const TreeItem* selected = m_tree.GetSelectedItem();
  if (!selected || selected->text == m_strGenealogy) return false;
  const TreeItem* up = selected->parent;
  const QString upText = up ? up->text : QString();
  if (name) *name = GetItemMemberName(selected->text);
  if (id) *id = QString::number(selected->memberId);
  // The genealogy's item text is its bare name and is taken whole; a member's text has to be cut
  // down to the name.
  if (parent) *parent = upText == m_strGenealogy ? upText : GetItemMemberName(upText);
  if (sexChoice) *sexChoice = selected->image == kImageMale ? 0 : 1;
  return true;
}

// Renames the selected member, moves it to another parent or changes its sex. A sex change may go
// along with either of the others, but a rename and a move need separate calls. Items and maps are
// touched only after the commit.
bool CTreeListData::ModifyMember(const QString& typedName, const QString& newParent,
                                 int sexChoice) {
  QString oldName, id, oldParent;
  int oldChoice = 0;
  if (!PrepareModifyMember(&oldName, &id, &oldParent, &oldChoice)) return false;
  TreeItem* item = m_tree.GetSelectedItem();
  const struInfo* old = FindMember(oldName);
  const QString oldGene = old ? old->gene : QString();
  // Copied, because the record's sex is overwritten below while the old value is still needed to
  // see whether it changed. It is empty when the member has no record.
  const QString oldSex = old ? old->sex : QString();
  const QString sex = sexChoice == 0 ? m_strMale : m_strFemale;
  QString newName = typedName;

  // The length counts UTF-16 units, and a name of exactly kMaxMemberNameLength is already refused.
  if (newName.size() >= kMaxMemberNameLength) return Refuse("族人名称请缩短"), false;
  const bool renamed = newName != oldName;
  const bool moved = newParent != oldParent;
  // Nothing to change: returns false without a message.
  if (!renamed && !moved && sex == oldSex) return false;
  if (renamed && moved) return Refuse("请先修改名称，再修改父亲 "), false;
  if (newName.trimmed().isEmpty()) return Refuse("族人名称不能为空"), false;
  if (newName == m_strGenealogy) return Refuse("不能为家谱程序名称"), false;
  if (!PassesMemberNameTest(newName)) return Refuse("不能输入 [与 ]"), false;
  if (HasControlCharacter(newName)) return Refuse("不能输入换行等控制字符"), false;
  if (newName == newParent) return Refuse("父亲节点不能与子节点相同"), false;

  if (renamed) {
    const std::optional<bool> taken = IsMemberNameTaken(newName);
    if (!taken) return SaveFailed(), false;
    if (*taken) {
      const QString base = DuplicateBaseName(newName);
      const std::optional<int> n = FirstFreeDuplicateNumber(base);
      if (!n) return SaveFailed(), false;
      // The question shows the numbered name, so the user agrees to the very name that will be
      // stored.
      if (!Confirm(Confirmation::RenameToDuplicate,
                   QStringLiteral("同名节点存在，修改族人名称 %1*%2 ？").arg(base).arg(*n)))
        return false;
      newName = base + u'*' + QString::number(*n);
    }
  }

  // Hidden members count: a branch may not hang below its own descendant.
  QStringList storedBelow;
  if (moved) {
    const std::optional<QStringList> below = StoredDescendants(oldName);
    if (!below) return SaveFailed(), false;
    storedBelow = *below;
    // Looks through the items shown below the member as well as the stored names, and a hit in
    // either refuses the move.
    if (FindItemByMemberName(m_tree, item->firstChild, newParent, 1) ||
        storedBelow.contains(newParent))
      return Refuse("父亲节点不能为本人后代节点"), false;
  }

  QString parentId, parentGene, parentSex;
  if (const struInfo* p = FindMember(newParent)) {
    parentId = p->id;
    parentGene = p->gene;
    parentSex = p->sex;
  } else if (newParent == m_strGenealogy) {
    // The genealogy counts as generation 0, so a member moved directly under it becomes generation
    // 1.
    parentId = QStringLiteral("-1");
    parentGene = QStringLiteral("0");
    parentSex = m_strMale;
  } else {
    return Refuse("父亲节点不存在  "), false;
  }

  if (moved) {
    // Entries left from an earlier move would shift members outside this branch.
    m_generationShift.clear();
    // The member must end one generation below its new parent, and the branch shifts by the same
    // amount: from generation 6 to a parent of generation 3, delta is 3 - 6 + 1 = -2, which makes
    // it 4.
    const int delta = WToI(parentGene) - WToI(oldGene) + 1;
    // Runs before the stored names are added, because try_emplace leaves entries already collected
    // as they are.
    CollectGenerationShift(item, delta);
    // Descendants the tree does not show move with the branch as well.
    if (delta != 0)
      for (const QString& below : storedBelow) m_generationShift.try_emplace(below, delta);
  }

  CQXDataBase db;
  const bool written = db.Connection() && [&] {
    CTransaction tx(db);
    if (!StillAsShown(*this, tx, {oldName, oldParent, newParent})) return false;
    if (!UpdateMemberRows(tx, newParent, oldParent, oldName, newName, sex, id, parentId))
      return false;
    if (moved && !ApplyGenerationShift(tx)) return false;
    // Done before the commit, so a failure here keeps the row changes from being committed.
    if (renamed && !RenameMemberFiles(tx, newName, oldName)) return false;
    return tx.Commit();
  }();
  db.Close();
  if (!written) {
    ReportFailedWrite(*this);
    return false;
  }

  const bool female = sex != m_strMale;
  m_tree.SetItemImage(item, female ? kImageFemale : kImageMale, kImageSelected);
  item->female = female;
  // Still looked up under the old name, since the maps are renamed only further down.
  if (const auto record = theMemberMap.find(oldName); record != theMemberMap.end()) {
    struInfo& r = record->second;
    r.sex = sex;
    r.upsex = parentSex;
    if (moved) {
      // The record follows the rows UpdateMemberRows wrote; its generation
      // and its item stay until the genealogy is opened again.
      QString spouses = GetSpouseNames(newParent);
      // A comma means several spouses, so no single one can be named as the other parent and that
      // column is left empty.
      if (spouses.contains(u',')) spouses.clear();
      const bool underWoman = GetMemberSex(newParent) == m_strFemale;
      r.up = newParent;
      r.upid = parentId;
      r.father = underWoman ? spouses : newParent;
      r.mother = underWoman ? newParent : spouses;
    }
  }
  // The children's records follow their rows: the parent's name in the
  // column of the parent's sex, its sex and id.
  const bool sexChanged = !oldSex.isEmpty() && oldSex != sex;
  // Matches children by the old name, so it has to use oldName even after a rename. When a father
  // becomes female, the swap first moves his name into the mother column and the former mother
  // into the father column; then the column for the new sex gets the current name.
  ForEachChildRecord(theMemberMap, oldName, [&](const QString&, struInfo& child) {
    QString& parentColumn = female ? child.mother : child.father;
    if (sexChanged && (female ? child.father : child.mother) == oldName)
      std::swap(child.father, child.mother);
    if (renamed || sexChanged) parentColumn = newName;
    child.up = newName;
    child.upsex = sex;
    child.upid = id;
  });
  if (renamed) {
    // Read before the maps are renamed, while the old name still finds the entry.
    const QString spouses = GetMemberWife(oldName);
    RenameInMemberMap(oldName, newName);
    RenameInSpouseMap(oldName, newName);
    RenamePortraitMarks(oldName, newName, spouses);
  }
  QString text;
  // Looked up by the new name, which works because the map has been renamed by now. Without a
  // record the text carries the name alone.
  if (const struInfo* r = FindMember(newName))
    text = FormatItemText(newName, r->wife, r->gene, r->listnum_name, r->bdate, r->date2);
  else
    text = FormatItemText(newName, {}, {}, {}, {}, {});
  m_tree.SetItemText(item, text);
  m_strItemText = text;
  if (moved)
    ShowMessage(QStringLiteral("更改节点位置， 请重新打开家谱， 再对该节点进行其他操作！"));
  OnMemberModified(item, newName);
  return true;
}

// Deletes the selected member if it has no children, in the records or in the database. Rows go
// first; the maps, the marks and the item follow only after the commit.
bool CTreeListData::DeleteMember() {
  TreeItem* selected = m_tree.GetSelectedItem();
  if (!selected || selected->text == m_strGenealogy || !IsGenealogyOpen()) return false;
  if (!Confirm(Confirmation::DeleteMember, QStringLiteral("删除节点吗？"))) return false;
  const QString name = GetItemMemberName(selected->text);
  // The records in memory are tried first, and the database is asked only when they show no child.
  bool hasChildren = AnyChildRecord(theMemberMap, name, [](const struInfo&) { return true; });
  // Children the tree does not show would be left without a parent.
  if (!hasChildren) {
    const std::optional<QStringList> below = StoredDescendants(name);
    if (!below) return SaveFailed(), false;
    hasChildren = !below->isEmpty();
  }
  if (hasChildren) return Refuse("请先删除子节点 "), false;

  CQXDataBase db;
  const bool deleted = db.Connection() && [&] {
    CTransaction tx(db);
    // The order matters: the commit is reached only if the check and the row deletion both
    // succeeded.
    return StillAsShown(*this, tx, {name}) && DeleteMemberRows(tx, name) && tx.Commit();
  }();
  db.Close();
  if (!deleted) {
    ReportFailedWrite(*this);
    return false;
  }
  // A member of the same name added later is another person: he inherits
  // neither these spouses nor the portrait marks.
  const auto spouses = theSpouseMap.find(name);
  // Spouse names are gathered from both sources before the entries are erased, as
  // ForgetPortraitMarks needs them. A name found in both appears twice.
  QStringList spouseNames = GetMemberWife(name).split(u',', Qt::SkipEmptyParts);
  if (spouses != theSpouseMap.end()) {
    for (const struInfo& spouse : spouses->second) spouseNames << spouse.name;
    theSpouseMap.erase(spouses);
  }
  ForgetPortraitMarks(name, spouseNames);
  theMemberMap.erase(name);
  // The entry goes only if it still points at this item; another item filed under the same id
  // keeps its entry.
  if (const auto node = theMemberNodeMap.find(selected->memberId);
      node != theMemberNodeMap.end() && node->second == selected)
    theMemberNodeMap.erase(node);
  // Cleared before the item is deleted, so the mark is not left pointing at a removed item.
  if (m_hMarkedItem == selected) m_hMarkedItem = nullptr;
  m_tree.DeleteItem(selected);
  OnMemberDeleted(name);
  return true;
}

bool CTreeListData::OnExpandGenealogy() {
  if (!CheckGenealogyOpenForMembers()) return false;
  TreeItem* selected = m_tree.GetSelectedItem();
  // Without a selection the expansion starts at the root item and so takes in its whole branch.
  ExpandBranch(selected ? selected : m_tree.GetRootItem());
  return true;
}
