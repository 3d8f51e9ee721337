// The Gua-style output form: the form as the dialog opens it, typed, 对称,
// the settings step of a print, and the layout values a run reads from it.
#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "settings/FormFields.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"

namespace {

// gua-settings GENEALOGY [--symmetric] [KEY=VALUE...]: the key.ini values are
// written, the form opens on the genealogy as 瓜迭家谱输出 opens it, the
// labelled controls are typed into, 对称 pressed when asked, then the
// settings step of a print at the printer's resolution. Prints every field
// "label=text", then the layout values in points; a refused form prints its
// message and fails.
int GuaSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  FormKeyArgs form;
  bool symmetric = false;
  for (int i = 1; i < a.size(); ++i) {
    if (a.at(i) == u"--symmetric") symmetric = true;
    else if (!ReadFormKeyArg(a.at(i), form)) return UsageError(context);
  }
  if (!WriteFormKeys(form, QStringLiteral("GUA"), GuaKeyIni())) return kDriverFailed;

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  GuaOutputSettings settings;
  HandFormTheGenealogy(settings, tree);
  settings.LoadForm();
  if (!TypeFormValues(form.typed, GuaFormTable(), settings.form)) return kDriverFailed;
  if (symmetric) settings.MirrorMargins();
  if (!settings.SaveSettings(600)) return kDriverFailed;

  for (const FormField& f : GuaFormTable().controls) PrintLine(f.Name() + u'=' + FormValue(f, settings.form));
  for (const auto& [name, value] : GuaLayoutNamedValues(settings.layout)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("gua-settings", "gua-settings GENEALOGY [--symmetric] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               GuaSettings);
