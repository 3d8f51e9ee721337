#pragma once
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "booktext/PrintSetMap.h"
#include "styles/a3su/A3SuLineageFrame.h"
#include "styles/a3su/A3SuLineagePolicies.h"

class A3SuOutputSettings;
class CPrintRX;
class GenealogyData;
struct BookFrameLogEntry;
struct SuRunHooks;
struct SuColumnGeometry;
struct SuRunState;

// The lineage style's (世系苏式) share of an A3 Su run: its frames on every
// sheet (the full frame on a block's first sheet, the continuation frame on
// the others), and the page records of a filling print: a print with
// [CONTENT] PRINT_PAGE "1" empties `thePrintSetMap` when it starts and adds
// a record for every member column and every carried piece it places.
class A3SuLineageRun {
 public:
  A3SuLineageRun(const GenealogyData& tree, const A3SuOutputSettings& settings, bool pdf, bool typesetPass,
                 PrintSetMap& records = thePrintSetMap);

  // Whether the form chose the lineage style.
  static bool Chosen(const A3SuOutputSettings& settings);
  // The lineage sheet's bands: (B - T + 2) / 5 high, the line joining
  // brothers 8 points above a band's top, a member's column 35 points below
  // it (B the frame's foot, T its top).
  static void ShapeBands(SuColumnGeometry& geometry);

  // The command starts: the records are emptied (a filling print) and the
  // scratch texts cleared.
  void Begin();
  // A generation block starts: the scratch texts are cleared.
  void StartBlock();
  // Draws the lineage frames through the run's page hook, logging each, and
  // grounds each PDF side on `rx` as it opens.
  void InstallFrames(CPrintRX& rx, SuRunHooks& hooks, const SuRunState& run, std::vector<BookFrameLogEntry>& frames);

  // A filling print: each member's page, the page his own column stands on
  // (not a carried piece's), into `pages` for the page index.
  void RecordPages(BookPageRecords& pages) const;

  std::shared_ptr<A3SuLineageState> state = std::make_shared<A3SuLineageState>();

 private:
  const GenealogyData& tree_;
  A3SuLineageFrameValues frameValues_;
  int startPage_ = 1;
  std::map<int, QString> generationNames_;  // asked once a run
  std::unique_ptr<CPrintRecorder> recorder_;
  const PrintSetMap& records_;
};
