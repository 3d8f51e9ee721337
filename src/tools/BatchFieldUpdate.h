#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class CTreeListData;

// 批量资料修改: replaces a text in one field of every member (table info) or
// every spouse (table wife) of the open genealogy.

// The sixteen field names in the order the field box receives them.
QStringList BatchFieldNames();
// The column a field name stands for in table info, or in table wife when
// `spouse`; empty when the field has none there (家庭地址, 子女 of spouses)
// or the name is unknown.
QString BatchFieldColumn(const QString& field, bool spouse);

// Replaces every occurrence of `oldText` by `newText` in the field of every
// record holding it, all rows in one transaction, and then in the records of
// the open genealogy the member tree keeps, so a later save of the member or
// spouse page writes the new value. The number of rows changed; nothing
// (and nothing changed) when the rows could not be read or written, or the
// field has no column there. An empty old text changes nothing (0).
std::optional<int> ReplaceFieldText(CTreeListData& tree, const QString& field, const QString& oldText,
                                    const QString& newText, bool spouse);

// 更新信息: the warning "批量更新数据库资料   !", the question "建议更新前做好数据
// 备份！" (Cancel stops), then, unless the old text is empty, the replacement
// and "修改完成   !" (or "保存失败，数据未改变！"). Whether rows were replaced.
bool RunBatchFieldUpdate(CTreeListData& tree, const QString& field, const QString& oldText,
                         const QString& newText, bool spouse);
