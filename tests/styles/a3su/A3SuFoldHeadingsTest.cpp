// The fold strip of the A3 Su-style biography sheet holds its texts apart
// for any heading length: the book name, volume, dates, hall name and page
// numbers of 1 to 8 glyphs, printed on both faces with the page numbers
// under the frame or up the fold beside a lower fish tail, stand in the
// strip without meeting each other, the fold rules or the fish tails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"
#include "PageLayout.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"

namespace {

// How many glyphs each heading has.
struct HeadingLengths {
  int bookName;
  int volume;
  int hallName;
  int dates;
  // Print settings over the frame's: larger date glyphs set off by a word
  // position, where the front date's turned digits reach further across
  // its widely spaced column than its upright glyphs.
  QStringList keys = {};
};

// The headings of those lengths, cut from texts of 8 glyphs or more (the
// front date with its year in single-byte digits).
QStringList HeadingsOf(const HeadingLengths& n) {
  const auto cut = [](const char* label, const char* text, int glyphs) {
    return QString::fromUtf8(label) + u'=' + QString::fromUtf8(text).left(glyphs);
  };
  return {cut("家谱名称", "西河林氏大宗族谱", n.bookName), cut("卷号", "卷一之上二三四五", n.volume),
          cut("堂号", "河敦本颍川世德堂", n.hallName),   cut("续修日期", "公元2024年续修", n.dates),
          cut("反面日期", "甲辰年冬月吉日重", n.dates),   cut("地址", "晋江安海镇西垵村", 4)};
}

const HeadingLengths kLengths[] = {{1, 1, 1, 1},
                                   {4, 4, 4, 4},
                                   {8, 8, 8, 8},
                                   {8, 1, 8, 8},
                                   {1, 8, 1, 8},
                                   {2, 8, 4, 8, {"PRINT.DATE_WIDTH=24", "PRINT.WORD_POS=2"}}};

TEST(A3SuFoldHeadings, TheFoldTextsStandApartForEveryHeadingLength) {
  QTemporaryDir dir;
  ASSERT_TRUE(SuBookFixture::Create(dir.path()));
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("fold.pdf"));
  for (const HeadingLengths& n : kLengths)
    for (const bool printer : {false, true})
      for (const bool foldNumbers : {false, true}) {
        const QStringList headings = HeadingsOf(n);
        const std::string what = (headings + n.keys).join(u' ').toStdString() + (printer ? ", printer" : ", PDF") +
                                 (foldNumbers ? ", numbers up the fold" : "");
        ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
        // The places 普通设置 gives the fixture's own headings: the print
        // moves them for these.
        QStringList args = QStringList{"a3su-book", "陈氏", pdf, "--mode", "biography"} + A3SuFramePrintKeys() +
                           A3SuHeadingPlaces() + headings + n.keys;
        if (foldNumbers) args << "PRINT.PAGE=1" << "PRINT.FISH=1";
        if (printer) args << "--printer";
        const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
        QFile dump(pdf + QStringLiteral(".layout"));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
        const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
        ASSERT_FALSE(pages.empty()) << what;
        for (size_t k = 0; k < pages.size(); ++k) {
          const QStringList faults = FoldStripFaults(pages[k]);
          EXPECT_TRUE(faults.isEmpty()) << what << ", sheet " << k + 1 << ":\n  "
                                        << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
        }
      }
}

// The lineage sheet's fold sets the date above its upper fish tail, the
// native place under it and the page number going up to the lower one, and
// the hall name under that. The form places the tails for the spread's
// book name, which the lineage fold does not print, and the print
// configuration's presets bring their own places: the tails stood 7 mm
// apart, or left the native place no room above the page number. The
// print moves the tails, else sets the fold's texts smaller, so that
// nothing in the strip meets anything else. (The checker's fold-strip
// search looks about the paper's middle; the lineage sheet is drawn on the
// left of a larger paper, so the whole sheet is read.)
TEST(A3SuFoldHeadings, TheLineageFoldHoldsItsTextsWhereverItsFishTailsStand) {
  QTemporaryDir dir;
  ASSERT_TRUE(StressGenealogy::Create(dir.path()));
  ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(dir.path()).filePath(QStringLiteral("lineage.pdf"));
  struct Case {
    HeadingLengths glyphs;
    const char* configPreset;  // the print configuration's preset chosen first, if any
  };
  const Case cases[] = {{{1, 1, 8, 8}, nullptr},
                        {{8, 8, 8, 8}, nullptr},
                        {{8, 1, 7, 3}, nullptr},
                        {{4, 4, 4, 4}, "欧式普通设置"},
                        {{6, 4, 7, 3}, "欧式普通设置"}};
  for (const Case& c : cases)
    for (const bool printer : {false, true}) {
      const QStringList headings = HeadingsOf(c.glyphs);
      const std::string what = headings.join(u' ').toStdString() +
                               (c.configPreset ? std::string(", ") + c.configPreset : std::string()) +
                               (printer ? ", printer" : ", PDF");
      ASSERT_TRUE(SuBookFixture::WritePrintKeys(dir.path()));
      if (c.configPreset) {
        ASSERT_EQ(RunDriverIn(dir.path(), {"print-preset", QString::fromUtf8(c.configPreset)}).exitCode, 0) << what;
      }
      QStringList args = QStringList{"a3su-book", StressGenealogy::Name(), pdf, "--mode", "lineage"} +
                         A3SuFramePrintKeys() + headings + QStringList{"typeset", "print"};
      if (printer) args << "--printer";
      const ProcessOutput run = RunDriverWithLayoutIn(dir.path(), args);
      ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out.toStdString();
      QFile dump(pdf + QStringLiteral(".layout"));
      ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << what;
      const std::vector<LaidPage> pages = ReadLayoutText(QString::fromUtf8(dump.readAll()));
      ASSERT_FALSE(pages.empty()) << what;
      for (size_t k = 0; k < pages.size(); ++k) {
        const QStringList faults = LayoutFaults(pages[k]);
        EXPECT_TRUE(faults.isEmpty()) << what << ", sheet " << k + 1 << ":\n  "
                                      << faults.mid(0, 6).join(QStringLiteral("\n  ")).toStdString();
      }
    }
}

}  // namespace
