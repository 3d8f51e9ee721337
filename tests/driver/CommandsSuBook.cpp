// clanbook-driver su-book: the Su tree book's print runs into a PDF file,
// from the form as the dialog reads it: in PDF output, or with --printer on
// the printer face (the pages a printer would get, written to the file).
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverGenealogy.h"
#include "DriverSuForm.h"
#include "LayoutDumpPdf.h"
#include "RunReportLines.h"
#include "print/PdfDevice.h"
#include "print/PipelinedDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "store/TreeListData.h"
#include "styles/su/SuBookRun.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuFormFrameValues.h"
#include "styles/su/SuFormRun.h"
#include "styles/su/SuFrameRenderer.h"
#include "styles/su/SuPresets.h"
#include "styles/su/SuPdfFrames.h"
#include "styles/su/SuRunSettings.h"
#include "styles/su/SuOutputSettings.h"

namespace {

bool ReadInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

// The check box of the form with this label; 0 for none.
int CheckBoxOf(const QString& label) {
  if (label == u"当前节点") return kSuCurrentNode;
  for (const SuCheckBox& box : SuCheckBoxes())
    if (label == QString::fromUtf8(box.label)) return box.control;
  return 0;
}

// The heading edit of the form with this label; 0 for none.
int HeadingOf(const QString& label) {
  static const std::pair<const char*, int> kHeadings[] = {{"家谱名称", kSuBookName}, {"卷号", kSuVolume},
                                                          {"堂号", kSuHallName},     {"地址", kSuAddress},
                                                          {"续修日期", kSuFrontDate}, {"反面日期", kSuBackDate}};
  for (const auto& [text, control] : kHeadings)
    if (label == QString::fromUtf8(text)) return control;
  return 0;
}

const PrinterChoice kBookPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

// su-book GENEALOGY OUT.pdf [--layout N] [--mode N] [--branch MEMBER]
// [--layout-pass] [--cancel-after N] [--printer] [NAME=VALUE...]
// KEY=VALUE, SECTION.KEY=VALUE or LABEL=VALUE: a control of the form by its
// key.ini key or its label, typed into the form as it opens (millimetres, a
// check box 1 ticked), so the run stores it only when it accepts it;
// GENE_START and GENE_END the run's generations; a heading (家谱名称, 卷号,
// 堂号, 地址, 续修日期, 反面日期) by its label. A key of another section, or
// one [SPRINT] holds without a control, is written before the form opens.
// Any other name is a usage error, before anything is written.
// Prints pages=N, "NUMBER NAME..." a page, then ref=SHEET|NAME|WORD|N for
// each 承 / 提 / 接 mark the print set.
int SuBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  int layoutChoice = -1;
  int printMode = -1;
  QString branch;
  bool layoutPass = false;
  int cancelAfter = 0;
  bool printerFace = false;
  QList<std::pair<int, QString>> typed;  // form controls set after the form opens
  QList<std::pair<int, bool>> boxes;
  // Values by key or label the form's table names, typed once it opens;
  // key.ini values of settings it does not show, written before.
  QList<std::pair<QString, QString>> keys;
  QList<std::pair<QString, QString>> labelled;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--layout" && hasValue && ReadInt(a.at(i + 1), layoutChoice) && layoutChoice >= 0 &&
        layoutChoice <= 8)
      ++i;
    else if (o == u"--mode" && hasValue && ReadInt(a.at(i + 1), printMode)) ++i;
    else if (o == u"--branch" && hasValue) branch = a.at(++i);
    else if (o == u"--layout-pass") layoutPass = true;
    else if (o == u"--printer") printerFace = true;
    else if (o == u"--cancel-after" && hasValue && ReadInt(a.at(i + 1), cancelAfter)) ++i;
    else if (const int eq = int(o.indexOf(u'=')); eq > 0) {
      const QString key = o.left(eq);
      const QString value = o.mid(eq + 1);
      if (const int box = CheckBoxOf(key)) boxes.append({box, value == u"1"});
      else if (const int heading = HeadingOf(key)) typed.append({heading, value});
      else if (key == u"GENE_START") typed.append({kSuStartGeneration, value});
      else if (key == u"GENE_END") typed.append({kSuEndGeneration, value});
      else keys.append({key, value});
    } else {
      return UsageError(context);
    }
  }

  if (!SortFormNames(keys, labelled, SuFormTable(), SuKeyIni())) return UsageError(context);
  if (!WriteFormKeys(FormKeyArgs{keys, {}}, SuFormTable().section, SuKeyIni())) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  if (!branch.isEmpty()) {
    TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), branch);
    if (!item && branch == data.GenealogyName()) item = data.Tree().GetRootItem();
    if (!item) {
      PrintLine(QStringLiteral("no member ") + branch);
      return kDriverFailed;
    }
    data.Tree().SelectItem(item);
  }
  // The driver always writes a PDF file: in PDF output, or as the printer's
  // one document.
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;
  if (printerFace) data.Config().m_nPrintSingle = 1;

  // As the dialog does: the form opens, the user's edits, then the start of
  // every run reads and checks it.
  SuOutputSettings settings;
  OpenSuForm(settings, data, printMode);
  if (!TypeFormValues(labelled, SuFormTable(), settings.form)) return kDriverFailed;
  for (const auto& [control, text] : typed) settings.form.SetText(control, text);
  for (const auto& [control, checked] : boxes) settings.form.SetChecked(control, checked);
  if (layoutChoice >= 0) settings.layoutChoice = layoutChoice;
  settings.ApplyPrintMode();  // a print mode's own choice wins, its radios are hidden
  if (!settings.ReadLayoutSettings()) return kDriverFailed;

  const QString out = QFileInfo(a.at(1)).absoluteFilePath();
  CPrintRX rx;
  // The pages are written while the next are laid out, as the window's are.
  rx.SetOutputFactory([out](CPrintRX::OutputKind, const PrinterChoice&) {
    return WrittenAlongside(std::make_unique<LayoutDumpPdf>(out));
  });
  PrintSpooler spooler;
  spooler.choose = [](const QSizeF&) { return std::optional<PrinterChoice>(kBookPrinter); };
  spooler.paperOf = [](const QString&) { return std::optional<QSizeF>(kBookPrinter.paper); };
  spooler.submit = [](const PrintJob&) { return true; };
  const PrintSpooler previousSpooler = SetPrintSpooler(std::move(spooler));
  // What the layout pass leaves (its pages), kept as the window keeps it.
  BookRunsKept kept;
  CSuBookRun runs(rx, data, kept);
  SuRunHooks hooks;
  const SuFrameValues frameValues = SuFrameValuesOf(settings, SuRunSettingsOf(settings), data);
  SuFrameRenderer frames(frameValues, data);
  frames.pdfBody = SuPdfPageRenderer(frameValues, data);
  hooks.renderPage = frames;
  int started = 0;
  hooks.pageStarted = [&started, cancelAfter](int) { return cancelAfter <= 0 || ++started <= cancelAfter; };
  const bool isBranch = !branch.isEmpty();
  if (layoutPass) {
    const BookRunRecord pass =
        RunSuForm(runs, settings, isBranch ? SuRunKind::LayoutBranch : SuRunKind::LayoutContinuous, hooks);
    kept.Keep(pass);
    if (!pass.printed) {
      SetPrintSpooler(previousSpooler);
      return kDriverFailed;
    }
  }
  const BookRunRecord r = RunSuForm(runs, settings, isBranch ? SuRunKind::Branch : SuRunKind::Continuous, hooks);
  SetPrintSpooler(previousSpooler);
  if (!r.printed && !r.cancelled) return kDriverFailed;
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  for (const SuPageLog& page : r.pages) PrintLine(QString::number(page.printedPage) + u' ' + page.members.join(u' '));
  if (r.cancelled) PrintLine(QStringLiteral("cancelled"));
  PrintPageMarks(r.marks);
  return kDriverOk;
}

DRIVER_COMMAND("su-book",
               "su-book GENEALOGY OUT.pdf [--layout N] [--mode N] [--branch MEMBER] [--layout-pass] "
               "[--cancel-after N] [--printer] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               SuBook);

}  // namespace
