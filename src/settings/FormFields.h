#pragma once
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "settings/PrintSettingsForm.h"

// A print dialog's form described as data: its controls (id, label, kind,
// key.ini section and key, default, tip), the values its presets keep, the
// values its built-in presets put in, the ids of its preset list and buttons,
// and the infocfg rows it is saved as and its presets keep beside values.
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
  // How a keyed control is kept in key.ini: a check box's texts when ticked
  // and not, the characters read (buffer - 1), whether the key is read back
  // at all, and whether the box starts unticked whatever the file holds.
  const char* on = "1";
  const char* off = "0";
  int buffer = 50;
  bool loaded = true;
  bool shownUnticked = false;

  // The name a message and the driver give the control: its label, else its key.
  QString Name() const { return label ? QString::fromUtf8(label) : QString::fromLatin1(key); }
};

// A form's edit or list as its table writes it down, in the window's order.
// `loaded` false: shown from elsewhere, never read back from key.ini.
struct FormControlRow {
  int id;
  const char* label;  // UTF-8
  FormFieldKind kind;
  const char* key;
  const char* fallback;  // UTF-8
  const char16_t* tip;
  bool hidden = false;
  bool loaded = true;
};

// A form's check box as its table writes it down; one with a key is kept in
// key.ini ("1" unless written otherwise).
struct FormCheckRow {
  int id;
  const char* label;  // UTF-8
  bool hidden;
  const char16_t* tip = nullptr;
  const char* key = nullptr;
};

// The controls of such a table: its rows, then its boxes. A side box reads
// its short text (20 characters).
std::vector<FormField> FormFieldsOf(std::span<const FormControlRow> rows, std::span<const FormCheckRow> boxes);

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

// A row a form keeps in infocfg beside its values (the print
// configuration's field, mark, label and font rows), as stored.
struct PresetKeyRow {
  QString name;
  QString listnum;  // empty: NULL
  QString inter;
  QString tab;
};

enum class FormRowKind {
  Field,  // a printed field: listnum its order (no order: no row), inter its
          // separator, tab "1" when a line break follows it
  Text,   // inter: the edit's text
  Font,   // inter: the face of the font box
};

// How a form's control is kept as such a row. A stored row goes back to the
// field or numberless row of its name, else to the row of its number.
struct FormRow {
  const char* name;  // UTF-8
  FormRowKind kind;
  int control;       // Field: the order edit
  int listnum = 0;   // Text, Font: the row's number; 0: none (NULL)
  const char* tab = "0";
  int separator = 0;  // Field: the separator edit
  int lineBreak = 0;  // Field: the line-break box
  bool separatorKept = true;        // Field: false writes no separator
  bool orderAsNumber = false;       // Field: the order kept as its number, not as typed
  const char* whenEmpty = nullptr;  // Text: shown when the row holds nothing (UTF-8)
};

// The form's rows, in the list's order.
QList<PresetKeyRow> RowsOfForm(std::span<const FormRow> rows, const PrintSettingsForm& form);
// Puts stored rows into their controls, in their order; the field orders
// are emptied first, so a field the rows lack stays unprinted. Rows the list
// does not know are passed over.
void ApplyRowsToForm(std::span<const FormRow> rows, const QList<PresetKeyRow>& stored,
                     PrintSettingsForm& form);

struct FormTable {
  QString tab;               // the presets' infocfg tab
  QString section;           // the key.ini section of a keyed control naming none
  QStringList builtInNames;  // the built-in presets, in list order
  std::vector<FormField> controls;         // in template order
  std::vector<FormPresetRow> presetRows;   // in the order a preset is stored
  std::vector<FormPresetValue> builtIn;    // in the order they are applied
  FormPresetCommands commands{};
  bool storesEmptyTexts = true;  // false: an empty edit is left out of a preset
  std::vector<FormRow> savedRows = {};      // the rows the form is saved as
  std::vector<FormRow> presetKeyRows = {};  // the rows a preset keeps beside its values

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
  // built-in value, preset row or kept row naming no control, a field its outside
  // name does not find. Empty for a sound table.
  QStringList Faults() const;
};

// A text built at run time for a table (a label made of other tables'
// names), kept as UTF-8 for the program's life.
const char* KeptText(const QString& text);

class SettingsWriteSet;

// The table's keyed controls read from the ini file, their fallbacks where
// it lacks a key.
void LoadKeyedValues(const FormTable& table, const QString& iniFile, PrintSettingsForm& form);
// Every keyed control's value staged to be written to the ini file; with
// `only`, the controls whose section and key it takes.
void StageKeyedValues(const FormTable& table, const PrintSettingsForm& form, const QString& iniFile,
                      SettingsWriteSet& keys,
                      const std::function<bool(const QString& section, const QString& key)>& only = {});

// The control's value in the form as shown: text, or "1"/"0" for a check box.
QString FormValue(const FormField& field, const PrintSettingsForm& form);
// Types into a control or ticks it ("1" ticks).
void EnterFormValue(const FormField& field, const QString& value, PrintSettingsForm& form);
