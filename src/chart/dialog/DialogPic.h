#pragma once
#include <QWidget>
#include <optional>

#include "chart/ChartCommands.h"
#include "chart/VerticalTree.h"

class CChartView;
class CTreeListData;

// The lineage page (族人世系图), the sixth tab of the information form: the
// chart view filling the page, and the loads and expansion the main window's
// chart commands run on it.
class CDialogPic : public QWidget {
  Q_OBJECT
 public:
  explicit CDialogPic(QWidget* parent = nullptr);
  ~CDialogPic() override;

  CVerticalTree& Chart() { return chart_; }
  CChartView* View() const { return view_; }

  // 打开世系图 after its dialog's OK.
  bool OpenChart(const CTreeListData& tree, const OpenChartOptions& options);
  // 展开世系图: the confirmed settings (or none after Cancel), then opened.
  void ExpandChart(const std::optional<ChartSettings>& confirmed);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CVerticalTree chart_;
  CChartView* view_;
};
