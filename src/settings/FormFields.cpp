#include "settings/FormFields.h"

#include <list>

const FormField* FormTable::FindId(int id) const {
  for (const FormField& f : controls)
    if (f.id == id) return &f;
  return nullptr;
}

QString FormTable::SectionOf(const FormField& field) const {
  return field.section ? QString::fromLatin1(field.section) : section;
}

const FormField* FormTable::Find(const QString& name) const {
  const FormField* labelled = nullptr;
  for (const FormField& f : controls) {
    if (f.key) {
      const QString key = QString::fromLatin1(f.key);
      if (name.compare(key, Qt::CaseInsensitive) == 0 ||
          name.compare(SectionOf(f) + u'.' + key, Qt::CaseInsensitive) == 0)
        return &f;
    }
    if (f.label && name == QString::fromUtf8(f.label) &&
        (!labelled || (labelled->kind != FormFieldKind::Edit && f.kind == FormFieldKind::Edit)))
      labelled = &f;
  }
  return labelled;
}

QString FormTable::OutsideName(const FormField& field) const {
  if (!field.label || Find(field.Name()) == &field || !field.key) return field.Name();
  return SectionOf(field) + u'.' + QString::fromLatin1(field.key);
}

QStringList FormTable::Faults() const {
  QStringList faults;
  for (const FormPresetValue& v : builtIn)
    if (!FindId(v.control)) faults << QStringLiteral("built-in value for no control %1").arg(v.control);
  for (const FormPresetRow& r : presetRows)
    if (!FindId(r.control)) faults << QStringLiteral("preset row %1 for no control").arg(QString::fromUtf8(r.row));
  for (const FormField& f : controls)
    if (Find(OutsideName(f)) != &f) faults << QStringLiteral("%1 finds another control").arg(OutsideName(f));
  return faults;
}

QString FormValue(const FormField& field, const PrintSettingsForm& form) {
  if (field.kind == FormFieldKind::Check) return form.Checked(field.id) ? QStringLiteral("1") : QStringLiteral("0");
  return form.Text(field.id);
}

void EnterFormValue(const FormField& field, const QString& value, PrintSettingsForm& form) {
  if (field.kind == FormFieldKind::Check) form.SetChecked(field.id, value == u"1");
  else form.SetText(field.id, value);
}

const char* KeptText(const QString& text) {
  static std::list<QByteArray> kept;
  kept.push_back(text.toUtf8());
  return kept.back().constData();
}
