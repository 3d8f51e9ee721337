#include "app/DialogPdfPage.h"

#include <QCoreApplication>

namespace {
constexpr int kPageLabel = 1378;

DialogTemplate PdfPageTemplate() {
  DialogTemplate t;
  t.resourceId = 290;
  t.caption = QStringLiteral("打印页码");
  t.cx = 193;
  t.cy = 90;
  t.controls = {
      {kPageLabel, ControlKind::Static, QStringLiteral("静态"), 28, 24, 138, 12, 0},
      {2, ControlKind::PushButton, QStringLiteral("退出"), 72, 60, 50, 14, 0},
  };
  return t;
}
}  // namespace

CDialogPdfPage::CDialogPdfPage(QWidget* parent) : CDialogBase(PdfPageTemplate(), parent) {}

void CDialogPdfPage::SetPageLabel(const QString& label) { SetDlgItemText(kPageLabel, label); }

QString CDialogPdfPage::PageLabel() const { return GetDlgItemText(kPageLabel); }

bool CDialogPdfPage::ShowProgress(const QString& text) {
  if (!isVisible()) return false;
  SetPageLabel(text);
  QCoreApplication::processEvents();
  return isVisible();
}
