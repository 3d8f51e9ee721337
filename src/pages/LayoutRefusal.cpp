#include "pages/LayoutRefusal.h"

QString LayoutRefusalOf(const QString& label) {
  return label.isEmpty() ? label : label + QStringLiteral("设置不正确，请修改！");
}
