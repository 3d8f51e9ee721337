// The commands of two dialogs that no control of theirs sends: the about
// box's upgrade (its button is hidden) and the spouse list's refresh. Each is
// sent as the windows send it, the dialog standing offscreen; messages are
// "box:" lines.
#include <QApplication>
#include <QTimer>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "app/AboutDlg.h"
#include "app/ListCtrlCl.h"
#include "app/SpouseListDialog.h"
#include "forms/SpouseEditor.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"

namespace {

// about-upgrade ok|cancel: sends the upgrade command to an open about box;
// its question is answered as given ("asked=CAPTION|QUESTION"). Then
// "about-open=1|0": the box closes once the updater (tool/update in the
// working folder) has been started.
int AboutUpgrade(DriverContext& context) {
  if (context.args.size() != 1 || (context.args.first() != u"ok" && context.args.first() != u"cancel"))
    return UsageError(context);
  const int answer = context.args.first() == u"ok" ? IDOK : IDCANCEL;
  CAboutDlg about;
  about.show();
  // The question is modal: it is answered from the event loop it runs.
  QTimer answerer;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* question = qobject_cast<CDialogBase*>(QApplication::activeModalWidget());
    if (!question || question == &about || !question->isVisible()) return;
    PrintLine(QStringLiteral("asked=") + question->windowTitle() + u'|' + question->GetDlgItemText(-1));
    question->done(answer);
  });
  answerer.start();
  about.SendCommand(CAboutDlg::kUpgrade);
  answerer.stop();
  PrintLine(QStringLiteral("about-open=%1").arg(about.isVisible() ? 1 : 0));
  return kDriverOk;
}

void PrintSpouseRows(const QString& prefix, const CDialogWifelist& dialog) {
  const CListCtrlCl& list = *dialog.List();
  PrintLine(prefix + QStringLiteral("rows=%1").arg(list.GetItemCount()));
  for (int row = 0; row < list.GetItemCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column) cells << list.GetItemText(row, column);
    PrintLine(prefix + QStringLiteral("row%1=").arg(row) + cells.join(u'|'));
  }
}

// spouse-list-window GENEALOGY [MEMBER NAME]: the spouse list as it opens
// ("rows=N", "rowK=CELLS"); given a member and a name, that spouse is saved
// while the list stands open, the list shown again ("unrefreshed rows=N"),
// then refreshed by its command ("refreshed rows=N", "refreshed rowK=...").
int SpouseListWindow(DriverContext& context) {
  if (context.args.size() != 1 && context.args.size() != 3) return UsageError(context);
  const QString& genealogy = context.args.first();
  CTreeListData data;
  if (!OpenNamedGenealogy(data, genealogy)) return kDriverFailed;
  CDialogWifelist dialog;
  dialog.m_strGenealogyName = genealogy;
  dialog.show();
  PrintSpouseRows(QString(), dialog);
  if (context.args.size() == 1) return kDriverOk;
  if (!SelectNamedMember(data, context.args.at(1))) return kDriverFailed;
  CSpouseEditor editor;
  editor.m_pTreeList = &data;
  editor.m_strGenealogy = genealogy;
  editor.FillSpouseCombos();
  editor.OnPageReset();
  editor.PrepareNewSpouse();
  editor.fields.name = context.args.at(2);
  if (!editor.SaveSpouse()) return kDriverFailed;
  PrintLine(QStringLiteral("unrefreshed rows=%1").arg(dialog.List()->GetItemCount()));
  dialog.SendCommand(CDialogWifelist::kRefresh);
  PrintSpouseRows(QStringLiteral("refreshed "), dialog);
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("about-upgrade", "about-upgrade ok|cancel", AboutUpgrade);
DRIVER_COMMAND("spouse-list-window", "spouse-list-window GENEALOGY [MEMBER NAME]", SpouseListWindow);

}  // namespace
