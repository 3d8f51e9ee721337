#pragma once
#include <functional>

// Where a fold strip's fish tail (its top) and hall name (its position)
// stand, points, y down.
struct FoldPlaces {
  int fishTailY = 0;
  int hallNameY = 0;
  // Whether the hall name is left out whole: it could not begin clear below
  // the fish tail and still end at the foot.
  bool hallLeftOut = false;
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
  // Whether the fish tail may rise above its stored place, as far as the
  // book name leaves it, where a hall name ending at the foot leaves those
  // texts too little room (a face that does not cut them otherwise).
  bool tailRises = false;
  // How far below the fish tail's top the hall name must begin: past the
  // tail itself and what stands over the hall name (a fish tail hung over
  // it, numerals rising from its place); 0: not reckoned. A hall name that
  // cannot begin that far and the gap below and still end at the foot is
  // left out whole rather than set on the tail.
  int tailHeight = 0;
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
// as it can still end at the foot, then, where the measure lets it, the
// fish tail up as far as the book name leaves it. Where the measure reckons
// the tail's height and the hall name cannot stand whole between the tail
// and the foot, it is left out (hallLeftOut) and its place kept below the
// tail, as low as the stored one and no lower than the foot, for what
// rises from it.
FoldPlaces FoldPlacesForMeasure(FoldPlaces stored, const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs);

// What the pieces of a fold strip take at one size of its texts, points:
// where the book name ends (where it would begin when there is none), how
// far below the fish tail's y the pieces hung from it end (the tail, the
// volume, the texts under it), how far above the hall name's y the pieces
// standing on it begin (page numbers going up the strip, a lower fish
// tail), and how far below that y the hall name ends.
struct FoldStripExtents {
  double titleEnd = 0;
  double belowTail = 0;
  double aboveHall = 0;
  double hallLength = 0;
  // Where the book name's first glyph ends, for a strip that cuts the book
  // name at the fish tail where not even its smallest share holds the
  // texts (where it would begin when there is none); negative: a strip
  // that keeps it whole.
  double titleFirstEnd = -1;
  // How far the widest of the strip's glyphs reaches past the room its face
  // leaves them across the strip, points; 0 or less: each stands inside
  // it. A strip counts its columns' lengths and its glyphs' width alike: a
  // glyph wider than the strip runs past the frame's edge however the
  // pieces are placed down it.
  double pastEdge = 0;
};

// Where the fish tail and the hall name stand, and the share of their own
// size the strip's texts are set at.
struct FoldStripFit {
  FoldPlaces places;
  double scale = 1;
  // Whether the pieces stand apart at that share; not even the smallest
  // share holds them otherwise.
  bool holds = true;
};

// Places a strip's pieces for the texts a run prints: the stored places
// where they leave every piece its room (`gap` points between pieces, the
// hall name ending by `foot`), else moved as far as the texts need (the
// fish tail down below the book name, the hall name down below the texts
// under the tail or up above the foot). Where the strip cannot hold the
// texts at their size, down it or across it (pastEdge), they are all set
// smaller by one share, no smaller than needed, rather than over each
// other or past the strip's edge. Where not even the smallest
// share holds them, a strip that cuts its book name (titleFirstEnd) ends
// the hall name at the foot and gives the texts under the fish tail their
// room as far as the book name's first glyph leaves it; any other strip
// keeps its book name whole and its pieces apart below it. `at` gives the
// pieces' room at a share of their size.
FoldStripFit FitFoldStrip(FoldPlaces stored, int foot, int gap,
                          const std::function<FoldStripExtents(double scale)>& at);

// What a face's measure reckons the pieces take for headings of
// `titleGlyphs` and `hallGlyphs` glyphs, as FitFoldStrip takes them (with
// the foot `m.foot - m.gap` and the gap `m.gap`): a face that measures its
// strip so can have it fitted, its texts set smaller, rather than only
// placed. The book name is kept whole (titleFirstEnd is for the face to
// set where it cuts it).
FoldStripExtents FoldExtentsOfMeasure(const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs);

// The smallest share of their own size a strip's texts are set at: below
// it they would be too small to read.
constexpr int kSmallestStripPercent = 25;

// A strip text's glyph size set at `scale` of its own: never below one unit
// (0 stays 0: a size not set).
int ScaledStripGlyph(int size, double scale);
