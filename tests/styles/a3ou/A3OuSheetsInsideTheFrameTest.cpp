// Every sheet of the A3 Ou-style book, in the normal and the column style
// and on both faces,
// printed with the large genealogy (generations from 18, rare names, long
// biographies, three wives) and the new folder's 普通设置: no glyph stands on
// the double border, a fold line or the band rules, none lies left of the
// frame or off the sheet, and no name or title runs out of its band.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PageLayout.h"
#include "VisualCompare.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY
#include "StressGenealogy.h"
#endif

namespace {

#if CLANBOOK_HAVE_STRESS_GENEALOGY

// The faults of a sheet that this book must not have: glyphs on a frame
// or band rule (the branch name of a first sheet stands where the frame
// erased its band rules), outside the paper or the frame.
QStringList SheetFaults(const LaidPage& page) {
  QStringList kept;
  for (const QString& fault : LayoutFaults(page))
    if (fault.startsWith(QStringLiteral("on a rule")) || fault.startsWith(QStringLiteral("outside"))) kept << fault;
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

// The family and generation styles on the large genealogy: a one-column
// block in a half's last slot (林昌冬 at the left edge of sheet 13 of the
// family style, 林昌孝 right of the fold on sheet 21 of the generation
// style) sets its name inside the half, clear of the frame and the fold.
TEST(A3OuSheets, ALastSlotsNameStandsInsideItsHalf) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const struct Style {
    const char* what;
    QStringList options;
    int sheet;
    const char* blessed;
  } styles[] = {{"家族版式", {"--style", "1", "--select", StressGenealogy::Founder()}, 13, "a3ou-family-large-page-13"},
                {"世代版式", {"--style", "2"}, 21, "a3ou-generation-large-page-21"}};
  for (const Style& style : styles) {
    SCOPED_TRACE(style.what);
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("sheets.pdf"));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"a3ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置"} + style.options +
                        StressGenealogy::Headings());
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, style.sheet, kVisualPageDpi), QString::fromUtf8(style.blessed)));
  }
}

#endif

}  // namespace
