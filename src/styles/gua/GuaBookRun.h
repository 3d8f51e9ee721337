#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"
#include "styles/gua/GuaColumnGeometry.h"
#include "styles/gua/GuaMemberBlock.h"

class CPrintRX;
class GenealogyData;
class GuaOutputSettings;
struct GuaLayoutValues;
struct PrintConfig;

// The page whose frame is to be drawn, just begun and counted.
struct GuaFrameRequest {
  CPrintRX& rx;
  const GuaLayoutValues& values;
  const PrintConfig& config;
  GuaBlockKind kind = GuaBlockKind::Normal;
  bool pdf = false;
  bool front = true;
  int g0 = 0;           // the generation of the page's first column
  int pageCounter = 0;  // odd: a front page
  int printedPage = 0;  // the number the page carries
  // Out: the page number as the frame drew it; empty when it drew none.
  QString pageText;
};

// A text a member block or a repeated ancestor set, with its page.
struct GuaTextLogEntry {
  int page = 0;
  GuaPlacedText text;
};

// The run's record; frames by the frame body that drew them and the page
// number they show.
struct GuaRunResult : BookRunRecord {
  std::vector<GuaTextLogEntry> texts;
};

// 打印家谱 of the Gua-style book without a window: the checks before
// anything is opened, the print surface (the printer chosen once while the
// form is open, a PDF file started anew by every print), the settings step,
// the surface set up from the genealogy's print settings, the page index
// emptied under 族人页码, then the start member's descendants walked block by
// block and the document finished, with the PDF's message. One object lives
// as long as the form.
class GuaBookRun {
 public:
  // `earlier` is what the book runs before left (kept by the caller); the
  // run's record leaves the page index's records with its pages handed on.
  GuaBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None())
      : rx_(rx), tree_(tree), earlier_(earlier) {}

  // The whole command.
  GuaRunResult PrintBook(GuaOutputSettings& settings);
  // The two halves for a form that takes the settings step itself: the
  // surface step (false after " 打印机打开失败！ "), the resolution the sizes
  // are saved for, and the run once the settings are saved.
  bool OpenSurface();
  int SurfaceDpi() const;
  GuaRunResult RunPrepared(GuaOutputSettings& settings);

  // Draws the frame of the page just begun and answers the name of the
  // frame body that drew it; unset, the frame the settings choose is drawn.
  std::function<QString(GuaFrameRequest& page)> drawFrame;
  // The progress window: told of every page begun, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The main window's status bar: the hint shown after a PDF run.
  std::function<void(const QString& text)> showStatus;

  bool printerOpen = false;
  // The page index 族人页码 fills, and the pages the simple frame's marks read.
  BookPageRecords pageRecords;

 private:
  CPrintRX& rx_;
  const GenealogyData& tree_;
  const BookRunsKept& earlier_;
};
