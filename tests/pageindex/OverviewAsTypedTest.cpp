// 打印概况 of an overview as a family types it: a Latin "T", square
// brackets, braces, "@" and "&" are the family's own glyphs, printed once
// each at the body size, on A4 pages and on A3 sheets at every column
// count the form takes, on both faces; and no glyph stands on
// another or on a rule.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Upright full-width glyphs set down one column whose cells overlap by more
// than a tenth of their em: stepped closer than their size, they stand on
// each other however little of their ink the page checks' estimate sees.
QStringList CellsOnEachOther(const std::vector<LaidPage>& pages) {
  QStringList found;
  const QString marks = QStringLiteral("。，、；：︓︔！？");
  for (size_t n = 0; n < pages.size(); ++n) {
    const std::vector<LaidText>& texts = pages[n].texts;
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
      const LaidText& a = texts[i];
      const LaidText& b = texts[i + 1];
      if (a.rotation != 0 || b.rotation != 0 || a.em <= 0 || std::abs(a.em - b.em) > 0.01 * a.em) continue;
      if (a.text.size() != 1 || b.text.size() != 1 || marks.contains(a.text) || marks.contains(b.text)) continue;
      if (std::abs(a.box.left() - b.box.left()) > 0.1 * a.em) continue;
      const double shared = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
      if (shared > 0.1 * a.em)
        found << QStringLiteral("page %1: %2 and %3 at %4, %5 points apart").arg(n + 1).arg(a.text, b.text)
                     .arg(a.box.left()).arg(b.box.top() - a.box.top());
    }
  }
  return found;
}

// An overview of several paragraphs as a family writes one: numbers,
// brackets, a "T", an e-mail address, a picture mark, Latin words and a
// paragraph ending in "！". On A3 sheets at the new folder's values, each
// column count sets its glyphs a whole cell apart: a pause mark standing a
// column's count into a run of text stepped every glyph of the run closer
// than its cell, so that they stood on each other.
TEST(OverviewAsTyped, AFamilysOverviewOnSheetsSetsNoGlyphOnAnother) {
  QTemporaryDir folder;
  ASSERT_TRUE(MakeStartedGenealogy(QStringLiteral("mark-characters"), folder.path(), &MarkCharactersGenealogy::Make));
  const QString overview = QStringLiteral(
      "本谱2024年[甲辰]第三次续修。地址：福建省莆田县东岩村（T区）。主编林建新（T3级工程师），电话0594-2681357，"
      "手机13905941234，邮箱lin.jx@example.com。\n"
      "共捐资1,000元 & 赞助#3号 $500 @族亲。编号A-1024），于2024/3/5 10:30定稿。{讳}字不书。祠堂图{citang.png;3*4}见右。\n"
      "Amoy University of Science and Technology 校友 John's 题词。共分五世，世系清楚！\n先祖之德，可不念乎？");
  ASSERT_EQ(RunDriverIn(folder.path(), {"save-overview", MarkCharactersGenealogy::Name(), overview}).exitCode, 0);
  for (const int glyphs : {4, 5, 6, 7, 8}) {
    for (const bool printer : {false, true}) {
      const std::string what =
          std::to_string(glyphs) + " glyphs a column" + (printer ? ", printer" : ", PDF");
      RestoreNewFolderKeys(folder.path());
      const QString pdf = QDir(folder.path()).filePath(QStringLiteral("overview.pdf"));
      QFile::remove(pdf + QStringLiteral(".layout"));
      const ProcessOutput run = RunDriverWithLayoutIn(
          folder.path(), {"page-index", MarkCharactersGenealogy::Name(), pdf, "--overview", "单面(a3纸张)=1",
                          QStringLiteral("竖行显示字数=%1").arg(glyphs), printer ? "PRINT.PRINT_PDF=0" : "PRINT.PRINT_PDF=1"});
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.right(600).toStdString();
      QFile layout(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(layout.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      // Where each glyph stands; how a mark sits in its own cell is
      // another matter.
      QStringList faults = CellsOnEachOther(pages) + DocumentFaults(pages);
      faults.removeIf([](const QString& f) { return f.contains(QStringLiteral("punctuation out of its cell")); });
      EXPECT_TRUE(faults.isEmpty()) << what << ", " << faults.size() << " faults:\n  "
                                    << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

}  // namespace
