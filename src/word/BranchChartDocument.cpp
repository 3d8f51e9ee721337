/*
 * Types the member tree as text lines marked by depth, and looks the finished file up again for
 * showing. Both exported functions that return a path first check that a genealogy is open, and
 * both go by the genealogy's name for the document.
 */
#include "word/BranchChartDocument.h"

#include <QFileInfo>

#include "platform/MessageService.h"
#include "store/GenealogyData.h"
#include "word/DocxWriter.h"
#include "word/WorkingFolderDocument.h"

namespace {

bool CheckGenealogyOpenForWord(const GenealogyData& tree) {
  if (tree.IsGenealogyOpen()) return true;
  ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

}  // namespace

void TypeBranchChart(DocxWriter& writer, const GenealogyData& tree, const TreeItem* top) {
  const TreeItem* from = top ? top : tree.Tree().GetRootItem();
  if (!from) return;
  for (const TreeItem* item = from->firstChild; item; item = TreeModel::NextBelow(item, from)) {
    // The genealogy's own item is the first level: a top member has one mark.
    qsizetype above = 0;
    // Depth is counted up to the root even when the chart starts lower: a grandchild of the root
    // has two ancestors and gets two underscores.
    for (const TreeItem* p = item->parent; p; p = p->parent) ++above;
    writer.TypeText(tree.GenealogyName() + QString(above, u'_') + item->text + QStringLiteral("\r\n"));
  }
}

QString ExportBranchChartWord(const GenealogyData& tree) {
  if (!CheckGenealogyOpenForWord(tree)) return {};
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  const QString written = WriteWorkingFolderDocument(
      tree.GenealogyName(), [&](DocxWriter& writer) { TypeBranchChart(writer, tree, selected); });
  // An empty path means that no file was written, so completion is not announced.
  if (!written.isEmpty()) ShowMessage(QStringLiteral("支系图填写完毕!"), QStringLiteral("提示"), MessageIcon::Warning);
  return written;
}

QString BranchChartWordFile(const GenealogyData& tree) {
  if (!CheckGenealogyOpenForWord(tree)) return {};
  const QString path = WorkingFolderDocumentPath(tree.GenealogyName());
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    ShowMessage(QStringLiteral("文件不存在：") + tree.GenealogyName() + QStringLiteral(".docx"));
    return {};
  }
  return path;
}

