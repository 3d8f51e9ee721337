// The A3 Ou-style output form: the form as the dialog opens it, typed, the
// settings step of a print, and the layout values a run reads from it.
#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "settings/FormFields.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"

namespace {

// a3ou-settings GENEALOGY [KEY=VALUE...]: the key.ini values are written
// ([EPRINT2] for a bare key), the form opens on the genealogy as 普通欧式
// (a3) opens it, the labelled controls are typed into, then the settings
// step of a print at the printer's resolution. Prints every field
// "label=text" as the form shows it, then the layout values in points; a
// refused form prints its message (a "box:" line) and fails.
int A3OuSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  FormKeyArgs form;
  for (int i = 1; i < a.size(); ++i)
    if (!ReadFormKeyArg(a.at(i), form)) return UsageError(context);
  if (!WriteFormKeys(form, QStringLiteral("EPRINT2"), A3OuKeyIni())) return kDriverFailed;

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  A3OuOutputSettings settings;
  HandFormTheGenealogy(settings, tree);
  settings.LoadForm();
  for (const auto& [label, value] : form.typed) {
    const FormField* field = A3OuFormTable().Find(label);
    if (!field) {
      PrintLine(QStringLiteral("unknown field: ") + label);
      return kDriverFailed;
    }
    EnterFormValue(*field, value, settings.form);
  }
  if (!settings.SaveSettings(settings.SurfaceDpi())) return kDriverFailed;

  const FormTable& table = A3OuFormTable();
  for (const FormField& f : table.controls) PrintLine(table.OutsideName(f) + u'=' + FormValue(f, settings.form));
  for (const auto& [name, value] : A3OuLayoutNamedValues(settings.layout)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("a3ou-settings", "a3ou-settings GENEALOGY [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               A3OuSettings);
