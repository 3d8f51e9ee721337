#include "app/ConfirmationDialogs.h"

#include <QLabel>

#include "app/AppIcons.h"
#include "app/Colours.h"
#include "app/DialogTexts.h"

namespace {

ControlEntry Text(const char* text, int x, int y, int cx, int cy) {
  return {-1, ControlKind::Static, QString::fromUtf8(text), x, y, cx, cy, 0};
}
ControlEntry Flat(int id, const char* text, int x, int y) {
  return {id, ControlKind::VxButton, QString::fromUtf8(text), x, y, 50, 16, 0};
}
ControlEntry Push(int id, const char* text, int x, int y, unsigned style = 0) {
  return {id, ControlKind::PushButton, QString::fromUtf8(text), x, y, 50, 14, style};
}

DialogTemplate Template(int id, const char* caption, int cx, int cy, std::vector<ControlEntry> controls) {
  DialogTemplate t;
  t.resourceId = id;
  t.caption = QString::fromUtf8(caption);
  t.cx = cx;
  t.cy = cy;
  t.controls = std::move(controls);
  return t;
}

}  // namespace

CDialog2::CDialog2(QWidget* parent)
    : CDialogBase(Template(132, "删除", 166, 78,
                           {Text("删除节点吗？", 24, 20, 118, 12), Flat(1, "确认", 22, 48),
                            Flat(2, "取消", 94, 48)}), parent) {
  SetBackgroundColour(colours::kFace);
}

bool CDialog2::OnInitDialog() {
  const DialogTexts texts = Dialog2Texts(m_mode);
  setWindowTitle(texts.caption);
  SetDlgItemText(-1, texts.text);
  return true;
}

CDialog5::CDialog5(QWidget* parent)
    : CDialogBase(Template(151, "删除信息", 186, 90,
                           {Text("删除信息吗?", 30, 24, 130, 12), Flat(1, "确定", 30, 60),
                            Flat(2, "取消", 106, 60)}), parent) {
  SetBackgroundColour(colours::kFace);
}

CDialog16::CDialog16(QWidget* parent)
    : CDialogBase(Template(212, "删除", 186, 90,
                           {Text("删除家谱  ?", 30, 24, 130, 12), Push(1, "确定", 30, 62, kDefault),
                            Push(2, "取消", 106, 62)}), parent) {}

CDialog28::CDialog28(QWidget* parent)
    : CDialogBase(Template(265, "更新", 186, 90,
                           {Text("更新数据库吗？", 30, 24, 130, 12), Push(1, "确定", 30, 62, kDefault),
                            Push(2, "取消", 106, 62)}), parent) {}

CDialogEx::CDialogEx(QWidget* parent)
    : CDialogBase(Template(183, "程序退出", 213, 114,
                           {Text("退出程序 ", 54, 26, 140, 12),
                            ControlEntry{-1, ControlKind::Icon, {}, 20, 20, 21, 20, 0},
                            Text("请定期删除file目录下的数据库备份文件 ", 20, 54, 184, 12),
                            Flat(1, "确定", 40, 84), Flat(2, "取消", 122, 84)}), parent) {
  SetBackgroundColour(colours::kFace);
  if (auto* icon = qobject_cast<QLabel*>(ControlAt(1))) icon->setPixmap(AppIconPixmap(191, 32));
}

CDialogRename::CDialogRename(QWidget* parent)
    : CDialogBase(Template(261, "同名节点", 194, 62,
                           {Text("族人重名，继续添加吗？", 24, 14, 150, 12), Flat(1, "添加", 36, 36),
                            Flat(2, "取消", 108, 36)}), parent) {
  SetBackgroundColour(colours::kFace);
}
