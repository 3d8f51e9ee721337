#pragma once
#include <QString>

#include "pageindex/PageIndexFrames.h"

class CBookText;
struct PrintConfig;

// The frame of a single-sided A3 sheet of the page-number output: two book
// pages side by side round a centre fold that carries the fish tails, the
// volume, the book and hall names, the dates and both pages' numbers. Built
// from the spread pieces the other A3 sheets use.

struct PageIndexSheetInputs {
  PageIndexFrameInputs page;  // the form's geometry and headings, the rules and faces
  int volumeWidth = 0;
  int volumeHeight = 0;
  int nameStep = 0;    // BENAME_WORD_DIFFER, points
  int nameHeight = 0;  // BENAME_HEIGHT
  QString fish;        // FISH: "0" fold lines, "1" a lower tail too
  bool nianNumerals = false;    // GENE_LUOMA
  bool bothPageNumbers = true;  // 页码正反面显示
};

PageIndexSheetInputs PageIndexSheetInputsOf(const PageIndexFrameInputs& page, const PageIndexLayout& layout,
                                            const PrintConfig& config, bool bothPageNumbers);

// The sheet with counter `sheetCounter`: kind "sheet", the page text
// "RIGHT|LEFT" of the two numbers drawn.
PageIndexFrame PageIndexSheetFrameFor(const PageIndexSheetInputs& in, const CBookText& text, int sheetCounter);
