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

}  // namespace
