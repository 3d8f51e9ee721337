#pragma once
#include <QString>

#include "booktext/PrintRecord.h"

class A3OuOutputSettings;
struct A3OuLayoutValues;

// The state one A3 Ou-style print carries from its start to its last page,
// shared by the style drivers, frames and blocks: the style, the generation
// range, the sheet counter the page numbers come from, the branch, stop and
// first-page flags, and the members of the print by generation.
class A3OuRunState {
 public:
  int style = 0;              // 0 普通欧式, 1 家族版式, 2 世代版式
  int lowestGeneration = 0;   // the genealogy's
  int highestGeneration = 0;
  int firstGeneration = 0;    // 起始世代 (a branch print replaces it)
  int lastGeneration = 0;     // 结束世代
  int firstPageNumber = 1;    // 起始页码
  bool twoPageNumbers = true; // 页码正反面显示
  bool branch = false;        // the branch group's 打印输出
  // Sheet sides started: 0 before a print begun on the front, 1 on the back;
  // every side started adds one.
  int sheetCounter = 0;
  int stop = 0;               // set by a body when the stop member is reached
  int firstPageState = 0;     // advanced by the frames and blocks
  PrintRecordMap members;     // the print's members by generation

  // A print begins: the values of the settings step (the run's style, range
  // and flags), the counter at 0 under 正面 or 1 under 反面, the flags and
  // the members cleared.
  void Begin(const A3OuOutputSettings& settings);
  // A sheet side started; returns the new counter.
  int StartSide() { return ++sheetCounter; }
};

// The one page number a side carries when it is counted as one page: P + n - 1.
int A3OuSinglePageOfSide(int firstPageNumber, int sheetCounter);
// The page a member is recorded on: the side's one number, or with two
// numbers a side its left page when the block ended on the left half, else
// its right page.
int A3OuRecordedPage(const A3OuRunState& run, bool leftHalf);

// What the print commands say until the A3 pages can be drawn.
QString A3OuPrintUnavailableMessage();
