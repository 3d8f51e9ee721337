/*
 * Moves values between a dialog's widgets and its form by walking the form table and looking up
 * each row's widget by id. The widget's Qt class picks the conversion, while the row's kind serves
 * only to find the font and side boxes. A null widget, or one of a class not handled, matches no
 * cast and its row is passed over. Font boxes must be filled before values are shown, because
 * filling clears them.
 */
#include "settings/dialog/FormWidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "platform/dialog/TemplateDialog.h"
#include "settings/FormFields.h"
#include "settings/PrintSettingsForm.h"

namespace {

void ShowInList(QComboBox& list, const QString& text, UnlistedText unlisted) {
  if (list.isEditable()) {
    list.setEditText(text);
    return;
  }
  // KeepChoice has no branch below, so an unlisted text then leaves the current index as it was.
  const int index = list.findText(text);
  if (index >= 0) list.setCurrentIndex(index);
  else if (unlisted == UnlistedText::ShowNothing) list.setCurrentIndex(-1);
  else if (unlisted == UnlistedText::FirstEntry) list.setCurrentIndex(0);
}

template <class Fn>
void ForEachBox(CTemplateDialog& dialog, const FormTable& table, FormFieldKind kind, Fn fn) {
  for (const FormField& field : table.controls)
    if (field.kind == kind)
      if (auto* box = dialog.Item<QComboBox>(field.id)) fn(*box);
}

}  // namespace

void ShowFormValues(CTemplateDialog& dialog, const FormTable& table, const PrintSettingsForm& form,
                    UnlistedText unlisted) {
  for (const FormField& field : table.controls) {
    QWidget* w = dialog.GetDlgItem(field.id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(form.Text(field.id));
    else if (auto* box = qobject_cast<QAbstractButton*>(w)) box->setChecked(form.Checked(field.id));
    else if (auto* list = qobject_cast<QComboBox*>(w)) ShowInList(*list, form.Text(field.id), unlisted);
  }
}

void ReadFormValues(const CTemplateDialog& dialog, const FormTable& table, PrintSettingsForm& form) {
  bool facesTaken = false;
  for (const FormField& field : table.controls) {
    QWidget* w = dialog.GetDlgItem(field.id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      form.SetText(field.id, edit->text());
    } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {  // check boxes and radios
      form.SetChecked(field.id, box->isChecked());
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      form.SetText(field.id, list->currentText());
      // Only the first font box that is not editable supplies the faces; FillFontBoxes gives every
      // font box the same list, so one is enough.
      if (field.kind != FormFieldKind::FontBox || list->isEditable() || facesTaken) continue;
      QStringList faces;
      for (int i = 0; i < list->count(); ++i) faces << list->itemText(i);
      form.SetFontList(faces);
      facesTaken = true;
    }
  }
}

void FillFontBoxes(CTemplateDialog& dialog, const FormTable& table, const QStringList& faces, FontEntry entry) {
  ForEachBox(dialog, table, FormFieldKind::FontBox, [&](QComboBox& box) {
    box.clear();
    box.addItems(faces);
    // With no faces, a box that could not be typed in would accept nothing. Being editable also
    // keeps ReadFormValues from storing its entries as the form's font list.
    box.setEditable(entry == FontEntry::Typed || faces.isEmpty());
  });
}

void FillSideBoxes(CTemplateDialog& dialog, const FormTable& table) {
  ForEachBox(dialog, table, FormFieldKind::SideBox, [](QComboBox& box) {
    // Appends without clearing, so a second call on the same dialog would list both sides twice.
    box.addItems({QStringLiteral("正面"), QStringLiteral("反面")});
  });
}

void InstallFormTips(CTemplateDialog& dialog, const FormTable& table) {
  for (const FormField& field : table.controls)
    if (field.tip)
      if (QWidget* w = dialog.GetDlgItem(field.id)) w->setToolTip(QString::fromUtf16(field.tip));
}
