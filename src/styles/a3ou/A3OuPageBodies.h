#pragma once
#include <QString>

#include "booktext/PrintRecord.h"

class A3OuPageRun;

// The page bodies of the A3 Ou-style book. Each lays members onto the sheet
// sides its driver started and framed, turns sides through the run and sets
// the run's stop flag when the stop member was laid. A text that cannot be
// placed even on a fresh side aborts the run (nothing is lost silently).

// The parent a member's heading names: the record's parent, or for a top
// member (whose parent is the genealogy) its father text.
QString A3OuParentOf(const PrintRecord& record, const QString& genealogyName);

// 普通欧式: one generation's members from the right edge of a fresh side,
// each block's name column and text, the parent-and-rank heading over where
// it began, over the fold and onto new sides.
void PrintA3OuNormalPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation);

// 分栏版式: what the column style carries from generation to generation.
struct A3OuColumnCursor {
  int slot = 0;   // 0 to 20: the next member's slot
  QString group;  // the last group heading set
};
// One generation in the column style: its header column, then each member
// in its slots, a new side when the twenty slots are used.
void PrintA3OuColumnPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation,
                         A3OuColumnCursor& cursor);

// What the generation and family styles carry from block to block: the
// running x (0: nothing placed on the side yet) and the generation whose
// header was drawn last (none at the start).
struct A3OuBlockCursor {
  int x = 0;
  int headerGeneration = -1;
  // A side found full after a block turns only when something follows, so
  // that a print never ends on a side with its frame alone.
  bool turnPending = false;
  int turnGeneration = 0;
  // The left edge of the last block's title on this side (0: none), which
  // the next block's title keeps clear of (A3OuBlockFlow::titleLeft).
  int titleLeft = 0;
};
// 世代版式: one generation's members, each a block (and under WIFELIST one
// block a spouse), the generations following each other on running sides.
void PrintA3OuGenerationPage(A3OuPageRun& run, const PrintRecordMap::Records& members, int generation,
                             A3OuBlockCursor& cursor);
// 家族版式: one member's block, or one of his spouses'.
void PrintA3OuFamilyBlock(A3OuPageRun& run, const QString& member, const QString& spouse, A3OuBlockCursor& cursor);
