// The reading of what a book says against the genealogy it was printed from.
#include <gtest/gtest.h>

#include "PageContent.h"

namespace {

TEST(PageContent, TheReadingFormKeepsLettersAndCountsNumbersAlike) {
  EXPECT_EQ(ReadingForm(QStringLiteral("电话：0594-2681357。（1936年）")), QStringLiteral("电话###年"));
  EXPECT_EQ(ReadingForm(QStringLiteral("一九三六年，王德𡈽")), QStringLiteral("#年王德𡈽"));
  EXPECT_EQ(ReadingForm(QStringLiteral("︵1936年︶《路政》")), QStringLiteral("#年路政"));
}

TEST(PageContent, CatchWhatABookSaysWrongAndLetTheRightBookBe) {
  const BookContent content{{QStringLiteral("王隆瑞"), QStringLiteral("王德𡈽"), QStringLiteral("王永康")},
                            {QStringLiteral("早年从军，历任排长、连长，解甲归田后务农。"), QString(),
                             QStringLiteral("同上。")},
                            {QStringLiteral("王氏族谱"), QStringLiteral("三槐堂")}};
  struct Case {
    const char* what;
    QStringList pages;
    const char* fault;  // the start of the one fault expected, or none
  };
  const Case cases[] = {
      {"every member once, his memo once, its digits turned to numerals",
       {"王氏族谱三槐堂1王隆瑞早年从军历任排长、连长，解甲归田后务农。", "王氏族谱2王德𡈽王永康同上。"}, nullptr},
      {"a memo read twice on its page",
       {"王隆瑞早年从军，历任排长、连长，解甲归田后务农。早年从军，历任排长、连长，解甲归田后务农。王德𡈽王永康"},
       "text twice"},
      {"a memo carried over a page break and read once", {"王隆瑞早年从军，历任排长、", "王氏族谱2连长，解甲归田后务农。王德𡈽王永康"},
       nullptr},
      {"a short memo the book may well say elsewhere", {"王隆瑞王德𡈽同上。王永康同上。"}, nullptr},
      {"a member left out", {"王隆瑞王永康"}, "member missing: 王德𡈽"},
      {"a page of its headings and number alone between members' pages",
       {"王氏族谱一王隆瑞", "王氏族谱三槐堂二", "王氏族谱三王德𡈽王永康"}, "page 2: page holds only its headings"},
      {"a last page of headings alone (a back cover)", {"王隆瑞王德𡈽王永康", "王氏族谱三槐堂"}, nullptr},
  };
  for (const Case& c : cases) {
    const QStringList faults = ContentFaults(c.pages, content);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

TEST(PageContent, EachMemberOnceWhereTheBookNamesNoOther) {
  const BookContent content{{QStringLiteral("王隆瑞"), QStringLiteral("王永康")}, {}, {}};
  EXPECT_TRUE(ContentFaults({QStringLiteral("王隆瑞王永康")}, content, true).isEmpty());
  const QStringList faults = ContentFaults({QStringLiteral("王隆瑞"), QStringLiteral("王永康王隆瑞")}, content, true);
  ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
  EXPECT_TRUE(faults.first().startsWith(QStringLiteral("member twice: 王隆瑞 read 2 times (pages 1,2)")))
      << faults.first().toStdString();
}

}  // namespace

namespace {

TEST(PageContent, ARecordNamesThePageItsMemberStandsOn) {
  const QStringList pages{QStringLiteral("一世王开基"), QStringLiteral("二世"), QStringLiteral("王承𠀋生于1901年")};
  struct Case {
    const char* what;
    QString name;
    int page;
    int firstPage;
    const char* fault;
  };
  const Case cases[] = {
      {"his own page", QStringLiteral("王开基"), 1, 1, nullptr},
      {"his own page, the book numbered from its second page", QStringLiteral("王承𠀋"), 4, 2, nullptr},
      {"the page before his, holding his generation's header alone", QStringLiteral("王承𠀋"), 2, 1,
       "record names a page without him: 王承𠀋|2 (he stands on pages 3)"},
      {"a page past the book", QStringLiteral("王开基"), 9, 1,
       "record names a page without him: 王开基|9 (he stands on pages 1)"},
  };
  for (const Case& c : cases) {
    const QStringList faults = RecordFaults(pages, {{c.name, c.page}}, c.firstPage);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.what;
    EXPECT_EQ(faults.first().toStdString(), c.fault) << c.what;
  }
}

}  // namespace
