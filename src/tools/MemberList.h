#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "tools/MemberListRow.h"

class CTreeListData;

// The member list tab (族人列表) without its window: the rows its two
// queries show, the field it empties in every member and its export file.
// A row is 24 texts, one per column; a table is its rows top to bottom.
using MemberListRows = std::vector<MemberListRow>;

// The column titles; column 17 is the contact label of key.ini.
QStringList MemberListTitles();

// 查询族人 and 查询配偶: the genealogy's members (view vtre) or spouses
// (view vwife) read from the database, by generation; nothing when they
// cannot be read.
std::optional<MemberListRows> QueryMemberRows(const QString& genealogy);
std::optional<MemberListRows> QuerySpouseRows(const QString& genealogy);

// The combo box's entries of 删除信息 and the info column each one empties.
QStringList ClearableFields();
// 删除信息: after the confirmation, empties the chosen field in every member
// of the genealogy, in the table and in the tree's records when a tree is
// given. A text that is none of the entries changes nothing. Whether the
// field was emptied. An unset confirm asks through a message box.
bool ClearMemberField(const QString& genealogy, const QString& comboText, CTreeListData* tree,
                      const std::function<bool()>& confirm);

// 导出资料: the first four columns of every row to .\file\族人列表.csv in
// GB18030, CR LF after each line, ASCII commas inside a field turned to
// "，". Whether the file was written (a failure is reported).
bool ExportMemberList(const QString& genealogy, const MemberListRows& rows);
// The bytes of that file for the rows.
QByteArray MemberListFileBytes(const MemberListRows& rows);
// Where the export goes.
QString MemberListFilePath();

// The tab's two file helpers no button uses: whether a file or folder is
// at `path`, and a copy of the file at `path` beside it under the path
// followed by `when` as "yyyyMMddhhmm" (its path; empty, with nothing
// written, when `path` is no file or the copy cannot be made, an existing
// copy of that name included).
bool PathExists(const QString& path);
QString CopyWithTimeStamp(const QString& path, const QDateTime& when);
