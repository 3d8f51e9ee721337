#pragma once
#include <QString>

#include "word/LineageTextChart.h"

class CTreeListData;

// 统谱家谱打印输出 without its window: its mode, the caption of its output
// button and the two boxes of the lineage chart. Mode 6 writes the text
// lineage chart (家谱世系图); the Word modes of this dialog write nothing
// here yet.
class PrintOutputForm {
 public:
  PrintOutputForm(CTreeListData& tree, int mode, QString caption);

  // The controls a mode shows besides the caption and the two buttons.
  bool ShowsChartBoxes() const { return mode == 6; }
  bool ShowsGenerationRange() const { return mode == 2; }
  bool ShowsTableCount() const { return mode == 7; }

  // The output button: the written file's path, empty when none.
  QString Output();

  int mode = 0;
  QString caption;
  LineageChartOptions chart;  // 输出排行 (1211), 输出日期 (1212)

 private:
  CTreeListData& tree_;
};
