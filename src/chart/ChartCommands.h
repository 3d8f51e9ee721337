#pragma once
#include <QStringList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "chart/ChartLoaders.h"
#include "settings/ChartSettings.h"

class CVerticalTree;
class GenealogyData;
struct TreeItem;

// The main window's lineage chart commands without the window: what runs
// after their dialogs, so the window and the test driver share it.

// The choices of the open-chart dialog (打开世系图).
struct OpenChartOptions {
  int rightToLeft = 0;   // 从右到左浏览
  int hideWomen = 0;     // 隐藏女性
  int browseBranch = 0;  // 浏览分支
};

// "请先打开族谱   !" and false when no genealogy is open.
bool CheckChartGenealogyOpen(const GenealogyData& tree);

// 打开世系图 after OK: loads the branch, the descending or the ascending chart
// and hands the chart the member tree, the right-to-left choice and the
// charset.
bool OpenLineageChart(CVerticalTree& chart, const GenealogyData& tree, const OpenChartOptions& options);
// The same filled from the member records (LoadLineageFromInfo, or its
// descending twin from right to left); no menu command opens it so.
bool OpenLineageChartFromInfo(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows,
                              const OpenChartOptions& options);

// 展开世系图 after its dialog: the confirmed settings (OK: the next paint
// also writes the bitmap) or none (Cancel: fixed values), then every item
// below the selected one (or the first) opened.
void ExpandLineageChart(CVerticalTree& chart, const std::optional<ChartSettings>& confirmed);

// The branch text chart of the member tree's selected item (32931), written
// by `writeBranchText` (the member tree's branch text file): the file
// written, empty when it could not be; "支系图填写完毕!" follows a written file.
QString ExportBranchChartText(const GenealogyData& tree, const std::function<QString()>& writeBranchText);
// The merged text file of the selected item (32932), inside the working
// folder; empty when its name would leave the folder.
QString MergedTextFilePath(const GenealogyData& tree);

// The six photo boxes of the lineage page with the members they show for the
// member selected in the member tree: four generations up, the member and
// its first child (an empty name where there is none).
struct PhotoStripBox {
  int box = 0;
  QString member;
};
std::vector<PhotoStripBox> PhotoStripMembers(const GenealogyData& tree);

// The texts of the lineage page's label rows: the whole item texts of the
// selected member's brothers and sisters (the selected member left out), and
// of the children of its first child.
QStringList SiblingLabelTexts(const GenealogyData& tree);
QStringList GrandchildLabelTexts(const GenealogyData& tree);
