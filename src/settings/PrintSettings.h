#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class CTransaction;
class CTreeListData;
class PrintSettingsForm;

// The print configuration the dialog "打印配置" edits: the CONTENT and PRINT
// options of key.ini and the print field rows (infocfg, bname 'normal',
// cfgname NULL) that every genealogy prints with.

// Fills the form as the dialog opens: the field, label and font rows, then
// the key.ini values (their defaults when absent) and the contact label.
void LoadPrintSettings(PrintSettingsForm& form);

// The label of the first field order or measure that is not a number
// (empty edits are allowed); empty when every one is.
QString FirstInvalidEntry(const PrintSettingsForm& form);

// The dialog's "保存": refuses a form with a value that is not a number
// ("<label>设置不正确，请修改！"), then in one unit replaces the print field
// rows, stores the preset named presetName (when a preset may carry that
// name) and writes the dialog's key.ini keys. A failure leaves rows and
// key.ini as they were and says so; success reloads the tree's print
// configuration (when given) and shows "保存成功！".
bool SavePrintSettings(const PrintSettingsForm& form, const QString& presetName,
                       CTreeListData* tree = nullptr);

// The print field rows of the form, replacing the stored ones, as part of tx.
bool WritePrintFieldRows(CTransaction& tx, const PrintSettingsForm& form);

// The stored print field rows in print order, one "listnum|name|inter|tab" a
// line (NULL as empty); nothing when they cannot be read.
std::optional<QStringList> PrintFieldRowLines();
