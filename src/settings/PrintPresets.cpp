/*
 * Lists, loads, stores, deletes and applies the named presets of a dialog, guided by that dialog's
 * FormTable. A StoredPreset carries the data both ways: Load fills it from infocfg for
 * ApplyStored, and PresetOf collects it from the form for Store. Store works inside the caller's
 * transaction and leaves the commit to it, while Add and Remove open their own and tell the user
 * the outcome. Built-in presets never touch the database; their values come from the table by list
 * position.
 */
#include "settings/PrintPresets.h"

#include <iterator>

#include "platform/MessageService.h"
#include "store/NamedConfigurations.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"

namespace {

// Store uses this for the listnum of key rows, so an empty number is stored as NULL and not as an
// empty text.
SqlValue TextOrNull(const QString& text) {
  return text.isEmpty() ? SqlValue() : SqlValue(text);
}

}  // namespace

// Only a reference to the form table is kept, so the table has to outlive the family. An empty
// suffix means that the dialog has no key rows, and Load, Store and Remove then skip them.
PrintPresetFamily::PrintPresetFamily(const FormTable& form, QString keySuffix)
    : form_(form), tag_(form.tab), builtIns_(form.builtInNames), keySuffix_(std::move(keySuffix)) {}

// A preset has one row per value, hence the distinct. Only value rows are searched, so a name with
// nothing but key rows does not appear.
QStringList PrintPresetFamily::StoredNames() const {
  QStringList names;
  ForEachRow("select distinct cfgname from infocfg where bname  is null and  tab=? ", {tag_},
             [&](CQXDataBase& db) { names << db.GetString("cfgname"); });
  return names;
}

// Built-in names must come first: ApplyEntry takes every position below their count as built-in.
// With three of them, position 3 is the first stored preset.
QStringList PrintPresetFamily::ListEntries() const { return builtIns_ + StoredNames(); }

bool PrintPresetFamily::AcceptsName(const QString& name, bool quiet) const {
  const QString refusal =
      IsBuiltIn(name) ? QStringLiteral("设置名称不能为默认设置名称！") : SettingsNameRefusal(name);
  if (refusal.isEmpty()) return true;
  if (!quiet) ShowMessage(refusal);
  return false;
}

std::optional<StoredPreset> PrintPresetFamily::Load(const QString& name) const {
  StoredPreset preset;
  const bool values = ForEachRow(
      "select name, listnum from infocfg where bname  is null and  tab=? and cfgname =? ",
      {tag_, name}, [&](CQXDataBase& db) {
        preset.values.append({db.GetString("name"), db.GetString("listnum")});
      });
  // A failed read gives nothing instead of the rows gathered so far, which keeps ApplyEntry from
  // putting half a preset into the form.
  if (!values) return std::nullopt;
  if (keySuffix_.isEmpty()) return preset;
  // No condition on tab here, because in key rows tab is part of the row's own data and is read
  // back with it. The suffixed bname singles the rows out.
  const bool keys = ForEachRow(
      "select name, listnum, inter, tab from infocfg where bname=? and cfgname =? order by "
      "listnum ",
      {KeyOf(name), name}, [&](CQXDataBase& db) {
        preset.keyRows.append({db.GetString("name"), db.GetString("listnum"),
                               db.GetString("inter"), db.GetString("tab")});
      });
  if (!keys) return std::nullopt;
  return preset;
}

bool PrintPresetFamily::Store(CTransaction& tx, const QString& name,
                              const StoredPreset& preset) const {
  // The old rows go first, since inserting alone would leave values the new preset no longer has.
  // The conditions on bname and tab spare key rows and other dialogs' presets of the same name.
  if (!tx.Exec("delete from infocfg where bname is null  and cfgname = ? and tab =? ",
               {name, tag_}))
    return false;
  for (const PresetValue& v : preset.values) {
    // The statement names no bname; a null bname is what marks a value row for the queries here.
    if (!tx.Exec("insert into infocfg ( name,listnum,tab,cfgname ) values ( ?,?,?,? )",
                 {v.name, v.value, tag_, name}))
      return false;
  }
  if (keySuffix_.isEmpty()) return true;
  const QString key = KeyOf(name);
  if (!tx.Exec("delete from infocfg where bname =? and cfgname = ? ", {key, name})) return false;
  for (const PresetKeyRow& r : preset.keyRows) {
    if (!tx.Exec("insert into infocfg ( name,listnum,inter,bname,tab,cfgname ) values ( "
                 "?,?,?,?,?,? )",
                 {r.name, TextOrNull(r.listnum), r.inter, key, r.tab, name}))
      return false;
  }
  return true;
}

bool PrintPresetFamily::Add(const QString& name, const StoredPreset& preset) const {
  if (!AcceptsName(name)) return false;
  CQXDataBase db;
  bool stored = false;
  // Without a connection, stored stays false and the write failure is reported. The block also
  // ends the transaction before a message box opens.
  if (db.Connection()) {
    CTransaction tx(db);
    stored = Store(tx, name, preset) && tx.Commit();
  }
  if (!stored) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("增加设置成功！"));
  return true;
}

bool PrintPresetFamily::Remove(const QString& name) const {
  if (IsBuiltIn(name)) {
    ShowMessage(QStringLiteral("设置名称不能为默认设置名称！"));
    return false;
  }
  CQXDataBase db;
  bool removed = false;
  // Starts as true so that a missing connection or a failed delete is reported as a write failure,
  // not as a preset that does not exist.
  bool stored = true;
  if (db.Connection()) {
    CTransaction tx(db);
    removed = tx.Exec("delete from infocfg where bname is null and cfgname = ? and tab =? ",
                      {name, tag_});
    int rows = removed ? db.Changes() : 0;
    if (removed && !keySuffix_.isEmpty()) {
      removed = tx.Exec("delete from infocfg where bname =? and cfgname = ? ", {KeyOf(name), name});
      rows += removed ? db.Changes() : 0;
    }
    // Both deletes count together: 30 value rows and no key rows make 30 and are committed, while
    // 0 and 0 mean an unknown name, which skips the commit.
    stored = !removed || rows > 0;
    removed = removed && stored && tx.Commit();
  }
  if (!stored) {
    ShowMessage(QStringLiteral("设置不存在：%1").arg(name));
    return false;
  }
  if (!removed) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("删除设置成功！"));
  return true;
}

void PrintPresetFamily::ApplyBuiltIn(int position, PrintSettingsForm& form) const {
  if (position < 0 || position >= int(std::size(FormPresetValue{}.value))) return;
  for (const FormPresetValue& v : form_.builtIn) {
    const char* value = v.value[position];
    const FormField* field = form_.FindId(v.control);
    // A null value means that this preset leaves the control alone: 1451 has a text at position 0
    // only, so positions 1 and 2 keep what the form shows.
    if (!value || !field) continue;
    const QString text = QString::fromUtf8(value);
    if (field->kind == FormFieldKind::FontBox) form.SelectFont(field->id, text);
    else EnterFormValue(*field, text, form);
  }
}

bool PrintPresetFamily::HoldsBuiltInKeys(int position, const PrintSettingsForm& form) const {
  if (position < 0 || position >= int(std::size(FormPresetValue{}.value))) return false;
  for (const FormPresetValue& v : form_.builtIn) {
    const FormField* field = form_.FindId(v.control);
    // The same condition as in ApplyBuiltInKeys. The two must stay alike, or this would compare
    // controls which that method does not fill.
    if (!v.value[position] || !field || !field->key || field->kind == FormFieldKind::FontBox) continue;
    if (FormValue(*field, form) != QString::fromUtf8(v.value[position])) return false;
  }
  return true;
}

void PrintPresetFamily::ApplyBuiltInKeys(int position, PrintSettingsForm& form) const {
  if (position < 0 || position >= int(std::size(FormPresetValue{}.value))) return;
  for (const FormPresetValue& v : form_.builtIn) {
    const FormField* field = form_.FindId(v.control);
    if (!v.value[position] || !field || !field->key || field->kind == FormFieldKind::FontBox) continue;
    EnterFormValue(*field, QString::fromUtf8(v.value[position]), form);
  }
}

void PrintPresetFamily::ApplyValues(const StoredPreset& preset, PrintSettingsForm& form) const {
  for (const PresetValue& value : preset.values)
    for (const FormPresetRow& row : form_.presetRows)
      if (value.name == QString::fromUtf8(row.row))
        if (const FormField* field = form_.FindId(row.control)) EnterFormValue(*field, value.value, form);
}

QList<PresetValue> PrintPresetFamily::ValuesOf(const PrintSettingsForm& form) const {
  QList<PresetValue> values;
  for (const FormPresetRow& row : form_.presetRows) {
    const FormField* field = form_.FindId(row.control);
    if (!field) continue;
    const QString value = FormValue(*field, form);
    // An empty control then has no value row at all, so applying the preset later leaves that
    // control's content as it is instead of clearing it through ApplyValues.
    if (value.isEmpty() && !form_.storesEmptyTexts) continue;
    values.append({QString::fromUtf8(row.row), value});
  }
  return values;
}

void PrintPresetFamily::ApplyStored(const StoredPreset& preset, PrintSettingsForm& form) const {
  // Value rows go in before key rows, so for a control that has both, the key row is applied last.
  ApplyValues(preset, form);
  ApplyRowsToForm(form_.presetKeyRows, preset.keyRows, form);
}

StoredPreset PrintPresetFamily::PresetOf(const PrintSettingsForm& form) const {
  return {ValuesOf(form), RowsOfForm(form_.presetKeyRows, form)};
}

bool PrintPresetFamily::ApplyEntry(int position, const QString& name, PrintSettingsForm& form,
                                   const std::function<bool(int position)>& builtIn) const {
  // The position counts only for built-in presets. Any other one, a negative one included, is
  // looked up by name.
  if (position >= 0 && position < int(builtIns_.size())) return builtIn(position);
  const std::optional<StoredPreset> preset = Load(name);
  if (!preset) return false;
  ApplyStored(*preset, form);
  return true;
}

bool ConfirmApplyPreset() {
  // Every answer except Cancel counts as consent.
  return ShowMessage(QStringLiteral("默认参数设置？"), QStringLiteral("参数设置"),
                     MessageIcon::Question, MessageButtons::OkCancel) != IDCANCEL;
}
