/*
 * Sorts a form command's NAME=VALUE arguments into values for key.ini and values typed into
 * controls. ReadFormKeyArg splits them by spelling alone, and SortFormNames then corrects that
 * split against the form's field table. WriteFormKeys stores what stayed a key, and TypeFormValues
 * enters the rest into the form.
 */
#include "DriverFormKeys.h"

#include <algorithm>

#include "DriverCommand.h"
#include "platform/IniFile.h"
#include "settings/FormFields.h"

bool ReadFormKeyArg(const QString& arg, FormKeyArgs& form) {
  const qsizetype eq = arg.indexOf(u'=');
  // Zero is refused along with -1, so a name is never empty. The value may be: "A=" gives an empty
  // one, and "A=B=C" gives "B=C", since only the first "=" splits.
  if (eq <= 0) return false;
  const QString name = arg.left(eq);
  const bool key = std::all_of(name.begin(), name.end(), [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.';
  });
  (key ? form.keys : form.typed).append({name, arg.mid(eq + 1)});
  return true;
}

bool SortFormNames(QList<std::pair<QString, QString>>& keys, QList<std::pair<QString, QString>>& typed,
                   const FormTable& table, const QString& iniFile, const QStringList& runKeys) {
  const QStringList held = IniFile::Keys(table.section, iniFile) + runKeys;
  QList<std::pair<QString, QString>> stored;
  // Keys are typed before labels: a label names what the user sees, and
  // wins over a key as it did when keys were read from key.ini.
  QList<std::pair<QString, QString>> keyed;
  for (auto& [name, value] : keys) {
    if (const FormField* field = table.Find(name)) {
      // A check box's key.ini text for ticked stands for "1" as typed.
      const bool ticked = field->kind == FormFieldKind::Check && value == QLatin1String(field->on);
      keyed.append({name, ticked ? QStringLiteral("1") : value});
    } else if (name.contains(u'.') || held.contains(name, Qt::CaseInsensitive)) {
      // A dotted name passes here without a look at whether its section or key exists; only a bare
      // one must be among the held keys.
      stored.append({name, value});
    } else {
      PrintLine(QStringLiteral("unknown field: ") + name);
      return false;
    }
  }
  for (const auto& [label, value] : typed)
    if (!table.Find(label)) {
      PrintLine(QStringLiteral("unknown field: ") + label);
      return false;
    }
  // The caller's lists change only here, after every name has passed, so a refusal leaves both as
  // they came.
  keys = stored;
  typed = keyed + typed;
  return true;
}

bool WriteFormKeys(const FormKeyArgs& form, const QString& section, const QString& iniFile) {
  for (const auto& [key, value] : form.keys) {
    // "EPRINT.A" has its dot at 6 and writes A into EPRINT. Without a dot the index is -1, so
    // mid(0) takes the whole name as the key.
    const qsizetype dot = key.indexOf(u'.');
    if (!IniFile::WriteString(dot < 0 ? section : key.left(dot), key.mid(dot + 1), value, iniFile)) {
      PrintLine(QStringLiteral("key.ini not written"));
      return false;
    }
  }
  return true;
}

bool TypeFormValues(const QList<std::pair<QString, QString>>& typed, const FormTable& table,
                    PrintSettingsForm& form) {
  for (const auto& [label, value] : typed) {
    const FormField* field = table.Find(label);
    // Values ahead of the unknown label are already in the form when this returns false.
    if (!field) {
      PrintLine(QStringLiteral("unknown field: ") + label);
      return false;
    }
    EnterFormValue(*field, value, form);
  }
  return true;
}
