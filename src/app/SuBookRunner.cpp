#include "app/SuBookRunner.h"

#include <memory>

#include "app/DialogPdfPage.h"
#include "pages/BookPageSequence.h"
#include "store/TreeListData.h"
#include "styles/su/SuFormRun.h"
#include "styles/su/dialog/DialogPrintSu.h"

CSuBookRunner::CSuBookRunner(CDialogPrint_su& dialog, GenealogyData& tree, BookRunsKept& kept)
    : dialog_(dialog), kept_(kept), runs_(rx_, tree, kept) {}

void CSuBookRunner::Run(int command) {
  const std::optional<SuRunKind> kind = SuRunKindOfCommand(command);
  if (!kind) return;
  SuOutputSettings& settings = dialog_.m_settings;
  SuRunHooks hooks;
  // A PDF run shows the page it writes; closing the window ends the run
  // with a whole document. The window goes when the run ends.
  std::unique_ptr<CDialogPdfPage> progress;
  SuPdfProgress pdfProgress;
  if (settings.tree && settings.tree->Config().m_nPrintPdf == 1) {
    progress = std::make_unique<CDialogPdfPage>();
    progress->CreateModeless(&dialog_);
    progress->move(dialog_.geometry().center() - progress->rect().center());
    hooks.pageStarted = [window = progress.get()](int page) {
      return window->ShowProgress(BookPageSequence::ProgressText(page));
    };
    pdfProgress = [this, window = progress.get()](const QString& status, const QString& pageNumber) {
      window->SetPageLabel(pageNumber);
      if (statusText) statusText(status);
    };
  }
  kept_.Keep(RunSuForm(runs_, settings, *kind, hooks, pdfProgress));
  // A layout pass may have taken the small-five choice: the form shows it.
  dialog_.ShowForm();
}
