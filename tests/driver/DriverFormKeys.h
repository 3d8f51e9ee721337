#pragma once
#include <QList>
#include <QString>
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
// Writes the key.ini values, a bare key into `section`; false after a message.
bool WriteFormKeys(const FormKeyArgs& form, const QString& section, const QString& iniFile);
// Types each LABEL=VALUE into the table's control of that name; false after
// a line naming the first the table does not know.
bool TypeFormValues(const QList<std::pair<QString, QString>>& typed, const FormTable& table,
                    PrintSettingsForm& form);
