// The classic Ou-style book end to end: the 60-member genealogy of the Su
// book's page tests printed by the driver's ou-book with the built-in
// preset, on the printer face and into a PDF, its text read back with
// poppler and its pages compared with blessed pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "VisualCompare.h"

namespace {

class OuBookVisual : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  // A run of the book from a key.ini holding only the print configuration
  // (fold-strip glyph sizes, frame lines, both fish tails, page numbers at
  // the foot unless `extra` says otherwise), the built-in preset applied and
  // the headings typed.
  ProcessOutput Book(const QStringList& options) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    return RunDriverWithLayoutIn(dir.path(), QStringList{"ou-book", "陈氏", Pdf(), "--preset", "普通设置"} +
                                                 SuBookFixture::Headings() + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }

  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    return out.Lines().filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(prefix)));
  }
  // The members of each page in the order the driver reports them.
  static QStringList PagedMembers(const ProcessOutput& out) {
    QStringList names;
    for (const QString& line : Starting(out, "page=")) names += line.split(u'|').mid(1);
    return names;
  }
  // One page's text without white space.
  QString PageText(int page) const {
    QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                         QString::number(page), Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
  }
  ::testing::AssertionResult PageLooksBlessed(int page, const QString& name) const {
    return MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi), name);
  }

  QTemporaryDir dir;
};

// Both faces print every member once, generation after generation, each
// page framed with the fold strip's headings and its own number.
TEST_F(OuBookVisual, TheGenealogyPrintsAsAnOuStyleBookOnBothFaces) {
  struct Face {
    const char* what;
    QStringList options;
    const char* blessed;
  };
  const Face faces[] = {{"printer", {"--printer"}, "ou-book-page-%1"}, {"pdf", {}, "ou-pdf-page-%1"}};
  for (const Face& face : faces) {
    const ProcessOutput run = Book(face.options);
    ASSERT_EQ(run.exitCode, 0) << face.what << "\n" << run.out.toStdString();
    QStringList placed = PagedMembers(run), members = SuBookFixture::Members();
    placed.sort();
    members.sort();
    EXPECT_EQ(placed, members) << face.what;
    const QStringList counted = Starting(run, "pages=");
    ASSERT_EQ(counted.size(), 1) << face.what;
    const int pages = counted.first().mid(6).toInt();
    EXPECT_GE(pages, 8) << face.what;  // a page per generation at least
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:           %1").arg(pages)));
    for (int page = 1; page <= pages; ++page) {
      const QString text = PageText(page);
      for (const char* heading : {"陈氏宗谱", "卷一", "颍川堂"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << face.what << " page " << page << " " << heading;
      EXPECT_TRUE(text.contains(QString::number(page))) << face.what << " page " << page;
    }
    for (int page = 1; page <= 2; ++page)
      EXPECT_TRUE(PageLooksBlessed(page, QString::fromUtf8(face.blessed).arg(page))) << face.what;
  }
}

// The first page is a back page under 反面 and carries 起始页码 as its
// number; with Chinese page digits the number moves into the fold strip.
TEST_F(OuBookVisual, TheFirstPageTakesItsSideAndNumberFromTheForm) {
  struct Case {
    const char* what;
    QStringList options;
    QStringList frames;
    const char* pageText;  // the number as the first page shows it
    const char* blessed;
  };
  const Case cases[] = {
      {"front, from 5",
       {"起始页码=5"},
       {"frame=1|DrawClassicFrontFrame|5", "frame=2|DrawClassicBackFrame|6"},
       "5",
       nullptr},
      {"back, from 5",
       {"打印方式选择=反面", "起始页码=5"},
       {"frame=1|DrawClassicBackFrame|5", "frame=2|DrawClassicFrontFrame|6"},
       "5",
       "ou-pdf-back-first-page"},
      {"Chinese digits",
       {"PRINT.PAGE=1", "起始页码=12"},
       {"frame=1|DrawClassicFrontFrame|一二", "frame=2|DrawClassicBackFrame|一三"},
       "一二",
       "ou-pdf-chinese-page-digits"},
  };
  for (const Case& c : cases) {
    const ProcessOutput run = Book(c.options);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.out.toStdString();
    EXPECT_EQ(Starting(run, "frame=").mid(0, 2), c.frames) << c.what;
    EXPECT_TRUE(PageText(1).contains(QString::fromUtf8(c.pageText))) << c.what;
    if (c.blessed) {
      EXPECT_TRUE(PageLooksBlessed(1, QString::fromUtf8(c.blessed))) << c.what;
    }
  }
}

// 隐藏失考 leaves the lost members out of the pages; the branch print starts
// at the selected member with 当前节点 and one generation below without it.
TEST_F(OuBookVisual, HiddenMembersAndBranchesPrintOnlyWhatTheyAskFor) {
  for (const char* lost : {"失考", " ? "})
    ASSERT_EQ(RunDriverIn(dir.path(), {"add-member", "陈氏", "陈德二", lost, "男"}).exitCode, 0) << lost;
  const ProcessOutput shown = Book({});
  ASSERT_EQ(shown.exitCode, 0) << shown.out.toStdString();
  EXPECT_TRUE(PagedMembers(shown).contains(QStringLiteral("失考")));
  const ProcessOutput hidden = Book({"隐藏失考=1"});
  ASSERT_EQ(hidden.exitCode, 0) << hidden.out.toStdString();
  EXPECT_FALSE(PagedMembers(hidden).contains(QStringLiteral("失考")));
  EXPECT_FALSE(PagedMembers(hidden).contains(QStringLiteral("?")));
  QString third = PageText(3);
  EXPECT_FALSE(third.contains(QStringLiteral("失考"))) << third.toStdString();
  EXPECT_TRUE(PageLooksBlessed(3, QStringLiteral("ou-pdf-hidden-lost")));

  struct Branch {
    const char* what;
    QStringList options;
    const char* firstPage;
  };
  const Branch branches[] = {
      {"with 当前节点", {"--branch", "陈昌一", "当前节点=1"}, "page=1|陈昌一"},
      {"below the member", {"--branch", "陈昌一", "当前节点=0"}, "page=1|陈文一|陈文七"},
  };
  for (const Branch& b : branches) {
    const ProcessOutput run = Book(b.options);
    ASSERT_EQ(run.exitCode, 0) << b.what << "\n" << run.out.toStdString();
    EXPECT_EQ(Starting(run, "page=").value(0), QString::fromUtf8(b.firstPage)) << b.what;
    EXPECT_FALSE(PagedMembers(run).contains(QStringLiteral("陈昌二"))) << b.what;
  }
  EXPECT_TRUE(PageLooksBlessed(1, QStringLiteral("ou-pdf-branch-page-1")));
}

// 世代版式 runs the generations on from page to page, each page closing with
// the range of generations it holds and its date; the last page's range
// opens with a blank.
TEST_F(OuBookVisual, GenerationPagesCloseWithTheGenerationsTheyHold) {
  const ProcessOutput run = Book({"--style", "7", "边框世代=1"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList ranges = Starting(run, "range=");
  ASSERT_GE(ranges.size(), 3) << run.out.toStdString();
  EXPECT_EQ(ranges.mid(0, 3), (QStringList{"range=1|一至三世 甲子年续修|1", "range=2|三至四世 甲子年续修|2",
                                           "range=3|四至五世 甲子年续修|3"}));
  EXPECT_TRUE(ranges.last().section(u'|', 1, 1).startsWith(u' ')) << ranges.last().toStdString();
  EXPECT_TRUE(Starting(run, "frame=").first().startsWith(QStringLiteral("frame=1|DrawFamilyFrameFront")));
}

// Every other layout prints the whole genealogy into the PDF: every member
// once, by the driver's page lines and in the document's text (a name that
// goes missing fails), and its first pages look as blessed. 世代版式 (10)
// and 横排齿录输出 (12) print from the pages their recording style laid out.
TEST_F(OuBookVisual, EachLayoutPrintsEveryMemberOnPagesThatLookBlessed) {
  struct Layout {
    int style;
    bool layoutPass;
    int blessedPages;
    bool logsEveryMember = true;  // the lineage pages log the member at each column's foot
  };
  const Layout layouts[] = {{1, false, 2}, {2, false, 1}, {3, false, 1},  {4, false, 1},  {5, false, 1, false},
                            {6, false, 2}, {7, false, 2}, {10, true, 2}, {11, false, 1}, {12, true, 1},
                            {13, false, 1}};
  QStringList members = SuBookFixture::Members();
  members.sort();
  for (const Layout& l : layouts) {
    QStringList options{"--style", QString::number(l.style)};
    if (l.layoutPass) options << "--layout-pass";
    const ProcessOutput run = Book(options);
    ASSERT_EQ(run.exitCode, 0) << l.style << "\n" << run.out.toStdString();
    if (l.logsEveryMember) {
      QStringList placed = PagedMembers(run);
      placed.sort();
      EXPECT_EQ(placed.join(u' ').toStdString(), members.join(u' ').toStdString()) << "style " << l.style;
    }
    // In content order: the columns of a page side by side would interleave.
    QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString& member : members)
      EXPECT_TRUE(text.contains(member)) << "style " << l.style << " lacks " << member.toStdString();
    for (int page = 1; page <= l.blessedPages; ++page)
      EXPECT_TRUE(PageLooksBlessed(page, QStringLiteral("ou-pdf-style-%1-page-%2").arg(l.style).arg(page)))
          << "style " << l.style;
  }
}

// 客户家谱's branch print lays the book out in the customer frames.
TEST_F(OuBookVisual, TheCustomerBranchPrintsInTheCustomerFrames) {
  const ProcessOutput run = Book({"--printer", "--style", "8", "--branch", "陈氏"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(Starting(run, "frame=").mid(0, 2),
            (QStringList{"frame=1|DrawCustomerFrontFrame|1", "frame=2|DrawCustomerBackFrame|2"}));
  QStringList placed = PagedMembers(run), members = SuBookFixture::Members();
  placed.sort();
  members.sort();
  EXPECT_EQ(placed, members);
}

// With the form's 普通设置, whose top margin is placed for the other styles,
// the customer book sets each name in the name band above its text, never
// over the first text column, and the last columns clear of the fold strip:
// no page of either face has a glyph on another or on a rule, and the first
// pages look as blessed.
TEST_F(OuBookVisual, TheCustomerBookSetsItsNamesAboveTheirText) {
  const struct Face {
    const char* what;
    QStringList options;
    const char* blessed;
  } faces[] = {{"printer", {"--printer"}, "ou-customer-page-1"}, {"pdf", {}, "ou-customer-pdf-page-1"}};
  for (const Face& face : faces) {
    SCOPED_TRACE(face.what);
    const ProcessOutput run = Book(QStringList{"--style", "8", "--branch", "陈氏"} + face.options);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(Pdf() + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_GE(pages.size(), 8u);
    for (size_t n = 0; n < pages.size(); ++n) {
      const QStringList found = LayoutFaults(pages[n]);
      EXPECT_TRUE(found.isEmpty()) << "page " << n + 1 << ", " << found.size() << " faults:\n  "
                                   << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
    EXPECT_TRUE(PageLooksBlessed(1, QString::fromUtf8(face.blessed)));
  }
}

}  // namespace

namespace {

// 客户家谱 printed whole (no branch) on its PDF face: the last member of a
// page has his title's second column on the fold strip's inner rule
// (front) or the inner left rule (back) unless the title keeps clear of it.
TEST_F(OuBookVisual, TheCustomerBooksLastTitleOfAPageStaysClearOfItsLeftRules) {
  const ProcessOutput run = Book({"--style", "8"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QFile dump(Pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_GE(pages.size(), 8u);
  const QStringList found = DocumentFaults(pages);
  EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  " << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  EXPECT_TRUE(PageLooksBlessed(7, QStringLiteral("ou-customer-whole-pdf-page-7")));
}

}  // namespace

namespace {

// 表格世代: a row whose generation tab reaches the page foot leaves its
// kinship to the top of the next page; the row closes under it there, so
// the next row's tab and kinship start below it instead of over it.
TEST_F(OuBookVisual, TheGenerationTableClosesAKinshipCarriedToTheNextPage) {
  const ProcessOutput run = Book({"--style", "13"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  QFile dump(Pdf() + QStringLiteral(".layout"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
  ASSERT_GE(pages.size(), 3u);
  const QStringList found = DocumentFaults(pages);
  EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n  " << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
  EXPECT_TRUE(PageLooksBlessed(3, QStringLiteral("ou-generation-table-pdf-page-3")));
}

}  // namespace
