#pragma once
#include <QString>
#include <QStringList>

class CTreeListData;
struct struInfo;

// The member and spouse lists of a branch as CSV files in the working
// folder's "file" folder (made when missing), for a spreadsheet or for the
// imports: every value as stored but for the marks the imports undo (commas
// of the list fields as "，"), quoted when it holds a comma, a quote or a
// line break, and a memo also when it holds a "T" (which the imports read as
// a line break in an unquoted memo, the form of older files).
enum class MemberCsvKind {
  Members,          // 输出族人资料: one row per member, by generation
  Spouses,          // 输出配偶资料: one row per spouse, by the husband's generation
  MembersTreeOrder  // 树形输出族人资料: one row per member, in tree order
};

// Exports the branch of the selected item (every member when none is
// selected) and tells the user where the file is. The file's path; empty,
// with a message, when no genealogy is open or the file cannot be written.
QString ExportMembersCsv(CTreeListData& data, MemberCsvKind kind);

// The header and the values of one row, as the files hold them.
QStringList MemberCsvHeader(const QString& contactLabel);
QStringList SpouseCsvHeader(const QString& contactLabel);
// blankBeforeGrandfather: the generation-order export writes the
// grandfather after one blank.
QStringList MemberCsvValues(const CTreeListData& data, const struInfo& member,
                            bool blankBeforeGrandfather);
QStringList SpouseCsvValues(const struInfo& spouse);
