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

// What places the sheet's fold texts: the frame's top T and foot, the
// book name's offset below T, the stored fish tail and hall name, the
// headings as printed, and the sizes of the book and hall names' cells (step
// and height BENAME_WORD_DIFFER and BENAME_HEIGHT, width BENAME_WIDTH) and
// of the volume's; whether a lower fish tail stands above the hall name;
// the dates' length.
struct SheetFoldInputs {
  int top = 0;
  int bottom = 0;
  int bookNameOffset = 0;
  int fishTailY = 0;
  int hallNameY = 0;
  QString bookName, hallName, volume;
  int nameStep = 0, nameHeight = 0, nameWidth = 0;
  int volumeWidth = 0, volumeHeight = 0;
  bool lowerTail = false;
  // How far down the fold the longer side's date (and page number, when
  // it rises up the fold) reaches, points.
  int datesLength = 0;
  // How far above its y the dates' column begins.
  int dateLift = 0;
  // How far the page numbers rise up the fold from the hall name (or its
  // fish tail), points; 0 when they stand at the foot.
  int numbersLength = 0;
};

// Where the fold's texts stand and at what sizes. The book name runs
// down from the top, the fish tail below its end with the volume under it,
// the hall name (under its lower fish tail) ending above the inner foot
// rule. The stored fish tail and hall name stay where they leave the
// headings room (a date they leave too little is cut); else they stand as
// far apart as the headings let them, the dates whole between them, and
// when even that is too little, the names and the volume are set smaller
// together until the fold holds them all.
struct SheetFoldPlan {
  int bookNameY = 0;  // the book name's first glyph: inside the frame's top rules
  int fishTailY = 0;
  int hallNameY = 0;
  int datesY = 0;  // the dates' y, below the volume
  int nameStep = 0, nameHeight = 0, nameWidth = 0;
  int volumeWidth = 0, volumeHeight = 0;
  bool scaled = false;  // the sizes were made smaller
};
SheetFoldPlan PlanSheetFold(const SheetFoldInputs& in);

// The sheet with counter `sheetCounter`: kind "sheet", the page text
// "RIGHT|LEFT" of the two numbers drawn.
PageIndexFrame PageIndexSheetFrameFor(const PageIndexSheetInputs& in, const CBookText& text, int sheetCounter);
