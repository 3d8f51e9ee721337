// The page sequence every book style runs on: sides and printed numbers from
// 起始页码, the page log, the progress window's cancel and the run's abort;
// and how a page number is written.
#include <gtest/gtest.h>

#include "pages/BookPageSequence.h"
#include "pages/PageNumber.h"

namespace {

TEST(PageNumberText, FollowsThePageDigitSetting) {
  const struct {
    const char* setting;
    int number;
    const char* text;
  } cases[] = {
      {"0", 105, "105"},    {"1", 105, "一〇五"}, {"1", 10, "一〇"}, {"", 7, "七"},
      {"00", 30, "三〇"},   {"0", -3, "-3"},      {"1", -3, "三"},  // the sign is dropped
  };
  for (const auto& c : cases)
    EXPECT_EQ(PageNumberText(c.number, PageDigitsOf(QString::fromUtf8(c.setting))), QString::fromUtf8(c.text))
        << c.setting << ' ' << c.number;
}

TEST(PageNumberText, TheRunsFirstPageCarriesTheStartPage) {
  EXPECT_EQ(PrintedPageNumber(1, 1), 1);
  EXPECT_EQ(PrintedPageNumber(1, 9), 9);
  EXPECT_EQ(PrintedPageNumber(4, 9), 12);
}

struct SequenceCase {
  int startPage;
  bool frontFirst;
  int cancelAt;              // the printed page the progress window cancels on; 0 never
  int pagesStarted;          // pages the run starts
  std::vector<int> printed;  // the log's printed numbers
  std::vector<bool> sides;   // front per page
  bool aborted;
};

TEST(BookPageSequence, CountsSidesAndNumbersAndStopsWhenCancelled) {
  const SequenceCase cases[] = {
      {1, true, 0, 3, {1, 2, 3}, {true, false, true}, false},
      {1, false, 0, 3, {1, 2, 3}, {false, true, false}, false},
      {7, true, 0, 2, {7, 8}, {true, false}, false},
      {5, false, 0, 2, {5, 6}, {false, true}, false},
      {5, false, 6, 2, {5, 6}, {false, true}, true},
      {1, true, 1, 1, {1}, {true}, true},
  };
  for (const SequenceCase& c : cases) {
    BookPageSequence sequence(c.startPage, c.frontFirst);
    sequence.StartRun();
    std::vector<int> told;
    const auto progress = [&](int printed) {
      told.push_back(printed);
      return printed != c.cancelAt;
    };
    std::vector<bool> sides;
    for (int i = 0; i < c.pagesStarted && !sequence.aborted; ++i) {
      sequence.CountPage(progress);
      sides.push_back(sequence.FrontPage());
      EXPECT_EQ(sequence.PageIndex(), i + 1) << c.startPage << ' ' << c.frontFirst;
    }
    std::vector<int> logged;
    for (const BookPageLog& page : sequence.pages) logged.push_back(page.printedPage);
    EXPECT_EQ(logged, c.printed) << c.startPage << ' ' << c.frontFirst;
    EXPECT_EQ(told, c.printed) << c.startPage << ' ' << c.frontFirst;
    EXPECT_EQ(sides, c.sides) << c.startPage << ' ' << c.frontFirst;
    EXPECT_EQ(sequence.aborted, c.aborted) << c.cancelAt;
    EXPECT_EQ(sequence.Cancelled(), c.aborted) << c.cancelAt;
  }
}

TEST(BookPageSequence, LogsMembersOnTheirPageAndKeepsTheFirstAbortMessage) {
  BookPageSequence sequence(3, true);
  sequence.StartRun();
  sequence.LogMember(QStringLiteral("无页"));  // before any page: nowhere to log
  EXPECT_TRUE(sequence.pages.empty());
  sequence.CountPage();
  sequence.LogMember(QStringLiteral("父"));
  sequence.CountPage();
  sequence.LogMember(QStringLiteral("子一"));
  sequence.LogMember(QStringLiteral("子二"));
  ASSERT_EQ(sequence.pages.size(), 2u);
  EXPECT_EQ(sequence.pages[0].members, QStringList({"父"}));
  EXPECT_EQ(sequence.pages[1].printedPage, 4);
  EXPECT_EQ(sequence.pages[1].members, QStringList({"子一", "子二"}));
  sequence.Abort(QStringLiteral("第一"));
  sequence.Abort(QStringLiteral("第二"));
  EXPECT_TRUE(sequence.aborted);
  EXPECT_FALSE(sequence.Cancelled());
  EXPECT_EQ(sequence.abortMessage, QStringLiteral("第一"));
}

TEST(BookPageSequence, TheProgressTextNamesThePrintedPage) {
  EXPECT_EQ(BookPageSequence::ProgressText(7), QStringLiteral("第7页"));
  // The page being filled: a back-first run from 起始页码 5, its second page.
  BookPageSequence sequence(5, false);
  sequence.StartRun();
  sequence.CountPage();
  sequence.CountPage();
  EXPECT_EQ(sequence.ProgressText(), QStringLiteral("第6页"));
}

// A run whose pages leave members of its range out ends naming them, the
// first five and then how many; one whose pages hold them all goes on.
TEST(BookPageSequence, AMemberOfTheRangeOnNoPageEndsTheRunNamingHim) {
  BookPageSequence sequence;
  sequence.StartRun();
  sequence.CountPage();
  sequence.LogMember(QStringLiteral("父"));
  sequence.LogMember(QStringLiteral("子一"));
  sequence.AbortForMembersLeftOut({QStringLiteral("父"), QStringLiteral("子一")});
  EXPECT_FALSE(sequence.aborted);
  sequence.AbortForMembersLeftOut({QStringLiteral("父"), QStringLiteral("女一"), QStringLiteral("女一")});
  EXPECT_TRUE(sequence.aborted);
  EXPECT_EQ(sequence.abortMessage, QStringLiteral("女一未排入页面，请修改打印设置！"));
  EXPECT_EQ(BookPageSequence::LeftOutMessage({"甲", "乙", "丙", "丁", "戊", "己"}),
            QStringLiteral("甲、乙、丙、丁、戊等6人未排入页面，请修改打印设置！"));
}

}  // namespace
