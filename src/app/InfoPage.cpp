#include "app/InfoPage.h"

#include "app/Colours.h"

CPlaceholderPage::CPlaceholderPage(QWidget* parent) : QWidget(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colours::kFace);
  setPalette(p);
  setAutoFillBackground(true);
}
