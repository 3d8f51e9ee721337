#include "TemplateDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ConvertIcon.h"
#include "LinkLabel.h"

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
  for (const ControlSpec& spec : controls) {
    QWidget* widget = CreateControl(spec);
    QRect place = units_.ToPixels(spec.x, spec.y, spec.w, spec.h);
    // A stand-in face may need more height than the template's 8 units.
    if (spec.kind == ControlKind::Label || spec.kind == ControlKind::Link)
      place.setHeight(qMax(place.height(), widget->fontMetrics().height()));
    widget->setGeometry(place);
    if (spec.id != 0) {
      widget->setObjectName(QStringLiteral("control%1").arg(spec.id));
      controls_.insert(spec.id, widget);
    }
    if (spec.kind == ControlKind::GroupBox) groupBoxes << widget;
    if (widget->focusPolicy() & Qt::TabFocus) {
      if (previousFocusable) setTabOrder(previousFocusable, widget);
      previousFocusable = widget;
    }
  }
  // Group boxes only frame their half; they stay behind the controls inside
  // so those get the mouse.
  for (QWidget* box : groupBoxes) box->lower();
}

QWidget* CTemplateDialog::CreateControl(const ControlSpec& spec) {
  const QString text = spec.text ? QString::fromUtf16(spec.text) : QString();
  switch (spec.kind) {
    case ControlKind::DropList: {
      auto* combo = new QComboBox(this);
      combo->setMaxVisibleItems(qMax(1, spec.h / 12));
      return combo;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(true);
      button->setDefault(spec.kind == ControlKind::DefaultButton);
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
