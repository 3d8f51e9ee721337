// Where a fold strip's fish tail and hall name stand for the texts a run
// prints: kept where they leave every piece room, moved where they do not,
// and the texts set smaller only when no places would hold them.
#include <gtest/gtest.h>

#include "pages/FoldPlaces.h"

namespace {

// A strip whose book name ends 200 points below 100 at full size, whose
// tail and the texts under it take 50 + 100 and whose hall name 150, each
// shrinking with its share of size.
FoldStripExtents Pieces(double scale) { return {100 + 200 * scale, 50 + 100 * scale, 0, 150 * scale, -1}; }

TEST(FoldStripFit, StoredPlacesStayWhereTheyLeaveRoomAndMoveOnlyAsFarAsNeeded) {
  const struct {
    const char* what;
    FoldPlaces stored;
    FoldPlaces placed;
  } cases[] = {
      {"room for every piece", {310, 500}, {310, 500}},
      {"the tail on the book name goes below it", {250, 500}, {302, 500}},
      {"a hall name past the foot goes up", {310, 600}, {310, 550}},
      {"a hall name the dates reach goes down", {310, 400}, {310, 462}},
      {"a tail too low for the hall name goes up", {500, 520}, {398, 550}},
  };
  for (const auto& c : cases) {
    const FoldStripFit fit = FitFoldStrip(c.stored, 700, 2, Pieces);
    EXPECT_EQ(fit.scale, 1) << c.what;
    EXPECT_EQ(std::pair(fit.places.fishTailY, fit.places.hallNameY), std::pair(c.placed.fishTailY, c.placed.hallNameY))
        << c.what;
  }
}

TEST(FoldStripFit, TextsTheStripCannotHoldAreSetSmallerUntilTheyStandApart) {
  // 400 points of strip for 600 of texts at full size.
  const FoldStripFit fit = FitFoldStrip({310, 400}, 500, 2, Pieces);
  EXPECT_GT(fit.scale, 0.7);
  EXPECT_LT(fit.scale, 0.8);
  const FoldStripExtents e = Pieces(fit.scale);
  EXPECT_GE(fit.places.fishTailY, e.titleEnd + 2);
  EXPECT_GE(fit.places.hallNameY - fit.places.fishTailY, e.belowTail + e.aboveHall + 2);
  EXPECT_LE(fit.places.hallNameY + e.hallLength, 500);
  // A share larger by a step would not have held them.
  const FoldStripExtents larger = Pieces(fit.scale + 0.02);
  EXPECT_GT(larger.titleEnd + 2 + larger.belowTail + larger.aboveHall + 2 + larger.hallLength, 500);
}

// A strip whose pieces' lengths it holds at their size but whose glyphs,
// 51 points wide at full size, stand in 25 points across: the texts are set
// smaller together until the widest fits across, no smaller, and placed
// as at any share.
TEST(FoldStripFit, GlyphsWiderThanTheStripAreSetSmallerUntilTheyFitAcross) {
  const auto across = [](double scale) {
    FoldStripExtents e = Pieces(scale);
    e.pastEdge = 51 * scale - 25;
    return e;
  };
  const FoldStripFit fit = FitFoldStrip({310, 500}, 700, 2, across);
  EXPECT_TRUE(fit.holds);
  EXPECT_LE(across(fit.scale).pastEdge, 0);
  EXPECT_GT(across(fit.scale + 0.02).pastEdge, 0);
  EXPECT_EQ(std::pair(fit.places.fishTailY, fit.places.hallNameY), std::pair(310, 500));
  // Glyphs that fit across leave the share to the strip's length.
  const FoldStripFit narrow = FitFoldStrip({310, 500}, 700, 2, [](double scale) {
    FoldStripExtents e = Pieces(scale);
    e.pastEdge = 20 * scale - 25;
    return e;
  });
  EXPECT_EQ(narrow.scale, 1);
}

TEST(FoldStripFit, PastTheSmallestShareAStripThatCutsItsBookNameEndsTheHallNameAtTheFoot) {
  // 140 points of strip: at a quarter of their size the book name ends at
  // 150, the texts under the tail take 75 and the hall name 37.5.
  const FoldStripFit kept = FitFoldStrip({310, 400}, 240, 2, Pieces);
  EXPECT_EQ(kept.scale, 0.25);
  // Kept whole, the book name keeps the fish tail below it; the hall name
  // goes below the texts.
  EXPECT_EQ(std::pair(kept.places.fishTailY, kept.places.hallNameY), std::pair(152, 229));
  // Cut at the tail, it leaves the texts under the tail their room up to
  // its first glyph's end, and the hall name ends at the foot.
  const FoldStripFit cut = FitFoldStrip({310, 400}, 240, 2, [](double scale) {
    FoldStripExtents e = Pieces(scale);
    e.titleFirstEnd = 100 + 20 * scale;
    return e;
  });
  EXPECT_EQ(cut.scale, 0.25);
  EXPECT_EQ(std::pair(cut.places.fishTailY, cut.places.hallNameY), std::pair(240 - 38 - 77, 240 - 38));
  // No higher than the first glyph's end, however long the texts.
  const FoldStripFit longest = FitFoldStrip({310, 400}, 240, 2, [](double scale) {
    FoldStripExtents e = Pieces(scale);
    e.belowTail += 500;
    e.titleFirstEnd = 100 + 20 * scale;
    return e;
  });
  EXPECT_EQ(std::pair(longest.places.fishTailY, longest.places.hallNameY), std::pair(105, 202));
}

}  // namespace
