#include "tools/BatchFieldUpdate.h"

#include <string>
#include <string_view>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/ItemTextFormat.h"
#include "store/PackedReplace.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// A field of the dialog and the record member each of its columns fills.
struct FieldColumns {
  const char* field;
  const char* memberColumn;
  const char* spouseColumn;  // nullptr: spouses have no such field
};
constexpr FieldColumns kFields[] = {
    {"其他描述信息", "memo", "memo"}, {"出生日期", "bdate", "bdate"},  {"去世日期", "date2", "date2"},
    {"家庭地址", "ad", nullptr},      {"出生地址", "happy", "ad"},     {"安葬地址", "ad2", "happy"},
    {"通讯方式", "live", "live"},     {"籍贯", "hight", "hight"},      {"民族", "love", "love"},
    {"字", "name2", "name2"},         {"号", "face", "face"},          {"职业", "guan", "guan"},
    {"学历", "study", "study"},       {"子女", "son", nullptr},        {"兄弟姐妹", "brother", "brother"},
    {"曾用名", "weight", "weight"},
};

// The record member that holds a column (records are named after their columns).
QString struInfo::*RecordField(const QString& column) {
  static const std::pair<const char*, QString struInfo::*> kMembers[] = {
      {"memo", &struInfo::memo},   {"bdate", &struInfo::bdate}, {"date2", &struInfo::date2},
      {"ad", &struInfo::ad},       {"happy", &struInfo::happy}, {"ad2", &struInfo::ad2},
      {"live", &struInfo::live},   {"hight", &struInfo::hight}, {"love", &struInfo::love},
      {"name2", &struInfo::name2}, {"face", &struInfo::face},   {"guan", &struInfo::guan},
      {"study", &struInfo::study}, {"son", &struInfo::son},     {"brother", &struInfo::brother},
      {"weight", &struInfo::weight},
  };
  for (const auto& [name, member] : kMembers)
    if (column == QLatin1String(name)) return member;
  return nullptr;
}

// Whether an item text is that of the named member (its text up to the
// first bracket), compared in place.
bool ItemShowsMember(const QString& text, const QString& name) {
  const qsizetype bracket = text.indexOf(u'[');
  return QStringView(text).left(bracket < 0 ? text.size() : bracket) == name;
}

// The items of the members show their records again. A record not built
// gives its shown fields as stored bytes, and its text is made in UTF-8
// and decoded once, as the open makes it.
void RelabelMemberItems(CTreeListData& tree, const std::vector<MemberMap::iterator>& changed) {
  if (!tree.ShowsDetails()) return;
  const MemberMap& members = tree.theMemberMap;
  GenerationNumeralsUtf8 numerals;
  std::string text;
  for (const MemberMap::iterator member : changed) {
    bool hasId = false;
    const auto node = tree.theMemberNodeMap.find(PackedMemberId(members, member, &hasId));
    const QString& name = member.Key();
    if (!hasId || node == tree.theMemberNodeMap.end() || !ItemShowsMember(node->second->text, name))
      continue;
    std::string_view shown[5];  // wife, gene, rank, bdate, date2
    if (!ReadPackedMemberUtf8(members, member,
                              {&struInfo::wife, &struInfo::gene, &struInfo::listnum_name,
                               &struInfo::bdate, &struInfo::date2},
                              shown)) {
      const struInfo& r = member->second;
      tree.Tree().SetItemText(node->second, tree.FormatItemText(name, r.wife, r.gene, r.listnum_name, r.bdate, r.date2));
      continue;
    }
    const std::string_view numeral =
        tree.m_nHideGeneration == 1 ? std::string_view() : numerals.Of(WToIUtf8(shown[1]));
    const QByteArray nameUtf8 = name.toUtf8();
    text.clear();
    AppendItemText(text, std::string_view(nameUtf8.constData(), static_cast<std::size_t>(nameUtf8.size())),
                   shown[0], numeral, shown[2], shown[3], shown[4]);
    tree.Tree().SetItemText(node->second, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

}  // namespace

QStringList BatchFieldNames() {
  QStringList names;
  for (const FieldColumns& f : kFields) names << QString::fromUtf8(f.field);
  return names;
}

QString BatchFieldColumn(const QString& field, bool spouse) {
  for (const FieldColumns& f : kFields)
    if (field == QString::fromUtf8(f.field)) {
      const char* column = spouse ? f.spouseColumn : f.memberColumn;
      return column ? QString::fromLatin1(column) : QString();
    }
  return {};
}

std::optional<int> ReplaceFieldText(CTreeListData& tree, const QString& field, const QString& oldText,
                                    const QString& newText, bool spouse) {
  if (oldText.isEmpty()) return 0;
  const QString column = BatchFieldColumn(field, spouse);
  QString struInfo::*recordField = RecordField(column);
  if (column.isEmpty() || !recordField) return std::nullopt;

  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  // One statement writes every row that holds the old text, or none. UTF-8
  // keeps a character's bytes together, so replacing bytes replaces
  // characters, case-sensitively, as the records below are changed. The
  // column name comes from the table above, never from the user.
  const QString update =
      QStringLiteral("update %1 set %2=replace(%2,?,?) where bname=? and instr(%2,?)>0")
          .arg(spouse ? QStringLiteral("wife") : QStringLiteral("info"), column);
  int changed = 0;
  if (!RunInTransaction(db, [&] {
        if (!db.ExecSQL(update, {oldText, newText, tree.GenealogyName(), oldText})) return false;
        changed = db.Changes();
        return true;
      }))
    return std::nullopt;

  // The records the pages load from and compare with follow the table:
  // those built are changed in place, the others in their packed texts, so
  // none is built for it.
  auto follow = [&](struInfo& record) {
    QString& value = record.*recordField;
    if (!value.contains(oldText)) return false;
    value.replace(oldText, newText);
    return true;
  };
  if (spouse) {
    for (auto it = tree.theSpouseMap.begin(); it != tree.theSpouseMap.end(); ++it)
      if (!tree.theSpouseMap.PackedOnly(it))
        for (struInfo& record : it->second) follow(record);
    ReplaceInPackedSpouses(tree.theSpouseMap, recordField, oldText, newText);
    return changed;
  }
  std::vector<MemberMap::iterator> followed;
  for (auto it = tree.theMemberMap.begin(); it != tree.theMemberMap.end(); ++it)
    if (!tree.theMemberMap.PackedOnly(it) && follow(it->second)) followed.push_back(it);
  const std::vector<MemberMap::iterator> repacked =
      ReplaceInPackedMembers(tree.theMemberMap, recordField, oldText, newText);
  // The dates are part of the item texts.
  if (recordField == &struInfo::bdate || recordField == &struInfo::date2) {
    RelabelMemberItems(tree, followed);
    RelabelMemberItems(tree, repacked);
  }
  return changed;
}

bool RunBatchFieldUpdate(CTreeListData& tree, const QString& field, const QString& oldText,
                         const QString& newText, bool spouse) {
  ShowMessage(QStringLiteral("批量更新数据库资料   !"), QStringLiteral("提示"), MessageIcon::Warning);
  if (ShowMessage(QStringLiteral("建议更新前做好数据备份！"), QStringLiteral("更新数据库资料"),
                  MessageIcon::Question, MessageButtons::OkCancel) == IDCANCEL)
    return false;
  if (oldText.isEmpty()) return false;
  // A field without a column there (家庭地址 or 子女 of spouses) changes nothing, quietly.
  if (BatchFieldColumn(field, spouse).isEmpty()) return false;
  if (!ReplaceFieldText(tree, field, oldText, newText, spouse)) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("修改完成   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return true;
}
