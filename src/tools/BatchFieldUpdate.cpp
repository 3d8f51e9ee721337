#include "tools/BatchFieldUpdate.h"

#include "platform/MessageService.h"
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

// The items of the members show their records again.
void RelabelMemberItems(CTreeListData& tree, const std::vector<QString>& names) {
  if (!tree.ShowsDetails()) return;
  const MemberMap& members = tree.theMemberMap;
  for (const QString& name : names) {
    const auto member = members.find(name);
    if (member == members.end()) continue;
    bool hasId = false;
    const auto node = tree.theMemberNodeMap.find(PackedMemberId(members, member, &hasId));
    if (!hasId || node == tree.theMemberNodeMap.end() || tree.GetItemMemberName(node->second->text) != name)
      continue;
    // The fields the text shows, read from the packed texts when the record
    // was not built.
    QString wife, gene, rank, bdate, date2;
    std::string_view texts[5];
    if (ReadPackedMemberUtf8(members, member,
                             {&struInfo::wife, &struInfo::gene, &struInfo::listnum_name,
                              &struInfo::bdate, &struInfo::date2},
                             texts)) {
      QString* fields[] = {&wife, &gene, &rank, &bdate, &date2};
      for (int k = 0; k < 5; ++k)
        *fields[k] = QString::fromUtf8(texts[k].data(), static_cast<qsizetype>(texts[k].size()));
    } else {
      const struInfo& r = member->second;
      wife = r.wife;
      gene = r.gene;
      rank = r.listnum_name;
      bdate = r.bdate;
      date2 = r.date2;
    }
    tree.Tree().SetItemText(node->second, tree.FormatItemText(name, wife, gene, rank, bdate, date2));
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
  std::vector<QString> followed;
  for (auto it = tree.theMemberMap.begin(); it != tree.theMemberMap.end(); ++it)
    if (!tree.theMemberMap.PackedOnly(it) && follow(it->second)) followed.push_back(it.Key());
  std::vector<QString> repacked = ReplaceInPackedMembers(tree.theMemberMap, recordField, oldText, newText);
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
