#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "settings/ChartIniKeys.h"
#include "settings/FormFields.h"
#include "settings/PrintPresets.h"
#include "settings/PrintSettingsForm.h"

class CTreeListData;

// The two lineage chart settings dialogs (the chart on screen and the
// printed chart) share one form: a table of controls, a key.ini section, the
// chart font rows and a preset family. This is that form without a window;
// the dialogs only move its values to and from their widgets.

// The chart form's table (built-in preset "普通设置" only) and what is
// particular to a chart form.
struct ChartFormLayout : FormTable {
  // What "普通设置" writes beside the form: key.ini [PRINT] and the member
  // tree's generation-font and line-width settings.
  const char16_t* geneFontWidth;
  const char16_t* lineContent;
  const char16_t* treeGeneFontWidth;
  const char16_t* treeLineContent;
  // The section's stored texts (defaults when absent) in key-table order.
  ChartKeyTexts (*readTexts)(const QString& keyIni);
};

inline const QString kBuiltInChartPreset = QStringLiteral("普通设置");
inline const QString kChartKeyIni = QStringLiteral(".\\key.ini");

class ChartForm {
 public:
  // tree: the open genealogy (its fonts, font list and print settings); may
  // be null, then no font is read or stored.
  ChartForm(const ChartFormLayout& layout, CTreeListData* tree);

  const ChartFormLayout& Layout() const { return layout_; }
  void SetTree(CTreeListData* tree) { tree_ = tree; }
  PrintSettingsForm& Values() { return values_; }
  const PrintSettingsForm& Values() const { return values_; }
  // The faces the font boxes list.
  const QStringList& Faces() const { return faces_; }

  // As the dialog opens: the section's texts and ticks, the chart fonts, the
  // boxes without a key unticked, the side box.
  void Open();

  // A control by its label or its key.ini key (a label shared by an edit and
  // a box names the edit); nullptr for neither.
  const FormField* Find(const QString& labelOrKey) const;
  // The name a message and the driver give the control: its label, else its key.
  static QString NameOf(const FormField& control);
  // The control's value as shown: text, or "1"/"0" for a check box.
  QString Shown(const FormField& control) const;
  // Types into a control or ticks it ("1" ticks).
  void Enter(const FormField& control, const QString& value);

  // The keyed values as key.ini receives them, in key-table order.
  ChartKeyTexts KeyTexts() const;
  // The label of the first visible number edit, in template order, that
  // holds no whole number or one below its minimum; empty when none does.
  QString FirstInvalidField() const;

  // OK: refuses an invalid field ("<label>设置不正确，请修改！", nothing
  // written), else writes the section's keys as typed and the chart fonts
  // (the screen dialog stores its face with empty spouse and rank faces),
  // both or neither.
  bool Ok();

  // Fills the form with "普通设置" and writes what it writes beside the form
  // as one unit; false (nothing written, the failure shown) when it cannot.
  bool ApplyBuiltIn();
  // The preset list: "普通设置", then the stored presets.
  QStringList PresetEntries() const { return family_.ListEntries(); }
  // A list entry chosen: asks "默认参数设置？", then fills the form. False when
  // declined or the preset could not be read.
  bool ApplyPreset(int index, const QString& name);
  // 增加设置 / 删除设置 under the name typed into the list.
  bool AddPreset(const QString& name);
  bool DeletePreset(const QString& name);
  const PrintPresetFamily& Family() const { return family_; }
  // Says "<label>设置不正确，请修改！" for the first invalid field; false then.
  bool CheckFields() const;
  // The preset rows of the form's current values.
  StoredPreset PresetOfForm() const;

 private:

  const ChartFormLayout& layout_;
  CTreeListData* tree_;
  PrintPresetFamily family_;
  PrintSettingsForm values_;
  QStringList faces_;
  QStringList keyOrder_;
};
