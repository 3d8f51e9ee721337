#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "pages/BookPageSequence.h"
#include "pages/BookRunRecord.h"
#include "print/FlowServices.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuColumnContext.h"
#include "styles/ou/OuDecorations.h"
#include "oucolumns/OuFrameValues.h"
#include "oucolumns/OuLayoutValues.h"

class CPrintRX;
class GenealogyData;

// The texts written on a family page as it closed: the page (counted from
// 1 in the run), the range text and the page number as written (empty when
// none was).
struct OuRangeLogEntry {
  int page = 0;
  QString text;
  QString pageText;
};

// The page state of one Ou-style print run, shared by its driver, walkers,
// column layouts and page decorations: the surface, the run's values and
// its own copy of the print configuration, the page sequence (counter,
// side, printed number, page log, abort), the generation the current page
// frame names, the opening header's state, and the frames drawn.
//
// Every page after the first opens through one page break: end the page,
// start the next (a print document of its own unless the book is one
// document), count it, draw the front or back member of the layout's
// decoration pair by the counter's parity, and tell the caller the side or
// the y it resumes at. The named breaks below differ only in the pair they
// draw and what they report.
// Whether a layout style's family pages get their volume, generation
// range, date and page number written as they close: not 并列配偶 (1), which
// turns its pages as the classic layout does, nor the register styles (9,
// 10).
inline bool OuStyleWritesRangeTexts(int style) { return style != 1 && style != 9 && style != 10; }

class OuPageRun {
 public:
  // The surface is open: the frames take its resolution and face. The
  // counter starts as 打印方式选择 says (StartRun).
  OuPageRun(CPrintRX& rx, const GenealogyData& tree, const OuLayoutValues& values, const PrintConfig& config);
  OuPageRun(CPrintRX&, const GenealogyData&, const OuLayoutValues&, PrintConfig&&) = delete;

  CPrintRX& rx;
  const GenealogyData& tree;
  const OuLayoutValues values;
  const PrintConfig config;
  const OuFrameValues frameValues;
  BookPageSequence sequence;
  // The generation named by the current page's frame (the family frames set
  // it; the generation-range headers compare with it).
  int frameGeneration = 0;
  // The opening header of the first generation (0 none yet, then 1 and 2)
  // and the last top-band title: the one state the run's column contexts
  // refer to.
  OuColumnRunState columnState;
  OuDecorations decorations = OuBookDecorations();
  // The flows the frames hand their upward page numbers to.
  FlowServices flows;
  // Each frame or stamp drawn, with the page number as it drew it.
  std::vector<BookFrameLogEntry> frameLog;
  // The progress window: told of every page started, cancels by answering
  // false. The status bar: the PDF page being written.
  std::function<bool(int printedPage)> pageStarted;
  std::function<void(const QString& text)> showStatus;

  // ---- The sequence ----
  // The counter before the first page: 0 under 正面, 1 under 反面.
  void StartRun() {
    sequence.StartRun(rx);
    columnState.lastTitle = {};
  }
  // The run's first page: the print document begun, the page started and
  // counted, and the front or back member of `pair` drawn for `generation`.
  void OpenFirstPage(const OuDecoration& pair, int generation);
  // Counts the run's first page where the driver started it itself.
  void CountFirstPage() { sequence.CountPage(pageStarted); }
  // The run's end, whatever ended it: the page ended and the print
  // document closed (the PDF file is finished by the print command).
  void CloseLastPage();
  bool FrontPage() const { return sequence.FrontPage(); }
  // The book is one print document: [CONTENT] PRINT_SINGLE is "SINGLE" or
  // PRINT_ADOBE is "1" (its default).
  bool SingleDocument() const;
  // The page number of the current page as the frames print it: counter +
  // 起始页码 - 1 under 正面, - 2 under 反面, in Chinese digits unless the
  // PAGE setting is "0".
  QString PageNumberText() const;

  // ---- Decorations ----
  // Draws the member of the pair for the current page's side.
  void Decorate(const OuDecoration& pair, int generation);
  // Notes a frame or stamp drawn on the current page.
  void LogFrame(const QString& routine, const QString& pageText);

  // ---- The page break ----
  struct PageBreak {
    const OuDecoration* decoration = nullptr;
    int generation = 0;
    // The side of the new page, written before the decoration is drawn, or
    // after it with `frontAfterDecoration`.
    bool* front = nullptr;
    bool frontAfterDecoration = false;
    // Both get TOP - resumeRaise, where the layout resumes.
    int* resumeY = nullptr;
    int* resumeY2 = nullptr;
    int resumeRaise = 0;
  };
  void BreakPage(const PageBreak& request);

  // The named breaks of the layouts.
  // Classic and side-by-side pages; the family frames under 配偶打印.
  void NextPage(int generation, bool* front);
  void NextPageCustomer(int generation, bool* front);
  void NextPagePicture(int generation, bool* front);
  void NextPagePicture2(bool* front);
  // The modern and table layouts resume at TOP - 35, 45, 40 and 50.
  void NextPageModern(int* y, int* y2);
  void NextPageTable(int* y, int* y2);
  void NextPageTable2(int* y, int* y2);
  void NextPageTableFramed(int* y, int* y2);
  // The lineage stamp reads the first generation of its header row.
  void NextPageLineage(int* firstGeneration);

  // ---- The family pages ----
  // The layout style (0-14): 并列配偶 (1) turns its pages as the classic
  // layout does; the register styles (9, 10) get the register frame on
  // paper and no closing texts.
  int style = 0;
  // Whether the style's family pages get their closing texts.
  bool WritesRangeTexts() const { return OuStyleWritesRangeTexts(style); }
  bool RegisterStyle() const { return style == 9 || style == 10; }
  // The layouts' record of the last generation laid (0 at a driver pass's
  // start), and the last one laid on the current page (0: none yet). A page
  // closed before a new generation's heading ends its range there.
  int lastGenerationLaid = 0;
  int pageLastGeneration = 0;
  void NoteGenerationLaid(int generation) { lastGenerationLaid = pageLastGeneration = generation; }
  // The closing texts written, page by page.
  std::vector<OuRangeLogEntry> rangeLog;
  // The family layouts' page break (the family driver's
  // DrawGenerationRangeHeader): writes the closing page's texts, its range
  // running from the generation its frame named to the last generation
  // laid on it (`generation` when none was noted), turns the page and draws
  // the family frame of the new page for `generation`, which its range
  // starts from. Under 并列配偶 the classic break; under the register styles
  // no texts.
  void NextPageWithRange(int generation, bool* front);
  // The same texts on the book's last page, which stays open, in the forms
  // with a leading blank; nothing under 并列配偶 and the register styles.
  // The side is the counter's.
  void DrawLastPageRange(int generation);
  void DrawGenerationRangeHeaderNoBreak(int generation) { DrawLastPageRange(generation); }

 private:
  void WriteRangeTexts(int generation, bool lastPage);
};
