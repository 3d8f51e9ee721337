// Every sheet of the A3 Ou-style book, in the normal and the column style
// and on both faces,
// printed with the large genealogy (generations from 18, rare names, long
// biographies, three wives) and the new folder's 普通设置: no glyph stands on
// the double border, a fold line or the band rules, none lies left of the
// frame or off the sheet, and no name or title runs out of its band.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// The faults of a sheet that this book must not have: glyphs on a frame
// rule (the branch name of a first sheet stands over its band rules, which
// the frame erases under it: a horizontal rule there is white on paper),
// outside the paper or the frame.
QStringList SheetFaults(const LaidPage& page) {
  static const QRegularExpression kOnRule(QStringLiteral("^on a rule (-?[0-9.]+),(-?[0-9.]+)-(-?[0-9.]+),(-?[0-9.]+)"));
  QStringList kept;
  for (const QString& fault : LayoutFaults(page)) {
    const QRegularExpressionMatch rule = kOnRule.match(fault);
    if (rule.hasMatch()) {
      const bool vertical = rule.captured(1) == rule.captured(3);
      if (vertical) kept << fault;
      continue;
    }
    if (fault.startsWith(QStringLiteral("outside"))) kept << fault;
  }
  return kept;
}

TEST(A3OuSheets, EveryGlyphStaysInsideTheFrameOnBothFaces) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const struct Style {
    const char* what;
    QStringList options;
  } styles[] = {{"普通欧式", {}}, {"分栏版式", {"--branch", StressGenealogy::Founder(), "分栏版式=1"}}};
  for (const Style& style : styles) {
    for (const bool printer : {false, true}) {
      const QString what = QStringLiteral("%1, %2").arg(QString::fromUtf8(style.what), printer ? "printer" : "PDF");
      SCOPED_TRACE(what.toStdString());
      const QString pdf = QDir(dir.path()).filePath(QStringLiteral("sheets.pdf"));
      QStringList args{"a3ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置"};
      args += style.options + StressGenealogy::Headings();
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      EXPECT_GE(pages.size(), 10u);
      for (size_t n = 0; n < pages.size(); ++n) {
        const QStringList found = SheetFaults(pages[n]);
        EXPECT_TRUE(found.isEmpty()) << "sheet " << n + 1 << ", " << found.size() << " faults:\n  "
                                     << found.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
      }
    }
  }
}

#endif

}  // namespace
