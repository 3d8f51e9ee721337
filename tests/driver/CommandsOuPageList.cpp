// clanbook-driver ou-page-list: the Ou form's hidden 打印页码 command into a
// PDF file: the page-number list of table `page` with its frames.
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "DriverOuForm.h"
#include "JobCountingDevice.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPageListRun.h"

namespace {

const PrinterChoice kOuListPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

// Rows "GENE|NAME|PAGE" for table `page`, which nothing in the program
// writes: one unit of writes, bound values.
bool WritePageRows(const QString& genealogy, const QStringList& rows) {
  if (rows.isEmpty()) return true;
  CQXDataBase db;
  if (!db.Connection()) return false;
  return RunInTransaction(db, [&] {
    for (const QString& row : rows) {
      const QStringList f = row.split(u'|');
      if (f.size() != 3) return false;
      if (!db.ExecSQL(QStringLiteral("insert into page (bname, name, father, gene, page) values (?, ?, '', ?, ?)"),
                      {genealogy, f[1], f[0].toInt(), f[2].toInt()}))
        return false;
    }
    return true;
  });
}

void PrintPlaces(const char* kind, const std::vector<OuPageListPlace>& places) {
  for (const OuPageListPlace& p : places)
    PrintLine(QStringLiteral("%1=%2|%3|%4|%5").arg(QLatin1String(kind)).arg(p.page).arg(p.text).arg(p.x).arg(p.y));
}

// ou-page-list GENEALOGY OUT.pdf [--preset NAME] [--style N] [--printer]
// [--row GENE|NAME|PAGE...] [--drop-table] [KEY=VALUE...]: the form of the
// style opens on the genealogy, the rows are added to table `page` (or the
// table dropped, as a database the list cannot read), and the list prints.
int OuPageList(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  OuFormArgs form;
  QStringList rows;
  bool printerFace = false;
  bool dropTable = false;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    if (o == u"--row" && i + 1 < a.size()) rows << a.at(++i);
    else if (o == u"--printer") printerFace = true;
    else if (o == u"--drop-table") dropTable = true;
    else if (!ReadOuFormArg(a, i, form)) return UsageError(context);
  }
  if (!WriteOuFormKeys(form)) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  if (!WritePageRows(data.GenealogyName(), rows)) {
    PrintLine(QStringLiteral("rows not written"));
    return kDriverFailed;
  }
  if (dropTable) {
    CQXDataBase db;
    if (!db.Connection() || !db.ExecSQL(QStringLiteral("drop table page"))) {
      PrintLine(QStringLiteral("table not dropped"));
      return kDriverFailed;
    }
  }
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;

  CPrintRX rx;
  CountingPrinter printer(rx, kOuListPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  OuOutputSettings settings;
  if (!OpenOuForm(settings, data, form)) return kDriverFailed;
  bool printerOpen = false;
  OuPageListRun list(rx, data, printerOpen);
  const OuPageListResult r = list.Print(settings);
  const bool written = printer.Finish(r.printed);
  if (!r.message.isEmpty()) PrintLine(QStringLiteral("message=") + r.message);
  PrintLine(QStringLiteral("pages=%1").arg(r.pages));
  PrintPlaces("heading", r.headings);
  PrintPlaces("entry", r.entries);
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(f.page).arg(f.routine, f.pageText));
  return r.printed && written ? kDriverOk : kDriverFailed;
}

}  // namespace

DRIVER_COMMAND("ou-page-list",
               "ou-page-list GENEALOGY OUT.pdf [--preset NAME] [--style N] [--printer] [--row GENE|NAME|PAGE...] "
               "[--drop-table] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               OuPageList);
