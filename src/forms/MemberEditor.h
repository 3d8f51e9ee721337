#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "forms/MemberFields.h"

class CTreeListData;

// What the member page does without its window: it takes the member
// selected in the member tree, loads the fields the page shows (with the
// proposed father and mother), checks and saves what the page shows, and
// relabels the member's tree item. Messages go through ShowMessage.
class MemberEditor {
 public:
  enum class SaveMode {
    Button,  // 保存: tells the user why nothing was saved
    Auto,    // before the page loses its member: quiet where the button is not
  };
  enum class SaveOutcome {
    Skipped,    // no member to save (none shown, the genealogy's own item)
    Refused,    // a check failed; nothing was written
    Failed,     // the database refused; nothing changed, the user was told
    Unchanged,  // an automatic save of a page nobody edited
    Saved,
  };
  enum class Selection { None, Root, Member };

  struct LoadedMember {
    MemberFields fields;
    QStringList motherChoices;  // the mother box's list; empty for a recorded mother
  };

  // The member tree the editor reads from (null: no genealogy opened yet).
  void SetTreeList(CTreeListData* tree) { tree_ = tree; }
  CTreeListData* TreeList() const { return tree_; }

  // A genealogy was opened or created: no member is shown any more.
  void ForgetMember();
  // Takes the tree's selected item as the member to show: its name, item
  // text, parent and the sexes of both items. Root: the genealogy's own item
  // (the page empties itself).
  Selection TakeSelection();
  // Takes the named member as the one to show, with the sexes and parent
  // the caller gives instead of the tree's selection (the tree's item of the
  // member, when it has one, is still the one a save relabels).
  void TakeMember(const QString& name, const QString& sex, const QString& parentName,
                  const QString& parentSex);

  // The fields of the member: its cached record, or its info row when it
  // has none. Nothing when the row cannot be read. The loaded fields become
  // the shown record that the automatic save compares with.
  std::optional<LoadedMember> Load();
  // Checks the page's fields and writes them (insert or update, the spouse
  // passed on to the children) in one transaction; the member records and
  // the tree item change only after it committed.
  SaveOutcome Save(const MemberFields& page, SaveMode mode);
  // True when every field equals the record the page was loaded with.
  bool IsUnchanged(const MemberFields& page) const;

  const QString& MemberName() const { return memberName_; }
  const QString& ItemText() const { return itemText_; }
  const QString& ParentName() const { return parentName_; }
  const QString& Sex() const { return sex_; }
  const QString& ParentSex() const { return parentSex_; }

 private:
  bool HasMember() const;
  bool WriteMember(const MemberFields& page, bool exists, int gene, int rankCode, bool propagate,
                   bool* sexChanged);
  void ApplyToRecords(const MemberFields& page, int rankCode, bool propagate, bool sexChanged);
  void Relabel(const MemberFields& page);
  bool IsMan() const;

  CTreeListData* tree_ = nullptr;
  QString genealogy_;  // the genealogy the member was taken from
  QString memberName_;
  QString itemText_;
  QString parentName_;
  QString sex_;
  QString parentSex_;
  std::optional<MemberFields> shown_;
};
