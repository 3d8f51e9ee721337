// The printing-house Su-style book's form: the form as 苏式客户家谱 opens
// it, typed into, a preset applied, then the settings step of a command.
#include "CommandsHouseForm.h"
#include "DriverCommand.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

// house-settings GENEALOGY [--preset NAME] [KEY=VALUE...]: prints the layout
// values "name=value", sorted; a refused form prints its message as a box
// and fails.
int HouseSettings(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  HouseFormArgs args;
  QStringList rest;
  if (!ReadHouseFormArgs(a.mid(1), args, rest) || !rest.isEmpty()) return UsageError(context);
  CTreeListData tree;
  SuJiapuOutputSettings settings;
  if (!OpenHouseForm(args, a.at(0), tree, settings)) return kDriverFailed;
  if (!settings.ReadLayoutSettings(HouseFormDpi(tree))) return kDriverFailed;
  for (const auto& [name, value] : SuJiapuLayoutNamedValues(settings.layout)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("house-settings", "house-settings GENEALOGY [--preset NAME] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               HouseSettings);
