#pragma once
#include "app/DialogBase.h"

// The small window that shows which page label is being written while a
// book prints into a PDF file. Its button closes the window only; the
// printing goes on.
class CDialogPdfPage : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogPdfPage(QWidget* parent = nullptr);
  void SetPageLabel(const QString& label);
  QString PageLabel() const;
};
