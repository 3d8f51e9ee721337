#pragma once
#include <QString>

class DocxWriter;
class GenealogyData;
struct TreeItem;

// The main window's Word branch chart, a document of the member tree: the
// lineage chart's menu reaches it, but it draws no chart.

// The Word branch chart (32923): below the selected item (the whole tree
// when none is selected), one line per member in tree order, the
// genealogy's name and an underscore per level above the member before the
// item's text, into <working folder>/<genealogy>.docx from res/temp.docx.
// The file written, with "支系图填写完毕!"; empty (and told why) when none was.
QString ExportBranchChartWord(const GenealogyData& tree);
// The lines that chart types below `top` (null: the tree's root).
void TypeBranchChart(DocxWriter& writer, const GenealogyData& tree, const TreeItem* top);
// The Word branch chart to show (32925): its path, or empty after
// "请先打开族谱   !" or "文件不存在：<name>" when it was never written.
QString BranchChartWordFile(const GenealogyData& tree);
