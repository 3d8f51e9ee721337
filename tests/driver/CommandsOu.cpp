// The Ou-style output form: presets, 对称, the settings step of a print and
// 保存配置, and the layout values a run reads from it.
#include <algorithm>

#include "DriverCommand.h"
#include "DriverOuForm.h"
#include "DriverGenealogy.h"
#include "platform/IniFile.h"
#include "settings/SymmetricMargin.h"
#include "store/NamedConfigurations.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPresets.h"

namespace {

// ou-settings GENEALOGY [--style N] [--preset NAME] [--mirror]
// [--save-config NAME] [KEY=VALUE...]: the key.ini values are written, the
// form opens on the genealogy as the dialog of style N opens it, the labelled
// controls are typed into, the preset is applied, 对称 pressed, the settings
// step of a print run (key.ini [EPRINT] and the headings written), then the
// configuration saved under NAME. Prints the layout values one "name=value"
// a line, sorted; a refused form prints its message and fails.
int OuSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  OuFormArgs form;
  bool mirror = false;
  QString configuration;
  for (int i = 1; i < a.size(); ++i) {
    const QString& o = a.at(i);
    if (o == u"--mirror") mirror = true;
    else if (o == u"--save-config" && i + 1 < a.size()) configuration = a.at(++i);
    else if (!ReadOuFormArg(a, i, form)) return UsageError(context);
  }
  if (!WriteOuFormKeys(form)) return kDriverFailed;

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  OuOutputSettings settings;
  if (!OpenOuForm(settings, tree, form)) return kDriverFailed;
  if (mirror)
    settings.form.SetText(kOuBackMargin, SymmetricBackMargin(settings.form.Text(kOuPageWidth),
                                                             settings.form.Text(kOuFrontMargin)));
  if (!settings.PrepareRun(false)) return kDriverFailed;
  if (!configuration.isEmpty() && !SaveNamedConfiguration(configuration)) return kDriverFailed;

  auto values = OuLayoutNamedValues(settings.layout);
  std::sort(values.begin(), values.end());
  for (const auto& [name, value] : values) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("ou-settings",
               "ou-settings GENEALOGY [--style N] [--preset NAME] [--mirror] [--save-config NAME] "
               "[KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               OuSettings);
