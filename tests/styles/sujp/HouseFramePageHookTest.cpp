// The printing-house run's page hook: the frame each sheet gets by the
// style and the sheet's place, what it leaves for the layout, and the
// compact layouts' page change, on the recording device.
#include <gtest/gtest.h>

#include "HouseFrameFixture.h"
#include "PrintTestSupport.h"
#include "pages/BookPageSequence.h"
#include "vertical/SuLayoutContext.h"
#include "styles/sujp/HouseFramePageHook.h"

namespace {

// Each row puts a style, the PDF flag and the total-generation check on a fresh fixture and asks
// for one sheet role, so no setting leaks from row to row and nothing has to be drawn.
TEST(HouseFrameKinds, EachStyleAndPlaceHasItsFrame) {
  using K = HouseFrameKind;
  using R = HouseSheetRole;
  struct Case {
    int style;
    bool pdf, total;
    R role;
    K kind;
  };
  // Styles 0 and 1 share the block frames. The total check changes the first sheet, yet the
  // generation and continuation rows that set it still expect the ordinary PDF kinds. A compact
  // sheet expects Compact even with pdf set, and in style 2 it shares Plain3 with the
  // continuation.
  const Case cases[] = {
      {0, false, false, R::FirstOfRun, K::First},        {1, false, false, R::Generation, K::Generation},
      {0, false, false, R::Continuation, K::Continuation}, {0, true, true, R::Continuation, K::ContinuationPdf},
      {0, true, false, R::Compact, K::Compact},          {1, false, true, R::FirstOfRun, K::FirstTotal},
      {0, true, true, R::Generation, K::GenerationPdf},  {2, false, false, R::FirstOfRun, K::Plain},
      {2, true, false, R::FirstOfRun, K::PlainPdf},      {2, false, true, R::Generation, K::Plain2},
      {2, true, false, R::Continuation, K::Plain3Pdf},   {2, false, false, R::Compact, K::Plain3},
      {3, true, false, R::FirstOfRun, K::OuColumns},     {5, false, false, R::Continuation, K::OuColumns},
      {4, false, false, R::FirstOfRun, K::OuData},       {4, true, false, R::Continuation, K::OuData2},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = HouseFixtureValues();
    v.styleChoice = c.style;
    v.pdf = c.pdf;
    v.totalGenerationCheck = c.total;
    EXPECT_EQ(HouseFrameKindOf(v, c.role), c.kind) << c.style << c.pdf << c.total << int(c.role);
  }
}

// One hook serves the whole run. It reports through framed, which every call overwrites, and takes
// the page numeral from sequence as it stands at the call, so both objects must outlive the hook.
TEST(HouseFramePageHook, DrawsTheSheetsFrameAndTellsTheLayoutItsHeaderWidth) {
  HouseFrameValues v = HouseFixtureValues();
  v.page = "1";
  BookPageSequence sequence(1, true);
  sequence.StartRun();
  HouseSheetFramed framed;
  const auto hook = HouseRenderPage(v, sequence, framed);
  const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(1190, 842)};
  FakeSpooler spooler{office};
  RecordedSurface rs{0};
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartDoc(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  sequence.CountPage();

  struct Step {
    bool firstOfRun, full;
    HouseFrameKind kind;
    int headerWidth;
    bool headerColumns;
  };
  // A sheet that is not full gets the continuation frame, which reports -1 and no header columns.
  // A full one reports 60, three column steps of 20.
  const Step steps[] = {
      {true, true, HouseFrameKind::First, 60, true},
      {false, false, HouseFrameKind::Continuation, -1, false},
      {false, true, HouseFrameKind::Generation, 60, true},
  };
  for (const Step& s : steps) {
    // Clearing before each sheet leaves only the third sheet's calls in the log after the loop,
    // which the numeral check below relies on.
    rs.Clear();
    SuPageHead head;
    head.firstOfRun = s.firstOfRun;
    head.full = s.full;
    head.blockStart = 3;
    hook(rs.surface, head);
    EXPECT_EQ(framed.kind, s.kind);
    EXPECT_EQ(framed.headerWidth, s.headerWidth);
    EXPECT_EQ(framed.headerColumns, s.headerColumns);
    EXPECT_FALSE(rs.Calls("line").empty());
    // Counting comes after the drawing: with the count made before the loop, the three sheets are
    // drawn at 1, 2 and 3.
    sequence.CountPage();
  }
  // The third sheet's numeral rises up the fold.
  bool three = false;
  for (const RecordedCall& c : rs.Calls("text")) three |= c.text.contains(QStringLiteral("三"));
  EXPECT_TRUE(three) << rs.Dump().toStdString();
}

TEST(HouseFramePageHook, TheCompactSheetStartsTheNextSheetAndCountsIt) {
  const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(1190, 842)};
  FakeSpooler spooler{office};
  RecordedSurface rs{0};
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartDoc(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  BookPageSequence sequence(1, true);
  sequence.StartRun();
  sequence.CountPage();
  HouseFrameValues v = HouseFixtureValues();
  // A step of 20 gives a header of three steps, 60; at 21 it is two steps, 42. The column starts
  // one step inside the inner border: 1042 - 21 = 1021.
  v.columnSpacing = 21;
  const HouseCompactSheet sheet = StartHouseCompactSheet(rs.surface, sequence, true, v);
  EXPECT_EQ(sequence.PageIndex(), 2);
  EXPECT_EQ(sheet.columnX, 30 + 20 + 1000 - 8 - 21);
  EXPECT_EQ(sheet.headerWidth, 42);
  EXPECT_FALSE(rs.Calls("line").empty());
}

}  // namespace
