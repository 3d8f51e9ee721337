#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"

class A3SuOutputSettings;
class CPrintRX;
class GenealogyData;

// Where a member's own column starts: its sheet and x, y in points.
struct A3SuColumnLogEntry {
  int sheet = 0;
  QString member;
  int x = 0;
  int y = 0;
};

// The run's record; each frame by sheet with the block's first generation
// and the heading as drawn (empty when the sheet has none).
struct A3SuRunResult : BookRunRecord {
  std::vector<A3SuColumnLogEntry> columns;
  std::vector<std::pair<QString, int>> records;  // RecordMemberPage, in order
};

// The four commands of the A3 Su-style book without a window (连续 / 分支
// 打印输出, 连续打印排版, 世系分支排版): the checks before anything is
// opened or written, the print surface (the printer chosen once while the
// form is open, a PDF file written whole by every command), the settings
// step, then the members of the command collected anew, the generation
// blocks handed to the Su book's layout driver with the A3 policies, and the
// document finished with the run's end message. The pages a typeset pass
// records are left in its record for the caller to keep beside the open
// genealogy and hand to the runs after it (`earlier`), so that a form opened
// again after "排版成功，请重新打开打印窗口 ！ " prints 苏式小五代 with them.
class A3SuBookRun {
 public:
  A3SuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None())
      : rx_(rx), tree_(tree), earlier_(earlier) {}

  // The whole command (a button id of the form).
  A3SuRunResult RunCommand(int command, A3SuOutputSettings& settings);
  // The two halves for a form that takes the steps before the run itself.
  // The surface opens on the sheet the settings' layout prints on, once
  // the command is known to print someone ("没有可打印的族人！" otherwise,
  // and no printer asked for).
  bool OpenSurface(const A3SuOutputSettings& settings, int command);
  int SurfaceDpi() const;
  // Whether a typeset pass recorded pages of the layout `settings` choose.
  bool PagesRecorded(const A3SuOutputSettings& settings) const;
  // The layout a print of `settings` lays out: "biography", "five", "lineage".
  static QString TypesetLayoutOf(const A3SuOutputSettings& settings);
  A3SuRunResult RunPrepared(int command, A3SuOutputSettings& settings);

  // The progress window: told of every sheet begun, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The main window's status bar: the number of each PDF sheet as it is
  // written ("打印页码,5"), the hint shown after a printed PDF.
  std::function<void(const QString& text)> showStatus;

  bool printerOpen = false;
  // The run's own page maps; the record hands them on to the page index's.
  BookPageRecords pageRecords;

 private:
  // Whether the command's scope and generation blocks hold a member.
  bool PlacesAnyone(int command, const A3SuOutputSettings& settings) const;
  CPrintRX& rx_;
  const GenealogyData& tree_;
  const BookRunsKept& earlier_;
};
