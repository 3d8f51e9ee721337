// The page geometry of framed chart pages and the frames drawn from it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChartFixture.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "chart/ChartPageFrames.h"
#include "chart/ChartPageGeometry.h"
#include "platform/IniFile.h"
#include "print/PrintRX.h"

namespace {

// Every value has a default that applies when the settings file is absent, so a missing file is
// not an error. The expected numbers are whole because fractions are cut off.
TEST(ChartPageGeometry, DefaultsWithoutKeyIni) {
  TempWorkingFolder folder(false);
  const ChartPageGeometry g = ChartPageGeometry::ReadSu(600, folder.file(QStringLiteral("key.ini")));
  EXPECT_EQ(g.frontMargin, 79);
  EXPECT_EQ(g.backMargin, 90);
  EXPECT_EQ(g.top, 212);
  EXPECT_EQ(g.width, 1315);
  EXPECT_EQ(g.bottom, 2125);
  EXPECT_EQ(g.hallY, 1700);
  EXPECT_EQ(g.fishY, 850);
  EXPECT_EQ(g.addressY, 226);
  EXPECT_EQ(g.pageBase, 1);
  EXPECT_EQ(g.headingSize, 208);
  const ChartSheetGeometry s = ChartSheetGeometry::Read(folder.file(QStringLiteral("key.ini")));
  EXPECT_EQ(s.width, 3033);
  EXPECT_EQ(s.bottom, 2451);  // 2239.37 + the sheet top 212, truncated after the sum
  EXPECT_EQ(s.fold, 85);
  EXPECT_EQ(s.volumeWidth, 283);
  EXPECT_EQ(s.volumeHeight, 8);
}

// Converted lengths lose their fraction rather than being rounded: 28.5 becomes 28.5 * 72 / 25.4 =
// 80.79 and is stored as 80. Text that is not a number counts as 0 and does not bring back the
// default, which would be 1 for the page base and 212 for the top.
TEST(ChartPageGeometry, TypedValuesAreConvertedAndTruncated) {
  TempWorkingFolder folder(false);
  const QString ini = folder.file(QStringLiteral("key.ini"));
  struct Case {
    const char* key;
    const char* value;
    // A pointer to member lets one loop check a different field for each key.
    int ChartPageGeometry::*field;
    int expected;
  };
  const Case cases[] = {
      {"WIDTH", "178", &ChartPageGeometry::width, 459},  // 504.57 less 45
      {"LEFT", "28.5", &ChartPageGeometry::frontMargin, 80},
      {"PRINT_PAGE", "0", &ChartPageGeometry::pageBase, 0},
      {"PRINT_PAGE", "abc", &ChartPageGeometry::pageBase, 0},
      {"TOP", "x", &ChartPageGeometry::top, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The cases share one file and their keys pile up in it, so each case checks only the field
    // its own key sets.
    ASSERT_TRUE(IniFile::WriteString(QStringLiteral("SPRINT"), QString::fromLatin1(c.key),
                                     QString::fromLatin1(c.value), ini));
    EXPECT_EQ(ChartPageGeometry::ReadSu(600, ini).*c.field, c.expected);
  }
}

// Draws page frames onto a recording surface whose document and page are already started. The page
// state is a member, so page numbers run on from one Draw to the next within a test unless the
// test resets it.
class ChartFramePageTest : public ChartFixture {
 protected:
  ChartFramePageTest() : surface(0) {
    surface.surface.OpenPrinter();
    surface.surface.StartDoc();
    surface.surface.StartPage();
    tree.Config().m_strPageNumerals = QStringLiteral("0");
    tree.Config().m_strFish = QStringLiteral("0");
    options.printFrame = 1;
  }
  // All frames go onto the one started page; only the numbering state moves forward. The log is
  // new for each call, while the surface keeps its recorded calls until it is cleared.
  ChartPrintLog Draw(int pages) {
    ChartPrintLog log;
    for (int i = 0; i < pages; ++i) DrawChartPageFrame(surface.surface, chart, tree, options, page, log);
    return log;
  }
  // The texts drawn with their top-left corners, device units.
  QStringList Texts() const {
    QStringList texts;
    for (const RecordedCall& c : surface.Calls(QStringLiteral("text"))) texts << c.text;
    return texts;
  }

  // Declared ahead of the surface, so it already exists when the constructor opens the printer.
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Hall"), 1, QSizeF(1500, 2250)}};
  TempWorkingFolder folder;
  RecordedSurface surface;
  ChartPrintOptions options;
  ChartPageState page;
};

TEST_F(ChartFramePageTest, PageNumbersFollowTheSwitches) {
  struct Case {
    const char* name;
    QString digits;
    int deletePage;
    int horizontal;
    QString third;  // the number the third page logs
  };
  const Case cases[] = {
      {"Arabic", QStringLiteral("0"), 0, 0, QStringLiteral("3")},
      {"Chinese", QStringLiteral("1"), 0, 0, QStringLiteral("三")},
      {"no page number", QStringLiteral("0"), 1, 0, QString()},
      {"turned pages carry none", QStringLiteral("0"), 0, 1, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.Config().m_strPageNumerals = c.digits;
    tree.Config().m_nPrintDeletePage = c.deletePage;
    options.frameHorizontal = c.horizontal;
    // Restarts the numbering; without this the second case would log 6 for its third page instead
    // of 3.
    page = ChartPageState();
    const ChartPrintLog log = Draw(3);
    ASSERT_EQ(log.frames.size(), 3u);
    EXPECT_EQ(log.frames[2].pageText, c.third);
    // The counter goes on whether or not the number is drawn, but not on turned pages.
    EXPECT_EQ(page.numbering.PageIndex(), c.horizontal ? 0 : 3);
  }
}

// A counter of 2 makes the next page number 3. The expected height is (2125 + 10) * 600 / 72 =
// 17791 units in whole numbers, with a tolerance of 12 points, or 100 units.
TEST_F(ChartFramePageTest, ArabicNumberStandsBelowTheBottomRule) {
  page.numbering.pageCounter = 2;
  Draw(1);
  const std::vector<RecordedCall> texts = surface.Calls(QStringLiteral("text"));
  const auto three = std::find_if(texts.begin(), texts.end(), [](const RecordedCall& c) { return c.text == u"3"; });
  ASSERT_NE(three, texts.end()) << surface.Dump().toStdString();
  // 10 points below the bottom rule at 2125 points, in device units.
  EXPECT_NEAR(three->points.at(0).y(), (2125 + 10) * 600 / 72, 600.0 / 72 * 12);
}

TEST_F(ChartFramePageTest, OneFishTailUnlessAsked) {
  struct Case {
    QString fish;
    std::size_t tails;
  };
  for (const Case& c : {Case{QStringLiteral("0"), 1}, Case{QStringLiteral("1"), 2}}) {
    SCOPED_TRACE(c.fish.toStdString());
    tree.Config().m_strFish = c.fish;
    // Recorded calls add up, so without clearing, the second case would count the first one's tail
    // as well and find three.
    surface.Clear();
    Draw(1);
    EXPECT_EQ(surface.Calls(QStringLiteral("polygon")).size(), c.tails);
  }
}

// A sheet holds two pages and uses up two numbers, so the second sheet continues with 3 and 4. The
// logged text joins both halves with a bar, and the routine name shows that the sheet variant drew
// the frame.
TEST_F(ChartFramePageTest, SheetsNumberBothHalves) {
  options.a3 = 1;
  const ChartPrintLog log = Draw(2);
  ASSERT_EQ(log.frames.size(), 2u);
  EXPECT_EQ(log.frames[0].pageText, u"1|2");
  EXPECT_EQ(log.frames[1].pageText, u"3|4");
  EXPECT_EQ(log.frames[0].routine, u"PaintSheetFrame");
}

}  // namespace
