// 打印管理 opened offscreen by the member tree's opener, as a user works it.
#include <QLabel>
#include <QListWidget>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "pageindex/dialog/DialogPrint2.h"
#include "print/PrintSpooler.h"
#include "store/TreeListData.h"

namespace {

QString OnOff(const CDialogPrint2& d, int id) { return d.GetDlgItem(id)->isEnabled() ? "1" : "0"; }

// five-gen-manager GENEALOGY [--layout N | --button ID]...
// Prints the dialog's caption, its generation range and its hidden layout
// list ("layouts=ENTRY|... selected=N hidden=1|0 label=TEXT"), then after
// each step "layout=N first=1|0 next=1|0" and, after a button, the texts of
// the page on screen ("texts=A|B..."); after 打印当前页 (1014) also the
// first text that press printed ("printed=TEXT", empty when none). The
// print dialog is answered with a printer whose jobs are dropped.
int FiveGenManager(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty() || a.size() % 2 != 1) return UsageError(context);
  std::vector<std::pair<QString, int>> steps;
  for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
    int value = 0;
    if ((a.at(i) != u"--layout" && a.at(i) != u"--button") || !ParseIntArgument(a.at(i + 1), value))
      return UsageError(context);
    steps.emplace_back(a.at(i), value);
  }
  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.first())) return kDriverFailed;
  PrintSpooler spooler;
  spooler.choose = [](const QSizeF& page) { return std::optional<PrinterChoice>(PrinterChoice{"five-gen", 1, page}); };
  spooler.paperOf = [](const QString&) { return std::optional<QSizeF>(QSizeF(595, 842)); };
  spooler.submit = [](const PrintJob&) { return true; };
  const PrintSpooler previousSpooler = SetPrintSpooler(std::move(spooler));
  bool shown = false;
  OpenFiveGenerationPrintManager(data, nullptr, [&](CDialogPrint2& d) {
    shown = true;
    PrintLine(QStringLiteral("caption=") + d.windowTitle());
    PrintLine(QStringLiteral("range=%1-%2").arg(d.Manager().StartGene()).arg(d.Manager().EndGene()));
    auto* list = qobject_cast<QListWidget*>(d.GetDlgItem(1210));
    QStringList entries;
    for (int row = 0; list && row < list->count(); ++row) entries << list->item(row)->text();
    QString label;
    for (QLabel* l : d.findChildren<QLabel*>())
      if (l->text() == u"打印样式列表") label = l->text() + (l->isHidden() ? "(hidden)" : "");
    PrintLine(QStringLiteral("layouts=%1 selected=%2 hidden=%3 label=%4")
                  .arg(entries.join(u'|'))
                  .arg(list ? list->currentRow() : -1)
                  .arg(list && list->isHidden() ? 1 : 0)
                  .arg(label));
    for (const auto& [kind, value] : steps) {
      const size_t printedBefore = d.Manager().PrintedTexts().size();
      if (kind == u"--layout") {
        d.OnSelectLayout(value);
      } else {
        d.SendCommand(value);
      }
      PrintLine(QStringLiteral("layout=%1 first=%2 next=%3")
                    .arg(d.Manager().layout)
                    .arg(OnOff(d, 32948), OnOff(d, 32949)));
      if (kind == u"--button") {
        QStringList texts;
        for (const FiveGenerationText& t : d.Manager().PreviewTexts()) texts << t.text;
        PrintLine(QStringLiteral("texts=") + texts.join(u'|'));
      }
      if (kind == u"--button" && value == 1014) {
        const std::vector<FiveGenerationText>& printed = d.Manager().PrintedTexts();
        PrintLine(QStringLiteral("printed=") + (printed.size() > printedBefore ? printed[printedBefore].text : QString()));
      }
    }
  });
  SetPrintSpooler(previousSpooler);
  return shown ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("five-gen-manager", "five-gen-manager GENEALOGY [--layout N | --button ID]...", FiveGenManager);

}  // namespace
