#pragma once
#include "print/PrintRX.h"
#include "styles/su/SuBookRun.h"

class CDialogPrint_su;
class CTreeListData;

// Serves the run buttons of the Su form while it is open: one print surface
// for the form's life (the printer the first printer run chooses is kept,
// the pages a layout pass records serve the print runs after it), and in a
// PDF run the page-progress window, whose 退出 cancels the run.
class CSuBookRunner {
 public:
  // `tree` is the open genealogy's member tree the form's settings name.
  CSuBookRunner(CDialogPrint_su& dialog, CTreeListData& tree);
  // The run of a run button's command id; other ids do nothing.
  void Run(int command);
  CPrintRX& Surface() { return rx_; }

 private:
  CDialogPrint_su& dialog_;
  CPrintRX rx_;
  CSuBookRun runs_;
};
