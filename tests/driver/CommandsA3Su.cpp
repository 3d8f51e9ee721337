// The A3 Su-style form: the form as the dialog opens it, typed into, the
// settings step of a command, and the layout values a run reads from it.
#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "print/PrintRX.h"
#include "settings/FormFields.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

// a3su-settings GENEALOGY [KEY=VALUE...]: the key.ini values are written
// ([SPRINT2] unless SECTION.KEY), the form opens on the genealogy as
// 苏式传统家谱(a3纸张) opens it, the labelled controls are typed into, then
// the settings step of a command in PDF output. Prints every field
// "label=text" as shown, then the layout values; a refused form prints its
// message and fails.
int A3SuSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  FormKeyArgs form;
  for (int i = 1; i < a.size(); ++i)
    if (!ReadFormKeyArg(a.at(i), form)) return UsageError(context);
  if (!WriteFormKeys(form, A3SuFormTable().section, A3SuKeyIni())) return kDriverFailed;

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  A3SuOutputSettings settings;
  HandFormTheGenealogy(settings, tree);
  settings.LoadForm();
  if (!TypeFormValues(form.typed, A3SuFormTable(), settings.form)) return kDriverFailed;
  for (const FormField& f : A3SuFormTable().controls)
    if (!f.hidden) PrintLine(f.Name() + u'=' + FormValue(f, settings.form));
  if (!settings.SaveSettings(CPrintRX::kPdfResolution)) return kDriverFailed;
  for (const auto& [name, value] : A3SuLayoutNamedValues(settings.layout)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("a3su-settings", "a3su-settings GENEALOGY [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               A3SuSettings);
