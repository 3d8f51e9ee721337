// The printing-house book's fold text (中缝) on the printer face: whole, its
// digits kept, glyph under glyph and clear of the fold's rules.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "LaidColumn.h"

namespace {

TEST(HouseFoldText, StandsInsideTheFoldOnEverySheet) {
  QTemporaryDir dir;
  const auto driver = [&dir](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "林氏"}).exitCode, 0);
  for (const auto& [parent, name] : {std::pair{"林氏", "林文远"}, {"林文远", "林德一"}, {"林文远", "林德二"},
                                     {"林德一", "林家一"}, {"林家一", "林声一"}, {"林声一", "林远一"}})
    ASSERT_EQ(driver({"add-member", "林氏", parent, name, "男"}).exitCode, 0);
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  for (const bool printer : {false, true}) {
    QStringList args{"house-book", "林氏", pdf, "--preset", "普通设置", "中缝=公元2024年续修"};
    if (printer) args << "--printer";
    const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    QFile dump(pdf + QStringLiteral(".layout"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
    ASSERT_FALSE(pages.empty());
    for (size_t k = 0; k < pages.size(); ++k) {
      const std::vector<LaidText> text = LaidGlyphsOf(pages[k], QStringLiteral("公元2024年续修"));
      ASSERT_FALSE(text.empty()) << (printer ? "printer" : "PDF") << ", sheet " << k + 1;
      const QStringList faults = LaidGlyphFaults(pages[k], text);
      EXPECT_TRUE(faults.isEmpty()) << (printer ? "printer" : "PDF") << ", sheet " << k + 1 << ":\n"
                                    << faults.join(u'\n').toStdString();
    }
  }
}

// A date that fits the fold between the volume and what stands at the
// fold's foot is printed on every sheet of either face, clear of its
// neighbours: on a PDF sheet the foot holds the hall name and the page
// numbers as long as they are, not room for four numerals.
TEST(HouseFoldText, ADateWithRoomIsPrintedOnEverySheetOfEitherFace) {
  QTemporaryDir dir;
  const auto driver = [&dir](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "王氏"}).exitCode, 0);
  // Fourteen generations: a first sheet and sheets that start a generation.
  QString parent = QStringLiteral("王氏");
  for (int k = 1; k <= 14; ++k) {
    const QString son = QStringLiteral("王子%1").arg(k);
    ASSERT_EQ(driver({"add-member", "王氏", parent, son, "男"}).exitCode, 0);
    ASSERT_EQ(driver({"add-member", "王氏", parent, QStringLiteral("王弟%1").arg(k), "男"}).exitCode, 0);
    parent = son;
  }
  const QString date = QStringLiteral("公元二零二四年岁次甲辰续修");
  const struct {
    const char* what;
    QStringList headings;
  } cases[] = {
      {"book name and hall name", {"家谱名称=太原王氏族谱", "堂号=三槐堂"}},
      {"with a volume", {"家谱名称=太原王氏族谱", "堂号=三槐堂", "卷号=卷一"}},
  };
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  for (const auto& c : cases)
    for (const bool printer : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (printer ? ", printer" : ", PDF"));
      QStringList args{"house-book", "王氏", pdf, "--preset", "普通设置", "中缝=" + date};
      args += c.headings;
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      EXPECT_FALSE(run.Lines().contains(QStringLiteral("box: 族谱编印|中缝设置不正确，请修改！")));
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_GT(pages.size(), 1u);
      for (size_t k = 0; k < pages.size(); ++k) {
        const std::vector<LaidText> text = LaidGlyphsOf(pages[k], date);
        ASSERT_FALSE(text.empty()) << "sheet " << k + 1;
        const QStringList faults = LaidGlyphFaults(pages[k], text);
        EXPECT_TRUE(faults.isEmpty()) << "sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
      }
    }
}

}  // namespace
