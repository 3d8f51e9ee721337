#pragma once
#include <QString>
#include <QStringList>

#include "forms/SpouseFields.h"
#include "forms/SpouseLookups.h"

class CTreeListData;

// What the spouse page does, without the window: the spouses of one member
// listed, shown, added, saved, renamed and deleted. The page copies its
// controls into the public state before an operation and shows the state
// again afterwards; the editor never touches a widget.
//
// Every write runs as one transaction: the spouse row, the member's spouse
// column and the children's parent names. Only after the commit do the
// spouse map, the member's record and children, the list and the member's
// tree item follow; a failed write changes none of them and is reported.
class CSpouseEditor {
 public:
  // ---- State the page shows ----
  CTreeListData* m_pTreeList = nullptr;  // the member tree; saves and deletes need it
  QString m_strMemberName;               // the member whose spouses are shown
  QString m_strGenealogy;                // the open genealogy
  SpouseLookupLists lists;               // entries of the lookup boxes
  QStringList entries;                   // the spouse list
  int selected = -1;                     // selected entry, -1 for none
  SpouseFields fields;                   // the record fields

  // ---- Lookups of the open genealogy ----
  void FillSpouseCombos();
  QString GetRankCode(const QString& word) const;
  QString GetRankName(const QString& code) const;
  QString GetSpouseOrderName(const QString& code) const;
  QString GetSpouseOrderCode(const QString& word) const;

  // ---- Saves ----
  // 保存: checks with messages, a unique name for a new spouse, renames the
  // selected one, and carries the children along. True when stored.
  bool SaveSpouse();
  // Before the page moves to another member or tab: quiet but for the
  // length messages, nothing written when nothing changed. True when it
  // wrote.
  bool AutoSaveSpouse();
  // Before the list shows another spouse and when the page closes: the
  // spouse row and the spouse map only.
  bool QuickSaveSpouse();

  // 删除: the selected spouse, at once. True when deleted.
  bool DeleteSpouse();

  // ---- The list and the fields ----
  // The tree's selection changed: take its member, or empty the page for
  // the genealogy's own item.
  void OnPageReset();
  // Lists the member's spouses in spouse-map order and shows the first.
  void LoadSpouses();
  // The user chose another entry: the fields shown so far are stored first.
  void OnSpouseListSelChange(int index);
  // Shows the selected spouse again without storing the fields.
  void ShowSelectedSpouse();
  // 增加: empties the fields and proposes the next spouse order.
  void PrepareNewSpouse();
  // A member just added has no spouses.
  void ResetForNewMember();
  void ClearSpouseFields();

  QString SelectedName() const;
  // Whether the tree allows pictures to be drawn (the photo switch).
  bool PicturesAllowed() const;

  // The name, or the first "name*N" (N = 1, 2, ...) that no entry equals.
  static QString MakeUniqueSpouseName(const QStringList& entries, const QString& name);

 private:
  enum class SaveKind { Button, Auto, Quick };
  bool Save(SaveKind kind);
  // Whether the member stands for a member (not nothing, not the genealogy).
  bool HasMember() const;
  bool IsMale() const;
  // The column of the children's rows that holds the member's spouse.
  QString SpouseParentColumn() const;
  void ShowSpouse(const QString& name);
  // The list in spouse order (order code, then position), selecting `name`.
  void RefillList(const QString& name);
  void StoreInSpouseMap(const struInfo& record, const QString& oldName, bool inserted);
};
