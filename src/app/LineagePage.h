#pragma once
#include "app/InfoPage.h"
#include "chart/dialog/DialogPic.h"

// The lineage page as a page of the information form.
class CLineageInfoPage : public CDialogPic, public CInfoPage {
  Q_OBJECT
 public:
  explicit CLineageInfoPage(QWidget* parent = nullptr) : CDialogPic(parent) {}
  QWidget* PageWidget() override { return this; }
};
