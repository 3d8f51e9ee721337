// clanbook-driver house-book: the printing-house book's commands into a PDF
// file, from the form as the dialog reads it: in PDF output, or with
// --printer on the printer face (the pages a printer would get, written to
// the file).
#include <QFileInfo>

#include "CommandsHouseForm.h"
#include "DriverCommand.h"
#include "LayoutDumpPdf.h"
#include "RunReportLines.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuBookDrivers.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

// The book is printed on A3 sheets across, as its PDF pages are.
const PrinterChoice kHousePrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(1190, 842)};

bool SelectHouseMember(CTreeListData& data, const QString& name) {
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), name);
  if (!item && name == data.GenealogyName()) item = data.Tree().GetRootItem();
  if (!item) {
    PrintLine(QStringLiteral("no member ") + name);
    return false;
  }
  data.Tree().SelectItem(item);
  return true;
}

// pages=N, block=F|L per block laid out, per sheet page=K|FRAME|NAME|...
// (the sheet's frame, then the members whose first column is on it), then
// column=K|NAME|X for every member column placed, ref=K|NAME|承|N (or 提)
// for every mark between blocks, N the page the mark shows, and
// number=K|N[|N] for the numbers each sheet prints. A layout pass
// sets its marks before any page is known (they read 0) on pages the print
// writes over: its marks and numbers are left out (`marks` false).
void PrintHouseRun(const SuJiapuRunResult& r, bool marks = true) {
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  for (const SuBlock& block : r.blocks) PrintLine(QStringLiteral("block=%1|%2").arg(block.first).arg(block.last));
  for (size_t k = 0; k < r.pages.size(); ++k) {
    const int sheet = int(k) + 1;
    QString frame;
    for (const auto& f : r.frames)
      if (f.page == sheet) {
        frame = f.routine;
        break;
      }
    QStringList fields{QString::number(sheet), frame};
    fields += r.pages[k].members;
    PrintLine(QStringLiteral("page=") + fields.join(u'|'));
  }
  for (const auto& c : r.columns) PrintLine(QStringLiteral("column=%1|%2|%3").arg(c.sheet).arg(c.name).arg(c.x));
  for (const auto& m : marks ? r.crossRefs : decltype(r.crossRefs){})
    PrintLine(QStringLiteral("ref=%1|%2|%3|%4").arg(m.sheet).arg(m.name, m.word).arg(m.page));
  if (marks) PrintSheetNumbers(r.frames);
  for (const HouseOuPlacement& p : r.ouPlacements)
    PrintLine(QStringLiteral("ou=%1|%2|%3|%4")
                  .arg(p.sheet)
                  .arg(p.name, p.column < 0 ? QStringLiteral("-") : QString::number(p.column))
                  .arg(p.x));
}

// house-book GENEALOGY OUT.pdf [--mode 0|1|2] [--branch MEMBER]
// [--layout-pass] [--printer] [--plain-old] [--preset NAME] [KEY=VALUE...]
// --plain-old: 苏式普通 by its older driver (LayoutBlockPlainOld).
int HouseBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  HouseFormArgs args;
  QStringList rest;
  if (!ReadHouseFormArgs(a.mid(2), args, rest)) return UsageError(context);
  int mode = 0;
  QString branch;
  bool layoutPass = false, printerFace = false, plainOld = false;
  for (int i = 0; i < rest.size(); ++i) {
    const QString& o = rest.at(i);
    if (o == u"--mode" && i + 1 < rest.size() && ParseIntArgument(rest.at(i + 1), mode) && mode >= 0 && mode <= 2)
      ++i;
    else if (o == u"--branch" && i + 1 < rest.size()) branch = rest.at(++i);
    else if (o == u"--layout-pass") layoutPass = true;
    else if (o == u"--printer") printerFace = true;
    else if (o == u"--plain-old") plainOld = true;
    else return UsageError(context);
  }

  CTreeListData data;
  SuJiapuOutputSettings settings;
  settings.mode = mode;
  if (!OpenHouseForm(args, a.at(0), data, settings)) return kDriverFailed;
  if (!branch.isEmpty() && !SelectHouseMember(data, branch)) return kDriverFailed;
  // Without a member the continuous print runs with nothing selected in
  // the tree: the whole genealogy from its root.
  if (branch.isEmpty()) data.Tree().SelectItem(nullptr);
  // The driver always writes a PDF file: in PDF output, or as the printer's
  // one document.
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;
  if (printerFace) data.Config().m_nPrintSingle = 1;

  const QString out = QFileInfo(a.at(1)).absoluteFilePath();
  CPrintRX rx;
  rx.SetOutputFactory([out](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<LayoutDumpPdf>(out); });
  PrintSpooler spooler;
  spooler.choose = [](const QSizeF&) { return std::optional<PrinterChoice>(kHousePrinter); };
  spooler.paperOf = [](const QString&) { return std::optional<QSizeF>(kHousePrinter.paper); };
  spooler.submit = [](const PrintJob&) { return true; };
  const PrintSpooler previousSpooler = SetPrintSpooler(std::move(spooler));
  CSuJiapuBookRun runs(rx, data);
  const SuJiapuDrivers drivers = SuJiapuBookDrivers(plainOld);
  const bool isBranch = !branch.isEmpty();
  if (layoutPass) {
    const SuJiapuRunResult pass =
        runs.Run(isBranch ? SuJiapuRunKind::LayoutBranch : SuJiapuRunKind::LayoutContinuous, settings, drivers);
    PrintHouseRun(pass, false);
    if (!pass.printed) {
      SetPrintSpooler(previousSpooler);
      return kDriverFailed;
    }
  }
  const SuJiapuRunResult r =
      runs.Run(isBranch ? SuJiapuRunKind::PrintBranch : SuJiapuRunKind::PrintContinuous, settings, drivers);
  SetPrintSpooler(previousSpooler);
  PrintHouseRun(r);
  return r.printed ? kDriverOk : kDriverFailed;
}

}  // namespace

DRIVER_COMMAND("house-book",
               "house-book GENEALOGY OUT.pdf [--mode 0|1|2] [--branch MEMBER] [--layout-pass] [--printer] [--plain-old] "
               "[--preset NAME] [KEY=VALUE...]",
               HouseBook);
