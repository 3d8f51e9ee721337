// A long book name pushes the printing-house sheets' fish tail down the
// fold: the hall name then goes below the tail, never onto its black fill.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "DriverProcess.h"
#include "PageLayout.h"

namespace {

// The dark fills of the fold (the fish tails), by their bounds.
std::vector<QRectF> FoldFills(const LaidPage& page) {
  std::vector<QRectF> fills;
  const double w = page.paper.width();
  for (const LaidFill& f : page.fills) {
    const QRectF r = f.shape.boundingRect();
    if (f.colour.lightness() < 128 && r.center().x() > 0.35 * w && r.center().x() < 0.65 * w) fills.push_back(r);
  }
  return fills;
}

TEST(HouseFoldTail, TheHallNameStandsBelowAFishTailALongBookNamePushedDown) {
  QTemporaryDir dir;
  const auto driver = [&dir](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  ASSERT_EQ(driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  ASSERT_EQ(driver({"add-member", "陈氏", "文华", "德昌", "男"}).exitCode, 0);
  // A hall name that cannot begin below the tail and still end at the
  // frame's foot is left out whole, and the run names 堂号.
  const struct {
    const char* bookName;
    const char* hallName;
    QStringList style;
    bool printer;
  } cases[] = {
      {"陈氏宗谱", "5五D福县修", {"--mode", "1"}, false},
      {"陈冬𡈽𠀋王RZ修上𪚥", "5五D福县修", {"--mode", "1"}, false},
      {"陈冬𡈽𠀋王RZ修上𪚥", "5五D福县修", {"--mode", "1"}, true},
      {"颍川敦睦谱牒卷帙续梓甲辰", "鹭岛凤池颍川敦睦谱牒卷帙", {"CHECK_RADIO=4"}, false},
      {"颍川敦睦谱牒卷帙续梓甲辰", "鹭岛凤池颍川敦睦谱牒卷帙", {"CHECK_RADIO=3"}, false},
      {"颍川敦睦谱牒卷帙续梓甲辰", "鹭岛凤池颍川敦睦谱牒卷帙", {"CHECK_RADIO=0"}, false},
      // No hall name: the page numerals rising from its place stay off the tail.
      {"颍川敦睦谱牒卷帙续梓甲辰", "", {"CHECK_RADIO=4"}, false},
      {"颍川敦睦谱牒卷帙续梓甲辰", "", {"CHECK_RADIO=3"}, false},
      {"颍川敦睦谱牒卷帙续梓甲辰", "", {"CHECK_RADIO=0"}, true},
  };
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bookName) + ", " + c.hallName + ", " + c.style.join(u' ').toStdString() +
                 (c.printer ? ", printer" : ", PDF"));
    QStringList args = QStringList{"house-book", "陈氏", pdf, "--preset", "普通设置"} + c.style;
    args << QStringLiteral("家谱名称=") + QString::fromUtf8(c.bookName)
         << QStringLiteral("堂号=") + QString::fromUtf8(c.hallName);
    if (c.printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    for (const LaidPage& page : pages) {
      const std::vector<QRectF> tails = FoldFills(page);
      EXPECT_FALSE(tails.empty());
      for (const QRectF& tail : tails)
        for (const LaidText& t : page.texts)
          EXPECT_FALSE(t.box.intersects(tail)) << t.text.toStdString() << " on the fish tail";
      static const QRegularExpression namesHall(QStringLiteral("^box:.*堂号(?!位置)"),
                                                QRegularExpression::MultilineOption);
      if (!DrawnPageText(page).contains(QString::fromUtf8(c.hallName))) {
        EXPECT_TRUE(namesHall.match(run.out).hasMatch()) << "the hall name left out unnamed:\n" << run.out.toStdString();
      }
    }
  }
}

}  // namespace
