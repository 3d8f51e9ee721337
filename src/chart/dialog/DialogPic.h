#pragma once
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "chart/ChartCommands.h"
#include "chart/VerticalTree.h"

class CChartView;
class GenealogyData;
class QLabel;

// The lineage page (族人世系图), the sixth tab of the information form: the
// chart view filling the page, and the loads and expansion the main window's
// chart commands run on it.
//
// The page also carries a family photo strip (six hidden boxes), a gallery
// of the selected member's pictures drawn into the gallery boxes the page
// holds (the page as built holds none: their pictures are skipped), rows of
// name labels, its own vertical scroll position, a sample filler for the
// chart and a list of names.
class CDialogPic : public QWidget {
  Q_OBJECT
 public:
  explicit CDialogPic(QWidget* parent = nullptr);
  ~CDialogPic() override;

  CVerticalTree& Chart() { return chart_; }
  CChartView* View() const { return view_; }

  // 打开世系图 after its dialog's OK.
  bool OpenChart(const GenealogyData& tree, const OpenChartOptions& options);
  // 展开世系图: the confirmed settings (or none after Cancel), then opened.
  void ExpandChart(const std::optional<ChartSettings>& confirmed);

  // ---- Photo strip and gallery of the member selected in the member tree.
  void SetMemberTree(const GenealogyData* tree) { memberTree_ = tree; }
  // The six photo boxes: each member's portrait, else res/default.jpg.
  void DrawAncestorPhotos();
  // The member's ".jpg" pictures into the gallery boxes 1068, 1064, 1070,
  // 1069, 1072 and 1071 in turn; six at most.
  void DrawMemberPictures();
  static constexpr int kPhotoBoxes[] = {1117, 1118, 1120, 1122, 1124, 1126};
  static constexpr int kGalleryBoxes[] = {1068, 1064, 1070, 1069, 1072, 1071};
  // The box (photo or gallery) with that control id, if the page has it.
  QLabel* Box(int id) const;

  // ---- Name labels: 150 x 20 pixels at (x, y + 110), in the label font.
  QLabel* AddNameLabel(const QString& text, int x, int y);
  // A row of the selected member's brothers and sisters, or of its first
  // child's children, 200 pixels apart from x 20.
  void AddSiblingLabels(int y);
  void AddGrandchildLabels(int y);
  void ClearNameLabels();
  const std::vector<QLabel*>& NameLabels() const { return labels_; }
  int LabelIdCounter() const { return labelId_; }
  const QFont& LabelFont() const { return labelFont_; }

  // ---- The rest.
  void SetNameList(const QStringList& names) { nameList_ = names; }
  const QStringList& NameList() const { return nameList_; }
  // A scroll step (ChartScrollCode) on the page's own vertical position.
  void OnVScroll(int code, int position);
  int VerticalScrollPosition() const { return vScroll_; }
  // Sample items below parent in the chart (the C library's generator).
  void FillSampleItems(TreeItem* parent, int depth);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawPhotoBox(int box, const QString& member);
  void AddLabelRow(const QStringList& texts, int y);

  CVerticalTree chart_;
  CChartView* view_;
  const GenealogyData* memberTree_ = nullptr;
  std::vector<QLabel*> labels_;
  int labelId_ = 5000;
  QFont labelFont_;
  QStringList nameList_;
  int vScroll_ = 0;
};
