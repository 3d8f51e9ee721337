#pragma once
#include "platform/dialog/ProgramControls.h"

// Window 297 "文本窗口": a resizable scratch pad of one editor, modeless.
class CDialogRicheditInfo : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kEditor = 1494 };
  explicit CDialogRicheditInfo(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void resizeEvent(QResizeEvent* event) override;
};
