#include "app/FurtherDialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "app/Colours.h"
#include "app/MakerInfo.h"
#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"

using namespace tpl;

CDialogHelp::CDialogHelp(QWidget* parent)
    : CDialogBase(Template(224, QStringLiteral("动态帮助"), 387, 230,
                           {Text(QStringLiteral("操作步骤"), 10, 3, 60, 8),
                            {kSteps, ControlKind::ListBox, {}, 7, 15, 373, 113, 0},
                            Text(QStringLiteral("版本信息"), 9, 132, 60, 8),
                            {kVersion, ControlKind::ListBox, {}, 7, 143, 373, 60, 0},
                            Flat(2, QStringLiteral("退出"), 19, 209)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
}

bool CDialogHelp::OnInitDialog() {
  listFont_ = QFont(QStringLiteral("宋体"));
  listFont_.setPixelSize(18);
  auto* steps = Item<QListWidget>(kSteps);
  auto* version = Item<QListWidget>(kVersion);
  steps->setFont(listFont_);
  version->setFont(listFont_);
  steps->setSortingEnabled(true);
  steps->addItems({QStringLiteral("1:在族谱管理菜单里使用新建家谱菜单新建家谱"),
                   QStringLiteral("2:在左侧窗口按右键添加族人"),
                   QStringLiteral("3:在左侧窗口双击某一族人，在右侧窗口编制族人其他信息"),
                   QStringLiteral("4:在右侧窗口按保存按钮保存族人其他信息")});
  version->addItems({maker::kProductVersion + QStringLiteral("  ") + maker::kWebAddress,
                     maker::kContactLine});
  return true;
}

CDialogSave::CDialogSave(QWidget* parent)
    : CDialogBase(Template(139, QStringLiteral("保存"), 190, 94,
                           {Text(QStringLiteral("保存树关系吗?"), 51, 26, 100, 8),
                            Flat(2, QStringLiteral("取消"), 105, 57),
                            Flat(1, QStringLiteral("确定"), 28, 57)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
}

CDialogPdf::CDialogPdf(QWidget* parent)
    : CDialogBase(Template(286, QStringLiteral("打印族谱"), 186, 90,
                           {Text(QStringLiteral("打印族谱， 请稍后"), 46, 23, 94, 13),
                            Push(1, QStringLiteral("退出"), 51, 55, kDefault)}),
                  parent) {}

void CDialogPdf::OnOK() {
  if (m_stopFlag) *m_stopFlag = 1;
  EndDialog(IDOK_RESULT);
}

CDialogDebug::CDialogDebug(QWidget* parent)
    : CDialogBase(Template(292, QStringLiteral("Dialog"), 324, 194,
                           {Push(1, QStringLiteral("确定"), 93, 156, kDefault),
                            Push(2, QStringLiteral("取消"), 179, 155),
                            {kMarker, ControlKind::Static, QStringLiteral("--------"), 137, 38, 22, 8, kNotify}}),
                  parent) {
  if (auto* marker = Item<QLabel>(kMarker)) FitTextToControl(*marker);
}

void CDialogDebug::OnCommand(int id) {
  if (id != kMarker) return;
  debugWritten_ = true;
  update();
  ShowMessage(QString());
}

void CDialogDebug::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (debugWritten_) painter.drawText(100, 100, QStringLiteral("debug"));
}

CDialogChineseDate::CDialogChineseDate(QWidget* parent)
    : CDialogBase(Template(288, QStringLiteral("中文日期"), 226, 107,
                           {Text(QStringLiteral("英文日期分隔符号"), 34, 32, 70, 8),
                            Edit(kSeparator, 107, 30, 68, 14),
                            Flat(1, QStringLiteral("全英文日期"), 23, 69),
                            Flat(kMarkedDates, QStringLiteral("年月日日期"), 83, 69),
                            Flat(2, QStringLiteral("退出"), 144, 69)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
}
