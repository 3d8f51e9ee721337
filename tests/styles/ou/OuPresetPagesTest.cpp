// The Ou table styles printed after each preset of the print
// configuration, on the large genealogy, on the printer face: every preset
// ticks 符号末尾, so a pause mark may hang a place past a full line of a
// row's text; where the line ends at the row's right rule the mark goes on
// with its glyph to the next line instead of standing on the rule. Every
// page holds no fault the page checker knows.
#include <gtest/gtest.h>

#include <QDir>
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

}  // namespace
