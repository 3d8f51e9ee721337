/*
 * Steps through the member tree one match at a time, keeping its place by the names already found,
 * not by a position. Press either hands over to the generation step, which starts from the tree's
 * selection, or checks the text and runs FindNext. FindNext walks the items from the root, turns
 * each item text into a stored name and has Matches compare that member's chosen field, read
 * through kFields. The found names carry over from one press to the next.
 */
#include "store/MemberFinder.h"

#include <vector>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/TreeListData.h"

namespace {

using FieldOf = QString struInfo::*;

// Member field and spouse field of each search field; a null spouse field
// has no spouse value. A spouse record keeps its birth address in ad and its
// burial address in happy, where a member keeps them in happy and ad2.
struct FieldPair {
  FieldOf member;
  FieldOf spouse;
};

// Indexed by MemberFinder::Field, as is kFieldTexts, so a new field must take the same position in
// the enum and both tables. Index 13, kBirthAddress, reads happy for a member and ad for a spouse.
const FieldPair kFields[MemberFinder::kFieldCount] = {
    {&struInfo::name, &struInfo::name},       {&struInfo::name2, &struInfo::name2},
    {&struInfo::face, &struInfo::face},       {&struInfo::weight, &struInfo::weight},
    {&struInfo::memo, &struInfo::memo},       {&struInfo::wife, nullptr},
    {&struInfo::father, &struInfo::father},   {&struInfo::mother, &struInfo::mother},
    {&struInfo::live, &struInfo::live},       {&struInfo::hight, &struInfo::hight},
    {&struInfo::date2, &struInfo::date2},     {&struInfo::bdate, &struInfo::bdate},
    {&struInfo::ad, &struInfo::ad},           {&struInfo::happy, &struInfo::ad},
    {&struInfo::ad2, &struInfo::happy},                {&struInfo::son2, &struInfo::name1},
};

const char* const kFieldTexts[MemberFinder::kFieldCount] = {
    "族人名称", "字", "号", "曾用名", "其他信息", "配偶", "父亲", "母亲",
    "通讯方式", "籍贯", "去世日期", "出生日期", "家庭地址", "出生地址", "安葬地址", "继嗣(称谓)",
};

}  // namespace

int MemberFinder::FieldOfText(const QString& text) {
  for (int i = 0; i < kFieldCount; ++i)
    if (text == QString::fromUtf8(kFieldTexts[i])) return i;
  return -1;
}

TreeItem* MemberFinder::Press(const QString& text) {
  // The generation step ignores the text, so neither the character check nor the end message
  // applies to it.
  if (nextOfGeneration) return FindNextOfGeneration();
  if (HasRefusedCharacter(text)) {
    ShowMessage(QStringLiteral("不能输入 -与;,*"));
    return nullptr;
  }
  TreeItem* found = FindNext(text);
  if (!found) ShowMessage(QStringLiteral(" 查找完成！ "));
  return found;
}

bool MemberFinder::HasRefusedCharacter(const QString& text) {
  for (const QChar c : {u'-', u';', u',', u'*'})
    if (text.contains(c)) return true;
  return false;
}

QString MemberFinder::JoinSpouseField(const QString& name) const {
  const FieldOf spouseField = kFields[field].spouse;
  const auto spouses = tree_.theSpouseMap.find(name);
  if (!spouseField || spouses == tree_.theSpouseMap.end()) return {};
  QString joined;
  // The values run together without a separator: spouses holding "A" and "B" give "AB", and a
  // whole-text search compares against that joined string.
  for (const struInfo& spouse : spouses->second) joined += spouse.*spouseField;
  return joined;
}

QString MemberFinder::FieldValue(const struInfo& record) const {
  // This check also guards the table lookup in JoinSpouseField. FieldOfText can give -1, which
  // reads as an empty value here.
  if (field < 0 || field >= kFieldCount) return {};
  // kSpouses has no spouse field, so it reads the member's own wife list even when spouses are
  // searched.
  if (searchSpouses && field != kSpouses) return JoinSpouseField(record.name);
  return record.*kFields[field].member;
}

bool MemberFinder::MatchesMember(const QString& name, const QString& text) const {
  return Matches(name, text, ToDisplayText(text));
}

bool MemberFinder::Matches(const QString& name, const QString& text,
                           const QString& converted) const {
  const auto record = tree_.theMemberMap.find(name);
  if (record == tree_.theMemberMap.end()) return false;
  const QString value = FieldValue(record->second);
  if (wholeText) return value == text || value == converted;
  return value.contains(text) || value.contains(converted);
}

TreeItem* MemberFinder::FindNext(const QString& text) {
  // The text in the clan book's script is tried as well; converted once.
  const QString converted = ToDisplayText(text);
  TreeItem* found = TreeModel::FindInOrder(tree_.Tree().GetRootItem(), true, [&](const TreeItem* item) {
    const QString name = tree_.GetItemMemberName(item->text);
    // With matches A and B, successive calls give A, B, null and then A again, because the null
    // result empties both lists.
    return Matches(name, text, converted) && !foundSet_.contains(name);
  });
  if (found) {
    found_ << tree_.GetItemMemberName(found->text);
    foundSet_.insert(found_.back());
  } else {
    found_.clear();
    foundSet_.clear();
  }
  return found;
}

TreeItem* MemberFinder::FindNextOfGeneration() const {
  const TreeItem* selected = tree_.Tree().GetSelectedItem();
  if (!selected) return nullptr;
  const auto record = tree_.theMemberMap.find(tree_.GetItemMemberName(selected->text));
  if (record == tree_.theMemberMap.end()) return nullptr;
  const int gene = WToI(record->second.gene);
  bool passed = false;
  return TreeModel::FindInOrder(tree_.Tree().GetRootItem(), true, [&](const TreeItem* item) {
    const auto member = tree_.theMemberMap.find(tree_.GetItemMemberName(item->text));
    if (member != tree_.theMemberMap.end() && WToI(member->second.gene) == gene && passed)
      return true;
    // Set after the test above, so the selected item never returns itself and the items before it
    // are passed over.
    if (item == selected) passed = true;
    return false;
  });
}
