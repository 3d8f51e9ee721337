// The base frame of a bound book's page built from plain values: where the
// styles' switches change it and what they leave alone.
#include <gtest/gtest.h>

#include <functional>

#include "BookFrameFixture.h"
#include "pages/BookFrame.h"

namespace {

using namespace frame_element;
using namespace book_frame;

BookFrameValues Values() { return RoundBookFrameValues(); }

PageFrame Frame(const BookFrameValues& v, bool front) {
  return front ? BookFrontFrame(v, QStringLiteral("12")) : BookBackFrame(v, QStringLiteral("12"));
}

const FrameText& Text(const PageFrame& f, const FrameElementName& name) {
  static const FrameText none;
  const FrameText* t = f.Get<FrameText>(name);
  EXPECT_NE(t, nullptr) << name.Text().toStdString() << "\n" << f.Names().join(u',').toStdString();
  return t ? *t : none;
}

TEST(BookFrame, TheClanBookPagesInTheirDrawingOrder) {
  const QStringList frontOrder = {kFoldLine, kInnerFoldLine, kInnerRightLine, kOuterRightLine, kTopOuterRule,
                                  kTopInnerRule, kHeaderRule, kBottomOuterRule, kBottomInnerRule, kAddress,
                                  kBookTitle, kUpperFishTail, FishTailStroke(kUpperFishTail, 1),
                                  FishTailStroke(kUpperFishTail, 2), kVolume, kFootPageNumber, kDate, kHallName};
  EXPECT_EQ(Frame(Values(), true).Names(), frontOrder);
  const QStringList backOrder = {kOuterLeftLine, kInnerLeftLine, kFoldLine, kInnerFoldLine, kTopOuterRule,
                                 kTopInnerRule, kHeaderRule, kBottomOuterRule, kBottomInnerRule, kAddress,
                                 kBookTitle, kUpperFishTail, FishTailStroke(kUpperFishTail, 1),
                                 FishTailStroke(kUpperFishTail, 2), kVolume, kFootPageNumber, kDate, kHallName};
  EXPECT_EQ(Frame(Values(), false).Names(), backOrder);
  // Chinese digits: the number goes up the fold strip after the date, and
  // stands clear of the lower fish tail.
  BookFrameValues v = Values();
  v.chineseDigits = true;
  v.doubleFish = true;
  const PageFrame f = Frame(v, true);
  EXPECT_EQ(f.Names().indexOf(kFoldPageNumber), f.Names().indexOf(kDate) + 1);
  EXPECT_FALSE(f.Has(kFootPageNumber));
  EXPECT_EQ(Text(f, kFoldPageNumber).form, FrameText::Form::Upward);
  EXPECT_EQ(Text(f, kFoldPageNumber).y, 600 - 36);
  EXPECT_TRUE(f.Has(kLowerFishTail));
  v.noPageNumber = true;
  EXPECT_FALSE(Frame(v, true).Has(kFoldPageNumber));
}

TEST(BookFrame, EachStyleSwitchChangesWhatItNames) {
  struct Case {
    const char* what;
    std::function<void(BookFrameValues&)> set;
    std::function<void(const PageFrame& front, const PageFrame& back)> check;
  };
  const Case cases[] = {
      {"no header rule", [](BookFrameValues& v) { v.style.headerRule = false; },
       [](const PageFrame& front, const PageFrame& back) {
         EXPECT_FALSE(front.Has(kHeaderRule));
         EXPECT_FALSE(back.Has(kHeaderRule));
       }},
      {"the front page's outer rules as pen lines",
       [](BookFrameValues& v) { v.style.frontOuterRules = FrameLine::Stroke::Pen; },
       [](const PageFrame& front, const PageFrame& back) {
         EXPECT_EQ(front.Get<FrameLine>(kTopOuterRule)->stroke, FrameLine::Stroke::Pen);
         EXPECT_EQ(front.Get<FrameLine>(kBottomOuterRule)->stroke, FrameLine::Stroke::Pen);
         EXPECT_EQ(front.Get<FrameLine>(kOuterRightLine)->stroke, FrameLine::Stroke::Thick);
         EXPECT_EQ(back.Get<FrameLine>(kTopOuterRule)->stroke, FrameLine::Stroke::Thick);
       }},
      {"the back page's outer rules first", [](BookFrameValues& v) { v.style.backOuterRulesFirst = true; },
       [](const PageFrame& front, const PageFrame& back) {
         EXPECT_EQ(back.Names().mid(4, 4),
                   QStringList({kTopOuterRule, kBottomOuterRule, kTopInnerRule, kHeaderRule}));
         EXPECT_EQ(front.Names().mid(4, 4),
                   QStringList({kTopOuterRule, kTopInnerRule, kHeaderRule, kBottomOuterRule}));
       }},
      {"fold-strip texts cut above the next piece (the default)", [](BookFrameValues&) {},
       [](const PageFrame& front, const PageFrame& back) {
         for (const PageFrame* f : {&front, &back}) {
           EXPECT_EQ(Text(*f, kBookTitle).limitY, 300);
           EXPECT_EQ(Text(*f, kVolume).limitY, 600);
           EXPECT_EQ(Text(*f, kDate).limitY, 600);
           EXPECT_EQ(Text(*f, kHallName).limitY, 792);
         }
       }},
      {"fold-strip texts uncut", [](BookFrameValues& v) { v.style.cutFoldTexts = false; },
       [](const PageFrame& front, const PageFrame& back) {
         for (const PageFrame* f : {&front, &back})
           for (const FrameElementName& name : {kBookTitle, kVolume, kDate, kHallName}) EXPECT_EQ(Text(*f, name).limitY, 0);
       }},
      {"faces: volume in the book title's, address in the date's",
       [](BookFrameValues& v) {
         v.style.volumeInBookFont = true;
         v.style.addressInDateFont = true;
       },
       [](const PageFrame& front, const PageFrame& back) {
         for (const PageFrame* f : {&front, &back}) {
           EXPECT_EQ(Text(*f, kVolume).face, QStringLiteral("隶书"));
           EXPECT_EQ(Text(*f, kAddress).face, QStringLiteral("黑体"));
         }
         EXPECT_EQ(Text(front, kDate).face, QStringLiteral("黑体"));
       }},
      {"the date steps over the volume's glyphs as told",
       [](BookFrameValues& v) { v.volumeGlyphs = 5; },
       [](const PageFrame& front, const PageFrame&) {
         // 60 x 1.5 x 1.5 device units a glyph at 600 dpi.
         EXPECT_EQ(Text(front, kDate).y, 300 + 5 * (135 * 72 / 600) + 25);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BookFrameValues v = Values();
    c.set(v);
    c.check(Frame(v, true), Frame(v, false));
  }
  // By default the date follows the volume's own two glyphs, in the date's
  // face, and the address has no face of its own.
  const PageFrame plain = Frame(Values(), true);
  EXPECT_EQ(Text(plain, kDate).y, 300 + 2 * (135 * 72 / 600) + 25);
  EXPECT_EQ(Text(plain, kVolume).face, QStringLiteral("黑体"));
  EXPECT_TRUE(Text(plain, kAddress).face.isEmpty());
}

TEST(BookFrame, ALowerFishTailRaisesTheFoldPageNumberAsTheStyleSays) {
  for (const int raise : {36, 46}) {
    BookFrameValues v = Values();
    v.chineseDigits = true;
    v.doubleFish = true;
    v.style.lowerTailNumberRaise = raise;
    EXPECT_EQ(Text(Frame(v, false), kFoldPageNumber).y, 600 - raise);
    v.doubleFish = false;
    EXPECT_EQ(Text(Frame(v, false), kFoldPageNumber).y, 600);
  }
}

// Stored positions made for other headings (a new folder's, for none at
// all) would cut the book name at the fish tail and the hall name at the
// frame's foot: the page's own headings move them as far as they must, the
// fish tail to the book name's end, the hall name up to end 2 points above
// the inner foot rule (clear of its stroke), and what follows the fish tail
// moves with it. The fixture's book name (4 glyphs of 31.32 points from
// y 60) ends at 185.28, the fish tail below it at 186; its hall name (3
// glyphs of 21.6 points) needs 64.8 above 790, from 725.
TEST(BookFrame, TheHeadingsMoveTheFishTailAndHallNameSoNeitherIsCut) {
  const struct {
    const char* what;
    int fish, hall;
    bool cut;
    int wantFish, wantHall;
  } cases[] = {
      {"positions that leave room stay", 300, 600, true, 300, 600},
      {"a fish tail placed for no book name", 39, 600, true, 186, 600},
      {"a hall name placed for no hall name", 300, 760, true, 300, 725},
      {"both", 39, 760, true, 186, 725},
      {"uncut strips keep the stored places", 39, 760, false, 39, 760},
  };
  for (const auto& c : cases) {
    BookFrameValues v = Values();
    v.fishTailY = c.fish;
    v.hallNameY = c.hall;
    v.style.cutFoldTexts = c.cut;
    for (const bool front : {true, false}) {
      const PageFrame f = Frame(v, front);
      const FrameFill* tail = f.Get<FrameFill>(kUpperFishTail);
      ASSERT_NE(tail, nullptr);
      EXPECT_EQ(tail->points.front().y, c.wantFish) << c.what << " front " << front;
      EXPECT_EQ(Text(f, kVolume).y, c.wantFish + 25) << c.what;
      EXPECT_EQ(Text(f, kHallName).y, c.wantHall) << c.what;
      if (!c.cut) continue;
      EXPECT_EQ(Text(f, kBookTitle).limitY, c.wantFish) << c.what;
      // Whatever would still be cut is reported by the field placing its limit.
      EXPECT_EQ(Text(f, kBookTitle).cutBy, QString::fromUtf16(kFishTailField));
      EXPECT_EQ(Text(f, kHallName).cutBy, QString::fromUtf16(kHallNameField));
      EXPECT_EQ(Text(f, kDate).cutBy, QString::fromUtf16(kHallNameField));
    }
  }
}

// A caption set in columns takes a full glyph step for each character: a
// single-byte one (an heir's "*") is widened, the column breaks stay.
TEST(BookFrame, ACaptionsColumnsAreSetInFullWidthGlyphsTheirBreaksKept) {
  const struct {
    const char* text;
    const char* set;
  } cases[] = {
      {"林家安T次子*出继", "林家安T次子＊出继"},
      {"继子*入继", "继子＊入继"},
      {"公元2024年T", "公元２０２４年T"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(book_frame::FullWidthColumnsText(QString::fromUtf8(c.text)), QString::fromUtf8(c.set)) << c.text;
}

TEST(FrameElementNames, NumberedGroupsAndFishTailStrokes) {
  EXPECT_EQ(Numbered(kLabelBox, 3), QStringLiteral("label box 3"));
  EXPECT_EQ(Numbered(kBandRule, 1), QStringLiteral("band rule 1"));
  EXPECT_EQ(FishTailStroke(kLowerFishTail, 2), QStringLiteral("lower fish tail stroke 2"));
}

}  // namespace
