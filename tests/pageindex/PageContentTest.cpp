// The reading of what a book says against the genealogy it was printed from.
#include <gtest/gtest.h>

#include "PageContent.h"

namespace {

// Punctuation is dropped and each unbroken run of digits becomes a single "#". The hyphen
// therefore splits the telephone number in two, and 0594, 2681357 and 1936 leave three "#" in a
// row once the marks between them are gone.
TEST(PageContent, TheReadingFormKeepsLettersAndCountsNumbersAlike) {
  EXPECT_EQ(ReadingForm(QStringLiteral("电话：0594-2681357。（1936年）")), QStringLiteral("电话###年"));
  // A run of Chinese numerals counts as one number too, so 一九三六 and 1936 read alike. The 𡈽 lies
  // outside the basic plane and takes two UTF-16 units in a QString; both must survive the
  // reduction.
  EXPECT_EQ(ReadingForm(QStringLiteral("一九三六年，王德𡈽")), QStringLiteral("#年王德𡈽"));
  EXPECT_EQ(ReadingForm(QStringLiteral("︵1936年︶《路政》")), QStringLiteral("#年路政"));
}

TEST(PageContent, CatchWhatABookSaysWrongAndLetTheRightBookBe) {
  // Names and memos run side by side by index, with an empty string for a member who has no memo,
  // here 王德𡈽. The third list holds the headings, which may recur on page after page.
  const BookContent content{{QStringLiteral("王隆瑞"), QStringLiteral("王德𡈽"), QStringLiteral("王永康")},
                            {QStringLiteral("早年从军，历任排长、连长，解甲归田后务农。"), QString(),
                             QStringLiteral("同上。")},
                            {QStringLiteral("王氏族谱"), QStringLiteral("三槐堂")}};
  struct Case {
    const char* what;
    QStringList pages;
    const char* fault;  // the start of the one fault expected, or none
  };
  // The first page lacks a comma the memo has, and the memo still counts as found. In the
  // carried-over case the heading and page number 王氏族谱2 fall in the middle of the memo and must
  // not break it. Length decides about repeats: the long memo read twice is a fault, while 同上 read
  // twice is not. A page of headings alone is a fault between members' pages but not at the end.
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
    // The exact count shows that one mistake in the book raises one fault and no follow-on ones.
    // It also guards first(), which must not be called on an empty list; a failed ASSERT leaves
    // the whole test, so the later cases do not run.
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

// A page turned for no more of a member's memo than the end of his
// telephone number holds his text, though it reads as a number like the
// page's own; a page of headings and a number no memo holds does not.
TEST(PageContent, APageCarryingTheEndOfATelephoneNumberHoldsTheMemo) {
  const BookContent content{{QStringLiteral("王隆瑞"), QStringLiteral("王德𡈽")},
                            {QStringLiteral("早年从军，电话：0594-2681366。"), QString()},
                            {QStringLiteral("王氏族谱")}};
  struct Case {
    const char* what;
    const char* page;
    bool holdsOnlyHeadings;
  };
  // In each page 六 is the page's own number. The run 2681366 ends the memo's telephone number and
  // so counts as its text, while 2681399 shares just its first five digits and 1968 is nowhere in
  // the memo, so those two pages hold headings only.
  const Case cases[] = {
      {"the memo's last digits", "王氏族谱六-2681366。", false},
      {"a number no memo holds", "王氏族谱六2681399", true},
      {"a page number and a year", "王氏族谱六1968", true},
  };
  for (const Case& c : cases) {
    // The page under test stands between two pages that name members, because a page of headings
    // at the end of the book is not reported.
    const QStringList faults = ContentFaults(
        {QStringLiteral("王氏族谱五王隆瑞早年从军，电话：0594"), QString::fromUtf8(c.page), QStringLiteral("王氏族谱七王德𡈽")},
        content);
    // Only this kind of fault is counted, so anything else reported about a memo cut short in
    // these pages does not decide the case.
    EXPECT_EQ(faults.filter(QStringLiteral("page holds only its headings")).size(), c.holdsOnlyHeadings ? 1 : 0)
        << c.what << ": " << faults.join(u'\n').toStdString();
  }
}

TEST(PageContent, EachMemberOnceWhereTheBookNamesNoOther) {
  const BookContent content{{QStringLiteral("王隆瑞"), QStringLiteral("王永康")}, {}, {}};
  EXPECT_TRUE(ContentFaults({QStringLiteral("王隆瑞王永康")}, content, true).isEmpty());
  // With the last argument true a second reading of a name is a fault, even on a different page.
  // The message lists pages counted from 1, so list entries 0 and 1 appear as "pages 1,2".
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
    // The number the book's first page bears. A record's page less this number gives the index
    // into the list: 4 - 2 = 2 is the third page, where 王承𠀋 stands. Page 9 of a three-page book
    // falls past the end and must be reported, not looked up.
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
    // The whole message is compared here, not just its start, so the pages named in brackets are
    // checked as well.
    EXPECT_EQ(faults.first().toStdString(), c.fault) << c.what;
  }
}

}  // namespace

namespace {

TEST(PageContent, PageNumbersReadInEveryForm) {
  // Numerals are read both by place, 一〇二, and by count, 一百零二. A bare 十 stands for ten without a 一
  // before it, 廿 is twenty, and words around the number are passed over. Text without a number
  // gives -1, the empty string included.
  const std::pair<const char*, int> cases[] = {
      {"102", 102}, {"一百零二", 102}, {"一〇二", 102}, {"廿四", 24}, {"十二", 12}, {"二十", 20},
      {"第 三十五 页", 35}, {"１２", 12}, {"一千零五", 1005}, {"", -1}, {"族谱", -1},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(PrintedNumber(QString::fromUtf8(text)), number) << text;
}

TEST(PageContent, PageNumbersRunOnOneByOne) {
  using Sheets = QList<QPair<int, QList<int>>>;
  struct Case {
    const char* what;
    // Each entry pairs a sheet's number with the page numbers printed on it, in reading order; the
    // list is empty when the sheet prints none.
    Sheets sheets;
    int pagesPerSheet;
    const char* fault;  // the start of the one fault expected, or none
  };
  // Numbering need not start at 1, as 101 shows. A sheet without a number uses none up, so 2
  // follows 1 across it. With two pages a sheet, both numbers run on by one within the spread, but
  // a spread that prints one number moves on by two: 1 then 3 is right, 1 then 2 is a fault.
  const Case cases[] = {
      {"one a page", {{1, {1}}, {2, {2}}, {3, {3}}}, 1, nullptr},
      {"a sheet without a number between", {{1, {1}}, {2, {}}, {3, {2}}}, 1, nullptr},
      {"the same number again", {{1, {101}}, {2, {102}}, {3, {102}}}, 1, "page numbers do not run on: sheet 3 prints 102"},
      {"a number left out", {{1, {1}}, {2, {3}}}, 1, "page numbers do not run on: sheet 2 prints 3 after 1"},
      {"two a spread", {{1, {1, 2}}, {2, {3, 4}}}, 2, nullptr},
      {"a spread's pages out of order", {{1, {2, 1}}}, 2, "page numbers do not run on: sheet 1 prints 1 after 2"},
      {"a spread numbered once counts two pages", {{1, {1}}, {2, {3}}}, 2, nullptr},
      {"a spread numbered once repeated", {{1, {1}}, {2, {2}}}, 2, "page numbers do not run on: sheet 2"},
  };
  for (const Case& c : cases) {
    const QStringList faults = PageNumberFaults(c.sheets, c.pagesPerSheet);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

// The number a run gives a sheet is read from the glyphs the sheet draws:
// digits under the frame, Chinese numerals counted or digit by digit, up
// the fold (drawn from the last glyph) or after a date in its column.
TEST(PageContent, EachListedPageNumberIsDrawnOnItsSheet) {
  struct Case {
    const char* what;
    std::vector<const char*> glyphs;  // the sheet's glyphs in drawing order
    int listed;
    bool drawn;
  };
  // Several cases put another numeral near the number: 卷一 directly before １２ must not spoil the
  // 12, and 4 must be found though 4 and 5 together could read as 45. Drawn up the fold, 二 then 十
  // reads backwards as 十二, which is 12.
  const Case cases[] = {
      {"digits under the frame", {"陈", "氏", "1", "2"}, 12, true},
      {"full-width digits", {"卷", "一", "１", "２"}, 12, true},
      {"counted numerals after the date", {"甲", "辰", "年", " ", "十", "二"}, 12, true},
      {"numerals going up the fold", {"二", "十", "颍", "川"}, 12, true},
      {"digit-by-digit numerals", {"一", "〇", "二"}, 102, true},
      {"the date left out and the number with it", {"卷", "一", "颍", "川", "堂"}, 5, false},
      {"another number only", {"卷", "二", "颍", "川"}, 3, false},
      {"a sheet's two numbers drawn one after the other", {"4", "5"}, 4, true},
  };
  for (const Case& c : cases) {
    LaidPage page;
    page.paper = QSizeF(595, 842);
    int order = 0;
    for (const char* glyph : c.glyphs) {
      LaidText t;
      t.text = QString::fromUtf8(glyph);
      // The glyphs step down one column by their own size, at 100, 112, 124 and so on; order is
      // raised only after the box has used it.
      t.box = QRectF(100, 100 + 12 * order, 12, 12);
      t.em = 12;
      t.order = order++;
      page.texts.push_back(t);
    }
    // The single page is sheet 1, counted from 1, and the run lists one number for it.
    const QStringList faults = UndrawnPageNumberFaults({page}, {{1, {c.listed}}});
    if (c.drawn) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
    } else {
      ASSERT_EQ(faults.size(), 1) << c.what;
      EXPECT_TRUE(faults.first().startsWith(QStringLiteral("page 1: page number not drawn"))) << c.what;
    }
  }
}

TEST(PageContent, LinksNameThePageTheMemberStandsOn) {
  // 林德 is also the start of 林德齐, so a link after 林德齐 must be taken as his and not as one to 林德.
  const QStringList members{QStringLiteral("林德齐"), QStringLiteral("林世光"), QStringLiteral("林德")};
  struct Case {
    const char* what;
    QStringList pages;
    // Maps a printed number to a page index counted from 0, so {11, 1} sends ※0011 to the second
    // page. Left empty, number n means the nth page.
    QMap<int, int> sheetOfNumber;
    const char* fault;
  };
  // A name that is itself the text of a link does not count as the member standing there. That is
  // why 林德齐※1 fails though page 1 shows his name, and why two pages that merely link to each other
  // fail. Both bracket shapes, <※ > and ‹※ ›, are read.
  const Case cases[] = {
      {"a link to his row's page", {"林德<※0002>", "林德齐子林德齐"}, {}, nullptr},
      {"a link to the page it stands on", {"林德<※0002>林德齐<※0001>", "林德齐"}, {},
       "page 1: link names a page without him: 林德齐※1 (he stands on sheet 2)"},
      {"the longest name before the link", {"子林德齐‹※0002›", "林德齐"}, {}, nullptr},
      {"a link to a page past the book", {"林世光<※0009>", "林世光"}, {},
       "page 1: link names a page without him: 林世光※9"},
      {"numbers printed from ten on", {"林世光<※0011>", "林世光"}, {{10, 0}, {11, 1}}, nullptr},
      {"a link the page holds only in another link", {"林世光<※0002>", "林世光<※0001>"}, {},
       "page 1: link names a page without him"},
  };
  for (const Case& c : cases) {
    const QStringList faults = LinkFaults(c.pages, members, c.sheetOfNumber);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    // More than one fault is allowed, since in the last case the link on each page points at a
    // page without the member; the first fault is the one checked.
    ASSERT_FALSE(faults.isEmpty()) << c.what;
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

}  // namespace

namespace {

// A column of glyphs from `top` down at `x`, one em of 11 points each.
void SetColumn(LaidPage& page, const QString& text, double x, double top) {
  // Splitting on an empty separator gives one string for each UTF-16 unit, with empty ones at the
  // ends that are skipped. A character outside the basic plane would be cut in half, so the text
  // passed must not hold any.
  for (const QString& glyph : text.split(QString(), Qt::SkipEmptyParts)) {
    LaidText t;
    t.text = glyph;
    t.box = QRectF(x, top, 11, 11);
    t.em = 11;
    t.order = int(page.texts.size());
    page.texts.push_back(t);
    top += 13;
  }
}

TEST(PageContent, EachGenerationLabelStandsInItsMembersBand) {
  const QMap<QString, int> generationOf{{QStringLiteral("甲一"), 1}, {QStringLiteral("甲二"), 2}};
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, double>> columns;  // the label column's text and top, at x 1044
    const char* fault;
  };
  // A two-glyph label at top 100 covers 100 to 124 and so stands beside 甲一 at 110; one at 240
  // covers 240 to 264, beside 甲二 at 252. Moved up one band, 二世 lands beside 甲一 and 三世 beside 甲二,
  // so the first fault names 甲一.
  const Case cases[] = {
      {"each label beside its band", {{"一世", 100}, {"二世", 240}}, nullptr},
      {"the labels one band above their members", {{"一世", -40}, {"二世", 100}, {"三世", 240}},
       "page 1: label beside another generation: 甲一 of generation 1 beside the label of 2"},
      {"a text that goes on past 世 is no label", {{"一世", 100}, {"传至二世孙", 120}, {"二世", 240}}, nullptr},
      {"a sheet without labels", {}, nullptr},
  };
  const QList<MemberPlace> places{{QStringLiteral("甲一"), 1, QPointF(1007, 110)},
                                  {QStringLiteral("甲二"), 1, QPointF(1007, 252)}};
  for (const Case& c : cases) {
    LaidPage page;
    page.paper = QSizeF(1190, 842);
    // Texts longer than two glyphs go to x 900, away from the label column. 传至二世孙 runs from 120 to
    // 183 there, and the 二世 inside it must not be taken for a label.
    for (const auto& [text, top] : c.columns)
      SetColumn(page, QString::fromUtf8(text), QString::fromUtf8(text).size() > 2 ? 900 : 1044, top);
    const QStringList faults = GenerationLabelFaults({page}, places, generationOf);
    if (!c.fault) {
      EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'\n').toStdString();
      continue;
    }
    ASSERT_FALSE(faults.isEmpty()) << c.what;
    EXPECT_TRUE(faults.first().startsWith(QString::fromUtf8(c.fault))) << c.what << ": " << faults.first().toStdString();
  }
}

}  // namespace
