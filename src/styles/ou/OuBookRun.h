#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"
#include "styles/ou/OuPageRun.h"

class CPrintRX;
class GenealogyData;
class OuOutputSettings;

// Where a member's entry was placed: the page (counted from 1 in the run),
// the name column's x and the text's top y, points.
struct OuMemberPlace {
  int page = 0;
  QString name;
  int x = 0;
  int y = 0;
};

// The run's record; frames and stamps with the page number as drawn.
struct OuRunResult : BookRunRecord {
  std::vector<OuMemberPlace> places;
  // The texts written on the family pages as they closed.
  std::vector<OuRangeLogEntry> ranges;
};

// The print commands of the Ou-style book (连续打印's and the branch
// group's 打印输出) without a window: the settings step, the print surface
// opened and configured, the members walked generation by generation and
// the document finished whatever ended the walk. One object lives as long
// as the dialog: the printer chosen by the first printer run is kept; a PDF
// run starts its file anew.
class OuBookRun {
 public:
  // `earlier` is what the book runs before left (kept by the caller); the
  // run's record leaves the page index's records with its pages handed on.
  OuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None())
      : rx_(rx), tree_(tree), earlier_(earlier) {}

  // The whole command: the settings step (with the surface opened), then
  // the run. Messages are shown through the message service.
  OuRunResult PrintBook(OuOutputSettings& settings) { return Run(settings, false); }
  OuRunResult PrintBranch(OuOutputSettings& settings) { return Run(settings, true); }

  // The two halves for a form that takes the settings step itself: the
  // surface step of that settings step (a layout this program cannot print
  // is refused first, before anything is opened; false after a message),
  // and the run once the settings are saved (its branch flag set).
  bool OpenSurface(const OuOutputSettings& settings, bool branch);
  OuRunResult RunPrepared(OuOutputSettings& settings);

  bool printerOpen = false;
  // The runs print the picture-frame pages instead of the style's classic
  // page: a layout no menu command chooses, reached from the driver.
  bool pictureFrames = false;
  // The pages the runs record for the page references.
  BookPageRecords pageRecords;
  // The progress window: told of every page started, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The main window's status bar: the hint shown after a PDF run.
  std::function<void(const QString& text)> showStatus;

 private:
  // Whether the run's scope holds a member of the generations it walks.
  bool PlacesAnyone(const OuOutputSettings& settings, bool branch) const;
  OuRunResult Run(OuOutputSettings& settings, bool branch);
  // The run's page state, made for the style and started.
  OuPageRun& StartPageRun(std::optional<OuPageRun>& run, const OuOutputSettings& settings,
                          const PrintConfig& config) const;
  // Lays the members out on the surface: their pages recorded in `records`,
  // the children's links read from `linkPages`, with `standIns` standing in
  // for children not laid out yet; false when nobody was placed.
  bool LayOut(const OuOutputSettings& settings, OuPageRun& run, BookPageRecords& records,
              const BookPageRecords& linkPages, const std::set<QString>* standIns,
              std::vector<OuMemberPlace>& places) const;
  // The pages the children's links of a register pass name once laying the
  // book out with them puts each child on the page his link names.
  BookPageRecords SettleLinkPages(const OuOutputSettings& settings, const PrintConfig& config,
                                  const std::set<QString>& standIns) const;

  CPrintRX& rx_;
  const GenealogyData& tree_;
  const BookRunsKept& earlier_;
};

