// Where the fold strip's fish tail and hall name go for the headings a page
// prints: every heading of 1 to 8 glyphs, in glyphs whose step is seldom a
// whole number of points, ends clear of the piece below it.
#include <gtest/gtest.h>

#include "BookFrameFixture.h"
#include "pages/BookFrame.h"
#include "pages/FoldPlaces.h"

namespace {

using namespace frame_element;

// Glyph sizes of the fold strip and how far a printer at 600 dpi steps one
// of them down: 2.25 of the size in whole dots, so a fraction of a point
// more than the whole points of its step for most sizes.
const struct {
  int size;
  double step;  // points
} kPrinterGlyphs[] = {
    {40, 10.8}, {55, 14.76}, {60, 16.2}, {66, 17.76}, {80, 21.6}, {100, 27.0}, {116, 31.32}, {150, 40.44},
};

QString Glyphs(int n) { return QStringLiteral("颍川世德堂敦本河").left(n); }

// Stored positions placed for no headings at all: the fish tail at the top,
// the hall name at the foot; the page's headings must move both.
BookFrameValues PlacedForNoHeadings(int size, int glyphs) {
  BookFrameValues v = RoundBookFrameValues();
  v.dpi = 600;
  v.fishTailY = 39;
  v.hallNameY = 790;
  v.bookNameGlyph = v.hallGlyph = size;
  v.bookTitle = v.hallName = Glyphs(glyphs);
  v.style.cutFoldTexts = true;
  return v;
}

// The book name ends above the fish tail and the hall name above the
// frame's inner foot rule, 2 points clear of its line, each with less than
// a point to spare: the headings move the pieces no further than they must.
TEST(FoldPlaces, EveryHeadingLengthEndsClearOfThePieceBelowIt) {
  for (const auto& g : kPrinterGlyphs) {
    for (int n = 1; n <= 8; ++n) {
      const BookFrameValues v = PlacedForNoHeadings(g.size, n);
      const double foot = v.geometry.frameBottom - 8 - 2;
      for (const bool front : {true, false}) {
        const PageFrame f =
            front ? BookFrontFrame(v, QStringLiteral("12")) : BookBackFrame(v, QStringLiteral("12"));
        const FrameText* title = f.Get<FrameText>(kBookTitle);
        const FrameText* hall = f.Get<FrameText>(kHallName);
        const FrameFill* tail = f.Get<FrameFill>(kUpperFishTail);
        ASSERT_TRUE(title && hall && tail);
        const QString at = QStringLiteral("size %1, %2 glyphs, %3").arg(g.size).arg(n).arg(front ? "front" : "back");
        const double titleEnd = title->y + n * g.step, hallEnd = hall->y + n * g.step;
        const int fish = tail->points.front().y;
        EXPECT_LE(titleEnd, fish) << at.toStdString();
        EXPECT_GT(titleEnd, fish - 1) << at.toStdString();
        EXPECT_LE(hallEnd, foot) << at.toStdString();
        EXPECT_GT(hallEnd, foot - 1) << at.toStdString();
        // Neither heading is cut: the limits hold them whole.
        EXPECT_EQ(title->limitY, fish) << at.toStdString();
        EXPECT_GE(hall->limitY, hallEnd) << at.toStdString();
      }
    }
  }
}

// The rule itself, for any face's measure: a column of glyphs stepping a
// fraction of a point is rounded outwards (the fish tail down, the hall name
// up), one whose steps are whole points is placed exactly.
TEST(FoldPlaces, AFractionalStepRoundsThePiecesOutwards) {
  const struct {
    double advance;
    int glyphs;
    int wantFish, wantHall;
  } cases[] = {
      {12.0, 8, 100 + 96 + 2, 790 - 2 - 96 - 5},
      {17.76, 8, 100 + 143 + 2, 790 - 2 - 143 - 5},  // 142.08 long
      {31.32, 4, 100 + 126 + 2, 790 - 2 - 126 - 5},  // 125.28
      {13.2, 5, 100 + 66 + 2, 790 - 2 - 66 - 5},     // 66 but for the double's last bits
      {21.6, 1, 100 + 22 + 2, 790 - 2 - 22 - 5},
  };
  for (const auto& c : cases) {
    FoldColumnMeasure m;
    m.titleTop = 100;
    m.titleAdvance = m.hallAdvance = c.advance;
    m.hallBelowPlace = 5;
    m.foot = 790;
    m.gap = 2;
    const FoldPlaces p = FoldPlacesNeeded(m, c.glyphs, c.glyphs);
    EXPECT_EQ(p.fishTailY, c.wantFish) << c.advance << " x " << c.glyphs;
    EXPECT_EQ(p.hallNameY, c.wantHall) << c.advance << " x " << c.glyphs;
  }
}

// A hall name pushed up to end at the foot may still have to begin on a
// fish tail a long book name moved down: where the measure reckons the
// tail's depth the hall name then goes below the tail, or, with no room
// there, is left out whole, its place kept below the tail for what rises
// from it.
TEST(FoldPlaces, AHallNameWithNoRoomBelowTheFishTailIsLeftOut) {
  const struct {
    const char* what;
    int tailHeight;
    FoldPlaces stored;
    int titleGlyphs, hallGlyphs;
    int wantFish, wantHall;
    bool leftOut;
  } cases[] = {
      {"room below the tail", 36, {300, 500}, 4, 8, 300, 500, false},
      {"stored on the tail, room below it", 36, {300, 320}, 4, 8, 300, 341, false},
      {"a long book name, no room below", 36, {300, 500}, 30, 8, 705, 746, true},
      {"a long book name, no room, the stored place lower", 36, {300, 760}, 30, 8, 705, 760, true},
      {"a long book name, no room even for the place", 80, {300, 500}, 30, 8, 705, 785, true},
      {"no hall name", 36, {300, 500}, 30, 0, 705, 500, false},
  };
  for (const auto& c : cases) {
    FoldColumnMeasure m;
    m.titleTop = 100;
    m.titleAdvance = m.hallAdvance = 20;
    m.foot = 790;
    m.gap = 5;
    m.tailHeight = c.tailHeight;
    const FoldPlaces p = FoldPlacesForMeasure(c.stored, m, c.titleGlyphs, c.hallGlyphs);
    EXPECT_EQ(p.fishTailY, c.wantFish) << c.what;
    EXPECT_EQ(p.hallNameY, c.wantHall) << c.what;
    EXPECT_EQ(p.hallLeftOut, c.leftOut) << c.what;
  }
}

}  // namespace
