#include "app/DialogJiapu.h"

#include "app/Colours.h"
#include "app/DialogTexts.h"

namespace {
DialogTemplate JiapuTemplate() {
  DialogTemplate t;
  t.resourceId = 262;
  t.caption = QStringLiteral("拆分族谱");
  t.cx = 198;
  t.cy = 89;
  t.controls = {
      {-1, ControlKind::Static, QStringLiteral("拆分族谱？"), 24, 18, 148, 30, 0},
      {1, ControlKind::PushButton, QStringLiteral("确定"), 34, 62, 50, 14, kDefault},
      {2, ControlKind::PushButton, QStringLiteral("取消"), 114, 62, 50, 14, 0},
  };
  return t;
}
}  // namespace

CDialogJiapu::CDialogJiapu(QWidget* parent) : CDialogBase(JiapuTemplate(), parent) {
  SetBackgroundColour(colours::kConfirmation);
}

bool CDialogJiapu::OnInitDialog() {
  const DialogTexts texts = JiapuTexts(m_mode, m_message);
  SetDlgItemText(-1, texts.text);
  setWindowTitle(texts.caption);
  return true;
}
