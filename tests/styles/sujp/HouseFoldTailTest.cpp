// A long book name pushes the printing-house sheets' fish tail down the
// fold: the hall name then goes below the tail, never onto its black fill.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
  const struct {
    const char* bookName;
    bool printer;
  } cases[] = {{"陈氏宗谱", false}, {"陈冬𡈽𠀋王RZ修上𪚥", false}, {"陈冬𡈽𠀋王RZ修上𪚥", true}};
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("house.pdf"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bookName) + (c.printer ? ", printer" : ", PDF"));
    QStringList args{"house-book", "陈氏", pdf, "--mode", "1", "--preset", "普通设置",
                     QStringLiteral("家谱名称=") + QString::fromUtf8(c.bookName), "堂号=5五D福县修"};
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
    }
  }
}

}  // namespace
