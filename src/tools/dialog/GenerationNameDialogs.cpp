/*
 * Runs two small forms over the generation names of one genealogy. The first hands the typed name
 * and generation to a names object built afresh for each command, so nothing is carried from one
 * command to the next. The second turns the stored names into labels beside a picture and can read
 * their texts back. Both use m_genealogyName at that moment, so it has to be set before a command
 * arrives or the second form is initialised.
 */
#include "tools/dialog/GenerationNameDialogs.h"

#include <QLabel>
#include <algorithm>

#include "platform/WorkingFolder.h"
#include "platform/dialog/TemplateControls.h"
#include "tools/GenerationNames.h"

using namespace tpl;

namespace {

const QColor kDialogFace(246, 246, 246);
constexpr int kFirstLabelId = 5001;

}  // namespace

CDialogBf::CDialogBf(QWidget* parent)
    : CFeatureDialog(Template(193, "字辈管理", 264, 129,
                              {Text("字辈名称:", 15, 35, 36, 8), Edit(kName, 63, 33, 122, 14),
                               Flat(kUpdateMembers, "更新数据库", 195, 33), Text("代数:", 29, 60, 20, 8),
                               Edit(kGeneration, 64, 58, 121, 14), Flat(kAdd, "添加", 18, 102, 38),
                               Flat(kModify, "修改", 73, 102, 39), Flat(kDelete, "删除", 128, 102, 38),
                               Flat(2, "返回", 180, 102, 41)}),
                     parent) {
  SetBackgroundColour(kDialogFace);
}

void CDialogBf::OnCommand(int id) {
  CGenerationNames names(m_genealogyName);
  names.confirmUpdate = m_confirmUpdate;
  const QString name = GetDlgItemText(kName);
  const QString generation = GetDlgItemText(kGeneration);
  switch (id) {
    case kAdd: names.Add(name, generation); break;
    case kModify: names.Modify(name, generation); break;
    case kDelete: names.Delete(generation); break;
    // Only this command is handed the tree; the other three work from the typed texts alone.
    case kUpdateMembers: names.UpdateMembers(name, generation, m_pTreeList); break;
    default: break;
  }
}

CDialogBfd::CDialogBfd(QWidget* parent)
    : CFeatureDialog(Template(194, "字辈显示", 630, 254,
                              {{kPicture, ControlKind::Picture, {}, 0, 0, 247, 255, 0}, Flat(2, "返回", 548, 230)}),
                     parent) {
  SetBackgroundColour(kDialogFace);
  // The picture of a generation-name row, as the working folder's res holds
  // it, left of the names' labels and in its own proportions.
  const QImage picture(ResolvePath(QStringLiteral(".\\res\\字辈图示.png")));
  auto* frame = Item<QLabel>(kPicture);
  // A missing picture has a width of 0, which the proportion below would divide by.
  if (picture.isNull()) return;
  frame->setPixmap(QPixmap::fromImage(picture));
  // Leaves 8 pixels free before the first label. At a width of 200, a 400 by 300 picture gives a
  // height of 200 * 300 / 400 = 150, and the frame never grows past its template height.
  const int width = std::min(frame->width(), kGenerationNameLabelsLeft - 8);
  frame->resize(width, std::min(frame->height(), width * picture.height() / picture.width()));
}

bool CDialogBfd::OnInitDialog() {
  int id = kFirstLabelId;
  for (const GenerationNameLabel& label : GenerationNameLabels(m_genealogyName)) {
    auto* text = new QLabel(label.text, this);
    // The object names run on from 5001 without a gap; LabelTexts depends on that to find the
    // labels.
    text->setObjectName(QString::number(id++));
    text->setGeometry(label.x, label.y, 80, 20);
    text->show();
  }
  return true;
}

QStringList CDialogBfd::LabelTexts() const {
  QStringList texts;
  // Stops at the first id without a label: with three names it reads 5001 to 5003 and ends at
  // 5004.
  for (int id = kFirstLabelId;; ++id) {
    const auto* label = findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly);
    if (!label) break;
    texts << label->text();
  }
  return texts;
}
