// Every sheet of the A3 Su-style book, in each of its three styles and on
// both faces (PDF and printer), read back from the layout the driver writes
// beside its PDF: no glyph on another, on a frame rule, on its own ground or
// off the paper; the fold's dates whole and set glyph under glyph.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "LaidColumn.h"
#include "SuBookFixture.h"

namespace {

// The fold dates of a book printed in the year the issue shows: digits in
// the front date, a cyclic year in the back date.
QStringList FoldDates() { return {"续修日期=公元2024年续修", "反面日期=甲辰年"}; }

struct A3SuPrint {
  const char* what;
  QStringList options;
};

const A3SuPrint kPrints[] = {
    {"biography, PDF", {"--mode", "biography"}},
    {"biography, printer", {"--mode", "biography", "--printer"}},
    {"small five, PDF", {"--mode", "five", "typeset", "reopen", "print"}},
    {"small five, printer", {"--mode", "five", "--printer", "typeset", "reopen", "print"}},
};

class A3SuCleanPages : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SuBookFixture::Create(dir.path())); }

  std::vector<LaidPage> Print(const A3SuPrint& p) {
    EXPECT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
    QStringList headings = SuBookFixture::Headings().filter(QStringLiteral("="));
    headings = headings.filter(QRegularExpression(QStringLiteral("^(?!续修日期|反面日期)")));
    const ProcessOutput run = RunDriverWithLayoutIn(
        dir.path(), QStringList{"a3su-book", "陈氏", Pdf()} + A3SuFramePrintKeys() + headings + FoldDates() +
                        A3SuHeadingPlaces() + p.options);
    EXPECT_EQ(run.exitCode, 0) << p.what << "\n" << run.out.toStdString();
    QFile dump(Pdf() + QStringLiteral(".layout"));
    if (!dump.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << p.what << ": no layout";
      return {};
    }
    return ReadLayoutText(QString::fromUtf8(dump.readAll()));
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }

  QTemporaryDir dir;
};

TEST_F(A3SuCleanPages, EverySheetOfEveryStyleAndFaceIsClean) {
  for (const A3SuPrint& p : kPrints) {
    const std::vector<LaidPage> pages = Print(p);
    ASSERT_FALSE(pages.empty()) << p.what;
    for (size_t k = 0; k < pages.size(); ++k) {
      const QStringList faults = LayoutFaults(pages[k]);
      EXPECT_TRUE(faults.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
    }
  }
}

// The front date keeps its digits, and every glyph of it stands below the
// one before (a glyph's cell a tenth of an em inside, as the checker takes it).
TEST_F(A3SuCleanPages, TheFoldDatesStandWholeGlyphUnderGlyph) {
  for (const A3SuPrint& p : kPrints) {
    const std::vector<LaidPage> pages = Print(p);
    ASSERT_FALSE(pages.empty()) << p.what;
    const std::vector<LaidText> date = LaidGlyphsOf(pages.front(), QStringLiteral("公元2024年续修"));
    ASSERT_FALSE(date.empty()) << p.what << ": no front date with its digits";
    for (size_t i = 1; i < date.size(); ++i) {
      const double inset = date[i].em / 10;
      EXPECT_GE(date[i].box.top() + inset, date[i - 1].box.bottom() - date[i - 1].em / 10)
          << p.what << ": " << date[i - 1].text.toStdString() << " and " << date[i].text.toStdString();
    }
    const QStringList faults = LaidGlyphFaults(pages.front(), date);
    EXPECT_TRUE(faults.isEmpty()) << p.what << ":\n" << faults.join(u'\n').toStdString();
  }
}

// The printer lifts a member's columns after his name, and a carried text,
// by a name step for each name word: never onto the red line that joins
// the brothers of their band, nor the 提 of a fifth-band member onto it.
TEST_F(A3SuCleanPages, ConnectorsCrossNoGlyphOnThePrinterFace) {
  for (const A3SuPrint& p : kPrints) {
    if (!p.options.contains(QStringLiteral("--printer"))) continue;
    A3SuPrint lifted = p;
    lifted.options << "PRINT.PRINT_NAME_WORD=3" << "PRINT.DIFFER_COLOR=0";
    const std::vector<LaidPage> pages = Print(lifted);
    ASSERT_FALSE(pages.empty()) << p.what;
    for (size_t k = 0; k < pages.size(); ++k) {
      // The lines joining brothers alone, however short.
      LaidPage connectors = pages[k];
      std::erase_if(connectors.rules, [](const LaidRule& r) {
        return r.colour != QColor(255, 0, 0) || r.line.y1() != r.line.y2();
      });
      connectors.fills.clear();
      EXPECT_FALSE(connectors.rules.empty() && k == 0) << p.what << ": no red connectors";
      const QStringList faults = LayoutFaults(connectors, 0);
      EXPECT_TRUE(faults.isEmpty()) << p.what << ", sheet " << k + 1 << ":\n" << faults.join(u'\n').toStdString();
    }
  }
}

}  // namespace
