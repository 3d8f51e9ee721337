#pragma once
#include <QString>

class CTreeListData;

// The two boxes of the lineage chart: keep the rank bracket (输出排行) and
// the birth~death bracket (输出日期) of each item text.
struct LineageChartOptions {
  bool withRank = false;
  bool withDates = false;
};

// An item text as the chart writes it. With the member details shown the
// text ends "[rank][birth~death]"; the boxes left clear drop those brackets.
// A text without "[" and the plain names stay whole.
QString LineageChartItemText(const QString& itemText, bool detailsShown, const LineageChartOptions& options);

// 家谱世系图: the selected member, its brothers and all their descendants
// (the children of its parent; the whole tree when nothing or a top item is
// selected) as a UTF-8 text chart with CR LF lines, written to
// file/<item text>.txt (file/<genealogy>.txt when nothing is selected),
// replacing the file. Refused with "请先打开族谱   !" without a genealogy and
// with "名称不能含有 / \ 或 .. ！" for a name that would leave the folder;
// why, the cause and the path named (platform/WriteFailure.h), when it
// cannot be written. A written file is named under "已生成， 文件保存到file目录 ".
// Returns the written file's path, empty when nothing was written.
QString WriteLineageTextChart(CTreeListData& tree, const LineageChartOptions& options);
