// The checks of the marks that name a page and of the sheet numbers a run
// reports, on doctored pages and reports.
#include <gtest/gtest.h>

#include "PageMarks.h"

namespace {

TEST(PageMarks, AMarkNamesThePageItsMemberStandsOn) {
  // Sheet 1 prints 七, sheet 2 八, sheet 3 九; 林振远 closes a block on
  // sheet 1 and heads the next on sheet 3.
  const QStringList pages{QStringLiteral("林振远[林振远]提九"), QStringLiteral("林振和"),
                          QStringLiteral("承七林振远生于1901年")};
  const QMap<int, int> sheetOfNumber{{7, 0}, {8, 1}, {9, 2}};
  struct Case {
    const char* what;
    ReportedMark mark;
    QMap<int, int> numbers;
    int pagesPerSheet;
    const char* fault;
  };
  const Case cases[] = {
      {"提 names the sheet printing its number", {1, "林振远", "提", 9}, sheetOfNumber, 1, nullptr},
      {"承 names the sheet printing its number", {3, "林振远", "承", 7}, sheetOfNumber, 1, nullptr},
      {"a mark one page off",
       {1, "林振远", "提", 8},
       sheetOfNumber,
       1,
       "page 1: 提 mark names a page without him: 林振远|8 (sheet 2; he stands on sheets 1,3)"},
      {"a number no sheet prints, counted as book pages two a sheet", {3, "林振远", "上見", 2}, {}, 2, nullptr},
      {"a page past the book",
       {3, "林振远", "上見", 40},
       sheetOfNumber,
       1,
       "page 3: 上見 mark names a page without him: 林振远|40 (sheet 40; he stands on sheets 1,3)"},
  };
  for (const Case& c : cases) {
    const QStringList faults = MarkFaults(pages, {c.mark}, c.numbers, c.pagesPerSheet);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.what;
    EXPECT_EQ(faults.first().toStdString(), c.fault) << c.what;
  }
}

TEST(PageMarks, ARunsReportReadsBack) {
  const QString report = QStringLiteral(
      "pages=3\n7 林振远\nnumber=1|七\nnumber=2|八|八\nnumber=3|17|18\nref=1|林振远|提|9\nref=3|林𠀋|上見|12\n");
  const QList<QPair<int, QList<int>>> numbers = ReportedSheetNumbers(report);
  // The leaf number shown on both sides of a PDF sheet's fold is one.
  const QList<QPair<int, QList<int>>> expected{{1, {7}}, {2, {8}}, {3, {17, 18}}};
  EXPECT_EQ(numbers, expected);
  const QList<ReportedMark> marks = ReportedMarks(report);
  ASSERT_EQ(marks.size(), 2);
  EXPECT_EQ(marks.at(1).sheet, 3);
  EXPECT_EQ(marks.at(1).name, QStringLiteral("林𠀋"));
  EXPECT_EQ(marks.at(1).word, QStringLiteral("上見"));
  EXPECT_EQ(marks.at(1).page, 12);
  EXPECT_TRUE(ReportedSheetNumbers(QStringLiteral("pages=1\nframe=1|DrawFrame|1\n")).isEmpty());
}

}  // namespace
