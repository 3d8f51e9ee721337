#include "tools/dialog/TextWindow.h"

#include <QTextEdit>

#include "platform/dialog/TemplateControls.h"
#include "tools/dialog/TextEditorSetup.h"

CDialogRicheditInfo::CDialogRicheditInfo(QWidget* parent)
    : CFeatureDialog(tpl::Template(297, QStringLiteral("文本窗口"), 480, 385,
                                   {{kEditor, ControlKind::RichEdit, {}, 0, 0, 478, 385, kMultiline},
                                    {1, ControlKind::PushButton, QStringLiteral("退出"), 253, 371, 50, 14, kHidden}}),
                     parent) {
  // It takes the size its owner gives it (a page: the form's tab area).
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setSizeGripEnabled(true);
}

bool CDialogRicheditInfo::OnInitDialog() {
  SetUpTextEditor(Item<QTextEdit>(kEditor));
  return true;
}

void CDialogRicheditInfo::resizeEvent(QResizeEvent* event) {
  CFeatureDialog::resizeEvent(event);
  // The editor stays 10 pixels inside the left, right and bottom edges.
  GetDlgItem(kEditor)->setGeometry(rect().adjusted(10, 30, -10, -10));
}
