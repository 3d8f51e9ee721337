// clanbook-driver ou-book: the classic Ou-style book's print commands from the
// command line, over a small genealogy of four generations.
#include <QFile>
#include <gtest/gtest.h>

#include "DriverOuBook.h"
#include "PrintTestSupport.h"

namespace {

struct BookCase {
  const char* what;
  QStringList options;
  QStringList pages;
};

// Every generation begins a page; the walk follows the member tree.
TEST_F(DriverOuBook, PrintsTheGenerationsOfEachCommand) {
  const BookCase cases[] = {
      {"continuous", {}, {"page=1|文华", "page=2|德昌|失考|德明", "page=3|永安"}},
      {"隐藏失考", {"隐藏失考=1"}, {"page=1|文华", "page=2|德昌|德明", "page=3|永安"}},
      {"selected member", {"--select", "德昌"}, {"page=1|德昌", "page=2|永安"}},
      {"branch below 德昌", {"--branch", "德昌", "当前节点=0"}, {"page=1|永安"}},
      {"branch with 当前节点", {"--branch", "德昌", "当前节点=1"}, {"page=1|德昌", "page=2|永安"}},
      {"branch from the genealogy", {"--branch", "陈氏"}, {"page=1|文华", "page=2|德昌|失考|德明", "page=3|永安"}},
  };
  for (const BookCase& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QStringLiteral("pages=%1").arg(c.pages.size()))) << c.what;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
}

// The first page is a front or a back page as 打印方式选择 says, and carries
// 起始页码 either way; the members hidden by 隐藏失考 get no page record.
TEST_F(DriverOuBook, FramesAndPageRecordsFollowTheSideAndTheFirstPageNumber) {
  const ProcessOutput front = Book({"起始页码=5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(front.exitCode, 0) << front.out.toStdString();
  EXPECT_EQ(Starting(front, "frame="), (QStringList{"frame=1|DrawClassicFrontFrame|5", "frame=2|DrawClassicBackFrame|6",
                                                   "frame=3|DrawClassicFrontFrame|7"}));
  EXPECT_TRUE(front.Lines().contains(QStringLiteral("record=失考|6")));
  const ProcessOutput back = Book({"打印方式选择=反面", "起始页码=5", "隐藏失考=1", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(back.exitCode, 0) << back.out.toStdString();
  EXPECT_EQ(Starting(back, "frame="), (QStringList{"frame=1|DrawClassicBackFrame|5", "frame=2|DrawClassicFrontFrame|6",
                                                  "frame=3|DrawClassicBackFrame|7"}));
  EXPECT_EQ(Starting(back, "record="), (QStringList{"record=文华|5", "record=德昌|6", "record=德明|6", "record=永安|7"}));
  // Without the genealogy's page-number switch no page is recorded.
  EXPECT_TRUE(Starting(Book({}), "record=").isEmpty());
  // Members of one page stand right to left.
  const QStringList at = Starting(back, "at=2|");
  ASSERT_EQ(at.size(), 2);
  EXPECT_GT(at[0].section(u'|', 2, 2).toInt(), at[1].section(u'|', 2, 2).toInt());
}

// On the printer face each page is a print document of its own unless the
// book is one document; a PDF is one document.
TEST_F(DriverOuBook, PrinterDocumentsFollowTheSingleDocumentSetting) {
  EXPECT_TRUE(Book({"--printer"}).Lines().contains(QStringLiteral("jobs=1")));
  EXPECT_TRUE(Book({"--printer", "CONTENT.PRINT_ADOBE=0"}).Lines().contains(QStringLiteral("jobs=3")));
}

// A layout this program does not print yet is refused before the file is
// started: no empty document, and the command fails.
TEST_F(DriverOuBook, LayoutsNotPrintedYetAreRefusedBeforeAnythingIsOpened) {
  for (const QStringList& options : {QStringList{"--style", "3"}, QStringList{"--style", "8", "--branch", "德昌"},
                                     QStringList{"配偶打印=1"}}) {
    QFile::remove(Pdf());
    const ProcessOutput out = Book(options);
    EXPECT_EQ(out.exitCode, 1) << options.join(' ').toStdString();
    EXPECT_TRUE(out.Lines().contains(QStringLiteral("box: 族谱编印|该版式暂不能打印，打印未开始！")))
        << out.out.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf())) << options.join(' ').toStdString();
  }
}

}  // namespace
