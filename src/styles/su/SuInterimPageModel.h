#pragma once
#include "styles/su/SuLayoutSettings.h"

// The least of the Su page model the layout needs: the page counter, the
// number printed on a page, the band cursors and the band page starts. It
// stands in until the form's own page model takes its place; the rules are
// the same.
class SuInterimPageModel {
 public:
  explicit SuInterimPageModel(const SuLayoutSettings& settings) : s_(settings) {}

  // The pages started in the run, plus one when it begins with a back page.
  int pageCounter = 0;
  // x of the first column of each band on the page being filled.
  SuBands<int> bandPageStart{};

  void StartRun() { pageCounter = s_.frontSideFirst ? 0 : 1; }
  bool FrontPage() const { return pageCounter % 2 == 1; }
  // The number printed on the page being filled: the first page of a run
  // carries the start page number whichever side it begins on.
  int PrintedPageNumber() const { return pageCounter + s_.startPageNumber - (s_.frontSideFirst ? 1 : 2); }
  // The page's place in the run, counted from 1 whichever side begins.
  int PageIndex() const { return s_.frontSideFirst ? pageCounter : pageCounter - 1; }

  // Band 1 to 5 of a generation in the block starting at blockStart; 0 for
  // a generation above the block.
  static int BandOf(int generation, int blockStart);
  static void SetBandCursor(int value, int generation, int blockStart, SuBands<int>& cursors);
  // The x of a member's next column: left of every column of its band and
  // the bands below; the page's first column position on an empty page.
  // Fresh (0) cursors take the page's origin.
  int NextColumnX(int generation, int blockStart, bool front, SuBands<int>& cursors) const;
  // The band's page start becomes x (its default when x is 0).
  void SetBandPageStartByLineage(int generation, int blockStart, int x, bool front);
  int BandPageStart(int generation, int blockStart) const;

 private:
  const SuLayoutSettings& s_;
};
