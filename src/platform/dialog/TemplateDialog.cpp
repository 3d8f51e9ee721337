#include "platform/dialog/TemplateDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// A list in report mode: one line per row, whole cells, no editing.
QTableWidget* MakeReportList(QWidget* parent, bool withHeader) {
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

// Text controls one line high in the template may need more height with a
// stand-in face than the template gives them; they grow downwards.
bool GrowsToItsText(ControlKind kind) {
  return kind == ControlKind::Static || kind == ControlKind::Link ||
         kind == ControlKind::CheckBox || kind == ControlKind::Radio;
}

}  // namespace

void KeepRowApart(const std::vector<QWidget*>& row, int right, int gap) {
  for (std::size_t i = 1; i < row.size(); ++i) {
    const int start = row[i - 1]->geometry().right() + 1 + gap;
    if (row[i]->x() < start) row[i]->move(start, row[i]->y());
  }
  if (row.empty()) return;
  const int over = row.back()->geometry().right() + 1 - right;
  if (over > 0)
    for (QWidget* control : row) control->move(control->x() - over, control->y());
}

CTemplateDialog::CTemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent,
                                 const ControlFactory& programControls)
    : QDialog(parent),
      resourceId_(dialogTemplate.resourceId),
      units_(DialogUnits::DialogFont(dialogTemplate.fontFace, dialogTemplate.pointSize)) {
  setFont(DialogUnits::DialogFont(dialogTemplate.fontFace, dialogTemplate.pointSize));
  setWindowTitle(dialogTemplate.caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(units_.ToPixels(dialogTemplate.cx, dialogTemplate.cy));
  BuildControls(dialogTemplate, programControls);
}

void CTemplateDialog::BuildControls(const DialogTemplate& dialogTemplate,
                                    const ControlFactory& programControls) {
  QButtonGroup* radioGroup = nullptr;
  ControlKind previous = ControlKind::Static;
  std::vector<QWidget*> groupBoxes;
  for (const ControlEntry& entry : dialogTemplate.controls) {
    QWidget* control = MakeControl(entry, programControls);
    if (entry.kind == ControlKind::Radio) {
      if (!radioGroup || previous != ControlKind::Radio || (entry.style & kGroupStart))
        radioGroup = new QButtonGroup(this);
      radioGroup->addButton(static_cast<QRadioButton*>(control));
    }
    previous = entry.kind;
    // A combo box's height in a template includes its drop-down list; the
    // closed box is one line high and Qt sizes the list itself.
    const int cy = entry.kind == ControlKind::ComboBox ? qMin(entry.cy, 14) : entry.cy;
    QRect place = units_.ToPixels(entry.x, entry.y, entry.cx, cy);
    if (GrowsToItsText(entry.kind))
      place.setHeight(qMax(place.height(), control->fontMetrics().height()));
    control->setGeometry(place);
    if (entry.id != -1) control->setObjectName(QStringLiteral("control%1").arg(entry.id));
    if (entry.kind == ControlKind::GroupBox) groupBoxes.push_back(control);
    if (entry.style & kHidden) control->hide();
    if (entry.style & kDisabled) control->setEnabled(false);
    controls_.emplace_back(entry.id, control);
  }
  // Group boxes only frame their part; they stay behind the controls inside
  // so those get the mouse.
  for (QWidget* box : groupBoxes) box->lower();
  KeepLabelsClear(dialogTemplate);
}

void FitTextToControl(QLabel& label) {
  label.setWordWrap(false);
  const int room = label.contentsRect().width();
  QFont font = label.font();
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  const auto needed = [&label](const QFont& f) { return QFontMetrics(f).horizontalAdvance(label.text()); };
  while (room > 0 && needed(font) > room && font.pixelSize() > 6) font.setPixelSize(font.pixelSize() - 1);
  label.setFont(font);
}

void CTemplateDialog::KeepLabelsClear(const DialogTemplate& dialogTemplate) {
  // Templates place a label and the box it names a unit into each other
  // here and there; the label's text gives way where it still fits.
  constexpr int kGap = 2;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(controls_[i].second);
    const ControlEntry& entry = dialogTemplate.controls[i];
    if (!label || entry.kind != ControlKind::Static || label->text().isEmpty() || (entry.style & kHidden))
      continue;
    QRect place = label->geometry();
    for (std::size_t j = 0; j < controls_.size(); ++j) {
      const ControlKind kind = dialogTemplate.controls[j].kind;
      if (j == i || kind == ControlKind::Static || kind == ControlKind::GroupBox ||
          (dialogTemplate.controls[j].style & kHidden))
        continue;
      const QRect other = controls_[j].second->geometry();
      if (!other.intersects(place)) continue;
      if (other.left() <= place.left() && other.right() < place.right())
        place.setLeft(other.right() + 1 + kGap);
      else if (other.left() > place.left() && other.right() >= place.right())
        place.setRight(other.left() - 1 - kGap);
    }
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (place != label->geometry() && place.width() >= needed) label->setGeometry(place);
  }
}

QWidget* CTemplateDialog::MakeControl(const ControlEntry& entry,
                                      const ControlFactory& programControls) {
  const int id = entry.id;
  auto connectClick = [this, id](QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this, id] { OnControlCommand(id); });
  };
  if (programControls) {
    if (QWidget* own = programControls(entry, this)) {
      if (auto* button = qobject_cast<QAbstractButton*>(own)) connectClick(button);
      return own;
    }
  }
  switch (entry.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(entry.text, this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment((entry.style & kCentre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      label->setWordWrap(true);
      if (entry.style & kNotify) {
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        notifyingStatics_[label] = id;
      }
      return label;
    }
    case ControlKind::Picture:
    case ControlKind::Icon: {
      auto* label = new QLabel(this);
      label->setScaledContents(entry.kind == ControlKind::Picture);
      return label;
    }
    case ControlKind::Edit:
      if (entry.style & kMultiline) {
        auto* edit = new QPlainTextEdit(entry.text, this);
        edit->setReadOnly(entry.style & kReadOnly);
        return edit;
      } else {
        auto* edit = new QLineEdit(entry.text, this);
        edit->setReadOnly(entry.style & kReadOnly);
        return edit;
      }
    case ControlKind::PushButton:
    case ControlKind::VxButton: {
      auto* button = new QPushButton(entry.text, this);
      button->setAutoDefault(false);
      button->setDefault(entry.style & kDefault);
      connectClick(button);
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(entry.text, this);
      connectClick(box);
      return box;
    }
    case ControlKind::Radio: {
      auto* radio = new QRadioButton(entry.text, this);
      radio->setAutoExclusive(false);
      connectClick(radio);
      return radio;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(entry.text, this);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(this);
      // The template's height includes the drop-down list, 12 units a line.
      combo->setMaxVisibleItems(qMax(1, entry.cy / 12));
      return combo;
    }
    case ControlKind::ListBox:
      return new QListWidget(this);
    case ControlKind::ListView:
      return MakeReportList(this, !(entry.style & kNoHeader));
    case ControlKind::EtchedLine: {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      return line;
    }
    case ControlKind::Link: {
      auto* label = new QLabel(entry.text, this);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::RichEdit: {
      auto* edit = new QTextEdit(this);
      edit->setReadOnly(entry.style & kReadOnly);
      return edit;
    }
  }
  return new QWidget(this);
}

QWidget* CTemplateDialog::GetDlgItem(int id) const {
  for (const auto& [controlId, widget] : controls_)
    if (controlId == id) return widget;
  return nullptr;
}

QWidget* CTemplateDialog::ControlAt(int index) const {
  return index >= 0 && index < static_cast<int>(controls_.size()) ? controls_[index].second : nullptr;
}

QString CTemplateDialog::GetDlgItemText(int id) const {
  QWidget* w = GetDlgItem(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
  if (auto* edit = qobject_cast<QTextEdit*>(w)) return edit->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  return {};
}

void CTemplateDialog::SetDlgItemText(int id, const QString& text) {
  QWidget* w = GetDlgItem(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
  else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) edit->setPlainText(text);
  else if (auto* edit = qobject_cast<QTextEdit*>(w)) edit->setPlainText(text);
  else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
  else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(text);
  else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(text);
}

bool CTemplateDialog::IsDlgButtonChecked(int id) const {
  auto* button = Item<QAbstractButton>(id);
  return button && button->isChecked();
}

void CTemplateDialog::CheckDlgButton(int id, bool checked) {
  if (auto* button = Item<QAbstractButton>(id)) button->setChecked(checked);
}

void CTemplateDialog::ShowDlgItem(int id, bool show) {
  if (QWidget* w = GetDlgItem(id)) w->setVisible(show);
}

void CTemplateDialog::EnableDlgItem(int id, bool enable) {
  if (QWidget* w = GetDlgItem(id)) w->setEnabled(enable);
}

void CTemplateDialog::SetBackgroundColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
}

void CTemplateDialog::EnsureInitialised() {
  if (initialised_) return;
  initialised_ = true;
  if (OnInitDialog()) {
    for (const auto& [id, widget] : controls_) {
      if (!widget->isHidden() && widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus) {
        widget->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
}

int CTemplateDialog::DoModal() {
  EnsureInitialised();
  return exec();
}

void CTemplateDialog::CreateModeless(QWidget* owner) {
  if (owner) {
    setParent(owner, windowFlags() | Qt::Dialog);
  }
  EnsureInitialised();
  setModal(false);
  show();
}

void CTemplateDialog::showEvent(QShowEvent* event) {
  EnsureInitialised();
  QDialog::showEvent(event);
}

void CTemplateDialog::EndDialog(int result) { done(result); }

void CTemplateDialog::OnControlCommand(int id) {
  if (id == IDOK_RESULT) OnOK();
  else if (id == IDCANCEL_RESULT) OnCancel();
  else OnCommand(id);
}

void CTemplateDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier) {
    // Enter presses the default button; without one it means OK.
    for (const auto& [id, widget] : controls_) {
      auto* button = qobject_cast<QPushButton*>(widget);
      if (button && button->isDefault() && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
    }
    if (GetDlgItem(IDOK_RESULT)) {
      OnControlCommand(IDOK_RESULT);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

bool CTemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto it = notifyingStatics_.find(watched);
    if (it != notifyingStatics_.end()) {
      OnControlCommand(it->second);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
