#pragma once
#include "app/DialogBase.h"

// The small window that shows which page label is being written while a
// book prints into a PDF file. Its button closes the window; a run that
// reports its pages through ShowProgress stops there.
class CDialogPdfPage : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogPdfPage(QWidget* parent = nullptr);
  void SetPageLabel(const QString& label);
  QString PageLabel() const;
  // Shows the progress text of the page being written (the page sequence's
  // "第N页") and lets the window answer its button; false once the window
  // has been closed (the run is to stop).
  bool ShowProgress(const QString& text);
};
