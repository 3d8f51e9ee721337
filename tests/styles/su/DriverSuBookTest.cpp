// clanbook-driver su-book: the Su tree book's print runs from the command line.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "SuBookFixture.h"
#include "platform/IniFile.h"

namespace {

class DriverSuBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}})
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
    QFile::remove(NewFolderKeys());
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("key.ini")), NewFolderKeys()));
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // key.ini keeps what a run was given, as the form does: each case starts
  // from a new folder's form (普通设置; a run refuses the fresh form's frame
  // of 480 by 750 mm, larger than the sheet).
  void ForgetFormValues() {
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(QFile::copy(NewFolderKeys(), dir.filePath(QStringLiteral("key.ini"))));
  }
  QString NewFolderKeys() const { return dir.filePath(QStringLiteral("key.ini.new-folder")); }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  // The lines after the messages: pages=N and one per page.
  static QStringList Pages(const ProcessOutput& out) {
    QStringList lines = out.Lines();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("box:"); }),
                lines.end());
    return lines;
  }
  QTemporaryDir dir;
};

struct RunCase {
  const char* what;
  QStringList options;
  QStringList expected;
};

TEST_F(DriverSuBook, PrintsThePagesOfEachRun) {
  const RunCase cases[] = {
      {"continuous, 普通苏式", {}, {"pages=1", "1 文华 德昌 永安 德明"}},
      {"continuous, 苏式带资料", {"--layout", "0"}, {"pages=1", "1 文华 德昌 永安 德明"}},
      {"branch below 德昌", {"--branch", "德昌", "当前节点=0"}, {"pages=1", "1 永安"}},
      {"branch with 当前节点", {"--branch", "德昌", "当前节点=1"}, {"pages=1", "1 德昌 永安"}},
      {"start page number", {"PRINT_PAGE=7"}, {"pages=1", "7 文华 德昌 永安 德明"}},
      {"取消世系", {"取消世系=1"}, {"pages=1", "1 文华 德昌 永安 德明"}},
      {"small five after its layout pass, to generation 2", {"--layout-pass", "GENE_END=2"},
       {"pages=1", "1 文华 德昌 德明"}},
      {"to generation 2", {"GENE_END=2"}, {"pages=1", "1 文华 德昌 德明"}},
  };
  for (const RunCase& c : cases) {
    ForgetFormValues();
    const ProcessOutput out = Driver(QStringList{"su-book", "陈氏", Pdf()} + c.options);
    EXPECT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Pages(out), c.expected) << c.what << "\n" << out.out.toStdString();
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
}

TEST_F(DriverSuBook, EveryLayoutChoicePrintsItsPages) {
  // A second member at the top: the layouts that join pages put him beside
  // 文华; 欧式资料 gives every member of a block's first generation pages of
  // his own.
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文贵", "男"}).exitCode, 0);
  const QStringList together{"pages=1", "1 文华 德昌 永安 德明 文贵"};
  // A member spacing of 10 mm under a column step of 30 mm is laid out as
  // one step (the columns of 文贵 would otherwise stand on those of 文华):
  // 文贵 no longer finds room beside 文华 in the rows of 横排.
  const QStringList apart{"pages=2", "1 文华 德昌 永安 德明", "2 文贵"};
  const RunCase cases[] = {
      {"资料分支", {"--layout", "2"}, together},
      {"资料简单", {"--layout", "4"}, together},
      // 文华's entries run onto a second page; 文贵's start a page of his own.
      {"欧式资料", {"--layout", "5"}, {"pages=3", "1 文华 德昌 永安 德明", "2 ", "3 文贵"}},
      {"世代", {"--layout", "6"}, together},
      {"横排, a member spacing under the column step", {"--layout", "7", "TEXT_DIFFER=30", "BROTHER_DIFFER=10"},
       apart},
      {"横排, rows a member spacing wider than the page: the page fills at 德明",
       {"--layout", "7", "BROTHER_DIFFER=100"},
       {"pages=3", "1 文华 德昌 永安", "2 德明", "3 文贵"}},
      {"简单外框", {"--layout", "8"}, together},
  };
  for (const RunCase& c : cases) {
    ForgetFormValues();
    const ProcessOutput out = Driver(QStringList{"su-book", "陈氏", Pdf()} + c.options);
    EXPECT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Pages(out), c.expected) << c.what << "\n" << out.out.toStdString();
  }
}

TEST_F(DriverSuBook, ARefusedRunExitsWithItsMessage) {
  const ProcessOutput noSpacing = Driver({"su-book", "陈氏", Pdf(), "TEXT_DIFFER=0"});
  EXPECT_EQ(noSpacing.exitCode, 1);
  EXPECT_TRUE(noSpacing.out.contains(QStringLiteral("竖行文字间距不能为0！"))) << noSpacing.out.toStdString();
  ForgetFormValues();
  const ProcessOutput smallFive = Driver({"su-book", "陈氏", Pdf(), "--layout", "3"});
  EXPECT_EQ(smallFive.exitCode, 1);
  EXPECT_TRUE(smallFive.out.contains(QStringLiteral("请排版再打印！")));
  EXPECT_EQ(Driver({"su-book", "陈氏", Pdf(), "--branch", "无此人"}).exitCode, 1);
  EXPECT_EQ(Driver({"su-book", "陈氏", Pdf(), "--layout", "9"}).exitCode, 2);
}

TEST_F(DriverSuBook, ACancelledRunLeavesAWholeDocument) {
  // Every member on a page of his own: a member spacing wider than the page.
  const ProcessOutput out = Driver({"su-book", "陈氏", Pdf(), "--cancel-after", "1", "BROTHER_DIFFER=400"});
  EXPECT_EQ(out.exitCode, 0) << out.out.toStdString();
  EXPECT_TRUE(out.out.contains(QStringLiteral("cancelled"))) << out.out.toStdString();
  const QString info = RunTool(QStringLiteral("pdfinfo"), {Pdf()});
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
}

}  // namespace

namespace {

// The Su book fixture in a started folder whose Su form is on 普通设置; each
// run starts from that key.ini, less the [SPRINT] keys a case drops.
class DriverSuBookPreset : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SuBookFixture::Create(dir.path()));
    ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
    ASSERT_EQ(RunDriverIn(dir.path(), {"dialog-preset", "su", "陈氏", "apply", "普通设置"}).exitCode, 0);
    ASSERT_TRUE(QFile::copy(Keys(), Preset()));
  }
  QString Keys() const { return dir.filePath(QStringLiteral("key.ini")); }
  QString Preset() const { return Keys() + QStringLiteral(".preset"); }
  void StartFromPreset(const QStringList& dropped = {}) {
    QFile::remove(Keys());
    ASSERT_TRUE(QFile::copy(Preset(), Keys()));
    for (const QString& key : dropped) ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), key, std::nullopt, Keys()));
  }
  ProcessOutput Book(const QStringList& args) {
    return RunDriverIn(dir.path(), QStringList{"su-book", "陈氏", dir.filePath(QStringLiteral("book.pdf"))} + args);
  }
  QTemporaryDir dir;
};

// 横排 with 普通设置: a row that would start too near the frame's right rule
// to set its details beside its name starts the next page whole, so no
// page holds only the details of a member named on the page before (a
// run's last page among them, where nothing else follows them).
TEST_F(DriverSuBookPreset, EveryPageOfTheRowsStartsARowOfItsOwnMember) {
  const RunCase cases[] = {
      {"the last generation alone", {"GENE_START=8", "GENE_END=8"}, {}},
      {"a block of the last generation after a whole one", {"GENE_START=3", "GENE_END=8"}, {}},
      {"the branch below 陈德二", {"--branch", "陈德二", "当前节点=0"}, {}},
      {"the branch of 陈昌一", {"--branch", "陈昌一", "当前节点=1"}, {}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QStringList& face : {QStringList{}, QStringList{"--printer"}}) {
      StartFromPreset();
      const ProcessOutput out = Book(QStringList{"--layout", "7"} + c.options + face);
      ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
      const QStringList pages = out.Lines().filter(QRegularExpression(QStringLiteral("^\\d+( |$)")));
      ASSERT_FALSE(pages.isEmpty()) << out.out.toStdString();
      for (const QString& page : pages)
        EXPECT_TRUE(page.contains(u' ') && page.section(u' ', 1).trimmed().size() > 0)
            << "a page without a member's row: " << page.toStdString() << "\n" << out.out.toStdString();
    }
  }
}

// An older folder's key.ini without the fish tail's or the hall name's
// place: the form's fallbacks (300 and 600 mm, below the sheet) stand in,
// and the 横排 and 简单外框 pages set the texts under the fish tail and the
// hall name's box inside their column, as the fitted fold strips of the
// other layouts do, on both faces.
TEST_F(DriverSuBookPreset, AFolderWithoutTheFoldPlacesPrintsInsideTheFrame) {
  const QStringList headings = SuBookFixture::Headings();
  const QStringList dropped[] = {{"GENE_HIGHT"}, {"TANGHIGHT"}, {"GENE_HIGHT", "TANGHIGHT", "BENAME_HIGHT", "ADDR_HIGHT"}};
  for (const char* layout : {"7", "8"})
    for (const QStringList& keys : dropped)
      for (const QStringList& face : {QStringList{}, QStringList{"--printer"}}) {
        SCOPED_TRACE(std::string("layout ") + layout + " without " + keys.join(u' ').toStdString() +
                     (face.isEmpty() ? "" : " --printer"));
        StartFromPreset(keys);
        const ProcessOutput out = Book(QStringList{"--layout", layout} + face + headings);
        EXPECT_EQ(out.exitCode, 0) << out.out.toStdString();
        EXPECT_FALSE(out.out.contains(QStringLiteral("超出纸张或外框"))) << out.out.toStdString();
        EXPECT_TRUE(out.out.contains(QStringLiteral("pages="))) << out.out.toStdString();
      }
}

}  // namespace
