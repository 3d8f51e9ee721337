// The Ou table styles printed after each preset of the print
// configuration, on the large genealogy, on the printer face: every preset
// ticks 符号末尾, so a pause mark may hang a place past a full line of a
// row's text; where the line ends at the row's right rule the mark goes on
// with its glyph to the next line instead of standing on the rule. Every
// page holds no fault the page checker knows.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

class OuPresetPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    large = new QTemporaryDir;
    made = StressGenealogy::Create(large->path());
  }
  static void TearDownTestSuite() {
    delete large;
    large = nullptr;
  }

  // The faults of every page of the style's book printed after the preset
  // (on the fixture's keys), each line starting "page N: "; the run's
  // output when it failed.
  static QStringList Faults(const QStringList& style, const char* preset) {
    const QString folder = large->path();
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(folder));
    const ProcessOutput applied = RunDriverIn(folder, {"print-preset", QString::fromUtf8(preset)});
    if (applied.exitCode != 0) return {QStringLiteral("the preset failed: ") + applied.out};
    const QString pdf = QDir(folder).filePath(QStringLiteral("preset.pdf"));
    QFile::remove(pdf + QStringLiteral(".layout"));
    QStringList args{"ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置"};
    for (QString o : style) args << o.replace(QStringLiteral("ROOT"), StressGenealogy::Founder());
    args << QStringLiteral("--printer");
    const ProcessOutput run = RunDriverWithLayoutIn(folder, args + StressGenealogy::Headings());
    if (run.exitCode != 0) return {QStringLiteral("the print failed: ") + run.out.right(600)};
    QFile file(pdf + QStringLiteral(".layout"));
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("no layout written")};
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
    if (pages.empty()) return {QStringLiteral("no page printed")};
    return DocumentFaults(pages, 0, {QStringLiteral("福建晋江安海")},
                          {QStringLiteral("西河堂"), QStringLiteral("公元2024年续修"), QStringLiteral("甲辰年")});
  }

  static QTemporaryDir* large;
  static bool made;
};

QTemporaryDir* OuPresetPages::large = nullptr;
bool OuPresetPages::made = false;

TEST_F(OuPresetPages, HangingMarksStayInsideTheTablesRules) {
  ASSERT_TRUE(made);
  const struct {
    const char* what;
    QStringList options;
  } styles[] = {
      {"表格版式", {"--style", "3"}},
      {"表格配偶", {"--style", "4"}},
      {"横排齿录排版", {"--style", "11"}},
      {"横排齿录输出", {"--style", "12", "--layout-pass"}},
      {"表格世代", {"--style", "13"}},
      {"style 14", {"--style", "14", "--select", "ROOT"}},
  };
  for (const auto& s : styles)
    for (const char* preset : {"苏氏普通设置", "欧式普通设置", "dedud设置"}) {
      const QStringList faults = Faults(s.options, preset);
      EXPECT_TRUE(faults.isEmpty()) << s.what << ", " << preset << ", " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
    }
}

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
TEST_F(OuPresetPages, AGenerationHeadingNeverEndsAPage) {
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
