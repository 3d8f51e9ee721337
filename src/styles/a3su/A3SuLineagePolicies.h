#pragma once
#include <QString>
#include <memory>

#include "styles/a3su/A3SuPolicies.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuLayoutPolicies.h"

class CPrintRecorder;

// What the lineage style (世系苏式) of the A3 Su-style book keeps while it
// lays a run out, shared by its driver, walker, frames and page records.
struct A3SuLineageState {
  // The page records a filling print makes (none: not recorded).
  CPrintRecorder* recorder = nullptr;
  // Of the current sheet's frame: the header columns' width at the right
  // edge and whether the sheet has the generation header columns.
  int headerWidth = 0;
  int headerColumns = 0;
  // Where the sheet's header columns start (its inner right rule without them).
  int headerLeft = 0;
  // The last native place (籍贯) a first-band member brought.
  QString currentNativePlace;
  // The sheet the driver opens next is the first of its block: the full frame.
  bool fullFrameNext = false;
  // The page digits of the 提 mark of the member being placed.
  QString continuesOn;
  // The hidden option box (1324): a red 衍 beside every junction circle.
  bool junctionMarks = false;
  // Half the width of the fold band (鱼尾宽度).
  int fold = 0;
  // A break the walk found due and has not answered yet: the line goes on
  // at the fold or on a new sheet once the member's children are placed.
  enum class Break { None, Fold, NextSheet };
  Break pending = Break::None;
  // The walk has just gone on at the fold: the next member placed checks
  // that the band the block goes on in still has room on the left half.
  bool afterFold = false;
};

// The lineage walk over the Su book's layout pieces: the member texts of the
// lineage form (a fifth-band member with children as his name run and a 提
// page mark), the home address and ethnicity beside his column, the records
// of every placed and carried piece, the first columns left of the header
// columns and the top text and "＠上見…頁＃" reference over a block's
// first-band members.
SuDriverPolicy A3SuLineageDriverPolicy(SuLayoutContext& context, std::shared_ptr<A3SuLineageState> state,
                                       const A3SuTextChoices& choices, const A3SuWalkLog& log);
SuLayoutPolicies A3SuLineageLayoutPolicies(SuLayoutContext& context, std::shared_ptr<A3SuLineageState> state,
                                           const A3SuTextChoices& choices, const A3SuWalkLog& log);

// The text of a fifth-band member whose line goes on in the next block: his
// heir mark (the heir text reversed in ｛｝; "＠" marked as a red run) before
// his name run and courtesy name.
QString A3SuLineageContinuedNameText(const QString& heir, const QString& printName, const QString& courtesy);

// What a record keeps of a placed text: the text the flow set, without the
// heir mark a portrait column does not print.
QString A3SuLineagePlacedText(const QString& text, const QString& carried);
