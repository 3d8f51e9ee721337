// clanbook-driver ou-book in the table styles (表格版式 3, 表格配偶 4, 横排齿录
// 11 and 12, 表格世代 13) over a small genealogy of three generations, and
// the table rows of `draw`. The form: 页面顶边距 35 mm (99 points), 正面页边距
// 12 mm (34 points).
#include <gtest/gtest.h>

#include "DriverOuBook.h"
#include "PrintTestSupport.h"

namespace {

// The ou-book fixture with the table form's top and front margins on the
// preset's page (the form's values before any preset put the frame and its
// texts off an A4 sheet, which the run reports instead of its success).
class DriverOuTables : public DriverOuBook {
 protected:
  ProcessOutput Book(const QStringList& options) {
    return DriverOuBook::Book(QStringList{"--preset", "普通设置", "页面顶边距=35", "正面页边距=12"} + options);
  }
};

// Each style prints into the PDF (the printer form on its pages) and ends
// with the PDF message: the tree-order styles walk each member before his
// children, the register styles generation by generation; each member's row
// starts at the layout's x base (C in 表格世代) and its first row's top.
TEST_F(DriverOuTables, EachTableStylePrintsItsRowsIntoThePdf) {
  const struct {
    const char* what;
    QStringList options;
    const char* page;
    const char* firstAt;
  } cases[] = {
      {"表格版式", {"--style", "3"}, "page=1|文华|德昌|永安|失考|德明", "at=1|文华|34|59"},
      {"表格配偶", {"--style", "4"}, "page=1|文华|德昌|永安|失考|德明", "at=1|文华|34|59"},
      {"横排齿录排版", {"--style", "11"}, "page=1|文华|德昌|失考|德明|永安", "at=1|文华|34|129"},
      {"横排齿录输出 after 排版", {"--style", "12", "--layout-pass"}, "page=1|文华|德昌|失考|德明|永安",
       "at=1|文华|34|129"},
      {"表格世代", {"--style", "13"}, "page=1|文华|德昌|失考|德明|永安", "at=1|文华|72|49"},
      {"隐藏失考", {"--style", "13", "隐藏失考=1"}, "page=1|文华|德昌|德明|永安", "at=1|文华|72|49"},
      {"a branch", {"--style", "3", "--branch", "德昌"}, "page=1|德昌|永安", "at=1|德昌|34|59"},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), QStringList{QString::fromUtf8(c.page)}) << c.what << "\n" << out.out.toStdString();
    const QStringList at = Starting(out, "at=");
    ASSERT_FALSE(at.isEmpty()) << c.what;
    EXPECT_EQ(at.first(), QString::fromUtf8(c.firstAt)) << c.what << "\n" << out.out.toStdString();
    // The message names the file the run wrote.
    EXPECT_TRUE(out.out.contains(QStringLiteral("输出文件 book.pdf"))) << c.what;
    const QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("文华"))) << c.what << "\n" << text.toStdString();
  }
}

// Rows go down the page: each row starts where the one before it closed.
TEST_F(DriverOuTables, RowsFollowOneAnotherDownThePage) {
  for (const char* style : {"3", "4", "11", "13"}) {
    const ProcessOutput out = Book({"--style", style});
    ASSERT_EQ(out.exitCode, 0) << style;
    int last = 0;
    for (const QString& line : Starting(out, "at=")) {
      const int y = line.section(u'|', 3, 3).toInt();
      EXPECT_GT(y, last) << style << " " << line.toStdString();
      last = y;
    }
  }
}

TEST_F(DriverOuTables, DrawListsTheTableRows) {
  const ProcessOutput run = Driver({"draw", "--list"});
  for (const char* routine : {"OuTableRow", "OuSpouseTableRow", "OuRecordTableRow", "OuGenerationTableRow",
                              "WalkTableHorizontal", "WalkTableHorizontalRows"})
    EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(routine))) << routine;
}

// One row of each kind on the driver's page: it closes below its text and
// leaves y where the next row starts; a row started too low that set all
// its text leaves the page turn to the row after it, which turns the page.
TEST_F(DriverOuTables, DrawSetsOneRowOfEachKind) {
  const struct {
    QStringList args;
    const char* glyphs;  // a text the row sets
    int pages;
  } cases[] = {
      {{"OuTableRow", "司马文", "100", "1"}, "司马德一长子", 1},
      {{"OuSpouseTableRow", "欧阳文", "黄氏", "100", "1", "2", "2"}, "黄氏", 1},
      {{"OuRecordTableRow", "司马文", "", "100", "0", "0", "0"}, "司马文", 1},
      {{"OuGenerationTableRow", "司马文", "", "100", "1", "0", "0"}, "3世(永)", 1},
      {{"WalkTableHorizontal", "司马文,欧阳文", "760", "1"}, "黄氏", 2},
      {{"WalkTableHorizontal", "司马文,欧阳文", "100", "1"}, "黄氏", 1},
      {{"WalkTableHorizontalRows", "司马文,欧阳文", "100", "1"}, "欧阳文", 1},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = Driver(QStringList{"draw"} + c.args);
    ASSERT_EQ(run.exitCode, 0) << c.args.join(u' ').toStdString() << "\n" << run.out.toStdString();
    QString glyphs;
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("text "))) glyphs += line.section(u'"', 1, 1);
    EXPECT_TRUE(glyphs.contains(QString::fromUtf8(c.glyphs))) << c.args.join(u' ').toStdString() << "\n"
                                                             << glyphs.toStdString();
    EXPECT_TRUE(run.Lines().contains(QStringLiteral("pages=%1").arg(c.pages))) << c.args.join(u' ').toStdString()
                                                                                << "\n" << run.out.toStdString();
    int y = 0;
    for (const QString& line : run.Lines())
      if (line.startsWith(QStringLiteral("y="))) y = line.mid(2).toInt();
    EXPECT_GT(y, c.pages == 1 ? c.args.at(c.args.size() > 4 ? 3 : 2).toInt() : 0) << c.args.join(u' ').toStdString();
  }
}

}  // namespace
