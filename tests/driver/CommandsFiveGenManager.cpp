// 打印管理 opened offscreen by the member tree's opener, as a user works it.
#include <QLabel>
#include <QListWidget>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "pageindex/dialog/DialogPrint2.h"
#include "store/TreeListData.h"

namespace {

QString OnOff(const CDialogPrint2& d, int id) { return d.GetDlgItem(id)->isEnabled() ? "1" : "0"; }

// five-gen-manager GENEALOGY [--layout N | --button ID]...
// Prints the dialog's caption, its generation range and its hidden layout
// list ("layouts=ENTRY|... selected=N hidden=1|0 label=TEXT"), then after
// each step "layout=N first=1|0 next=1|0" and, after a button, the texts of
// the page on screen ("texts=A|B...").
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
    }
  });
  return shown ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("five-gen-manager", "five-gen-manager GENEALOGY [--layout N | --button ID]...", FiveGenManager);

}  // namespace
