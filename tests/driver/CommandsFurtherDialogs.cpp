// The dialogs and the page that no window of the program opens, built
// offscreen from the command line and worked as a user would: each prints
// what it shows as name=value lines.
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "DriverCommand.h"
#include "app/FurtherDialogs.h"
#include "platform/dialog/TemplateDialog.h"
#include "tools/dialog/TitledTextsPage.h"

namespace {

QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The caption, then the text of every control in template order that shows
// one (statics and buttons), joined by "|".
void PrintShown(const QString& prefix, const CTemplateDialog& dialog) {
  PrintLine(prefix + QStringLiteral(".caption=") + dialog.windowTitle());
  QStringList texts;
  for (int i = 0; const QWidget* w = dialog.ControlAt(i); ++i) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
  }
  PrintLine(prefix + QStringLiteral(".texts=") + texts.join(u'|'));
}

// shell-dialogs: the help steps, the printing notice (its 退出 sets the
// print's stop flag), the debug page (a click on its marker writes "debug"
// and shows an empty message) and the Chinese-date page.
int ShellDialogs(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  CDialogHelp help;
  help.show();
  PrintShown(QStringLiteral("help"), help);
  PrintLine(QStringLiteral("help.steps=") + ListTexts(help.Item<QListWidget>(CDialogHelp::kSteps)).join(u'|'));
  PrintLine(QStringLiteral("help.version=") +
            ListTexts(help.Item<QListWidget>(CDialogHelp::kVersion)).join(u'|'));
  help.SendCommand(2);
  PrintLine(QStringLiteral("help.open=") + (help.isVisible() ? u'1' : u'0'));

  CDialogPdf pdf;
  int stop = 0;
  pdf.m_stopFlag = &stop;
  pdf.show();
  PrintShown(QStringLiteral("pdf"), pdf);
  pdf.SendCommand(1);
  PrintLine(QStringLiteral("pdf.stop=%1").arg(stop));
  PrintLine(QStringLiteral("pdf.open=") + (pdf.isVisible() ? u'1' : u'0'));

  CDialogDebug debug;
  debug.show();
  PrintShown(QStringLiteral("debug"), debug);
  debug.SendCommand(CDialogDebug::kMarker);
  PrintLine(QStringLiteral("debug.written=") + (debug.DebugWritten() ? u'1' : u'0'));

  CDialogChineseDate date;
  date.show();
  PrintShown(QStringLiteral("chinese-date"), date);
  date.SendCommand(1);
  date.SendCommand(CDialogChineseDate::kMarkedDates);
  PrintLine(QStringLiteral("chinese-date.open-after-buttons=") + (date.isVisible() ? u'1' : u'0'));
  date.SendCommand(2);
  PrintLine(QStringLiteral("chinese-date.open=") + (date.isVisible() ? u'1' : u'0'));
  return kDriverOk;
}

// figures-page GENEALOGY [TITLE]: the notable figures page on the genealogy:
// the titles its tree lists and, given a title, the description a click on
// it shows.
int FiguresPage(DriverContext& context) {
  if (context.args.isEmpty() || context.args.size() > 2) return UsageError(context);
  CDialogR page;
  page.show();
  page.ResetEntries(context.args.first());
  PrintShown(QStringLiteral("figures-page"), page);
  const QTreeWidget* tree = page.Tree();
  const QTreeWidgetItem* root = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
  QStringList titles;
  for (int i = 0; root && i < root->childCount(); ++i) titles << root->child(i)->text(0);
  PrintLine(QStringLiteral("figures-page.root=") + (root ? root->text(0) : QString()));
  PrintLine(QStringLiteral("figures-page.titles=") + titles.join(u'|'));
  if (context.args.size() == 2) {
    const qsizetype index = titles.indexOf(context.args.at(1));
    if (index < 0) {
      PrintLine(QStringLiteral("figures-page.text=none"));
      return kDriverFailed;
    }
    page.SelectEntry(int(index));
    PrintLine(QStringLiteral("figures-page.text=") + page.GetDlgItemText(CTitledTextsPage::kEditor));
  }
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("shell-dialogs", "shell-dialogs", ShellDialogs);
DRIVER_COMMAND("figures-page", "figures-page GENEALOGY [TITLE]", FiguresPage);

}  // namespace
