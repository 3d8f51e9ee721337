// The print configuration dialog's presets and its print field rows.
#include <cstdio>

#include "DriverCommand.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsForm.h"
#include "store/TreeListData.h"

namespace {

// As choosing NAME in the dialog's "默认设置" list, confirming and saving.
int PrintPreset(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const QString name = context.args.at(0);
  // Only an exact entry name is accepted. Its position in the list is needed as well as the name
  // when the preset is applied.
  const int position = PrintConfigPresetFamily().ListEntries().indexOf(name);
  if (position < 0) {
    std::fprintf(stderr, "no print preset named %s\n", name.toUtf8().constData());
    return kDriverFailed;
  }
  PrintSettingsForm form;
  CTreeListData tree;
  const QStringList faces = tree.LoadFontChoices();
  // An empty font list is not handed on, so the form then keeps the list it started with.
  if (!faces.isEmpty()) form.SetFontList(faces);
  // Must come before the preset is applied, or loading would overwrite the preset's values.
  LoadPrintSettings(form);
  // A preset that cannot be applied returns here, before anything is saved.
  if (!ApplyPrintPresetEntry(position, name, form)) return kDriverFailed;
  return SavePrintSettings(form, name) ? kDriverOk : kDriverFailed;
}

int PrintFields(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  // No value means failure; an empty list succeeds and prints nothing.
  const std::optional<QStringList> lines = PrintFieldRowLines();
  if (!lines) return kDriverFailed;
  for (const QString& line : *lines) PrintLine(line);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("print-preset", "print-preset NAME", PrintPreset);
DRIVER_COMMAND("print-fields", "print-fields", PrintFields);
