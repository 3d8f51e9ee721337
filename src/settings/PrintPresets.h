#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "settings/FormFields.h"

class CTransaction;

// The presets of the print dialogs. Every print dialog with a "默认设置"
// list uses this one mechanism: a few built-in presets the dialog holds as
// fixed values, and stored presets as infocfg rows under the preset's name
// (cfgname):
//  - value rows: bname NULL, tab = the dialog's tag, name = the value's name,
//    listnum = the value;
//  - for a dialog that keeps more than values (the print configuration
//    dialog keeps its field, label and font rows), key rows under bname =
//    name + the dialog's key suffix.
// Names are bound values; nothing a user types ends up in a statement.
// The dialog's form table says which control each value row fills and what
// each built-in preset puts in; applying and collecting go through it.

struct PresetValue {
  QString name;
  QString value;
};

struct StoredPreset {
  QList<PresetValue> values;
  QList<PresetKeyRow> keyRows;
};

class PrintPresetFamily {
 public:
  // The family of the form's presets: its tab, its built-in names, its rows.
  explicit PrintPresetFamily(const FormTable& form, QString keySuffix = QString());

  const FormTable& Form() const { return form_; }
  const QString& Tag() const { return tag_; }

  const QStringList& BuiltInNames() const { return builtIns_; }
  bool IsBuiltIn(const QString& name) const { return builtIns_.contains(name); }
  // The names of the stored presets, in the order the table returns them;
  // nothing when the database cannot be read.
  QStringList StoredNames() const;
  // The entries of the dialog's list: the built-in names, then the stored ones.
  QStringList ListEntries() const;

  // Whether a preset may be stored under the name: not a built-in preset
  // ("设置名称不能为默认设置名称！") and a name the named configurations
  // accept too (one rule for both). Says why not unless quiet.
  bool AcceptsName(const QString& name, bool quiet = false) const;

  // The stored preset's rows; nothing when it cannot be read.
  std::optional<StoredPreset> Load(const QString& name) const;
  // Replaces the stored preset of that name, as part of the caller's unit.
  bool Store(CTransaction& tx, const QString& name, const StoredPreset& preset) const;
  // "增加设置": checks the name, stores in a unit of its own and reports
  // "增加设置成功！", or the failure with nothing changed.
  bool Add(const QString& name, const StoredPreset& preset) const;
  // "删除设置": removes the preset's rows (values and key rows) and reports;
  // a name with no stored rows deletes nothing and says so ("设置不存在：
  // <name>"), false.
  bool Remove(const QString& name) const;

  // Puts the built-in preset at list position `position` into the form, as
  // the table gives it (nothing for a position with no built-in preset).
  void ApplyBuiltIn(int position, PrintSettingsForm& form) const;
  // Whether the form's key.ini values are those the built-in preset at
  // `position` puts in (controls without a key.ini key are not compared);
  // and the same values put in alone.
  bool HoldsBuiltInKeys(int position, const PrintSettingsForm& form) const;
  void ApplyBuiltInKeys(int position, PrintSettingsForm& form) const;
  // A stored preset into the form: its value rows, then its key rows as the
  // table keeps them.
  void ApplyStored(const StoredPreset& preset, PrintSettingsForm& form) const;
  // What a preset keeps of the form: its value rows and key rows.
  StoredPreset PresetOf(const PrintSettingsForm& form) const;
  // The list entry at `position` named `name` chosen: a built-in preset is
  // put in by `builtIn` (given its position; false when what it writes
  // beside the form could not be written), a stored one is read by name and
  // put into the form. False when the stored preset cannot be read or the
  // built-in one not written.
  bool ApplyEntry(int position, const QString& name, PrintSettingsForm& form,
                  const std::function<bool(int position)>& builtIn) const;

 private:
  // Puts a stored preset's value rows into their controls; names the table
  // does not know are passed over.
  void ApplyValues(const StoredPreset& preset, PrintSettingsForm& form) const;
  // The value rows a preset keeps of the form, in the table's order.
  QList<PresetValue> ValuesOf(const PrintSettingsForm& form) const;
  QString KeyOf(const QString& name) const { return name + keySuffix_; }

  const FormTable& form_;
  QString tag_;
  QStringList builtIns_;
  QString keySuffix_;
};

// "默认参数设置？" under the caption "参数设置": whether the user lets a
// chosen preset fill the dialog.
bool ConfirmApplyPreset();
