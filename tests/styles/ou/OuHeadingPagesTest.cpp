// The Ou-style books that head each generation with a heading of its own
// (现代版式's block headings, the horizontal register's header rows), printed
// from the large genealogy on both faces: a heading goes with the first
// member under it and never ends a page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

class OuHeadingPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    large = new QTemporaryDir;
    made = StressGenealogy::Create(large->path());
  }
  static void TearDownTestSuite() {
    delete large;
    large = nullptr;
  }

  static QTemporaryDir* large;
  static bool made;
};

QTemporaryDir* OuHeadingPages::large = nullptr;
bool OuHeadingPages::made = false;

// The lines of a page's upright texts, top to bottom: the glyphs of one
// line (tops within 3 points) joined left to right, blanks left out.
QStringList TextLines(const LaidPage& page) {
  std::vector<const LaidText*> texts;
  for (const LaidText& t : page.texts)
    if (t.rotation == 0) texts.push_back(&t);
  std::sort(texts.begin(), texts.end(), [](const LaidText* a, const LaidText* b) {
    return qAbs(a->box.top() - b->box.top()) >= 3 ? a->box.top() < b->box.top() : a->box.left() < b->box.left();
  });
  QStringList lines;
  double top = -100;
  for (const LaidText* t : texts) {
    if (qAbs(t->box.top() - top) >= 3) lines << QString();
    top = t->box.top();
    lines.last() += t->text;
  }
  for (QString& line : lines) line.remove(u' ');
  return lines;
}

// A generation's heading (现代版式's "二十三代", the register's "第廿二世代",
// either with its generation name) goes with the first member under it:
// it never ends a page, on either face, whatever room the foot leaves.
TEST_F(OuHeadingPages, AGenerationHeadingNeverEndsAPage) {
  ASSERT_TRUE(made);
  const struct {
    const char* what;
    QStringList options;
  } cases[] = {
      {"现代版式", {"--style", "2"}},
      // The register rows with their page marks under the names.
      {"横排齿录排版, 底部间距 50", {"--style", "11", "DIFFER2=50", "CONTENT.PRINT_PAGE=1"}},
      {"横排齿录排版, 底部间距 90", {"--style", "11", "DIFFER2=90", "CONTENT.PRINT_PAGE=1"}},
      {"横排齿录输出, 底部间距 50", {"--style", "12", "--layout-pass", "DIFFER2=50", "CONTENT.PRINT_PAGE=1"}},
  };
  static const QRegularExpression kHeading(QStringLiteral("^(第.+代|[〇一二三四五六七八九十廿卅百]+代)(（.*）)?$"));
  static const QRegularExpression kPageNumber(QStringLiteral("^[-0-9]+$"));
  const QString folder = large->path();
  ASSERT_EQ(RunDriverIn(folder, {"init"}).exitCode, 0);
  for (const auto& c : cases)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(folder));
      const QString pdf = QDir(folder).filePath(QStringLiteral("headings.pdf"));
      QStringList args = QStringList{"ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置"} + c.options;
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(folder, args);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile file(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
      ASSERT_GT(pages.size(), 10u);
      int headings = 0;
      for (size_t p = 0; p < pages.size(); ++p) {
        QStringList lines = TextLines(pages[p]);
        while (!lines.isEmpty() && kPageNumber.match(lines.last()).hasMatch()) lines.removeLast();
        for (const QString& line : lines) headings += kHeading.match(line).hasMatch() ? 1 : 0;
        EXPECT_FALSE(!lines.isEmpty() && kHeading.match(lines.last()).hasMatch())
            << "page " << p + 1 << " ends with " << lines.last().toStdString();
      }
      EXPECT_GE(headings, 5);
    }
}

}  // namespace
