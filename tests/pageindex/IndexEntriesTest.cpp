// The page index read back against a book's page record, on doctored reports.
#include <gtest/gtest.h>

#include "IndexEntries.h"

namespace {

// Runs small hand-written reports through ReportedIndexEntries, which splits each entry into name
// and page using the member list, then through IndexEntryFaults, which checks the result against
// the page records.
TEST(IndexEntries, EachEntryNamesThePageTheBookRecordsHimOn) {
  // 林德 is a prefix of 林德𠀋, so 林德𠀋2 must go to the longer name; 林德 has no record, and its absence
  // is no fault.
  const QStringList members{QStringLiteral("林德"), QStringLiteral("林德𠀋"), QStringLiteral("林世光")};
  // 林世光 is held on two pages, and an entry for either one, 19 or 20, is enough.
  const QList<QPair<QString, int>> records{
      {QStringLiteral("林德𠀋"), 2}, {QStringLiteral("林世光"), 19}, {QStringLiteral("林世光"), 20}};
  struct Case {
    const char* what;
    const char* report;
    const char* fault;  // the one fault expected, or none
  };
  // In the last case 林德𠀋二 counts as page 2, so only 张三5 is at fault.
  const Case cases[] = {
      {"each entry on a page of his record", "entry=1|林德𠀋2|288|27\nentry=1|林世光20|288|62\n", nullptr},
      {"an entry one page off", "entry=1|林德𠀋3|288|27\nentry=1|林世光19|288|62\n",
       "page 1: index entry names a page the book does not hold him on: 林德𠀋|3 (the book's record: 2)"},
      {"a member of the record left out", "entry=1|林世光19|288|62\n", "index leaves out: 林德𠀋"},
      {"an entry that names nobody", "entry=2|张三5|288|27\nentry=1|林德𠀋二|288|27\nentry=1|林世光19|288|62\n",
       "page 2: index entry names nobody: 张三5"},
  };
  for (const Case& c : cases) {
    const QStringList faults =
        IndexEntryFaults(ReportedIndexEntries(QString::fromUtf8(c.report), members), records);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    // Must be an ASSERT: first() below needs a non-empty list.
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    EXPECT_EQ(faults.first().toStdString(), c.fault) << c.what;
  }
}

}  // namespace
