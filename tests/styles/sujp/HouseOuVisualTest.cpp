// The Ou-column styles of the printing-house book end to end: a genealogy
// of twelve generations printed by the driver's house-book with the values
// 普通设置 puts in, in 欧式分栏 (3 and 5) and 欧式资料 (4), into a PDF; every
// member placed once and its glyphs in the PDF, the first sheet and one
// further on compared with blessed pictures, each frame whole on its A3
// page.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"

namespace {

// Parent, member: in the order they are added.
const char* const kOuFamily[][2] = {
    {"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"文华", "德光"}, {"德昌", "永安"}, {"德昌", "永宁"},
    {"德明", "永福"}, {"德明", "永寿"}, {"德光", "永康"}, {"永安", "世杰"}, {"永安", "世豪"}, {"永宁", "世俊"},
    {"永福", "世英"}, {"永寿", "世雄"}, {"永康", "世昌"}, {"世杰", "国栋"}, {"国栋", "家声"}, {"家声", "振邦"},
    {"振邦", "立人"}, {"立人", "明远"}, {"明远", "思源"}, {"思源", "承德"}, {"世英", "国梁"}, {"国梁", "家驹"},
    {"家驹", "振华"}, {"振华", "立德"}};

class HouseOuVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& m : kOuFamily)
      ASSERT_EQ(Driver({"add-member", "陈氏", QString::fromUtf8(m[0]), QString::fromUtf8(m[1]), "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  ProcessOutput Book(const QString& style) {
    const QStringList form{"结束世代=12", "世代紧凑=0", "打印总世代=0", style};
    return RunDriverWithLayoutIn(dir.path(), QStringList{"house-book", "陈氏", Pdf(), "--preset", "普通设置"} + form);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("ou.pdf")); }
  QString Text() const {
    QString text = RunTool(QStringLiteral("pdftotext"), {Pdf(), QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
  }
  QTemporaryDir dir;
};

// Each style places every member once (a member's first column an ou=
// line) on sheets with the style's frames, sets every name's glyphs, and
// its first sheet and the one after look as blessed; the second column
// style prints a continuous book as the first does.
TEST_F(HouseOuVisual, EveryStylePrintsEveryMemberOnItsSheets) {
  const struct {
    const char* style;
    const char* frame;
    const char* blessed;
  } styles[] = {
      {"CHECK_RADIO=3", "DrawOuColumnsPageFrame", "house-ou-columns-page-"},
      {"CHECK_RADIO=4", "DrawOuDataPageFrame", "house-ou-data-page-"},
      {"CHECK_RADIO=5", "DrawOuColumnsPageFrame", "house-ou-columns-page-"},
  };
  for (const auto& s : styles) {
    const ProcessOutput run = Book(QString::fromUtf8(s.style));
    ASSERT_EQ(run.exitCode, 0) << s.style << "\n" << run.out.toStdString();
    const QStringList pages = run.Lines().filter(QRegularExpression(QStringLiteral("^page=")));
    ASSERT_GE(pages.size(), 2) << s.style << "\n" << run.out.toStdString();
    EXPECT_TRUE(pages.first().startsWith(QStringLiteral("page=1|") + QString::fromUtf8(s.frame) + u'|'))
        << pages.first().toStdString();
    const QStringList ou = run.Lines().filter(QRegularExpression(QStringLiteral("^ou=")));
    EXPECT_EQ(ou.size(), int(std::size(kOuFamily))) << s.style;
    const QString text = Text();
    for (const auto& m : kOuFamily) {
      const QString name = QString::fromUtf8(m[1]);
      EXPECT_EQ(ou.filter(u'|' + name + u'|').size(), 1) << s.style << " " << m[1];
      for (const QChar glyph : name) EXPECT_TRUE(text.contains(glyph)) << s.style << " " << m[1];
    }
    for (const int page : {1, 2})
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(Pdf(), page, kVisualPageDpi),
                                        QString::fromUtf8(s.blessed) + QString::number(page)))
          << s.style << " page " << page;
  }
}

}  // namespace
