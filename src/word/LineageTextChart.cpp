/*
 * Writes part of the genealogy tree as a text chart, leaving out the rank or date brackets that
 * the options do not ask for. WriteLineageTextChart settles the file path first, then prepares the
 * tree's text members and lets WriteTextTree hand over the chart line by line. The lines gather in
 * memory and go to the file in one step, and item texts are shortened by LineageChartItemText, set
 * in the form.
 */
#include "word/LineageTextChart.h"

#include <QDir>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/ReplacingFile.h"
#include "store/TreeListData.h"

// Brackets are sought from the end, so an earlier "[" in the name is kept. "A[2][1900~1960]"
// becomes "A[2]" with the rank alone, "A[1900~1960]" with the dates alone and "A" with neither.
QString LineageChartItemText(const QString& itemText, bool detailsShown, const LineageChartOptions& options) {
  const qsizetype last = itemText.lastIndexOf(u'[');
  if (!detailsShown || last < 0 || (options.withRank && options.withDates)) return itemText;
  const QString beforeDates = itemText.left(last);
  if (options.withRank) return beforeDates;
  const qsizetype rank = beforeDates.lastIndexOf(u'[');
  // A text with a single bracket has it taken as the dates, and what stands before it is kept
  // whole.
  const QString beforeRank = rank < 0 ? beforeDates : beforeDates.left(rank);
  return options.withDates ? beforeRank + itemText.mid(last) : beforeRank;
}

QString WriteLineageTextChart(CTreeListData& tree, const LineageChartOptions& options) {
  if (tree.GenealogyName().isEmpty()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return {};
  }
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  // Nothing selected: the whole tree, in a file named after the genealogy.
  const QString name = selected ? selected->text : tree.GenealogyName();
  const QString path = tree.BranchTextFilePath(name);
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
    return {};
  }

  const TreeItem* parent = selected ? selected->parent : nullptr;
  QString indentation;
  tree.m_bTextFirstLine = false;
  // Above the top items the walk starts at depth 1, as a top item does.
  tree.m_nTextBaseDepth = parent ? tree.GetItemDepth(parent, indentation) : 1;
  TextChartForm form;
  form.connectorLines = true;
  form.closedColumn = QStringLiteral("  ");
  const bool details = tree.ShowsDetails();
  // Holds `options` by reference, so the form must not outlive this call.
  form.itemText = [details, &options](const QString& text) { return LineageChartItemText(text, details, options); };
  QByteArray bytes;
  tree.WriteTextTree(parent ? parent : tree.Tree().TopItem(), [&bytes](const QString& line) {
    bytes += line.toUtf8();
    bytes += "\r\n";
  }, form);

  // An empty result means the file was written; any other text is the message to show.
  if (const QString failure = WriteWholeFile(path, bytes); !failure.isEmpty()) {
    ShowMessage(failure);
    return {};
  }
  ShowMessage(QDir::toNativeSeparators(path), QStringLiteral("已生成， 文件保存到file目录 "));
  return path;
}
