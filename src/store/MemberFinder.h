#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

#include "store/MemberRecord.h"

class CTreeListData;
struct TreeItem;

// The search of the find window over the member tree's items and the member
// and spouse maps (never the database): each FindNext gives the next member,
// in the tree's top-to-bottom order, whose chosen field holds the text, and
// nothing once every match was found (the search then starts over).
class MemberFinder {
 public:
  // The fields in the order of the window's radio buttons.
  enum Field {
    kName, kCourtesyName, kStyleName, kFormerName, kMemo, kSpouses, kFather, kMother,
    kContact, kNativePlace, kDeathDate, kBirthDate, kHomeAddress, kBirthAddress,
    kBurialAddress, kHeir, kFieldCount
  };

  explicit MemberFinder(const CTreeListData& tree) : tree_(tree) {}

  int field = kName;
  bool searchSpouses = false;     // 配偶: the spouses' values instead of the member's
  bool wholeText = false;         // 全字匹配
  bool nextOfGeneration = false;  // 当前节点下一节点: a press steps through the generation

  // The field of the window's text of it ("族人名称", ...); -1 for none.
  static int FieldOfText(const QString& text);

  // True when the text holds a character the search refuses ("-", ";", ",", "*").
  static bool HasRefusedCharacter(const QString& text);
  // The next match from the root, skipping the members found since the last
  // start-over; null (and the list emptied) when there is none.
  TreeItem* FindNext(const QString& text);
  // The first member after the selected one, in tree order, of the selected
  // member's generation; null when there is none.
  TreeItem* FindNextOfGeneration() const;
  bool MatchesMember(const QString& name, const QString& text) const;
  // One press of 查找: the generation step, or the next match of the text.
  // Nothing when there is none; a refused character and the end of the
  // matches are told in a message box.
  TreeItem* Press(const QString& text);
  const QStringList& FoundNames() const { return found_; }

 private:
  bool Matches(const QString& name, const QString& text, const QString& converted) const;
  QString FieldValue(const struInfo& record) const;
  QString JoinSpouseField(const QString& name) const;

  const CTreeListData& tree_;
  QStringList found_;
  QSet<QString> foundSet_;  // the same names, for the test per item
};
