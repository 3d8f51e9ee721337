#include "pages/BookRunSurface.h"

#include <QDir>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"

namespace {

const char16_t kBookPdfStatus[] =
    u"温馨提示:点击左边世系图的节点,在右侧族人信息窗口完善族人其他信息;右击该节点修改,改动家族关系;"
    u"右击该节点完成创建、修改、删除操作";
const char16_t kNothingToPrint[] = u"没有可打印的族人！";

}  // namespace

bool OpenBookPrintSurface(CPrintRX& rx, const GenealogyData& tree, bool& printerOpen, QString* failure) {
  const bool pdf = tree.Config().m_nPrintPdf != 0;
  rx.outputMode = pdf ? 1 : 0;
  rx.cutTexts.clear();
  // The printer is chosen once while the dialog is open, unless a run lays
  // out pages of another paper (the page-number form's A3 sheet after its
  // A4 pages): the print dialog opens on that paper again, and refuses a
  // paper the pages do not fit. A PDF file is started on every run.
  if (printerOpen && !pdf && !rx.PrinterOpenedForOtherPages(CPrintRX::PaperOfIndex(rx.paperIndex))) return true;
  if (rx.OpenPrinter(QString(), 1) < 0) {
    // No printer stands chosen after a refusal or a cancel: the next run
    // asks again rather than sending its pages to the printer of an earlier
    // run, on a paper they may not fit.
    printerOpen = false;
    // A paper refused has been named to the user already: no second box.
    const bool told = !rx.paperRefusal.isEmpty();
    const QString message = told ? rx.paperRefusal : QStringLiteral(" 打印机打开失败！ ");
    if (failure) *failure = message;
    if (!told) ShowMessage(message, AppTitle());
    return false;
  }
  printerOpen = true;
  return true;
}

QString PdfWrittenMessage(const QString& file) {
  const QFileInfo written(file.isEmpty() ? ResolvePath(QStringLiteral(".\\file\\app.pdf")) : file);
  const QString folder = written.absolutePath();
  const QString inWorkingFolder = QDir(WorkingFolder()).relativeFilePath(folder);
  // A file in the working folder itself is named by its folder's path.
  const bool inside = !inWorkingFolder.startsWith(u'.') && !inWorkingFolder.isEmpty() &&
                      !QDir::isAbsolutePath(inWorkingFolder);
  return QStringLiteral("输出文件 %1， 文件保存到%2目录！ ")
      .arg(written.fileName(), QDir::toNativeSeparators(inside ? inWorkingFolder : folder));
}

QString BookPdfStatusHint() { return QString::fromUtf16(kBookPdfStatus); }

QString ShowBookRunEnd(const QString& stopMessage, bool pdfWritten, const CPrintRX& rx,
                       const std::function<void(const QString& text)>& showStatus) {
  QString message = stopMessage;
  if (message.isEmpty() && pdfWritten) {
    if (showStatus) showStatus(BookPdfStatusHint());
    message = PdfWrittenMessage(rx.PdfFile());
  }
  if (!message.isEmpty()) ShowMessage(message, AppTitle());
  return message;
}

QStringList ReportCutFrameTexts(CPrintRX& rx) {
  QStringList shown;
  for (const QString& field : rx.cutTexts) {
    shown << field + QStringLiteral("设置不正确，请修改！");
    ShowMessage(shown.back(), AppTitle());
  }
  rx.cutTexts.clear();
  return shown;
}

QString DiscardEmptyBookRun(CPrintRX& rx, bool& printerOpen) {
  rx.DiscardOutput();
  printerOpen = false;
  return RefuseEmptyBookRun();
}

QString RefuseEmptyBookRun() {
  const QString message = QString::fromUtf16(kNothingToPrint);
  ShowMessage(message, AppTitle());
  return message;
}

bool CloseBookDocument(CPrintRX& rx, bool pdf) {
  rx.EndPage();
  if (!pdf) rx.EndDoc();
  return !pdf || rx.EndPdfDocument() >= 0;
}
