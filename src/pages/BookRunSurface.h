#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class CPrintRX;
class GenealogyData;

// Opens the surface of a book's print command: the PDF file or the printer
// as [PRINT] PRINT_PDF says, the printer chosen once while the form is open
// (`printerOpen`), a PDF file started anew. False after " 打印机打开失败！ "
// (also put in `failure`), or after the print dialog refused the paper
// (its message, shown already, put in `failure`).
bool OpenBookPrintSurface(CPrintRX& rx, const GenealogyData& tree, bool& printerOpen, QString* failure = nullptr);

// "输出文件 app.pdf， 文件保存到file目录！ ": a print run or a layout pass
// wrote the PDF `file` (the working folder's file/app.pdf where empty); a
// file elsewhere is named with its folder, relative to the working folder
// inside it.
QString PdfWrittenMessage(const QString& file);
// The status bar's usage hint after a PDF written.
QString BookPdfStatusHint();

// The end of a book's print command: its stop message or, after the PDF
// `rx` opened was written, the PDF's message and the status-bar hint;
// returns the message shown (empty for none).
QString ShowBookRunEnd(const QString& stopMessage, bool pdfWritten, const CPrintRX& rx,
                       const std::function<void(const QString& text)>& showStatus);

// The frame texts the run's pages cut short (CPrintRX::cutTexts), each
// reported once by the field that placed the piece cutting it
// ("鱼尾位置设置不正确，请修改！"), so that no heading is lost without a
// word; the surface's record is emptied. Returns the messages shown.
QStringList ReportCutFrameTexts(CPrintRX& rx);

// A book's print command that found no member to print: the output is
// discarded (no empty file, no empty job, no success), the printer is chosen
// again next time, and "没有可打印的族人！" is shown; returns that message.
QString DiscardEmptyBookRun(CPrintRX& rx, bool& printerOpen);
// The same said before anything was opened, when a run can tell before its
// surface step that it will place nobody; returns the message.
QString RefuseEmptyBookRun();

// Whatever ended the walk, the run's last page and its document are closed
// whole; false when the PDF could not be written.
bool CloseBookDocument(CPrintRX& rx, bool pdf);
