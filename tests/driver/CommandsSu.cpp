// The Su-style output form: the layout values a run reads from it.
#include <algorithm>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "DriverSuForm.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"
#include "styles/su/SuOutputSettings.h"

namespace {

// su-settings GENEALOGY [KEY=VALUE...]: the KEY=VALUE pairs go into key.ini
// [SPRINT], the form opens as the dialog's start reads it, and its layout
// values are printed one "name=value" a line, sorted. A form the runs would
// refuse prints its message and fails; the fresh form's frame, larger than
// the sheet, is shown (the runs refuse it, as they refuse any such frame).
int SuSettings(DriverContext& context) {
  if (context.args.isEmpty()) return UsageError(context);
  for (const QString& pair : context.args.mid(1)) {
    if (pair.indexOf(u'=') <= 0) return UsageError(context);
    if (!WriteSuFormKey(pair)) return kDriverFailed;
  }
  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, context.args.at(0))) return kDriverFailed;
  SuOutputSettings settings;
  OpenSuForm(settings, tree);
  const QString refusal = settings.Refusal();
  if (!refusal.isEmpty()) {
    ShowMessage(refusal);
    return kDriverFailed;
  }
  auto values = SuLayoutNamedValues(SuLayoutFromForm(settings.form, 600));
  std::sort(values.begin(), values.end());
  for (const auto& [name, value] : values) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("su-settings", "su-settings GENEALOGY [KEY=VALUE...]", SuSettings);
