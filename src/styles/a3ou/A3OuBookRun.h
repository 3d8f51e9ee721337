#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"
#include "styles/a3ou/A3OuPageRun.h"

class A3OuOutputSettings;
class CPrintRX;
class GenealogyData;

// The two print commands of "欧式家谱" (连续打印's and the branch group's
// 打印输出) without a window: the settings step with the print surface opened
// (the printer chosen once while the dialog is open, a PDF file started anew
// by every print), the surface set up for the A3 sheet (1190 x 842) before
// any block is drawn, the page table emptied, the style's driver, and the
// document finished whatever ended the run. One object lives as long as the
// dialog.
class A3OuBookRun {
 public:
  // `earlier` is what the book runs before left (kept by the caller); the
  // run's record leaves the page index's records with its pages handed on.
  A3OuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None())
      : rx_(rx), tree_(tree), earlier_(earlier) {}

  BookRunRecord PrintBook(A3OuOutputSettings& settings) { return Run(settings, false); }
  BookRunRecord PrintBranch(A3OuOutputSettings& settings) { return Run(settings, true); }

  // The halves for a form that takes the settings step itself: the surface
  // step (false after " 打印机打开失败！ ", or after "没有可打印的族人！"
  // when the run would print nobody, no printer asked for) and the run once
  // the settings are saved (the branch flag set).
  bool OpenSurface(const A3OuOutputSettings& settings, bool branch);
  BookRunRecord RunPrepared(A3OuOutputSettings& settings);

  bool printerOpen = false;
  // The pages the runs record for the page references.
  BookPageRecords pageRecords;
  // The progress window: told of every side started, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The main window's status bar: the hint shown after a PDF run.
  std::function<void(const QString& text)> showStatus;

 private:
  // Whether the run's members hold one of the generations it walks.
  bool PlacesAnyone(const A3OuOutputSettings& settings, bool branch) const;
  BookRunRecord Run(A3OuOutputSettings& settings, bool branch);
  CPrintRX& rx_;
  const GenealogyData& tree_;
  const BookRunsKept& earlier_;
};
