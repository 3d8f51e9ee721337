#pragma once
#include "settings/ChartSettings.h"
#include "settings/dialog/ChartSettingsDialog.h"

// Dialog 248 "设置图形宽度": the settings of the expanded chart ([GPRINT2],
// the chart's name font and the presets under 'gene'). After IDOK the
// opener reads m_values.
class CDialogGene2 : public CChartSettingsDialog {
  Q_OBJECT
 public:
  enum { IDC_PRESETS = 1077 };
  explicit CDialogGene2(QWidget* parent = nullptr);

  ChartSettings m_values;

 protected:
  void TakeValues() override;
};
