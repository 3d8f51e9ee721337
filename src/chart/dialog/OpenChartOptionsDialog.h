#pragma once
#include "platform/dialog/ProgramControls.h"

// 打开世系图: the three options the chart is opened with. Nothing is kept:
// every opening starts with the boxes unticked.
class COpenChartOptionsDialog : public CFeatureDialog {
  Q_OBJECT
 public:
  enum { IDC_RIGHT_TO_LEFT = 1214, IDC_HIDE_WOMEN = 1215, IDC_BROWSE_BRANCH = 1216 };

  explicit COpenChartOptionsDialog(QWidget* parent = nullptr);

  int m_rightToLeft = 0;
  int m_hideWomen = 0;
  int m_browseBranch = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override { ReadOptions(); }

 private:
  void ReadOptions();
};

// The open-chart options dialog under the name the lineage page and its
// callers know it by (CDialogGene2 is the chart width settings dialog).
using CDialogGene_2 = COpenChartOptionsDialog;
