#pragma once
#include <functional>

#include "settings/ChartPrintSettings.h"
#include "settings/dialog/ChartSettingsDialog.h"

// Dialog 246 "世系打印设置": the settings the lineage chart is printed with
// ([GPRINT], the three chart fonts and the presets under 'gene2'). After
// IDOK the opener reads m_values; m_values.printKind 2 (the hidden 打印图形
// button) means: hand the chart printFrame, front, leftPage and top, print
// nothing.
class CDialogGenePrint : public CChartSettingsDialog {
  Q_OBJECT
 public:
  enum {
    IDC_PRESETS = 1416,
    IDC_PRINT_GRAPHIC = 3,
    IDC_SPACING_GROUP = 1446,      // 间距设置
    IDC_SPOUSE_RANK_GROUP = 1447,  // 配偶排行设置
    IDC_FRAME_GROUP = 1448,        // 打印边框
    IDC_LAYOUT_PICTURE = 241,      // the picture of a chart's layout, top left
  };
  explicit CDialogGenePrint(QWidget* parent = nullptr);

  ChartPrintSettings m_values;
  // The field the chart cannot be printed with at the form's values, asked
  // at OK before anything is stored; empty when it can. Unset: none.
  std::function<QString(const ChartPrintSettings&)> m_refusedField;

 protected:
  void TakeValues() override;
  bool AcceptsValues() override;
  void OnCommand(int id) override;
};
