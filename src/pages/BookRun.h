#pragma once
#include <QString>
#include <functional>

#include "pages/BookRunRecord.h"

class CPrintRX;
class GenealogyData;

// The style's part in how its run ends.
struct BookRunEnding {
  bool pdf = false;
  // Closes the last page and the document, answering whether the file was
  // written; unset, the page is ended, a printer's document ended and the
  // PDF file finished.
  std::function<bool()> closeDocument;
  // Hands the run's pages on to the page index, once the document is closed.
  std::function<void()> handOnPages;
  // The frame texts the pages cut short are reported, each once.
  bool reportCutTexts = true;
  // The status bar, told the hint after a PDF written; unset, no hint.
  std::function<void(const QString& text)> showStatus;
};

// The steps every book's print command takes around its style's own walk:
// the settings step with the print surface opened within it (the printer
// chosen once while the form is open, a PDF file begun anew by every run),
// and the end, whichever way the walk ended: with nothing laid out the
// output is discarded and "没有可打印的族人！" shown (no empty file, no empty
// job, no success); otherwise the document is closed whole, the pages
// handed on, cut frame texts and the stop or PDF message shown, and the
// record filled. Made for one command; `printerOpen` is the form's.
class BookRun {
 public:
  BookRun(CPrintRX& rx, const GenealogyData& tree, bool& printerOpen)
      : rx_(rx), tree_(tree), printerOpen_(printerOpen) {}

  // The surface step of a settings step: false after " 打印机打开失败！ ",
  // which the record of a refused run then carries.
  bool OpenSurface();

  // The whole command: the style's settings step, handed the surface step,
  // then the run itself; a refused settings step leaves a record holding
  // the surface's refusal (empty when the step showed its own).
  template <class Record, class SettingsStep, class RunPrepared>
  Record Run(const SettingsStep& settingsStep, const RunPrepared& runPrepared) {
    if (!settingsStep([this] { return OpenSurface(); })) {
      Record refused;
      refused.message = refusal_;
      return refused;
    }
    return runPrepared();
  }

  // The run's end into `record`: `laidOut` false when the walk placed no
  // member (and was not stopped).
  void Finish(bool laidOut, const BookPageSequence& sequence, const BookRunEnding& ending, BookRunRecord& record);

 private:
  CPrintRX& rx_;
  const GenealogyData& tree_;
  bool& printerOpen_;
  QString refusal_;
};
