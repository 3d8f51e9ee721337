#pragma once

// Where a fold strip's fish tail (its top) and hall name (its position)
// stand, points, y down.
struct FoldPlaces {
  int fishTailY = 0;
  int hallNameY = 0;
};

// How one face sets the headings of a fold strip: where the book name's
// first glyph begins and how far each of its glyphs steps down; how far
// below the hall name's position its first glyph begins, how far each
// steps down, and the lowest y its last glyph may reach; the room kept
// between a heading and the piece beside it. The advances are the glyphs'
// steps as drawn, unrounded: a printer steps whole dots, which are seldom
// whole points, and eight glyphs each a fraction of a point longer than
// reckoned would run the last one onto the rule below.
struct FoldColumnMeasure {
  int titleTop = 0;
  double titleAdvance = 0;
  int hallBelowPlace = 0;
  double hallAdvance = 0;
  int foot = 0;
  int gap = 0;
  // How far below the fish tail's top the texts under it (the volume, the
  // date) end; 0: not reckoned.
  int underTail = 0;
};

// Where the headings need the fish tail and the hall name: the fish tail
// no higher than the book name's end, the hall name no lower than lets it
// end at the foot, each rounded to the whole point that keeps them clear. A heading of no glyphs needs nothing (the fish tail at
// the top of the page, the hall name at its foot).
FoldPlaces FoldPlacesNeeded(const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs);

// The stored positions were placed for the headings of their day (a new
// folder's for none at all): kept where they leave the headings the run
// prints with room, else moved as far as those need: the fish tail down,
// the hall name up.
FoldPlaces KeepFoldTextsClear(FoldPlaces stored, FoldPlaces needed);

// The two together, for a face's measure and the headings' glyph counts;
// a hall name the texts under the fish tail would reach moves down as far
// as it can still end at the foot.
FoldPlaces FoldPlacesForMeasure(FoldPlaces stored, const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs);
