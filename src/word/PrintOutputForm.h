#pragma once
#include <QString>
#include <memory>

#include "word/LineageTextChart.h"

class GenerationRangeDocument;

class CTreeListData;

// 统谱家谱打印输出 without its window: its mode, the caption of its output
// button and the values of the controls its mode shows. The output button
// writes the mode's file:
//   1 普通家谱格式输出  the plain member list (a new document)
//   2                  the generation range (temp_rar)
//   3 夫妻方式家谱输出  the couple tables (temp_wife)
//   4 三代表格形式      the three-generation tables (temp_su_3)
//   5 五代表格形式      the five-generation tables (temp_su_5)
//   6 家谱世系图        the text lineage chart
//   7 三代族人列表      the generation list (temp_gene)
//   8                  the branch biographies (temp_rel)
class PrintOutputForm {
 public:
  PrintOutputForm(CTreeListData& tree, int mode, QString caption);
  ~PrintOutputForm();

  // The controls a mode shows besides the caption and the two buttons.
  bool ShowsChartBoxes() const { return mode == 6; }
  bool ShowsGenerationRange() const { return mode == 2; }
  bool ShowsTableCount() const { return mode == 7; }

  // The edits as the dialog opens: 起始世系 "1", 模板表格数 "15", and in
  // mode 2 the genealogy's lowest and highest generation.
  void Load();
  // Sets a control by its label (起始世代, 结束世代, 起始世系, 模板表格数,
  // 输出排行, 输出日期, 输出描述信息); false for a label the dialog lacks.
  bool SetByLabel(const QString& label, const QString& value);

  // The output button: the written file's path, empty when none. Any mode
  // outside 1 to 8 does nothing. Mode 2 refuses a 起始世代 or 结束世代 that
  // is no whole number from 0 to 9999, with "<label>设置不正确，请修改！".
  QString Output();

  int mode = 0;
  QString caption;
  LineageChartOptions chart;  // 输出排行 (1211), 输出日期 (1212)
  QString startGeneration;    // 起始世代 (1226)
  QString endGeneration;      // 结束世代 (1227)
  QString startLine = QStringLiteral("1");        // 起始世系 (1189)
  QString tableCount = QStringLiteral("15");      // 模板表格数 (1190)
  bool descriptions = false;  // 输出描述信息 (1186)

 private:
  CTreeListData& tree_;
  // Mode 2 gathers the members once per dialog and keeps them for the
  // later outputs.
  std::unique_ptr<GenerationRangeDocument> range_;
};
