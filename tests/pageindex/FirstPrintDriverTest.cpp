// A book's first print on a new working folder, as scripts/run makes it,
// with nothing edited by hand but the headings typed into its form: each
// book prints on its form's preset, its pages carry the book name and the
// hall name, and no text lies off the paper.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PdfFacts.h"

namespace {

class FirstPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "林氏"}).exitCode, 0);
    for (const auto& [parent, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"林氏", "文远"}, {"文远", "德安"}, {"文远", "德明"}, {"德安", "世诚"}, {"世诚", "永福"}})
      ASSERT_EQ(Driver({"add-member", "林氏", parent, name, "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  QTemporaryDir dir;
};

TEST_F(FirstPrint, EachBookPrintsTheTypedHeadingsOnItsPaper) {
  const QStringList headings = {QStringLiteral("家谱名称=林氏族谱"), QStringLiteral("堂号=西河堂")};
  const struct {
    const char* book;
    QStringList args;
  } cases[] = {
      {"Su, printer", {"su-book", "林氏", Pdf(), "--printer"}},
      {"Su, PDF", {"su-book", "林氏", Pdf()}},
      {"Ou, printer", {"ou-book", "林氏", Pdf(), "--printer"}},
      {"Ou, PDF", {"ou-book", "林氏", Pdf()}},
      {"Gua, printer", {"gua-book", "林氏", Pdf(), "--select", "文远", "--printer"}},
      {"Gua, PDF", {"gua-book", "林氏", Pdf(), "--select", "文远"}},
      {"A3 Ou, printer", {"a3ou-book", "林氏", Pdf(), "--printer"}},
      {"A3 Su, printer", {"a3su-book", "林氏", Pdf(), "--printer"}},
      {"printing house, printer", {"house-book", "林氏", Pdf(), "--printer"}},
      {"printing house, PDF", {"house-book", "林氏", Pdf()}},
  };
  for (const auto& c : cases) {
    QFile::remove(Pdf());
    const ProcessOutput out = Driver(c.args + headings);
    ASSERT_EQ(out.exitCode, 0) << c.book << "\n" << out.out.toStdString();
    EXPECT_FALSE(out.out.contains(QStringLiteral("设置不正确"))) << c.book << "\n" << out.out.toStdString();
    const QString text = PdfText(Pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("林氏族谱"))) << c.book << "\n" << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("西河堂"))) << c.book << "\n" << text.left(400).toStdString();
    for (const char* member : {"文远", "德安", "世诚"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(member))) << c.book << " " << member;
    EXPECT_EQ(PdfWordsOffThePage(Pdf()), QStringList()) << c.book;
  }
}

}  // namespace
