#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "PdfFacts.h"

class CMainFrame;
class QDialog;
class QPrintDialog;

// Prints through the main window as a user does: opens a genealogy, selects a
// member, runs a menu command by its text, fills the dialog the command opens
// by its labels, presses its print button, and answers the system's print
// dialog with a queue, a file or Cancel. Shared by the window tests and the
// driver's window-print command.
struct WindowPrintRequest {
  QString command;    // the menu text (exact, else the first enabled entry containing it)
  QString genealogy;  // opened before the command
  QString select;     // member selected in the member tree; empty: none
  QString queue;      // the print dialog's answer: this CUPS queue,
  QString file;       // ... or its "print to file" into this PDF,
  bool cancelPrint = false;  // ... or Cancel
  // The paper chosen in the print dialog ("A4", "A3"); empty: the paper the
  // dialog opens on.
  QString paper;
  bool landscape = false;
  // Typed into the command's dialog: an edit or list by the label beside it,
  // a check box by its own text ("1" ticks).
  QList<std::pair<QString, QString>> fields;
  // The buttons pressed in the command's dialog, each once the run of the one
  // before has ended; empty: the command's print button (打印输出, or 确定
  // for a dialog without one). 连续打印 and 世系分支打印 name the Su form's
  // two 打印输出 buttons (世系分支打印 also the Ou forms' branch button),
  // 连续打印排版 and 世系分支排版 its layout passes.
  QStringList buttons;
  // Looks at the command's dialog as it opens, before anything is typed.
  std::function<void(QDialog*)> inspect;
  // Works in the print dialog (each time it shows) before it is answered;
  // while it runs, the run answers no dialog itself.
  std::function<void(QPrintDialog*)> workPrintDialog;
  // Press 退出/取消 in the command's dialog instead of a print button.
  bool cancelDialog = false;
  // Before anything is typed, the command's dialog's preset list is set to
  // its first entry as a user picks it, and what that changed is reported:
  // nothing, when the form opened on that preset.
  bool checkPreset = false;
  // A command without a menu entry, sent to the window by its id instead of
  // a menu text (0: `command` names the menu entry).
  int commandId = 0;
  // Each job's pages are counted as it is handed over (a pdfinfo run per
  // job); a benchmark timing the print counts them afterwards instead.
  bool countPages = true;
};

struct WindowPrintResult {
  bool commandFound = false;    // an enabled menu entry of that text exists (by id: a handler of it)
  bool dialogOpened = false;    // the command opened its dialog
  QStringList missingFields;    // labels that named no control
  bool buttonFound = false;
  int printDialogs = 0;         // times the print dialog was shown
  bool queueListed = false;     // the print dialog listed the queue asked for
  int jobs = 0;                 // print jobs handed to the spooler (queue or file)
  int pages = 0;                // their pages (with countPages)
  int refusedJobs = 0;          // jobs the spooler refused
  QStringList media;            // each job's media and orientation: "iso_a3_297x420mm landscape"
  // With checkPreset: the preset list's text as the dialog opened (empty:
  // no list with 普通设置 found) and each control the first preset changed,
  // "LABEL: OPENED -> PRESET".
  QString presetShown;
  QStringList presetChanges;
};

// Runs the request on `frame` (whose member tree is a CTreeList). A menu
// text may name its submenu first, "欧式传统家谱(a3纸张)/普通欧式". Message
// boxes go to the installed message responder.
WindowPrintResult RunWindowPrint(CMainFrame& frame, const WindowPrintRequest& request);

// Opens the request's genealogy in the window (unless it is open) and
// selects its member, as a click in the member tree does.
void OpenGenealogyAndSelect(CMainFrame& frame, const WindowPrintRequest& request);
// Fills a control of `dialog` by its label; false when the label names none.
bool FillDialogField(QDialog* dialog, const QString& label, const QString& value);
// Answers the print dialog; returns whether its printer list held the queue.
// A paper asked for is chosen in the dialog's page set-up first: until
// `paperChosen`, the call only opens it.
bool AnswerPrintDialog(QPrintDialog* dialog, const WindowPrintRequest& request, bool paperChosen);
