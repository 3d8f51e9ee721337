#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "settings/PrintSettingsForm.h"

// A print dialog's form described as data: its controls (id, label, kind,
// key.ini section and key, default), the values its presets keep, the values
// its built-in presets put in, and the ids of its preset list and buttons.
// A dialog is such a table plus its own commands; the preset family applies
// and collects presets through the table, and the driver types into the
// dialog's fields by the labels and keys it names.

enum class FormFieldKind {
  Edit,     // a text edit (or an editable list typed into)
  Check,    // a check box: "1" ticked, "0" not
  FontBox,  // a list of the genealogy's font faces
  SideBox,  // the drop list 正面 / 反面
};

// What OK and 增加设置 ask of a number edit before anything is written.
enum class FormEntryCheck { None, Whole, AtLeast0, AtLeast1 };

struct FormField {
  int id;
  const char* label;  // UTF-8; nullptr: an unlabelled hidden edit, named by its key
  FormFieldKind kind;
  const char* key = nullptr;  // its key.ini key, if it has one
  bool hidden = false;
  FormEntryCheck check = FormEntryCheck::None;
  const char16_t* tip = nullptr;       // the control's tool tip
  const char* section = nullptr;       // its key.ini section when not the form's own
  const char* fallback = nullptr;  // UTF-8, shown when key.ini lacks the key

  // The name a message and the driver give the control: its label, else its key.
  QString Name() const { return label ? QString::fromUtf8(label) : QString::fromLatin1(key); }
};

// A control's value in a stored preset, kept under the name `row`.
struct FormPresetRow {
  const char* row;  // UTF-8
  int control;
};

// The value each built-in preset (by list position) puts into a control:
// text, "1"/"0" for a check box, the start of a face for a font box;
// nullptr leaves the control alone.
struct FormPresetValue {
  int control;
  const char* value[3] = {};  // UTF-8
};

// The ids of the preset list ("默认设置") and its two buttons.
struct FormPresetCommands {
  int list;
  int add;
  int remove;
};

struct FormTable {
  QString tab;               // the presets' infocfg tab
  QString section;           // the key.ini section of a keyed control naming none
  QStringList builtInNames;  // the built-in presets, in list order
  std::vector<FormField> controls;         // in template order
  std::vector<FormPresetRow> presetRows;   // in the order a preset is stored
  std::vector<FormPresetValue> builtIn;    // in the order they are applied
  FormPresetCommands commands{};
  bool storesEmptyTexts = true;  // false: an empty edit is left out of a preset

  const FormField* FindId(int id) const;
  // A control by its label, its key or SECTION.KEY (a label shared by an
  // edit and a box names the edit); nullptr for none.
  const FormField* Find(const QString& name) const;
  // The key.ini section of a keyed control.
  QString SectionOf(const FormField& field) const;
  // The name a field is known by from outside: its label when the label
  // finds it, else SECTION.KEY (a label shared with an edit), else its label.
  QString OutsideName(const FormField& field) const;
  // What would make the table act on nothing or on the wrong control: a
  // built-in value or preset row naming no control, a field its outside
  // name does not find. Empty for a sound table.
  QStringList Faults() const;
};

// A text built at run time for a table (a label made of other tables'
// names), kept as UTF-8 for the program's life.
const char* KeptText(const QString& text);

// The control's value in the form as shown: text, or "1"/"0" for a check box.
QString FormValue(const FormField& field, const PrintSettingsForm& form);
// Types into a control or ticks it ("1" ticks).
void EnterFormValue(const FormField& field, const QString& value, PrintSettingsForm& form);
