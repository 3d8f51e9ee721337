// The printing-house sheets' fold holds its texts under the fish tail (the
// volume, the fold text 中缝 and, on paper, the lineage text 世系) whole, set smaller
// with the names where long headings crowd it; a text it still cannot
// hold is left out whole, never cut to its first glyphs, and the run names
// its field. On both faces.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "DriverProcess.h"
#include "PageLayout.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// The glyphs between a sheet's two fold rules (the uprights running most of
// its height nearest its middle), in drawing order.
QString FoldText(const LaidPage& page) {
  const double w = page.paper.width(), h = page.paper.height();
  std::vector<double> uprights;
  for (const LaidRule& r : page.rules)
    if (r.colour.lightness() <= 240 && std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > h / 2 &&
        r.line.x1() > 0.35 * w && r.line.x1() < 0.65 * w)
      uprights.push_back(r.line.x1());
  if (uprights.size() < 2) return {};
  const auto [left, right] = std::minmax_element(uprights.begin(), uprights.end());
  std::vector<const LaidText*> glyphs;
  for (const LaidText& t : page.texts)
    if (t.box.center().x() > *left && t.box.center().x() < *right) glyphs.push_back(&t);
  std::sort(glyphs.begin(), glyphs.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  QString text;
  for (const LaidText* t : glyphs) text += t->text;
  return text;
}

struct FoldCase {
  const char* what;
  QString bookName;
  QString hallName;
};

TEST(HouseFoldCut, TheFoldTextsStandWholeOrTheOneLeftOutIsNamed) {
  const QStringList texts{"卷号", "中缝", "世系"};
  const QStringList typed{"第十二卷", "公元二〇二四年冬续修", "十八世至二十世"};
  const FoldCase cases[] = {
      {"short names", QStringLiteral("林氏族谱"), QStringLiteral("西河堂")},
      {"the longest names", QStringLiteral("林氏西河堂福建莆田东岩支派族谱"), QStringLiteral("东岩九牧西河世泽")},
  };
  for (const FoldCase& c : cases)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      QTemporaryDir dir;
      ASSERT_TRUE(StressGenealogy::Create(dir.path()));
      ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
      QStringList args{"house-book", StressGenealogy::Name(), pdf, "--preset", "普通设置", "CHECK_RADIO=0", "世代紧凑=0", "打印总世代=0", "页码正反面显示=1",
                       "家谱名称=" + c.bookName, "堂号=" + c.hallName};
      for (qsizetype k = 0; k < texts.size(); ++k) args << texts[k] + u'=' + typed[k];
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty());
      const QString fold = FoldText(pages.front());
      // The PDF sheet sets no lineage text.
      for (qsizetype k = 0; k < (printer ? texts.size() : 2); ++k) {
        const bool named = run.Lines().contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(texts[k]));
        if (named) {
          EXPECT_FALSE(fold.contains(typed[k].left(2))) << texts[k].toStdString() << ": " << fold.toStdString();
        } else {
          EXPECT_TRUE(fold.contains(typed[k])) << texts[k].toStdString() << " cut without a word: " << fold.toStdString();
        }
      }
    }
}

#endif

}  // namespace
