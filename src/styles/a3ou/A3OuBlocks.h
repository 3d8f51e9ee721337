#pragma once
#include <QString>
#include <functional>

#include "styles/a3ou/A3OuBlockTexts.h"

struct A3OuBlockContext;

// One member or one spouse on an A3 Ou-style spread: the body text flowed
// into vertical columns from right to left below the name band, the name
// centred over the columns the text used, and one column in the top band
// (the parent and rank of a member, the title of a spouse).
struct A3OuBlock {
  A3OuBlockForm form = A3OuBlockForm::Normal;
  QString member;    // the member's name
  QString spouse;    // empty: the member's own block; else the block of this spouse of his
  QString text;      // the body text (the composed biography, or a part left over)
  int portraitColumns = 3;  // beside a portrait: the columns the portrait stands above

  bool IsSpouse() const { return !spouse.isEmpty(); }
};

// What a block leaves its page body: the x where the next block may start
// (given as the x where this one may start; 0 for a side's first block), the
// overflow code of its flow (0 all placed, 1 stopped before the centre fold,
// 2 at the left limit) and the text not placed; and the left edge of the
// last title it set in the top band (0: none yet on this side), which the
// next block's title keeps clear of.
struct A3OuBlockFlow {
  int x = 0;
  int overflow = 0;
  QString remainder;
  int titleLeft = 0;
};

// The form a block is drawn in: a member's normal block takes the short-line
// form when the book's short lines are on; a spouse's block keeps the form
// its page body chose.
A3OuBlockForm A3OuEffectiveForm(const A3OuBlockContext& c, const A3OuBlock& block);

// The glyphs a column beside a portrait holds, the portrait standing over
// its first four: four less than 竖行显示字数, and never fewer than one.
int A3OuColumnCharsBesidePortrait(int columnChars);

// Draws one part of the block from flow.x and sets flow. A part that stopped
// short is continued by calling again, on the left half or a fresh side, with
// the remainder as the text: the name and top-band columns stand again over
// the new columns.
void DrawA3OuBlock(const A3OuBlockContext& c, const A3OuBlock& block, A3OuBlockFlow& flow);

// The top-band column of a member's block alone (his parent and rank, his
// father's name in the lowest generation), over a block that starts at x:
// from the text's right limit + 38 when x is -5, 0 or 5 (a side's first
// block), else from x - 20, less the top-band glyph, + 13 and TOP_POS. No
// page body draws it by itself.
void DrawA3OuMemberTopBand(const A3OuBlockContext& c, const QString& member, int x);

// How a continued block ended: all its text placed, or a part placed nothing
// on a fresh side (or twice in a row), so the run must stop rather than turn
// pages for ever.
enum class A3OuBlockEnd { Placed, Stuck };

// Draws the block and, while its flow stops short with text left, lets
// `turn` move flow.x on (the page body's jump over the fold, or its page
// break and 0 for a fresh side) and draws the remainder in the continuation
// form: short-line or normal as the book's short lines say, no portrait.
// Member and spouse blocks alike continue until no text is left.
A3OuBlockEnd DrawA3OuBlockContinued(const A3OuBlockContext& c, const A3OuBlock& block, A3OuBlockFlow& flow,
                                    const std::function<void(A3OuBlockFlow&)>& turn);
