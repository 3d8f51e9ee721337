/*
 * Carries values between the controls of a settings form, an ini file and stored preset rows,
 * guided by tables of FormField and FormRow. FormFieldsOf builds the control list, LoadKeyedValues
 * fills the form from the ini file, and StageKeyedValues hands the form's values to a
 * SettingsWriteSet. RowsOfForm and ApplyRowsToForm do the same work for preset rows and must agree
 * on what each column holds. The functions keep their state in the form passed in, apart from the
 * texts held by KeptText.
 */
#include "settings/FormFields.h"

#include <list>

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/SettingsWriteSet.h"

const FormField* FormTable::FindId(int id) const {
  for (const FormField& f : controls)
    if (f.id == id) return &f;
  return nullptr;
}

// A field's own section wins over the table's, so one form can span several sections.
QString FormTable::SectionOf(const FormField& field) const {
  return field.section ? QString::fromLatin1(field.section) : section;
}

// A key, plain or as SECTION.KEY, matches in any case and returns at once, so it beats a label
// match found on an earlier control.
const FormField* FormTable::Find(const QString& name) const {
  const FormField* labelled = nullptr;
  for (const FormField& f : controls) {
    if (f.key) {
      const QString key = QString::fromLatin1(f.key);
      if (name.compare(key, Qt::CaseInsensitive) == 0 ||
          name.compare(SectionOf(f) + u'.' + key, Qt::CaseInsensitive) == 0)
        return &f;
    }
    // Labels must match exactly. The first one found is kept, except that an Edit control replaces
    // an earlier match of another kind.
    if (f.label && name == QString::fromUtf8(f.label) &&
        (!labelled || (labelled->kind != FormFieldKind::Edit && f.kind == FormFieldKind::Edit)))
      labelled = &f;
  }
  return labelled;
}

// Falls back to SECTION.KEY when the plain name would lead Find to a different control, as when
// two controls share a label.
QString FormTable::OutsideName(const FormField& field) const {
  if (!field.label || Find(field.Name()) == &field || !field.key) return field.Name();
  return SectionOf(field) + u'.' + QString::fromLatin1(field.key);
}

// An empty list means the ids in the tables resolve and each control can be found again by its
// outside name. In the rows an id of 0 stands for no control and is passed over.
QStringList FormTable::Faults() const {
  QStringList faults;
  for (const FormPresetValue& v : builtIn)
    if (!FindId(v.control)) faults << QStringLiteral("built-in value for no control %1").arg(v.control);
  for (const FormPresetRow& r : presetRows)
    if (!FindId(r.control)) faults << QStringLiteral("preset row %1 for no control").arg(QString::fromUtf8(r.row));
  for (const auto& rows : {savedRows, presetKeyRows})
    for (const FormRow& r : rows)
      for (int id : {r.control, r.separator, r.lineBreak})
        if (id && !FindId(id)) faults << QStringLiteral("row %1 for no control %2").arg(QString::fromUtf8(r.name)).arg(id);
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

void LoadKeyedValues(const FormTable& table, const QString& iniFile, PrintSettingsForm& form) {
  for (const FormField& f : table.controls) {
    if (!f.key || !f.loaded) continue;
    const QString value = IniFile::GetString(table.SectionOf(f), QString::fromLatin1(f.key),
                                             QString::fromUtf8(f.fallback), iniFile, f.buffer);
    // An absent key is judged by its fallback, so the box is ticked if that equals the on text.
    // shownUnticked overrides whatever is stored.
    if (f.kind == FormFieldKind::Check) form.SetChecked(f.id, !f.shownUnticked && value == QLatin1String(f.on));
    else form.SetText(f.id, value);
  }
}

// Unlike loading, this doesn't look at the loaded mark, so a keyed field that was never filled
// from the file is staged too. An empty filter lets every keyed field through.
void StageKeyedValues(const FormTable& table, const PrintSettingsForm& form, const QString& iniFile,
                      SettingsWriteSet& keys,
                      const std::function<bool(const QString& section, const QString& key)>& only) {
  for (const FormField& f : table.controls) {
    if (!f.key) continue;
    if (only && !only(table.SectionOf(f), QString::fromLatin1(f.key))) continue;
    const QString value = f.kind == FormFieldKind::Check ? QString::fromLatin1(form.Checked(f.id) ? f.on : f.off)
                                                         : form.Text(f.id);
    keys.SetValue(iniFile, table.SectionOf(f), QString::fromLatin1(f.key), value);
  }
}

// Entries are never removed, so the returned UTF-8 pointer stays valid while the static list
// lives. Each call adds an entry, even for a text already kept.
const char* KeptText(const QString& text) {
  static std::list<QByteArray> kept;
  kept.push_back(text.toUtf8());
  return kept.back().constData();
}

namespace {

// Names are tried first because a Field row keeps its order in listnum: an order of "3" must not
// be taken for the text or font row numbered 3. Numbered rows are matched by number alone,
// whatever their stored name.
const FormRow* RowFor(std::span<const FormRow> rows, const PresetKeyRow& stored) {
  for (const FormRow& row : rows)
    if ((row.kind == FormRowKind::Field || row.listnum == 0) && stored.name == QString::fromUtf8(row.name))
      return &row;
  const int number = WToI(stored.listnum);
  for (const FormRow& row : rows)
    if (row.kind != FormRowKind::Field && row.listnum != 0 && row.listnum == number) return &row;
  return nullptr;
}

}  // namespace

QList<PresetKeyRow> RowsOfForm(std::span<const FormRow> rows, const PrintSettingsForm& form) {
  QList<PresetKeyRow> kept;
  for (const FormRow& row : rows) {
    const QString name = QString::fromUtf8(row.name);
    if (row.kind != FormRowKind::Field) {
      kept.append({name, row.listnum ? QString::number(row.listnum) : QString(), form.Text(row.control),
                   QString::fromLatin1(row.tab)});
      continue;
    }
    const QString order = form.Text(row.control);
    // A blank order means the field isn't in use, so its row is left out along with its separator
    // and line break.
    if (order.isEmpty()) continue;
    kept.append({name, row.orderAsNumber ? QString::number(WToI(order)) : order,
                 row.separatorKept ? form.Text(row.separator) : QString(),
                 form.Checked(row.lineBreak) ? QStringLiteral("1") : QStringLiteral("0")});
  }
  return kept;
}

void ApplyRowsToForm(std::span<const FormRow> rows, const QList<PresetKeyRow>& stored, PrintSettingsForm& form) {
  // Rows with a blank order were never stored, so the orders are emptied first; otherwise a field
  // missing from the preset would keep its old place.
  for (const FormRow& row : rows)
    if (row.kind == FormRowKind::Field) form.SetText(row.control, {});
  for (const PresetKeyRow& s : stored) {
    const FormRow* row = RowFor(rows, s);
    if (!row) continue;
    switch (row->kind) {
      case FormRowKind::Field:
        form.SetText(row->control, s.listnum);
        form.SetText(row->separator, s.inter);
        if (s.tab == QLatin1String("1")) form.SetChecked(row->lineBreak, true);
        break;
      case FormRowKind::Text:
        form.SetText(row->control, s.inter.isEmpty() && row->whenEmpty ? QString::fromUtf8(row->whenEmpty) : s.inter);
        break;
      case FormRowKind::Font: form.SelectFont(row->control, s.inter); break;
    }
  }
}

// Rows come before boxes, and that order matters because lookups take the first match. A box with
// a key gets the fallback "1" and a buffer of 10; one without a key is skipped by loading and
// staging.
std::vector<FormField> FormFieldsOf(std::span<const FormControlRow> rows, std::span<const FormCheckRow> boxes) {
  std::vector<FormField> fields;
  fields.reserve(rows.size() + boxes.size());
  for (const FormControlRow& r : rows) {
    FormField f{r.id, r.label, r.kind};
    f.key = r.key;
    f.fallback = r.fallback;
    f.tip = r.tip;
    f.hidden = r.hidden;
    f.loaded = r.loaded;
    if (r.kind == FormFieldKind::SideBox) f.buffer = 20;
    fields.push_back(f);
  }
  for (const FormCheckRow& b : boxes) {
    FormField f{b.id, b.label, FormFieldKind::Check};
    f.hidden = b.hidden;
    f.tip = b.tip;
    if (b.key) {
      f.key = b.key;
      f.fallback = "1";
      f.buffer = 10;
    }
    fields.push_back(f);
  }
  return fields;
}
