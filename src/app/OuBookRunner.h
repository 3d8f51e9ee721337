#pragma once
#include <QString>
#include <functional>

#include "pages/BookRunsKept.h"
#include "print/PrintRX.h"
#include "styles/ou/OuBookRun.h"

class CDialogEp;
class GenealogyData;

// Serves the two 打印输出 buttons of the Ou form while it is open: one print
// surface for the form's life (the printer the first printer run chooses is
// kept; a PDF run writes file/app.pdf anew) and, in a PDF run, the
// page-progress window, whose 退出 cancels the run with a whole document.
// The hidden 打印页码 command prints the page-number list on the same surface.
class COuBookRunner {
 public:
  // `kept` is what the book runs of the genealogy left, which every run
  // reads and adds to.
  COuBookRunner(CDialogEp& dialog, GenealogyData& tree, BookRunsKept& kept);
  // Connects the form's surface step and run to this runner.
  void Connect();
  CPrintRX& Surface() { return rx_; }

  // The first pane of the main window's status bar.
  std::function<void(const QString& text)> statusText;

 private:
  void Run(int command);

  CDialogEp& dialog_;
  GenealogyData& tree_;
  BookRunsKept& kept_;
  CPrintRX rx_;
  OuBookRun runs_;
};
