#pragma once
#include <QString>
#include <vector>

#include "pages/GenerationBlocks.h"

struct A3SuLayoutValues;

// What the four commands of the A3 Su-style form do differently, by button
// id: the two print commands (连续 / 分支 打印输出) and the two typeset passes
// (连续打印排版 / 世系分支排版). The steps they share are the run's.
struct A3SuCommandSteps {
  bool known = false;              // one of the four commands
  bool branch = false;             // lays out the selected member's branch
  bool typesetPass = false;        // records the pages instead of reading them
  bool needsSelection = false;     // "请在左边窗口树选择族人！" without a member
  bool needsRecordedPages = false; // "请排版再打印！" under 苏式小五代 before a typeset pass
  bool resetsIndexNumber = false;  // the page index's running number starts again
  // The stored page table is deleted: always by a typeset pass, by a print
  // only in the biography style.
  bool deletesPageTableAlways = false;
  bool deletesPageTableInBiography = false;
  bool showsStatusHint = false;    // after a PDF: the shared run end's hint in the status bar
  QString doneMessage;             // shown last; empty for none
};

A3SuCommandSteps A3SuStepsOf(int command);

// The generation blocks of a run: disjoint blocks of five generations in
// the biography style (苏式带资料), blocks sharing their first generation
// with the last of the block before under 苏式小五代.
std::vector<SuBlock> A3SuBlocks(const A3SuLayoutValues& values);
