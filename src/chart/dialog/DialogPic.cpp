#include "chart/dialog/DialogPic.h"

#include "chart/dialog/ChartView.h"

CDialogPic::CDialogPic(QWidget* parent) : QWidget(parent), view_(new CChartView(chart_, this)) {}

CDialogPic::~CDialogPic() { delete view_; }

bool CDialogPic::OpenChart(const CTreeListData& tree, const OpenChartOptions& options) {
  const bool loaded = OpenLineageChart(chart_, tree, options);
  view_->Refresh();
  return loaded;
}

void CDialogPic::ExpandChart(const std::optional<ChartSettings>& confirmed) {
  ExpandLineageChart(chart_, confirmed);
  view_->Refresh();
}

void CDialogPic::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}
