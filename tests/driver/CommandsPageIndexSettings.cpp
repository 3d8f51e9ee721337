// The page-number output form (打印输出): opened offscreen on a genealogy,
// typed into, its actions run in order, then the layout a print command
// reads from it.
#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverGenealogy.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/dialog/DialogPrintPage.h"
#include "settings/dialog/FormWidgets.h"
#include "store/NamedConfigurations.h"
#include "store/TreeListData.h"

#include <QComboBox>

namespace {

// Types into the form's control as the user would; false (with a line
// saying why) when it cannot take the value.
bool TypeIntoPageForm(CDialogPrintPage& dialog, const QString& label, const QString& value) {
  const FormField* field = PageIndexFormTable().Find(label);
  QWidget* control = field ? dialog.GetDlgItem(field->id) : nullptr;
  if (!control) {
    PrintLine(QStringLiteral("unknown field: ") + label);
    return false;
  }
  if (field->kind == FormFieldKind::Check) {
    dialog.CheckDlgButton(field->id, value == u"1");
  } else if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
    const int index = list->findText(value, Qt::MatchExactly);
    if (index < 0) {
      PrintLine(QStringLiteral("not in the list of ") + label + QStringLiteral(": ") + value);
      return false;
    }
    list->setCurrentIndex(index);
  } else {
    dialog.SetDlgItemText(field->id, value);
  }
  return true;
}

// page-settings GENEALOGY [--symmetric] [--save-config NAME]
// [--open-config NAME] [KEY=VALUE...]: the [PRINT_PAGE] keys (or
// SECTION.KEY) are written to key.ini, the form opens on the genealogy as
// 家谱页码概况 opens it, then in the order given the labelled controls are
// typed and configurations saved or opened; 对称 is pressed last. Prints the preset
// list's text (默认设置) and every control "label=text" (boxes and radios 1
// or 0), then the layout a print
// command reads at 600 dpi; fails when a step is refused.
int PageSettingsCommand(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  FormKeyArgs keys;
  QList<std::pair<QString, QString>> steps;  // (option or label, value)
  bool symmetric = false;
  for (int i = 1; i < a.size(); ++i) {
    const QString& o = a.at(i);
    if (o == u"--symmetric") {
      symmetric = true;
    } else if ((o == u"--save-config" || o == u"--open-config") && i + 1 < a.size()) {
      steps.append({o, a.at(++i)});
    } else {
      FormKeyArgs one;
      if (!ReadFormKeyArg(o, one)) return UsageError(context);
      keys.keys += one.keys;
      for (const auto& typed : one.typed) steps.append(typed);
    }
  }
  if (!WriteFormKeys(keys, QStringLiteral("PRINT_PAGE"), QStringLiteral(".\\key.ini"))) return kDriverFailed;

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, a.at(0))) return kDriverFailed;
  CDialogPrintPage dialog;
  dialog.m_settings.tree = &tree;
  dialog.m_settings.genealogyName = tree.GenealogyName();
  dialog.show();
  for (const auto& [step, value] : steps) {
    if (step == u"--save-config") {
      if (!SaveNamedConfiguration(value)) return kDriverFailed;
    } else if (step == u"--open-config") {
      if (!OpenNamedConfiguration(value, &tree)) return kDriverFailed;
      dialog.ReloadForm();
    } else if (!TypeIntoPageForm(dialog, step, value)) {
      return kDriverFailed;
    }
  }
  // 对称 mirrors the margins the form ends with, wherever it was given.
  if (symmetric) dialog.SendCommand(1014);
  dialog.ReadForm();
  if (!dialog.m_settings.ReadLayoutSettings(600)) return kDriverFailed;

  const FormTable& table = PageIndexFormTable();
  PrintLine(QStringLiteral("默认设置=") + dialog.GetDlgItemText(kPagePresetCombo));
  for (const FormField& f : table.controls) PrintLine(table.OutsideName(f) + u'=' + FormValue(f, dialog.m_settings.form));
  for (const auto& [name, value] : PageIndexNamedValues(dialog.m_settings.layout)) PrintLine(name + u'=' + value);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("page-settings",
               "page-settings GENEALOGY [--symmetric] [--save-config NAME] [--open-config NAME] "
               "[KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               PageSettingsCommand);
