// dialog-preset: every print dialog with a preset list, driven the same way
// through its form table. The dialog opens offscreen on the genealogy, the
// values are typed into its fields by label or key, the preset list's action
// runs with its confirmation answered OK, and the fields and the list are
// printed. Messages are "box:" lines.
#include <algorithm>
#include <QComboBox>
#include <memory>

#include "DriverCommand.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/dialog/DialogPrintPage.h"
#include "settings/ChartFormLayouts.h"
#include "settings/PrintConfigPresets.h"
#include "settings/dialog/DialogGene2.h"
#include "settings/dialog/DialogGenePrint.h"
#include "settings/dialog/DialogInfoCfg.h"
#include "settings/dialog/FormWidgets.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/dialog/DialogEp2.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/dialog/DialogGua.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/dialog/DialogEp.h"
#include "styles/su/SuPresets.h"
#include "styles/su/dialog/DialogPrintSu.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

namespace {

// A print dialog with a preset list: its form table and how its menu
// command opens it on a genealogy.
struct PresetDialog {
  const FormTable& (*table)();
  std::unique_ptr<CTemplateDialog> (*open)(CTreeListData& tree);
};

const PresetDialog kPresetDialogs[] = {
    {&SuFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogPrint_su>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    {&OuFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogEp>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    {&GuaFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogGua>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    // The A3 Ou-style form, tag ep2.
    {&A3OuFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogEp2>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    // The A3 Su-style form.
    {&A3SuFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogPrint_su2>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    // The printing-house Su-style book, tag su_jiapu.
    {&SuJiapuFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogPrint_su_jiapu>();
       HandFormTheGenealogy(dialog->m_settings, tree);
       return dialog;
     }},
    // The page-number output form, tag page.
    {&PageIndexFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogPrintPage>();
       dialog->m_settings.tree = &tree;
       dialog->m_settings.genealogyName = tree.GenealogyName();
       return dialog;
     }},
    {&PrintConfigFormTable,
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogInfoCfg>();
       dialog->m_pTreeList = &tree;
       dialog->m_genealogyName = tree.GenealogyName();
       return dialog;
     }},
    {[]() -> const FormTable& { return ChartScreenFormLayout(); },
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogGene2>();
       dialog->m_pTreeList = &tree;
       return dialog;
     }},
    {[]() -> const FormTable& { return ChartPrintFormLayout(); },
     [](CTreeListData& tree) -> std::unique_ptr<CTemplateDialog> {
       auto dialog = std::make_unique<CDialogGenePrint>();
       dialog->m_pTreeList = &tree;
       return dialog;
     }},
};

const PresetDialog* DialogTagged(const QString& tag) {
  for (const PresetDialog& d : kPresetDialogs)
    if (d.table().tab == tag) return &d;
  return nullptr;
}

// Watches the boxes of the action while the driver's own responder prints
// and answers them: which texts were shown, whether a question was declined.
class BoxWatch {
 public:
  BoxWatch() {
    previous_ = SetMessageResponder([this](const MessageRequest& r) {
      texts_ << r.text;
      const int answer = previous_(r);
      if (answer == IDCANCEL || answer == IDNO) declined_ = true;
      return answer;
    });
  }
  ~BoxWatch() { SetMessageResponder(previous_); }
  bool Shown(const QString& text) const { return texts_.contains(text); }
  // Whether any box but the one with `text` was shown.
  bool ShownOtherThan(const QString& text) const {
    return std::any_of(texts_.begin(), texts_.end(), [&text](const QString& shown) { return shown != text; });
  }
  bool Declined() const { return declined_; }

 private:
  MessageResponder previous_;
  QStringList texts_;
  bool declined_ = false;
};

// Types the value into the field's control as the user would; false (with a
// line saying why) when the control cannot take it.
bool Type(CTemplateDialog& dialog, const FormField& field, const QString& value) {
  QWidget* control = dialog.GetDlgItem(field.id);
  if (!control) {
    PrintLine(QStringLiteral("no control: ") + field.Name());
    return false;
  }
  if (field.kind == FormFieldKind::Check) {
    dialog.CheckDlgButton(field.id, value == u"1");
  } else if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
    const int index = list->findText(value, Qt::MatchExactly);
    if (index < 0) {
      PrintLine(QStringLiteral("not in the list of ") + field.Name() + QStringLiteral(": ") + value);
      return false;
    }
    list->setCurrentIndex(index);
  } else {
    dialog.SetDlgItemText(field.id, value);
  }
  return true;
}

// Every field under the name that types into it again.
void PrintFields(const CTemplateDialog& dialog, const FormTable& table) {
  PrintSettingsForm shown;
  ReadFormValues(dialog, table, shown);
  for (const FormField& field : table.controls)
    if (dialog.GetDlgItem(field.id)) PrintLine(table.OutsideName(field) + u'=' + FormValue(field, shown));
}

// dialog-preset TAG GENEALOGY apply|add|delete|list [NAME] [FIELD=VALUE...]
int DialogPresetCommand(DriverContext& context) {
  const QStringList& args = context.args;
  if (args.size() < 3) return UsageError(context);
  const PresetDialog* kind = DialogTagged(args.at(0));
  const QString action = args.at(2);
  const bool named = action == u"apply" || action == u"add" || action == u"delete";
  if (!kind || (!named && action != u"list") || (named && args.size() < 4)) return UsageError(context);
  const QString name = named ? args.at(3) : QString();
  const QStringList pairs = args.mid(named ? 4 : 3);
  for (const QString& pair : pairs)
    if (pair.indexOf(u'=') <= 0) return UsageError(context);

  CTreeListData tree;
  if (!OpenNamedGenealogy(tree, args.at(1))) return kDriverFailed;
  const FormTable& table = kind->table();
  std::unique_ptr<CTemplateDialog> dialog = kind->open(tree);
  dialog->show();
  for (const QString& pair : pairs) {
    const qsizetype eq = pair.indexOf(u'=');
    const FormField* field = table.Find(pair.left(eq));
    if (!field) {
      PrintLine(QStringLiteral("unknown field: ") + pair.left(eq));
      return kDriverFailed;
    }
    if (!Type(*dialog, *field, pair.mid(eq + 1))) return kDriverFailed;
  }

  auto* list = dialog->Item<QComboBox>(table.commands.list);
  if (!list) {
    PrintLine(QStringLiteral("no preset list"));
    return kDriverFailed;
  }
  bool done = true;
  {
    BoxWatch boxes;
    if (action == u"apply") {
      const int index = list->findText(name, Qt::MatchExactly);
      if (index < 0) {
        PrintLine(QStringLiteral("unknown preset: ") + name);
        return kDriverFailed;
      }
      list->setCurrentIndex(index);
      emit list->activated(index);
      // A preset applied says nothing after its question: any other box is
      // a value refused or a save that failed.
      done = !boxes.Declined() && !boxes.ShownOtherThan(QStringLiteral("默认参数设置？"));
    } else if (action == u"add") {
      list->setEditText(name);
      dialog->SendCommand(table.commands.add);
      done = boxes.Shown(QStringLiteral("增加设置成功！"));
    } else if (action == u"delete") {
      list->setEditText(name);
      dialog->SendCommand(table.commands.remove);
      done = boxes.Shown(QStringLiteral("删除设置成功！"));
    }
  }
  PrintFields(*dialog, table);
  for (int i = 0; i < list->count(); ++i) PrintLine(QStringLiteral("preset=") + list->itemText(i));
  return done ? kDriverOk : kDriverFailed;
}

}  // namespace

DRIVER_COMMAND("dialog-preset",
               "dialog-preset TAG GENEALOGY apply|add|delete|list [NAME] [LABEL=VALUE|SECTION.KEY=VALUE...]",
               DialogPresetCommand);
