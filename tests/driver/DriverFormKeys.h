#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

struct FormTable;
class PrintSettingsForm;

// What a form command takes from its command line besides its options:
// key.ini values (SECTION.KEY=VALUE, or KEY=VALUE of the form's own section)
// and controls by label (LABEL=VALUE).
struct FormKeyArgs {
  QList<std::pair<QString, QString>> keys;
  QList<std::pair<QString, QString>> typed;
};

// Files KEY=VALUE into keys (a key of ASCII letters, digits, "_" and ".")
// or typed (any other name); false when the argument has no "=".
bool ReadFormKeyArg(const QString& arg, FormKeyArgs& form);
// Sorts a form command's NAME=VALUE pairs as the form takes them, before
// anything is written: a name the form's table knows (a label, a key or
// SECTION.KEY of a control) goes to `typed`, so that it is typed into the
// form and stored in key.ini only by a run that accepts it, as the form
// stores it; SECTION.KEY of another section, and a bare key the form's own
// section of `iniFile` holds without a control, stay key.ini values. False,
// after a line naming it, for any other name. `runKeys` are keys of the
// form's section that its run reads beside the controls (the printing
// house's style choice), which a new folder's key.ini need not hold yet.
bool SortFormNames(QList<std::pair<QString, QString>>& keys, QList<std::pair<QString, QString>>& typed,
                   const FormTable& table, const QString& iniFile, const QStringList& runKeys = {});
// Writes the key.ini values, a bare key into `section`; false after a message.
bool WriteFormKeys(const FormKeyArgs& form, const QString& section, const QString& iniFile);
// Types each LABEL=VALUE into the table's control of that name; false after
// a line naming the first the table does not know.
bool TypeFormValues(const QList<std::pair<QString, QString>>& typed, const FormTable& table,
                    PrintSettingsForm& form);
