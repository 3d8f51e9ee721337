#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {

// The text as drawn: "&" marks the mnemonic and "&&" is one "&".
QString Shown(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

QString Name(const QWidget& control, const QWidget& window) {
  if (!control.objectName().isEmpty()) return control.objectName();
  const QPoint at = control.mapTo(&window, QPoint(0, 0));
  return QStringLiteral("%1@%2,%3").arg(QString::fromLatin1(control.metaObject()->className())).arg(at.x()).arg(at.y());
}

// The size a text takes in `fm`: one line, or wrapped to `width` when the
// control wraps.
QSize Needed(const QFontMetrics& fm, const QString& text, bool wraps, int width) {
  if (!wraps) return QSize(fm.horizontalAdvance(text), fm.height());
  // Lines are counted in line spacings and given the font's height each, as
  // the windows give a one-line text its font's height.
  const QRect wrapped = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
  const int lines = qMax(1, qRound(double(wrapped.height()) / fm.lineSpacing()));
  return QSize(wrapped.width(), lines * fm.height());
}

// Where a label's text lies inside it, in its parent's coordinates.
QRect TextArea(const QLabel& label) {
  const QRect room = label.contentsRect();
  const QSize needed = Needed(label.fontMetrics(), label.text(), label.wordWrap(), room.width());
  return QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed.boundedTo(room.size()), room)
      .translated(label.pos());
}

// The part of a sibling that would cover a text: a label's own text, the
// whole of any other control; group boxes only frame, they cover nothing.
QRect Cover(const QWidget& sibling) {
  if (qobject_cast<const QGroupBox*>(&sibling)) return {};
  if (const auto* label = qobject_cast<const QLabel*>(&sibling)) {
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return {};
    return TextArea(*label);
  }
  return sibling.geometry();
}

class Findings {
 public:
  explicit Findings(const QWidget& window) : window_(window) {}
  // `room` is in the control's coordinates; a text that fits it must also
  // not lie under a sibling control.
  void Check(const QWidget& control, const QString& text, const QRect& room, bool wraps = false,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    if (text.trimmed().isEmpty()) return;
    const QSize needed = Needed(control.fontMetrics(), text, wraps, room.width());
    if (needed.width() > room.width() || needed.height() > room.height()) {
      list_ << QStringLiteral("%1 '%2': needs %3x%4, has %5x%6")
                   .arg(Name(control, window_), text)
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(room.width())
                   .arg(room.height());
      return;
    }
    const QRect area = QStyle::alignedRect(control.layoutDirection(), alignment, needed, room).translated(control.pos());
    if (!control.parentWidget()) return;
    for (const QWidget* sibling : control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling == &control || !sibling->isVisibleTo(&window_)) continue;
      const QRect covered = Cover(*sibling).intersected(area);
      if (covered.isEmpty()) continue;
      list_ << QStringLiteral("%1 '%2': %3x%4 of it under %5")
                   .arg(Name(control, window_), text)
                   .arg(covered.width())
                   .arg(covered.height())
                   .arg(Name(*sibling, window_));
    }
  }
  QStringList list() const { return list_; }

 private:
  const QWidget& window_;
  QStringList list_;
};

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  return option;
}

}  // namespace

QStringList ClippedTexts(const QWidget& window) {
  Findings findings(window);
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    QStyle* style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (label->textFormat() == Qt::RichText || !label->pixmap().isNull()) continue;
      findings.Check(*label, Shown(label->text()), label->contentsRect(), label->wordWrap(), label->alignment());
    } else if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
      const QStyleOptionButton option = ButtonOption(*check);
      findings.Check(*check, Shown(check->text()), style->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
      const QStyleOptionButton option = ButtonOption(*radio);
      findings.Check(*radio, Shown(radio->text()),
                     style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    } else if (const auto* push = qobject_cast<const QPushButton*>(control)) {
      QStyleOptionButton option = ButtonOption(*push);
      if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
      findings.Check(*push, Shown(push->text()), style->subElementRect(QStyle::SE_PushButtonContents, &option, push));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      // A program's own flat button draws its text over the whole button.
      findings.Check(*button, Shown(button->text()), button->rect());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      option.textAlignment = group->alignment();
      const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      // The title may take the whole width inside the frame's corners.
      QRect room = group->rect().adjusted(title.left(), 0, -title.left(), 0);
      room.setTop(title.top());
      room.setHeight(title.height());
      findings.Check(*group, Shown(group->title()), room, false, Qt::AlignLeft | Qt::AlignTop);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
      // An edit inside a combo box is the combo's; a text an edit shows
      // when the window opens is a value the window proposes.
      if (qobject_cast<const QComboBox*>(edit->parentWidget())) continue;
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
      // Qt keeps two pixels each side inside the contents rectangle.
      const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                             .marginsRemoved(edit->textMargins())
                             .adjusted(2, 0, -2, 0);
      findings.Check(*edit, edit->text(), room);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      option.frame = combo->hasFrame();
      const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      for (int i = 0; i < combo->count(); ++i) findings.Check(*combo, combo->itemText(i), field);
    }
  }
  return findings.list();
}

::testing::AssertionResult ShowsItsTextsWhole(QWidget& window, const QStringList& known) {
  window.show();
  QStringList found = ClippedTexts(window);
  window.hide();
  found.removeIf([&](const QString& finding) {
    return std::any_of(known.begin(), known.end(), [&](const QString& k) { return finding.contains(k); });
  });
  if (found.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n" << found.join(u'\n').toStdString();
}
