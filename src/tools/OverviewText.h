#pragma once
#include <QString>
#include <optional>

// A genealogy's overview (族谱概况): one free text per genealogy in table
// remark. Loading shows the last row read; saving updates every row of the
// genealogy or inserts one when there is none.

// The stored overview; empty when there is none; nothing when the table
// cannot be read.
std::optional<QString> LoadOverviewText(const QString& genealogy);
// The text as it is stored: without the blanks, tabs and line breaks at its end.
QString OverviewTextToStore(const QString& text);
// Stores `text` (trailing white space dropped) under `genealogy` in one
// transaction; false when nothing was written.
bool SaveOverviewText(const QString& genealogy, const QString& text);

// 保存 and 保存资料 of the overview page: refuses with "请打开家谱   !" while no
// genealogy is open, reports a failed write ("保存失败，数据未改变！") or
// "保存成功！". Whether the text was stored.
bool SaveOverviewFromPage(const QString& genealogy, const QString& text);
