// The printing-house book of a genealogy whose names run to four and five
// glyphs (two-glyph surnames, given names with glyphs outside the basic
// plane): every page of every style and both faces is sound, each name in
// its generation's band and apart from the next, nothing over anything else.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "DriverProcess.h"
#include "PageLayout.h"

namespace {

// 欧阳氏: six generations of names from three glyphs to five, some of them
// beside short ones, brothers enough to fill a band.
class HouseLongNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    made = RunDriverIn(dir->path(), {"init"}).exitCode == 0 &&
           RunDriverIn(dir->path(), {"create", "欧阳氏"}).exitCode == 0 &&
           RunDriverIn(dir->path(), {"add-member", "欧阳氏", "欧阳氏", "欧阳德", "男"}).exitCode == 0;
    const std::pair<const char*, const char*> members[] = {
        {"欧阳德", "欧阳德明"},     {"欧阳德", "欧阳德𠀋宗"},  {"欧阳德明", "欧阳世昌"},   {"欧阳德明", "欧阳世𡈽华"},
        {"欧阳德明", "司马光"},     {"欧阳德明", "诸葛孔明亮"}, {"欧阳德𠀋宗", "欧阳世荣"}, {"欧阳德𠀋宗", "欧阳世𪚥华"},
        {"欧阳世昌", "欧阳永康"},   {"欧阳世昌", "欧阳永𪚥乐"}, {"欧阳世昌", "欧阳永安"},   {"欧阳世𡈽华", "欧阳永福"},
        {"欧阳世𡈽华", "欧阳永泰"}, {"诸葛孔明亮", "诸葛亮"},   {"欧阳世荣", "欧阳永𠀋祥"}, {"欧阳世荣", "欧阳永和"},
        {"欧阳永康", "欧阳光𡈽耀"}, {"欧阳永康", "欧阳光明"},   {"欧阳永康", "欧阳光辉"},   {"欧阳永康", "欧阳光𪚥远"},
        {"欧阳永康", "欧阳光华"},   {"欧阳永𪚥乐", "欧阳光宗"}, {"诸葛亮", "诸葛瞻"},       {"诸葛亮", "诸葛𠀋思远"},
        {"欧阳光明", "欧阳宗𠀋祖"}, {"欧阳光明", "欧阳宗耀"},   {"欧阳光明", "欧阳宗𡈽华"}, {"欧阳光华", "欧阳宗和"}};
    names = {QStringLiteral("欧阳德")};
    for (const auto& [parent, name] : members) {
      made = made && RunDriverIn(dir->path(), {"add-child", "欧阳氏", QString::fromUtf8(parent),
                                               QString::fromUtf8(name), "男"})
                             .exitCode == 0;
      names << QString::fromUtf8(name);
    }
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  static inline QTemporaryDir* dir = nullptr;
  static inline bool made = false;
  static inline QStringList names;
};

// The names a page sets in more than one column: runs of glyphs, in the
// order drawn, that spell a whole name, each larger than the page's body
// (its most common glyph size), the name's own column, not all at one x. A
// name broken into two columns stood its second beside the next member's
// name or across the half's rule.
QStringList NamesBrokenOverColumns(const LaidPage& page, const QStringList& names) {
  std::vector<const LaidText*> texts;
  std::map<double, int> sizes;
  for (const LaidText& t : page.texts) {
    texts.push_back(&t);
    ++sizes[t.em];
  }
  std::sort(texts.begin(), texts.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  const double body =
      std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  QStringList broken;
  for (const QString& name : names) {
    const QList<uint> glyphs = name.toUcs4();
    for (size_t k = 0; k + glyphs.size() <= texts.size(); ++k) {
      bool spelt = true, oneColumn = true;
      for (qsizetype g = 0; g < glyphs.size() && spelt; ++g) {
        const LaidText& t = *texts[k + size_t(g)];
        spelt = t.text.toUcs4() == QList<uint>{glyphs.at(g)} && t.em > body;
        oneColumn = oneColumn && std::abs(t.box.left() - texts[k]->box.left()) < 0.5;
      }
      if (spelt && !oneColumn) broken << name + QStringLiteral(" at ") + LaidPoint(texts[k]->box.topLeft());
    }
  }
  return broken;
}

TEST_F(HouseLongNames, EveryStyleSetsTheNamesInTheirBandsApart) {
  ASSERT_TRUE(made);
  const QString pdf = QDir(dir->path()).filePath(QStringLiteral("house.pdf"));
  struct Print {
    const char* what;
    QStringList options;
  };
  const Print prints[] = {
      {"苏式带资料", {"CHECK_RADIO=0"}},         {"苏式带世系", {"CHECK_RADIO=1"}},
      {"苏式普通", {"CHECK_RADIO=2"}},           {"欧式分栏", {"CHECK_RADIO=3"}},
      {"欧式资料", {"CHECK_RADIO=4"}},           {"世代紧凑", {"CHECK_RADIO=0", "世代紧凑=1"}},
      {"小五代", {"CHECK_RADIO=0", "--mode", "1", "--layout-pass"}},
  };
  for (const Print& p : prints)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(p.what) + (printer ? ", printer face" : ", PDF face"));
      QStringList args{"house-book", "欧阳氏", pdf, "--preset", "普通设置", "世代紧凑=0", "打印总世代=0",
                       "家谱名称=欧阳氏族谱", "卷号=卷一", "堂号=渤海堂", "中缝=二〇二五年", "世系=乙巳"};
      args += p.options;
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(dir->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile file(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages, 0, {}, {QStringLiteral("渤海堂"), QStringLiteral("二〇二五年"),
                                                               QStringLiteral("乙巳")});
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                    << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList broken = NamesBrokenOverColumns(pages[k], names);
        EXPECT_TRUE(broken.isEmpty()) << "page " << k + 1 << ": names over two columns: "
                                      << broken.join(QStringLiteral(", ")).toStdString();
      }
    }
}

// 普通设置 with a smaller 竖行文字间距: 欧式资料's columns step two and a half
// times it, and at 7.2 mm one landed on the fold strip's right rule (the
// flow's band, measured from a stop line LEFT_DIFFER_2 moves 22 points off
// the frame, ended short of the strip).
TEST_F(HouseLongNames, SmallerColumnStepsKeepOffTheFold) {
  ASSERT_TRUE(made);
  ASSERT_EQ(RunDriverIn(dir->path(), {"house-settings", "欧阳氏", "--preset", "普通设置"}).exitCode, 0);
  const QString pdf = QDir(dir->path()).filePath(QStringLiteral("house-step.pdf"));
  for (const char* step : {"7.2", "6.8"})
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string("欧式资料, 竖行文字间距 ") + step + (printer ? ", printer face" : ", PDF face"));
      QStringList args{"house-book", "欧阳氏", pdf, "CHECK_RADIO=4", "世代紧凑=0", "打印总世代=0",
                       "家谱名称=欧阳氏族谱", "卷号=卷一", "堂号=渤海堂", "中缝=二〇二五年", "世系=乙巳",
                       QStringLiteral("竖行文字间距=") + QString::fromUtf8(step)};
      if (printer) args << QStringLiteral("--printer");
      const ProcessOutput run = RunDriverWithLayoutIn(dir->path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.right(600).toStdString();
      QFile file(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(file.readAll()));
      ASSERT_FALSE(pages.empty());
      const QStringList faults = DocumentFaults(pages, 0, {}, {QStringLiteral("渤海堂"), QStringLiteral("二〇二五年"),
                                                               QStringLiteral("乙巳")});
      EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                    << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
    }
}

}  // namespace
