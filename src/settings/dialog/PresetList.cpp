/*
 * Keeps a combo box in step with the stored presets: the family's Add or Remove runs first, and
 * the list changes only when that succeeds.
 */
#include "settings/dialog/PresetList.h"

#include <QComboBox>

void FillPresetList(QComboBox& list, const PrintPresetFamily& family) {
  list.setEditable(true);
  list.addItems(family.ListEntries());
  list.setCurrentIndex(0);
}

bool AddListedPreset(QComboBox& list, const PrintPresetFamily& family, const StoredPreset& preset) {
  const QString name = list.currentText();
  if (!family.Add(name, preset)) return false;
  if (list.findText(name, Qt::MatchExactly) < 0) {
    list.addItem(name);
    list.setEditText(name);
  }
  return true;
}

bool RemoveListedPreset(QComboBox& list, const PrintPresetFamily& family) {
  const QString name = list.currentText();
  if (!family.Remove(name)) return false;
  const int index = list.findText(name, Qt::MatchExactly);
  const int builtIns = int(family.BuiltInNames().size());
  // Goes backwards because removing an item shifts those after it, and stops at the built-in count
  // so that a built-in entry of the same name stays listed.
  for (int i = list.count() - 1; i >= builtIns; --i)
    if (list.itemText(i) == name) list.removeItem(i);
  if (index >= 0) list.setCurrentIndex(0);
  return true;
}
