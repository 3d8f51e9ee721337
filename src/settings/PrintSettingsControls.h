#pragma once
#include <QString>
#include <span>

// The controls of the print configuration dialog (258) and what each one
// stands for: a print field row or a key.ini key (the label and font rows
// are the form table's).
// Ids are the dialog's control ids; every table is in the order the dialog
// writes it.

// One printed member field: its order, separator and line-break controls.
struct PrintFieldControls {
  const char* key;    // infocfg name of the field row
  const char* label;  // the field's label in the dialog
  int order;
  int separator;
  int lineBreak;
};
std::span<const PrintFieldControls> PrintFieldControlTable();
// The field of that infocfg name; nullptr for any other name.
const PrintFieldControls* FindPrintField(const QString& key);

enum class PrintKeyControlKind {
  Switch,   // check box: `on` when ticked, `off` when not
  Measure,  // edit holding a number (kept as typed)
  Text,     // edit or editable combo holding any text
};

// A key.ini key the dialog writes, with the control that holds it.
struct PrintKeyControl {
  const char* section;
  const char* key;
  int control;
  PrintKeyControlKind kind;
  const char* fallback;  // shown when the key is absent
  int buffer;            // characters read: buffer - 1
  const char* label;     // the control's label, named in messages
  const char* on = "1";
  const char* off = "0";
  bool read = true;       // false: written only (its control is filled elsewhere)
  bool shownOff = false;  // the box starts unticked whatever the file holds
};
std::span<const PrintKeyControl> PrintKeyControlTable();

// Ids the tables above do not name.
enum PrintSettingsControlId {
  kLiveLabel = 1287,     // label of the contact field (key.ini IDC_LIVE)
  kPresetCombo = 1421,   // "默认设置"
  kCharsetCombo = 1407,  // "字符集"
  kSpouseEndMark = 1080, // label row 103, also written as PRINT WIFE_INTER
  kSimplifiedBox = 1446, // "简体输出": also switches the printed script
  kAddPresetButton = 1419,    // "增加配置"
  kDeletePresetButton = 1418, // "删除配置"
};
