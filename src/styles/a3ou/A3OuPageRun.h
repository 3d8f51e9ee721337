#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "pages/BookPageSequence.h"
#include "pages/BookRunRecord.h"
#include "store/PrintConfig.h"
#include "styles/a3ou/A3OuBlockContext.h"
#include "styles/a3ou/A3OuFrameValues.h"
#include "styles/a3ou/A3OuLayoutValues.h"
#include "styles/a3ou/A3OuRunState.h"
#include "oucolumns/OuA3Biographies.h"

class A3OuOutputSettings;
class CPrintRX;
class GenealogyData;

// The frame values of a run: the layout the settings step left, the print
// configuration's rule widths, glyphs and faces, the headings in the book's
// script.
A3OuFrameValues A3OuFrameValuesOf(const A3OuOutputSettings& settings, const PrintConfig& config, bool pdf);
// The block values of a run.
A3OuBlockValues A3OuBlockValuesOf(const A3OuOutputSettings& settings, const PrintConfig& config);

// The page state of one A3 Ou-style print, shared by its drivers and page
// bodies: the surface, the run's values and its copy of the print
// configuration, the block context, the run state (sheet counter, flags,
// members), the page sequence (log and abort) and the frames drawn.
//
// Every sheet side opens through StartSide: the open page ended (with its
// print document unless the book is one document), the next started and
// counted; the callers then draw its frame.
class A3OuPageRun {
 public:
  A3OuPageRun(CPrintRX& rx, const GenealogyData& tree, const A3OuOutputSettings& settings, const PrintConfig& config,
              bool singleDocument);
  A3OuPageRun(CPrintRX&, const GenealogyData&, const A3OuOutputSettings&, PrintConfig&&, bool) = delete;

  CPrintRX& rx;
  const GenealogyData& tree;
  const PrintConfig& config;
  const A3OuLayoutValues values;
  A3OuFrameValues frame;
  A3OuBlockContext blocks;
  const OuA3Biographies biographies;
  A3OuRunState state;
  BookPageSequence sequence;
  // Each frame drawn, by sheet side, with the page numbers it shows ("U" or "U|T").
  std::vector<BookFrameLogEntry> frameLog;
  // Told the member and page when the book records page numbers.
  std::function<void(const QString& member, int page)> recordPage;
  // The progress window: told of every side started, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;

  bool PageOpen() const { return pageOpen_; }
  bool Stopped() const { return sequence.aborted; }
  // Ends the open side and starts the next one, counted.
  void StartSide();
  // The spread frame (or its short-line twin) of the current side.
  void DrawSpreadFrame(int generation);
  // The column layout's frame of the current side.
  void DrawColumnFrame();
  // The page breaks of the spread styles and of the column style.
  void NextPage(int generation) {
    StartSide();
    DrawSpreadFrame(generation);
  }
  void NextColumnPage() {
    StartSide();
    DrawColumnFrame();
  }
  // The run's end, whatever ended it: the page and the print document closed.
  void Close();

  // Notes the member as one whose block starts on the current side.
  void LogMember(const QString& member) { sequence.LogMember(member); }
  // Records the member's page: the side's one number, or with two numbers a
  // side the left page when `leftHalf`.
  void RecordPage(const QString& member, bool leftHalf);
  // Records the side's one number (P + n - 1), as the column style does.
  void RecordSidePage(const QString& member);
  // The reference glyph's width at a size in points; 0 on a PDF page.
  int GlyphWidth(int size) const { return blocks.GlyphWidth(size); }
  // The separator rule between two members: a black line 10 wide at x from
  // `top` to the frame's foot less 8.
  void DrawSeparator(int x, int top);
  // [PRINT] PRINT_NAME set and `member` the stop member (族人名称2).
  bool IsStopMember(const QString& member) const;
  // 隐藏失考 on and the member's name "?" or "失考".
  bool Hidden(const QString& member) const;
  // The member's biography.
  QString Biography(const QString& member) const { return biographies.ComposeBiography(member); }

 private:

  bool pageOpen_ = false;
  bool documentOpen_ = false;  // the one print document of the book
  bool single_ = true;
};
