#pragma once
#include <QString>
#include <functional>

#include "pages/BookRunsKept.h"
#include "print/PrintRX.h"
#include "styles/su/SuBookRun.h"

class CDialogPrint_su;
class GenealogyData;

// Serves the run buttons of the Su form while it is open: one print surface
// for the form's life (the printer the first printer run chooses is kept,
// the pages a layout pass records serve the print runs after it), and in a
// PDF run the page-progress window, whose 退出 cancels the run and whose
// text shows the number of each page written.
class CSuBookRunner {
 public:
  // `tree` is the open genealogy's member tree the form's settings name;
  // `kept` what the book runs of that genealogy left, which every run reads
  // and adds to.
  CSuBookRunner(CDialogPrint_su& dialog, GenealogyData& tree, BookRunsKept& kept);
  // The run of a run button's command id; other ids do nothing.
  void Run(int command);
  CPrintRX& Surface() { return rx_; }

  // The first pane of the main window's status bar, where a PDF run shows
  // the page it writes ("打印页码,<number>").
  std::function<void(const QString& text)> statusText;

 private:
  CDialogPrint_su& dialog_;
  BookRunsKept& kept_;
  CPrintRX rx_;
  CSuBookRun runs_;
};
