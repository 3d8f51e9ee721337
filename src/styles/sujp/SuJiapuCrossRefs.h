#pragma once
#include <QString>
#include <optional>

class SuJiapuPlacementWork;
struct SuBlockState;
struct SuColumnState;

// A 承 or 提 mark as the placement set it.
struct SuJiapuCrossRef {
  int sheet = 0;  // the sheet counter when it was set
  QString name;
  QString word;   // 承 or 提
  int page = 0;
};

// The book page a member column at x of the current sheet stands on, as
// the sheet prints it: where each half carries its own number (页码正反面显示
// on the printer face) the number of the sheet's half (the left one below
// the fold centre less 22, x 0 counting as right), else the sheet's one
// number.
int SuJiapuPageAt(const SuJiapuPlacementWork& work, int x);

// The marks between blocks in mode 1 and the page-number index records,
// before the member's column is drawn. A member opening a block that is
// not the run's first gets "承" and the page where he closed the block
// before, after his bracketed name; a member with children closing a block
// has his column replaced by his name and "提" with the page where he opens
// the next. A layout pass records the pages (its marks read 0); a print
// reads them back. A page nobody recorded leaves the mark out: no "承-1".
void SuJiapuMarkMember(SuJiapuPlacementWork& work, const QString& name, int generation, SuBlockState& block,
                       QString& text);
// The column text of a member with a mark in mode 1 (a block's head with
// "承" and a page after his name; one with children closing a block, his
// name and "提" with a page), composed as SuJiapuMarkMember will compose it
// but recording nothing, for a column laid out on trial: the placement
// starts the next half or sheet before him when his name would stand alone
// at the end of this one, the mark going on beside another member's text.
// Nothing for every other member; `generation` is set for him.
std::optional<QString> SuJiapuMarkedTrial(const SuJiapuPlacementWork& work, const QString& name, int blockStart,
                                          int& generation);
// Once the member's column is drawn: when a layout pass recorded his mark
// and nothing after his name found room where the name stands (the text
// column fell into the fold band or past the sheet's left limit), the mark
// goes on at the left half or the next sheet, and so does the page recorded.
void SuJiapuMarkDrawn(SuJiapuPlacementWork& work, const QString& name, const QString& text,
                      const SuColumnState& column);
