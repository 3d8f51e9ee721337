// clanbook-driver ou-book --style 6: the family pages (家族版式) from the
// command line, over a small genealogy whose first member has two wives.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PrintTestSupport.h"

namespace {

class DriverOuFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "失考"}, {"文华", "德明"}, {"德昌", "永安"}})
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
    for (const char* wife : {"王氏", "李氏"}) ASSERT_EQ(Driver({"add-spouse", "陈氏", "文华", wife}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  ProcessOutput Family(const QStringList& options) {
    // key.ini keeps what a run was given: each case starts from the defaults.
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    QFile::remove(Pdf());
    return Driver(QStringList{"ou-book", "陈氏", Pdf(), "--style", "6"} + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    QStringList lines;
    for (const QString& line : out.Lines())
      if (line.startsWith(QString::fromUtf8(prefix))) lines << line;
    return lines;
  }
  QTemporaryDir dir;
};

// The blocks follow the member tree depth first from the selected member
// (the genealogy's own item, which has no block, when none is); listed
// spouses follow their husband; each block has its place.
TEST_F(DriverOuFamily, PrintsTheBlocksOfTheWalk) {
  const struct {
    const char* what;
    QStringList options;
    QStringList pages;
  } cases[] = {
      {"spouses listed", {"PRINT.WIFELIST=1"}, {"page=1|文华|王氏|李氏|德昌|永安|失考|德明"}},
      {"spouses in the text", {"PRINT.WIFELIST=0"}, {"page=1|文华|德昌|永安|失考|德明"}},
      {"隐藏失考", {"PRINT.WIFELIST=0", "隐藏失考=1"}, {"page=1|文华|德昌|永安|德明"}},
      {"selected member", {"PRINT.WIFELIST=0", "--select", "德昌"}, {"page=1|德昌|永安"}},
      {"branch print", {"PRINT.WIFELIST=0", "--branch", "德昌"}, {"page=1|德昌|永安"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput out = Family(c.options);
    ASSERT_EQ(out.exitCode, 0) << c.what << "\n" << out.out.toStdString();
    EXPECT_EQ(Starting(out, "page="), c.pages) << c.what << "\n" << out.out.toStdString();
    const int blocks = int(c.pages.join(u'|').count(u'|')) - int(c.pages.size()) + 1;
    EXPECT_EQ(Starting(out, "at=").size(), blocks) << c.what;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf()}).contains(QStringLiteral("Pages:"))) << c.what;
  }
}

// Blocks of one page stand right to left; the page records name the page
// each entry began on, none for the members 隐藏失考 leaves out; on the
// printer face the book is one print document.
TEST_F(DriverOuFamily, PlacesPageRecordsAndThePrinterFace) {
  const ProcessOutput out = Family({"PRINT.WIFELIST=1", "隐藏失考=1", "起始页码=5", "CONTENT.PRINT_PAGE=1"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList at = Starting(out, "at=1|");
  ASSERT_EQ(at.size(), 6);
  for (int i = 1; i < at.size(); ++i)
    EXPECT_GT(at[i - 1].section(u'|', 2, 2).toInt(), at[i].section(u'|', 2, 2).toInt()) << at[i].toStdString();
  const QStringList records = Starting(out, "record=");
  EXPECT_EQ(records.size(), 4) << out.out.toStdString();
  EXPECT_TRUE(records.contains(QStringLiteral("record=文华|5")));
  EXPECT_FALSE(records.contains(QStringLiteral("record=失考|5")));

  const ProcessOutput printer = Family({"--printer"});
  ASSERT_EQ(printer.exitCode, 0) << printer.out.toStdString();
  EXPECT_TRUE(printer.Lines().contains(QStringLiteral("jobs=1")));
}

}  // namespace
