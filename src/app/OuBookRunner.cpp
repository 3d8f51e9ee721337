#include "app/OuBookRunner.h"

#include <memory>

#include "app/PdfProgressWindow.h"
#include "pages/BookRunSurface.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuPageListRun.h"
#include "styles/ou/dialog/DialogEp.h"

COuBookRunner::COuBookRunner(CDialogEp& dialog, GenealogyData& tree, BookRunsKept& kept)
    : dialog_(dialog), tree_(tree), kept_(kept), runs_(rx_, tree, kept) {}

void COuBookRunner::Connect() {
  dialog_.m_openSurface = [this](int command) {
    // The list prints whatever layout the form shows: no layout refusal.
    if (command == kOuPageNumberList) return OpenBookPrintSurface(rx_, tree_, runs_.printerOpen);
    return runs_.OpenSurface(dialog_.m_settings, command == kOuBranchPrint);
  };
  dialog_.m_run = [this](int command) { Run(command); };
}

void COuBookRunner::Run(int command) {
  OuOutputSettings& settings = dialog_.m_settings;
  // A PDF run shows the page it writes; closing the window ends the run
  // with a whole document. The window goes when the run ends.
  const std::unique_ptr<CDialogPdfPage> progress =
      OpenPdfProgress(dialog_, settings.tree && settings.tree->Config().m_nPrintPdf == 1, runs_.pageStarted);
  if (command == kOuPageNumberList) {
    OuPageListRun list(rx_, tree_, runs_.printerOpen);
    list.pageStarted = runs_.pageStarted;
    list.showStatus = statusText;
    list.RunPrepared(settings);
  } else {
    runs_.showStatus = statusText;
    kept_.Keep(runs_.RunPrepared(settings));
  }
  runs_.pageStarted = {};
}
