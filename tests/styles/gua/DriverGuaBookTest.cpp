// clanbook-driver gua-book: 打印家谱 of the Gua form from the command line,
// over a small genealogy of three generations:
//   陈氏 - 文华 - 德一 (王氏, 李氏) - 永一, 永二; 文华 - 德二 - 永三; 文华 - 德三 - 永四.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PrintTestSupport.h"

namespace {

class DriverGuaBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"德一", "永二"},
             {"文华", "德二"}, {"德二", "永三"}, {"文华", "德三"}, {"德三", "永四"}})
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
    for (const char* wife : {"王氏", "李氏"}) ASSERT_EQ(Driver({"add-spouse", "陈氏", "德一", wife}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // A frame 459 points wide (columns of 87), rows 28 points apart, the
  // frame's foot at 170 points.
  ProcessOutput Book(const QStringList& options) {
    // key.ini keeps what a run was given: each case starts from the defaults.
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    const QStringList page{"LEFT=28", "WIDTH=178", "TOP=35", "HIGHT=60", "DIFFER=10", "DIFFER2=10"};
    return Driver(QStringList{"gua-book", "陈氏", Pdf()} + page + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  // The PDF's message, naming the file the run wrote.
  QString PdfWritten() const {
    return QStringLiteral("box: 族谱编印|输出文件 book.pdf， 文件保存到%1目录！ ").arg(QDir::toNativeSeparators(dir.path()));
  }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    QStringList lines;
    for (const QString& line : out.Lines())
      if (line.startsWith(QString::fromUtf8(prefix))) lines << line;
    return lines;
  }
  QTemporaryDir dir;
};


struct LayoutCase {
  const char* what;
  QStringList options;
  QStringList pages;
  QStringList boxes;  // some of the name blocks, where they stand
};

// Each layout's rows, breaks and continuations: the page breaks after a line
// that ends below the bottom limit, and the next page repeats the ancestors
// the continuing member hangs from (all of them in the normal and
// five-generation layouts, the parent alone in the name-only one).
TEST_F(DriverGuaBook, EachLayoutBreaksItsPagesAndRepeatsTheAncestors) {
  const LayoutCase cases[] = {
      // 德二's row (140) would set his name (21.6 points tall) across the
      // frame's inner foot rule (162): the page turns before him.
      {"normal",
       {"--select", "文华"},
       {"page=1|文华|德一|永一|永二", "page=2|文华|德二|永三|德三|永四"},
       // The back page's columns start at 反面页边距 (32 mm, 90 pt) + 15.
       {"box=1|文华|124|77|文华", "box=1|德一|211|77|德一", "box=1|永二|298|110|永二", "box=2|文华|105|77|文华",
        "box=2|德二|192|77|德二", "box=2|德三|192|110|德三"}},
      {"打印字辈",
       {"--select", "文华", "打印字辈=1"},
       {"page=1|文华|德一|永一|永二", "page=2|文华|德二|永三", "page=3|文华|德三|永四"},
       {"box=1|文华|79|112|文华", "box=2|文华|90|112|文华", "box=2|德二|185|155|德二"}},
      {"x打印五代",
       {"--select", "文华", "x打印五代=1"},
       {"page=1|文华|德一|永一|永二", "page=2|文华|德二|永三|德三|永四"},
       {"box=1|文华|99|109|文华", "box=2|文华|110|109|文华", "box=2|德二|189|109|德二"}},
  };
  for (const LayoutCase& c : cases) {
    const ProcessOutput out = Book(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    for (const QString& box : c.boxes) EXPECT_TRUE(out.Lines().contains(box)) << c.what << ": " << box.toStdString();
    EXPECT_EQ(Starting(out, "frame=").size(), c.pages.size()) << c.what;
    EXPECT_TRUE(out.Lines().contains(PdfWritten())) << c.what;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:           %1").arg(c.pages.size())))
        << c.what;
  }
}

// Mode 1 (瓜迭打印输出) on paper: the simple frame with 族人页码. The page is not
// cut at the frame's foot: 永二 and his page mark would pass it below 德一's
// two wives, so the page breaks before him and 德一 and 文华 head the next
// one. Every member placed gets an index entry with his page; a repeated
// ancestor gets none.
TEST_F(DriverGuaBook, ModeOneBreaksBeforeAMemberThatWouldPassTheFoot) {
  // Generation headings of the presets' size: the first row starts under
  // them.
  const ProcessOutput out = Book({"--select", "陈氏", "--mode", "1", "--printer", "PRINT.GENE_FONT_WIDTH=10"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_EQ(Starting(out, "page="),
            (QStringList{"page=1|文华|德一|永一", "page=2|德一|文华|永二|德二|永三", "page=3|文华|德三|永四"}))
      << out.out.toStdString();
  EXPECT_EQ(Starting(out, "spouse="), (QStringList{"spouse=1|王氏|179|114", "spouse=1|李氏|179|138"}))
      << out.out.toStdString();
  QStringList records = Starting(out, "record=");
  records.sort();
  EXPECT_EQ(records, (QStringList{"record=德一|1", "record=德三|3", "record=德二|2", "record=文华|1", "record=永一|1",
                                  "record=永三|2", "record=永二|2", "record=永四|3"}));
}

// Refused prints say why and write nothing: no member selected (the one
// message, no PDF claimed), a size or spacing of 0, a page too narrow for
// its columns.
TEST_F(DriverGuaBook, RefusedPrintsSayWhyAndWriteNothing) {
  const std::pair<QStringList, const char*> cases[] = {
      {{}, "box: 族谱编印|请在左边窗口树选择族人！"},
      {{"--select", "文华", "字体字号=0"}, "box: 族谱编印|字体字号设置不正确，请修改！"},
      {{"--select", "文华", "配偶字体字号=-1"}, "box: 族谱编印|配偶字体字号设置不正确，请修改！"},
      {{"--select", "文华", "族人间距=0"}, "box: 族谱编印|族人间距设置不正确，请修改！"},
      {{"--select", "文华", "页面宽度=10"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
      // Names whose line of three glyphs is wider than a column, on either
      // face, whichever size sets the wider line; a page whose last column
      // sets the names across the frame's right rule.
      {{"--select", "文华", "字体字号=30"}, "box: 族谱编印|字体字号设置不正确，请修改！"},
      {{"--select", "文华", "--printer", "字体字号=30"}, "box: 族谱编印|字体字号设置不正确，请修改！"},
      {{"--select", "文华", "配偶字体字号=24"}, "box: 族谱编印|配偶字体字号设置不正确，请修改！"},
      {{"--select", "文华", "页面宽度=136.3"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
      {{"--select", "文华", "--mode", "1", "--printer", "页面宽度=120"}, "box: 族谱编印|页面宽度设置不正确，请修改！"},
  };
  for (const auto& [options, message] : cases) {
    const ProcessOutput out = Book(options);
    EXPECT_EQ(out.exitCode, 1) << message;
    EXPECT_EQ(Starting(out, "box: "), QStringList{QString::fromUtf8(message)}) << out.out.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf())) << message;
  }
}

// A start member without children has nothing to print: no page, no file.
TEST_F(DriverGuaBook, AStartMemberWithoutChildrenPrintsNothing) {
  const ProcessOutput out = Book({"--select", "永一"});
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(Starting(out, "box: "), QStringList{"box: 族谱编印|没有可打印的族人！"}) << out.out.toStdString();
  EXPECT_FALSE(QFile::exists(Pdf()));
}

// Each 打印家谱 writes a whole PDF, the second of one form as the first; a
// printer gets one document, or one a page when the book is not printed as
// one.
TEST_F(DriverGuaBook, EveryPrintWritesAWholeDocument) {
  const ProcessOutput twice = Book({"--select", "文华", "--again"});
  ASSERT_EQ(twice.exitCode, 0) << twice.out.toStdString();
  // The frame's short fold strip cannot hold the default headings' texts:
  // each run also names what it left out.
  EXPECT_EQ(Starting(twice, "box: 族谱编印|输出文件").size(), 2) << twice.out.toStdString();
  EXPECT_TRUE(twice.Lines().contains("pages=2"));
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:           2")));

  const ProcessOutput single = Book({"--select", "文华", "--printer"});
  ASSERT_EQ(single.exitCode, 0) << single.out.toStdString();
  EXPECT_TRUE(single.Lines().contains("jobs=1")) << single.out.toStdString();
  // (The fixture's heading size sets 第五世 past the sheet's edge, which the
  // run reports; it claims no file.)
  EXPECT_FALSE(single.out.contains(QStringLiteral("输出文件"))) << "a printer run claims no file";
  const ProcessOutput jobs =
      Book({"--select", "文华", "--printer", "CONTENT.PRINT_ADOBE=0", "CONTENT.PRINT_SINGLE=0"});
  ASSERT_EQ(jobs.exitCode, 0) << jobs.out.toStdString();
  // The printer's taller names turn the short frame's page before 永二 and
  // before 德二: four pages, four jobs.
  EXPECT_TRUE(jobs.Lines().contains("pages=4")) << jobs.out.toStdString();
  EXPECT_TRUE(jobs.Lines().contains("jobs=4")) << jobs.out.toStdString();
}

}  // namespace
