// The two chart settings forms from the command line: the form as it opens
// (chart-settings) and a run of typing, ticking, presets and an ending
// (chart-settings-set). Confirmations are answered as the driver answers
// every box.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "settings/ChartFormLayouts.h"
#include "store/TreeListData.h"

namespace {

// Returns the address of the layout object itself, because ChartSettingsSetCommand recognises the
// print form by comparing that address with ChartPrintFormLayout(). Any other word gives null,
// which both commands answer with the usage error.
const ChartFormLayout* LayoutNamed(const QString& which) {
  if (which == u"screen") return &ChartScreenFormLayout();
  if (which == u"print") return &ChartPrintFormLayout();
  return nullptr;
}

void PrintPresets(const ChartForm& form) { PrintLine(QStringLiteral("presets=") + form.PresetEntries().join(u'|')); }

// Keyed controls in key-table order, the boxes without a key by label, the
// font boxes.
void PrintForm(const ChartForm& form) {
  for (const ChartKeyText& t : form.KeyTexts()) PrintLine(t.key + u'=' + t.text);
  for (const FormField& c : form.Layout().controls)
    if (c.kind == FormFieldKind::Check && !c.key) PrintLine(ChartForm::NameOf(c) + u'=' + form.Shown(c));
  for (const FormField& c : form.Layout().controls)
    if (c.kind == FormFieldKind::FontBox) PrintLine(ChartForm::NameOf(c) + u'=' + form.Shown(c));
}

// What the opener reads, under the names of the form.
template <class Record>
void PrintOpenerValues(const ChartForm& form, const Record& values) {
  for (const ChartKeyText& t : Record::Table().TextsOf(values)) PrintLine(t.key + u'=' + t.text);
  for (const FormField& c : form.Layout().controls) {
    if (c.key || c.kind == FormFieldKind::Edit) continue;
    // Set runs on a copy, so asking whether the record takes a value under this name leaves the
    // caller's record alone. The text printed is the form's; the record only decides whether the
    // line appears.
    Record probe = values;
    if (probe.Set(ChartForm::NameOf(c), form.Shown(c))) PrintLine(ChartForm::NameOf(c) + u'=' + form.Shown(c));
  }
}

int ChartSettingsCommand(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  const ChartFormLayout* layout = LayoutNamed(context.args.at(0));
  if (!layout) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(1))) return kDriverFailed;
  ChartForm form(*layout, &data);
  form.Open();
  PrintForm(form);
  PrintPresets(form);
  return kDriverOk;
}

int ChartSettingsSetCommand(DriverContext& context) {
  const QStringList& args = context.args;
  if (args.size() < 2) return UsageError(context);
  const ChartFormLayout* layout = LayoutNamed(args.at(0));
  if (!layout) return UsageError(context);
  const bool print = layout == &ChartPrintFormLayout();
  CTreeListData data;
  if (!OpenNamedGenealogy(data, args.at(1))) return kDriverFailed;
  ChartForm form(*layout, &data);
  form.Open();
  enum class End { Ok, Cancel, PrintGraphic } end = End::Ok;
  // A preset the form refused to add or delete fails the run once it has
  // printed what the form shows.
  bool presetsDone = true;
  // Arguments act in the order typed, so a value typed after --apply goes on top of the preset. Of
  // several endings the last one wins, and the arguments after an ending are still carried out.
  for (qsizetype i = 2; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    // An option that needs a name but stands last matches no branch below, having no equals sign
    // either, and ends in the usage error.
    const bool named = i + 1 < args.size();
    if (arg == u"--apply" && named) {
      const QString name = args.at(++i);
      const int index = int(form.PresetEntries().indexOf(name));
      if (index < 0) {
        PrintLine(QStringLiteral("unknown preset: ") + name);
        return kDriverFailed;
      }
      form.ApplyPreset(index, name);
    } else if (arg == u"--add" && named) {
      // The call stands left of the && so that it runs even after an earlier preset failed; one
      // false result then lasts to the end of the run.
      presetsDone = form.AddPreset(args.at(++i)) && presetsDone;
    } else if (arg == u"--delete" && named) {
      presetsDone = form.DeletePreset(args.at(++i)) && presetsDone;
    } else if (arg == u"--cancel") {
      end = End::Cancel;
    } else if (arg == u"--print-graphic" && print) {
      end = End::PrintGraphic;
    } else if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
      // Only the first equals sign splits: A=b=c enters b=c into A. An argument that begins with
      // the sign has no label and is a usage error.
      const FormField* control = form.Find(arg.left(eq));
      if (!control) {
        PrintLine(QStringLiteral("unknown control: ") + arg.left(eq));
        return kDriverFailed;
      }
      form.Enter(*control, arg.mid(eq + 1));
    } else {
      return UsageError(context);
    }
  }
  // Ok() runs for the plain ending only, and a refusal ends the run before the end= line. The
  // other two endings skip it, and --print-graphic is reported as end=ok.
  if (end == End::Ok && !form.Ok()) return kDriverFailed;
  PrintLine(end == End::Cancel ? QStringLiteral("end=cancel") : QStringLiteral("end=ok"));
  PrintPresets(form);
  const int done = presetsDone ? kDriverOk : kDriverFailed;
  if (end == End::Cancel) return done;
  if (!print) {
    PrintOpenerValues(form, ScreenSettingsOf(form));
    return done;
  }
  // The ending is passed on as the second argument, 2 for --print-graphic and 0 for OK; a
  // cancelled run has returned by now.
  const ChartPrintSettings values = PrintSettingsOf(form, end == End::PrintGraphic ? 2 : 0);
  PrintOpenerValues(form, values);
  PrintLine(QStringLiteral("printKind=%1").arg(values.printKind));
  PrintLine(QStringLiteral("front=%1").arg(values.front));
  return done;
}

}  // namespace

DRIVER_COMMAND("chart-settings", "chart-settings screen|print GENEALOGY", ChartSettingsCommand);
DRIVER_COMMAND("chart-settings-set",
               "chart-settings-set screen|print GENEALOGY [LABEL=VALUE] [--apply NAME] [--add NAME] [--delete NAME] "
               "[--cancel|--print-graphic]...",
               ChartSettingsSetCommand);
