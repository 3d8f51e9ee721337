#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CTreeListData;

// The member query (查阅家谱) without its window: twelve columns a row, rows
// top to bottom as the dialog shows them.
using MemberQueryRows = std::vector<QStringList>;
constexpr int kMemberQueryColumns = 12;

QStringList MemberQueryTitles();
// 查询: the name query when a name is typed, else the generation query;
// nothing (with "请填写查询条件!") when both are empty, or when the
// generation rows cannot be read.
std::optional<MemberQueryRows> RunMemberQuery(const CTreeListData& tree, const QString& name,
                                              const QString& generation);
// The members whose name holds the text, from the tree's records.
MemberQueryRows QueryMembersByName(const CTreeListData& tree, const QString& text);
// The genealogy's members of a generation, from table info.
std::optional<MemberQueryRows> QueryMembersByGeneration(const QString& genealogy, int generation);
// A member's relatives as rows of the query: from his grandfather in the
// member tree (his parent, or himself, when the tree has no higher item),
// each item in tree order with its record from table info, descending to an
// item's children while the first child's generation is at most three past
// the member's. Nothing, with " 族人名称错误! ", for a name the records do not
// hold, or when the rows cannot be read. No window asks for it.
std::optional<MemberQueryRows> QueryMemberRelatives(const CTreeListData& tree, const QString& name);
// 删除族人图片: the member's portrait row goes. Whether it was deleted (a
// name without a portrait counts as deleted, as nothing is left).
bool DeleteMemberPortrait(const QString& genealogy, const QString& name);
