// 打印概况 of an overview as a family types it: a Latin "T", square
// brackets, braces, "@" and "&" are the family's own glyphs, printed once
// each at the body size, on A4 pages and on A3 sheets at every column
// count the form takes, on both faces; and no glyph stands on
// another or on a rule.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "MarkCharactersGenealogy.h"
#include "PageLayout.h"
#include "StartedGenealogy.h"

namespace {

struct OverviewCase {
  const char* what;
  QStringList fields;  // LABEL=VALUE typed into the form
};

// The page geometry of the page checks' index: A4 pages, or A3 sheets.
const QStringList kA4Page{"双面(a4纸张)=1", "地址字号=18",   "正文字号=18",     "正面页边距=11",   "反面页边距=17",
                          "页面顶边距=35",  "页面宽度=178",  "页面高度=273",    "地址位置=28",     "卷号高度=46",
                          "家谱名称位置=-8", "鱼尾位置=58",  "堂号位置=235",    "PRINT.LINE_CONTENT=1.6"};
const QStringList kA3Sheet = kA4Page + QStringList{"单面(a3纸张)=1", "页面宽度=350", "页面高度=250"};

const OverviewCase kOverviewCases[] = {
    {"A4 pages", kA4Page + QStringList{"竖行显示字数=36"}},
    {"A4 pages, ruled", kA4Page + QStringList{"竖行显示字数=36", "竖线=1"}},
    {"A4 pages with 打印图形", kA4Page + QStringList{"竖行显示字数=36", "打印图形=1"}},
    {"A4 pages, four glyphs a column", kA4Page + QStringList{"竖行显示字数=4"}},
    {"A3 sheets", kA3Sheet + QStringList{"竖行显示字数=36"}},
    {"A3 sheets, four glyphs a column", kA3Sheet + QStringList{"竖行显示字数=4"}},
    {"A3 sheets, six glyphs a column", kA3Sheet + QStringList{"竖行显示字数=6"}},
};

// The em of the first drawn `glyph`; 0 when none is drawn.
double EmOf(const std::vector<LaidPage>& pages, const QString& glyph) {
  for (const LaidPage& p : pages)
    for (const LaidText& t : p.texts)
      if (t.text == glyph) return t.em;
  return 0;
}

TEST(OverviewAsTyped, EveryCharacterPrintsAsItselfAndNoGlyphStandsOnAnother) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("mark-characters"), folder.path(), &MarkCharactersGenealogy::Make));
  const QString typed = MarkCharactersGenealogy::Overview();
  for (const OverviewCase& c : kOverviewCases) {
    for (const bool printer : {false, true}) {
      const std::string what = std::string(c.what) + (printer ? ", printer" : ", PDF");
      RestoreNewFolderKeys(folder.path());
      const QString pdf = QDir(folder.path()).filePath(QStringLiteral("overview.pdf"));
      QFile::remove(pdf + QStringLiteral(".layout"));
      const QStringList args = QStringList{"page-index", MarkCharactersGenealogy::Name(), pdf, "--overview"} +
                               c.fields +
                               QStringList{printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1"};
      const ProcessOutput run = RunDriverWithLayoutIn(folder.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      // The stored marks each print as often as the family typed them.
      for (const QChar mark : QStringLiteral("T[]{}@&"))
        EXPECT_EQ(DrawnGlyphCount(pages, mark), int(typed.count(mark))) << what << ": " << QString(mark).toStdString();
      // "[甲辰]" is body text, not a name set larger.
      EXPECT_GT(EmOf(pages, QStringLiteral("黄")), 0) << what;
      EXPECT_EQ(EmOf(pages, QStringLiteral("甲")), EmOf(pages, QStringLiteral("黄"))) << what;
      const QStringList faults = DocumentFaults(pages);
      EXPECT_TRUE(faults.isEmpty()) << what << ", " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

}  // namespace
