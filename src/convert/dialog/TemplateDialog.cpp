#include "convert/dialog/TemplateDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "convert/dialog/ConvertIcon.h"
#include "convert/dialog/LinkLabel.h"

namespace {

QFont DialogFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(9);
  return font;
}

QTableWidget* CreateReportList(QWidget* parent, bool withHeader) {
  auto* list = new QTableWidget(parent);
  list->verticalHeader()->hide();
  list->horizontalHeader()->setVisible(withHeader);
  list->horizontalHeader()->setStretchLastSection(false);
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list->horizontalHeader()->setHighlightSections(false);
  list->setShowGrid(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectItems);
  list->setWordWrap(false);
  list->setTabKeyNavigation(false);
  const int rowHeight = QFontMetrics(parent->font()).height() + 4;
  list->verticalHeader()->setMinimumSectionSize(rowHeight);
  list->verticalHeader()->setDefaultSectionSize(rowHeight);
  if (withHeader) list->horizontalHeader()->setFixedHeight(rowHeight + 4);
  return list;
}

}  // namespace

CTemplateDialog::CTemplateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      units_(DialogFont()) {
  setFont(DialogFont());
  setSizeGripEnabled(false);
}

void CTemplateDialog::BuildFromTemplate(const QString& caption, int width, int height,
                                        const QVector<ControlSpec>& controls) {
  setWindowTitle(caption);
  setFixedSize(units_.ToPixels(width, height));
  QWidget* previousFocusable = nullptr;
  QVector<QWidget*> groupBoxes;
  for (const ControlSpec& control : controls) {
    QWidget* widget = CreateControl(control);
    QRect place = units_.ToPixels(control.x, control.y, control.w, control.h);
    // A stand-in face may need more height than the template's 8 units.
    if (control.kind == ControlKind::Label || control.kind == ControlKind::Link)
      place.setHeight(qMax(place.height(), widget->fontMetrics().height()));
    widget->setGeometry(place);
    if (control.id != 0) {
      widget->setObjectName(QStringLiteral("control%1").arg(control.id));
      controls_.insert(control.id, widget);
    }
    if (control.kind == ControlKind::GroupBox) groupBoxes << widget;
    if (widget->focusPolicy() & Qt::TabFocus) {
      if (previousFocusable) setTabOrder(previousFocusable, widget);
      previousFocusable = widget;
    }
  }
  // Group boxes only frame their half; they stay behind the controls inside
  // so those get the mouse.
  for (QWidget* box : groupBoxes) box->lower();
}

QWidget* CTemplateDialog::CreateControl(const ControlSpec& control) {
  const QString text = control.text ? QString::fromUtf16(control.text) : QString();
  switch (control.kind) {
    case ControlKind::DropList: {
      auto* combo = new QComboBox(this);
      combo->setMaxVisibleItems(qMax(1, control.h / 12));
      return combo;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(true);
      button->setDefault(control.kind == ControlKind::DefaultButton);
      return button;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text, this);
    case ControlKind::Label: {
      auto* label = new QLabel(text, this);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Edit:
      return new QLineEdit(this);
    case ControlKind::ReportList:
      return CreateReportList(this, true);
    case ControlKind::ReportListNoHeader:
      return CreateReportList(this, false);
    case ControlKind::Icon: {
      auto* label = new QLabel(this);
      label->setPixmap(ConvertIcon().pixmap(32, 32));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::EtchedLine: {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      return line;
    }
    case ControlKind::Link:
      return new CLinkLabel(text, this);
  }
  return new QWidget(this);
}
