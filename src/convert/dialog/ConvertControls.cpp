#include "convert/dialog/ConvertControls.h"

#include <QLabel>
#include <QPushButton>

#include "convert/dialog/ConvertIcon.h"
#include "convert/dialog/LinkLabel.h"
#include "platform/dialog/TemplateControls.h"

QWidget* ConvertProgramControl(const ControlEntry& entry, QWidget* parent) {
  switch (entry.kind) {
    case ControlKind::Link:
      return new CLinkLabel(entry.text, parent);
    case ControlKind::Icon: {
      auto* label = new QLabel(parent);
      label->setPixmap(ConvertIcon().pixmap(32, 32));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(entry.text, parent);
      button->setAutoDefault(true);
      button->setDefault(entry.style & kDefault);
      return button;
    }
    default:
      return nullptr;
  }
}

DialogTemplate ConvertTemplate(int resourceId, const QString& caption, int cx, int cy,
                               std::vector<ControlEntry> controls) {
  DialogTemplate t = tpl::Template(resourceId, caption, cx, cy, std::move(controls));
  t.fontFace = QStringLiteral("宋体");
  t.pointSize = 9;
  return t;
}
