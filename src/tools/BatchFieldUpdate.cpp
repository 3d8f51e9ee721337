#include "tools/BatchFieldUpdate.h"

#include <vector>

#include "platform/MessageService.h"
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

struct ChangedRow {
  QString name;
  QString husband;  // spouses only
  QString value;
};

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
  const QString& genealogy = tree.GenealogyName();

  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  // The column name comes from the table above, never from the user.
  const QString select = spouse ? QStringLiteral("select husband, name, %1 from wife where bname=? ")
                                : QStringLiteral("select name, %1 from info where bname=? ");
  if (!db.Open(select.arg(column), {genealogy})) return std::nullopt;
  std::vector<ChangedRow> changed;
  const QByteArray columnName = column.toLatin1();
  const int nameAt = db.ColumnIndex("name");
  const int husbandAt = db.ColumnIndex("husband");
  const int valueAt = db.ColumnIndex(columnName.constData());
  for (; !db.Eof(); db.MoveNext()) {
    QString value = db.StringAt(valueAt);
    if (!value.contains(oldText)) continue;
    value.replace(oldText, newText);
    changed.push_back({db.StringAt(nameAt), spouse ? db.StringAt(husbandAt) : QString(), value});
  }
  if (db.ReadFailed()) return std::nullopt;

  const QString update = spouse
      ? QStringLiteral("update wife set %1= ? where bname=? and name =? and husband= ? ").arg(column)
      : QStringLiteral("update info set %1= ? where bname=? and name =? ").arg(column);
  const bool written = RunInTransaction(db, [&] {
    for (const ChangedRow& row : changed) {
      SqlArgs args{row.value, genealogy, row.name};
      if (spouse) args.push_back(row.husband);
      if (!db.ExecSQL(update, args)) return false;
    }
    return true;
  });
  if (!written) return std::nullopt;

  // The records the pages load from and compare with follow the table.
  for (const ChangedRow& row : changed) {
    if (spouse) {
      const auto spouses = tree.theSpouseMap.find(row.husband);
      if (spouses == tree.theSpouseMap.end()) continue;
      for (struInfo& record : spouses->second)
        if (record.name == row.name) record.*recordField = row.value;
    } else if (const auto member = tree.theMemberMap.find(row.name); member != tree.theMemberMap.end()) {
      member->second.*recordField = row.value;
    }
  }
  return static_cast<int>(changed.size());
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
