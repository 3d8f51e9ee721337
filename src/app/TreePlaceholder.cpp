#include "app/TreePlaceholder.h"

#include <QHeaderView>

#include "app/Colours.h"

CTreePlaceholder::CTreePlaceholder(QWidget* parent) : QTreeWidget(parent) {
  header()->hide();
  setColumnCount(1);
  QPalette p = palette();
  p.setColor(QPalette::Base, colours::kTree);
  setPalette(p);
}
