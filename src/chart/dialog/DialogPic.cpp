#include "chart/dialog/DialogPic.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "chart/ChartScroll.h"
#include "chart/dialog/ChartView.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/MemberPictures.h"
#include "store/PictureStore.h"
#include "store/GenealogyData.h"

namespace {

// The label font: 14 pixels high, weight 100, the face as the page names it.
QFont MakeLabelFont() {
  QFont font(QStringLiteral("=@system"));
  font.setPixelSize(14);
  font.setWeight(QFont::Thin);
  return font;
}

// Shows the picture stretched over the box; false when it does not decode.
bool ShowPicture(QLabel* box, const QImage& picture) {
  if (picture.isNull()) return false;
  box->setPixmap(QPixmap::fromImage(picture.scaled(box->size())));
  return true;
}

// res/default.jpg below the member tree's folder prefix. The folder and the
// file are joined one name at a time: a joined name may hold no separator.
QString DefaultPicturePath(const QString& folderPrefix) {
  return JoinInside(JoinInside(ResolvePath(folderPrefix), QStringLiteral("res")), QStringLiteral("default.jpg"));
}

}  // namespace

CDialogPic::CDialogPic(QWidget* parent)
    : QWidget(parent), view_(new CChartView(chart_, this)), labelFont_(MakeLabelFont()) {
  // The photo boxes are hidden controls of the page.
  for (int id : kPhotoBoxes) {
    auto* box = new QLabel(this);
    box->setObjectName(QString::number(id));
    box->setScaledContents(true);
    box->resize(52, 68);
    box->hide();
  }
}

CDialogPic::~CDialogPic() { delete view_; }

bool CDialogPic::OpenChart(const GenealogyData& tree, const OpenChartOptions& options) {
  const bool loaded = OpenLineageChart(chart_, tree, options);
  memberTree_ = &tree;
  view_->Refresh();
  return loaded;
}

void CDialogPic::ExpandChart(const std::optional<ChartSettings>& confirmed) {
  ExpandLineageChart(chart_, confirmed);
  view_->Refresh();
}

QLabel* CDialogPic::Box(int id) const {
  return findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void CDialogPic::DrawPhotoBox(int id, const QString& member) {
  QLabel* box = Box(id);
  if (!box) return;
  if (!member.isEmpty()) {
    const std::optional<QByteArray> portrait = ReadPortrait(memberTree_->GenealogyName(), member);
    if (portrait && ShowPicture(box, QImage::fromData(*portrait))) return;
  }
  // The default picture missing: the box stays as it was.
  ShowPicture(box, ReadPictureFile(DefaultPicturePath(memberTree_->m_strFolderPrefix)));
}

void CDialogPic::DrawAncestorPhotos() {
  if (!memberTree_ || memberTree_->m_strFolderPrefix.isEmpty()) return;
  const bool selected = memberTree_->Tree().GetSelectedItem() != nullptr;
  for (const PhotoStripBox& box : PhotoStripMembers(*memberTree_)) {
    // The member's own box stays untouched while no member is selected.
    if (box.box == 1124 && !selected) continue;
    DrawPhotoBox(box.box, box.member);
  }
}

void CDialogPic::DrawMemberPictures() {
  if (!memberTree_) return;
  const QString member =
      memberTree_->GetItemMemberName(memberTree_->Tree().GetItemText(memberTree_->Tree().GetSelectedItem()));
  const std::optional<std::vector<QByteArray>> pictures =
      ReadMemberJpegPictures(memberTree_->GenealogyName(), member, std::size(kGalleryBoxes));
  if (!pictures) return;
  for (std::size_t i = 0; i < pictures->size(); ++i) {
    QLabel* box = Box(kGalleryBoxes[i]);
    if (!box) continue;  // a box the page lacks is skipped
    ShowPicture(box, QImage::fromData((*pictures)[i]));
    ++labelId_;
  }
}

QLabel* CDialogPic::AddNameLabel(const QString& text, int x, int y) {
  ++labelId_;
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::number(labelId_));
  label->setGeometry(x, y + 110, 150, 20);
  label->setFont(labelFont_);
  label->show();
  labels_.push_back(label);
  return label;
}

void CDialogPic::AddLabelRow(const QStringList& texts, int y) {
  for (int made = 0; made < texts.size(); ++made) {
    AddNameLabel(texts[made], 20 + 200 * made, y);
    labelId_ += 2;
  }
}

void CDialogPic::AddSiblingLabels(int y) {
  if (memberTree_) AddLabelRow(SiblingLabelTexts(*memberTree_), y);
}

void CDialogPic::AddGrandchildLabels(int y) {
  if (memberTree_) AddLabelRow(GrandchildLabelTexts(*memberTree_), y);
}

void CDialogPic::ClearNameLabels() {
  for (QLabel* label : labels_) delete label;
  labels_.clear();
  labelId_ = 5000;
}

void CDialogPic::OnVScroll(int code, int position) {
  const int next = PageScrollStep(code, vScroll_, position);
  if (next == vScroll_) return;
  vScroll_ = next;
  update();
}

void CDialogPic::FillSampleItems(TreeItem* parent, int depth) {
  // The generator's numbers taken in the 0 to 32767 the texts were chosen by.
  chart_.FillSampleItems(parent, depth, [] { return std::rand() % 32768; });
  view_->Refresh();
}

void CDialogPic::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}
