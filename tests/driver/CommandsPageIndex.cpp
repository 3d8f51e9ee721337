// clanbook-driver page-index: 打印页码 of the 打印输出 form on the member page
// map a layout pass would leave, on the printer face (its pages written to
// OUT.pdf, its print documents counted) or with PRINT.PRINT_PDF=1 into
// file/app.pdf, copied to OUT.pdf. Messages are "box:" lines.
#include <QFile>
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverGenealogy.h"
#include "JobCountingDevice.h"
#include "LayoutDumpPdf.h"
#include "booktext/PageMaps.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexRun.h"
#include "pageindex/dialog/DialogPrintPage.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

#include <QComboBox>

namespace {

const PrinterChoice kPageIndexPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

void PrintPageIndexRun(const PageIndexRunResult& r, int jobs) {
  PrintLine(QStringLiteral("pages=%1").arg(r.frames.size()));
  PrintLine(QStringLiteral("jobs=%1").arg(jobs));
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(f.page).arg(f.routine, f.pageText));
  for (const PageIndexHeading& h : r.rows.headings)
    PrintLine(QStringLiteral("heading=%1|%2|%3|%4").arg(h.page + 1).arg(h.text).arg(h.x).arg(h.y));
  for (const PageIndexEntry& e : r.rows.entries)
    PrintLine(QStringLiteral("entry=%1|%2|%3|%4").arg(e.page + 1).arg(e.text).arg(e.x).arg(e.y));
  for (const PageIndexColumnLine& l : r.rows.lines)
    PrintLine(QStringLiteral("line=%1|%2|%3|%4").arg(l.page + 1).arg(l.x).arg(l.top).arg(l.bottom));
}

// Every member at its place in the tree, counted from 1 in the tree's order.
void NumberEveryMember(CTreeListData& data, CPageMaps& maps) {
  int place = 0;
  std::function<void(const TreeItem*)> walk = [&](const TreeItem* item) {
    for (; item; item = item->nextSibling) {
      if (item->memberId >= 0) maps.RecordMemberPage(data.GetItemMemberName(item->text), ++place);
      walk(item->firstChild);
    }
  };
  walk(data.Tree().GetRootItem());
}

bool TypeIntoIndexForm(CDialogPrintPage& dialog, const QString& label, const QString& value) {
  const FormField* field = PageIndexFormTable().Find(label);
  QWidget* control = field ? dialog.GetDlgItem(field->id) : nullptr;
  if (!control) {
    PrintLine(QStringLiteral("unknown field: ") + label);
    return false;
  }
  if (field->kind == FormFieldKind::Check) dialog.CheckDlgButton(field->id, value == u"1");
  else if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable())
    list->setCurrentIndex(list->findText(value, Qt::MatchExactly));
  else dialog.SetDlgItemText(field->id, value);
  return true;
}

// page-index GENEALOGY OUT.pdf [--overview] [--text TEXT] [--mode 0|1|2]
// [--page MEMBER=PAGE...] [--index MEMBER=PAGE...] [--ou-page MEMBER=PAGE...]
// [--number-all] [--twice] [--sheet-index] [KEY=VALUE...]: 打印页码, or
// 打印概况 with --overview (of TEXT as the chronicle hands its text over).
// --index and --ou-page fill the two-book index's maps as the Su book's
// index pass and the Ou book's page-number styles do; 横向页码=0 lays the
// index out in columns; --sheet-index prints it on A3 sheets (with
// 单面(a3纸张)=1), which the form refuses.
int PageIndexCommand(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  FormKeyArgs form;
  QList<std::pair<QString, int>> pages, indexPages, ouPages;
  bool sheetIndex = false;
  int mode = 0;
  bool numberAll = false;
  bool twice = false;
  bool overview = false;
  std::optional<QString> given;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    int page = 0;
    if (o == u"--mode" && hasValue && ParseIntArgument(a.at(i + 1), mode) && mode >= 0 && mode <= 2) {
      ++i;
    } else if ((o == u"--page" || o == u"--index" || o == u"--ou-page") && hasValue) {
      const QString entry = a.at(++i);
      const qsizetype eq = entry.lastIndexOf(u'=');
      if (eq <= 0 || !ParseIntArgument(entry.mid(eq + 1), page)) return UsageError(context);
      (o == u"--page" ? pages : o == u"--index" ? indexPages : ouPages).append({entry.left(eq), page});
    } else if (o == u"--sheet-index") {
      sheetIndex = true;
    } else if (o == u"--overview") {
      overview = true;
    } else if (o == u"--text" && hasValue) {
      given = a.at(++i);
    } else if (o == u"--number-all") {
      numberAll = true;
    } else if (o == u"--twice") {
      twice = true;
    } else if (!ReadFormKeyArg(o, form)) {
      return UsageError(context);
    }
  }
  if (!WriteFormKeys(form, QStringLiteral("PRINT_PAGE"), PageIndexKeyIni())) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  // The records the book runs leave for the page index.
  BookPageRecords records;
  CPageMaps maps(records, data);
  if (numberAll) NumberEveryMember(data, maps);
  for (const auto& [member, page] : pages) maps.RecordMemberPage(member, page);
  for (const auto& [member, page] : indexPages) maps.AddIndexEntry(member, page);
  for (const auto& [member, page] : ouPages) maps.RecordMemberFirstPage(member, page);

  const bool pdf = data.Config().m_nPrintPdf != 0;
  const QString out = QFileInfo(a.at(1)).absoluteFilePath();
  CPrintRX rx;
  std::optional<CountingPrinter> printer;
  // A3 sheets go to a printer with landscape A3 paper.
  PrinterChoice choice = kPageIndexPrinter;
  if (form.typed.contains({QStringLiteral("单面(a3纸张)"), QStringLiteral("1")})) choice.paper = QSizeF(1190, 842);
  if (!pdf) printer.emplace(rx, choice, out);
  // file/app.pdf as the program writes it, with its layout when asked.
  if (pdf)
    rx.SetOutputFactory([](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<LayoutDumpPdf>(ResolvePath(QStringLiteral(".\\file\\app.pdf")));
    });
  PageIndexRun run(rx, data, records);
  run.sheetIndex = sheetIndex;
  PageIndexRunResult result;
  bool refused = false;

  CDialogPrintPage dialog;
  dialog.m_settings.tree = &data;
  dialog.m_settings.genealogyName = data.GenealogyName();
  dialog.m_settings.outputMode = mode;
  dialog.m_settings.hasGivenText = given ? 1 : 0;
  dialog.m_settings.givenText = given.value_or(QString());
  QString remark;
  data.QueryRemark(remark);
  dialog.m_printOverview = [&](PageIndexSettings& settings) {
    result = run.PrintOverview(settings, remark);
    refused = !result.printed;
  };
  dialog.m_printNumbers = [&](PageIndexSettings& settings) {
    result = run.PrintNumbers(settings);
    refused = !result.printed;
  };
  dialog.show();
  for (const auto& [label, value] : form.typed)
    if (!TypeIntoIndexForm(dialog, label, value)) return kDriverFailed;

  int jobsBefore = 0;
  const int command = overview ? 1328 : 33090;
  dialog.SendCommand(command);
  if (twice) {
    if (refused) return kDriverFailed;
    PrintPageIndexRun(result, printer ? printer->Jobs() : 1);
    PrintLine(QStringLiteral("run=2"));
    jobsBefore = printer ? printer->Jobs() : 0;
    dialog.SendCommand(command);
  }
  if (printer && !printer->Finish(!refused)) return kDriverFailed;
  if (refused) return kDriverFailed;
  if (pdf) {
    const QString written = ResolvePath(QStringLiteral(".\\file\\app.pdf"));
    QFile::remove(out);
    if (!QFile::copy(written, out)) {
      PrintLine(QStringLiteral("no file/app.pdf"));
      return kDriverFailed;
    }
    // Its layout (--layout) goes with it.
    QFile::remove(out + QStringLiteral(".layout"));
    QFile::copy(written + QStringLiteral(".layout"), out + QStringLiteral(".layout"));
  }
  PrintPageIndexRun(result, printer ? printer->Jobs() - jobsBefore : 1);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("page-index",
               "page-index GENEALOGY OUT.pdf [--overview] [--text TEXT] [--mode 0|1|2] [--page MEMBER=PAGE...] "
               "[--index MEMBER=PAGE...] [--ou-page MEMBER=PAGE...] [--number-all] [--twice] [--sheet-index] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               PageIndexCommand);
