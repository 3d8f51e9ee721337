// The family pages of an Ou-style run on the recording surface: the family
// frames name each page's first generation, the range break writes the
// closing page's volume, generation range, date and page number before it
// turns the page, the last page gets its texts with a leading blank, the
// register styles and 并列配偶 write none, the register frame heads one page
// of a print with the address, and a PDF page carries its volume, date and
// page number once.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "store/TreeListData.h"
#include "styles/ou/OuPageRun.h"

namespace {

OuLayoutValues FamilyLayout() {
  OuLayoutValues l;
  l.geometry.topMargin = 100;
  l.geometry.frontMargin = 40;
  l.geometry.backMargin = 50;
  l.geometry.frameWidth = 480;
  l.geometry.frameBottom = 760;
  l.fishTailPos = 120;
  l.hallNamePos = 600;
  l.addressPos = 80;
  l.addressFontSize = 40;
  l.bookNamePos = 100;
  l.topBarPos = 85;
  l.nameBarPos = 70;
  l.firstPageNumber = 1;
  l.frontFirst = true;
  l.startGeneration = 3;
  l.frameGeneration = true;  // 边框世代
  l.bookName = QStringLiteral("陈氏宗谱");
  l.volumeNumber = QStringLiteral("卷二");
  l.address = QStringLiteral("福建");
  l.frontDate = QStringLiteral("甲子年");
  l.backDate = QStringLiteral("乙丑年");
  return l;
}

PrintConfig FamilyConfig() {
  PrintConfig c;
  c.m_strLineOut = QStringLiteral("33");
  c.m_strLineInter = QStringLiteral("16");
  c.m_strPageNumerals = QStringLiteral("0");
  c.m_strJuanWidth = QStringLiteral("60");
  c.m_strDateWidth = QStringLiteral("60");
  c.m_strBenameWidth = QStringLiteral("60");
  c.m_strTangWidth = QStringLiteral("60");
  c.m_strFish = QStringLiteral("0");
  c.m_nPrintAdobe = 1;
  return c;
}

QString LogLine(const OuRangeLogEntry& e) { return QStringLiteral("%1|%2|%3").arg(e.page).arg(e.text, e.pageText); }

QStringList RangeLines(const OuPageRun& r) {
  QStringList lines;
  for (const OuRangeLogEntry& e : r.rangeLog) lines << LogLine(e);
  return lines;
}

QStringList FrameLines(const OuPageRun& r) {
  QStringList lines;
  for (const BookFrameLogEntry& f : r.frameLog)
    lines << QStringLiteral("%1|%2|%3").arg(f.page).arg(f.routine, f.pageText);
  return lines;
}

class OuFamilyPages : public ::testing::Test {
 protected:
  OuPageRun& Start(int style, OuLayoutValues layout = FamilyLayout(), PrintConfig config = FamilyConfig(),
                   int outputMode = 0, int firstGeneration = 3) {
    run.reset();
    rs = std::make_unique<RecordedSurface>(outputMode);
    rs->surface.SetMainFontName(QStringLiteral("宋体"));
    EXPECT_EQ(rs->surface.OpenPrinter(), 0);
    layout_ = layout;
    config_ = config;
    run = std::make_unique<OuPageRun>(rs->surface, tree, layout_, config_);
    run->style = style;
    run->StartRun();
    run->OpenFirstPage(run->decorations.family, firstGeneration);
    return *run;
  }
  // The glyphs drawn on each page, in drawing order.
  QStringList PageTexts() const {
    QStringList pages;
    for (const RecordedCall& c : *rs->log) {
      if (c.op == u"begin-page")
        pages << QString();
      else if (c.op == u"text" && !pages.isEmpty())
        pages.last() += c.text;
    }
    return pages;
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  CTreeListData tree;
  OuLayoutValues layout_;
  PrintConfig config_;
  std::unique_ptr<RecordedSurface> rs;
  std::unique_ptr<OuPageRun> run;
};

TEST_F(OuFamilyPages, EachPageClosesWithTheGenerationsItHolds) {
  OuPageRun& r = Start(7);
  r.NoteGenerationLaid(3);
  r.NoteGenerationLaid(4);
  bool front = true;
  // Generation 5's heading does not fit: the page closes at generation 4,
  // the last laid on it, and the next page starts from 5.
  r.NextPageWithRange(5, &front);
  EXPECT_FALSE(front);
  EXPECT_EQ(r.frameGeneration, 5);
  // A page that only continues generation 5: the single-generation form.
  r.NextPageWithRange(5, &front);
  EXPECT_TRUE(front);
  r.NoteGenerationLaid(5);
  r.NoteGenerationLaid(6);
  r.DrawLastPageRange(6);
  EXPECT_EQ(RangeLines(r), QStringList({"1|三至四世 甲子年|1", "2|五世 乙丑年|2", "3| 五至六世 甲子年|3"}));
  EXPECT_EQ(FrameLines(r),
            QStringList({"1|DrawFamilyFrameFront|", "2|DrawFamilyFrameBack|", "3|DrawFamilyFrameFront|"}));
  // The texts stand on the page they close; the last page stays open.
  const QStringList pages = PageTexts();
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("卷二"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains(QStringLiteral("三至四世"))) << pages[0].toStdString();
  EXPECT_FALSE(pages[0].contains(QStringLiteral("五"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("五世")) && pages[1].contains(QStringLiteral("乙丑年")))
      << pages[1].toStdString();
  EXPECT_TRUE(pages[2].contains(QStringLiteral("五至六世")) && pages[2].contains(QStringLiteral("甲子年")))
      << pages[2].toStdString();
  EXPECT_EQ(rs->Calls(QStringLiteral("end-page")).size(), 2u);
}

TEST_F(OuFamilyPages, TheSettingsChooseTheRangeTextAndThePageNumber) {
  const struct {
    const char* what;
    bool frameGeneration;  // 边框世代
    const char* digits;    // PAGE
    bool deletePage;       // PRINT_DELETE_PAGE
    bool leftNumber;       // 左边页码
    const char* line;
    const char* numberGlyph;  // on the closing page, nullptr: no number drawn
  } cases[] = {
      {"plain", true, "0", false, false, "1|三至四世 甲子年|9", "9"},
      {"left number", true, "0", false, true, "1|三至四世 甲子年|9", "9"},
      {"no generations", false, "0", false, false, "1|甲子年|9", "9"},
      {"deleted numbers", true, "0", true, false, "1|三至四世 甲子年|", nullptr},
      {"chinese", true, "1", false, false, "1|三至四世 甲子年|九", "九"},
      {"chinese deleted", true, "1", true, false, "1|甲子年|", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OuLayoutValues layout = FamilyLayout();
    layout.frameGeneration = c.frameGeneration;
    layout.firstPageNumber = 9;
    layout.leftPageNumber = c.leftNumber;
    PrintConfig config = FamilyConfig();
    config.m_strPageNumerals = QString::fromUtf8(c.digits);
    config.m_nPrintDeletePage = c.deletePage ? 1 : 0;
    OuPageRun& r = Start(7, layout, config);
    r.NoteGenerationLaid(4);
    bool front = true;
    r.NextPageWithRange(5, &front);
    ASSERT_EQ(r.rangeLog.size(), 1u);
    EXPECT_EQ(LogLine(r.rangeLog[0]), QString::fromUtf8(c.line));
    const QString page = PageTexts().value(0);
    if (c.numberGlyph) {
      EXPECT_TRUE(page.contains(QString::fromUtf8(c.numberGlyph))) << page.toStdString();
    } else {
      EXPECT_FALSE(page.contains(u'9') || page.contains(QStringLiteral("九"))) << page.toStdString();
    }
  }
}

TEST_F(OuFamilyPages, RegisterStylesAndSideBySideWriteNoClosingTexts) {
  const struct {
    int style;
    const char* secondFrame;
  } cases[] = {
      {9, "2|DrawRegisterFrameBack|2"},
      {10, "2|DrawRegisterFrameBack|2"},
      {1, "2|DrawClassicBackFrame|2"},  // 并列配偶 turns its pages as the classic layout
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    OuPageRun& r = Start(c.style);
    r.NoteGenerationLaid(4);
    bool front = true;
    r.NextPageWithRange(5, &front);
    r.DrawLastPageRange(5);
    EXPECT_FALSE(front);
    EXPECT_TRUE(r.rangeLog.empty());
    ASSERT_EQ(r.frameLog.size(), 2u);
    EXPECT_EQ(FrameLines(r).last(), QString::fromUtf8(c.secondFrame));
    // The page still breaks: two pages, the first one ended.
    EXPECT_EQ(PageTexts().size(), 2);
  }
}

TEST_F(OuFamilyPages, TheRegisterFrameHeadsOnePageOfAPrintWithTheAddress) {
  const struct {
    int firstGeneration;  // of the first page; 起始世代 is 3
    std::vector<int> breaks;
    std::vector<bool> headed;  // the address on each page
  } cases[] = {
      {3, {3, 4}, {true, false, false}},
      // The first page framed for 起始世代 carries it, once.
      {2, {3, 3}, {false, true, false}},
  };
  for (const auto& c : cases) {
    OuPageRun& r = Start(9, FamilyLayout(), FamilyConfig(), 0, c.firstGeneration);
    bool front = true;
    for (int g : c.breaks) r.NextPageWithRange(g, &front);
    const QStringList pages = PageTexts();
    ASSERT_EQ(pages.size(), int(c.headed.size()));
    for (size_t k = 0; k < c.headed.size(); ++k) {
      EXPECT_EQ(pages[int(k)].contains(QStringLiteral("福建")), c.headed[k]) << c.firstGeneration << ' ' << k;
      // The boxed strip under FISH "0": the title on every page.
      EXPECT_TRUE(pages[int(k)].contains(QStringLiteral("陈氏宗谱"))) << pages[int(k)].toStdString();
    }
    EXPECT_EQ(r.columnState.openingState, 1);
  }
  // FISH "1": no strip at all.
  PrintConfig twoTails = FamilyConfig();
  twoTails.m_strFish = QStringLiteral("1");
  Start(10, FamilyLayout(), twoTails);
  EXPECT_FALSE(PageTexts().value(0).contains(QStringLiteral("陈氏宗谱")));
}

// A PDF family page closed through the range break carries one volume, one
// date and one page number: its frame leaves them to the closing texts, or
// under the register styles (no closing texts) draws them itself.
TEST_F(OuFamilyPages, APdfPageCarriesItsVolumeDateAndNumberOnce) {
  for (int style : {7, 6, 9}) {
    SCOPED_TRACE(style);
    OuPageRun& r = Start(style, FamilyLayout(), FamilyConfig(), 1);
    QStringList shown;
    r.showStatus = [&shown](const QString& text) { shown << text; };
    r.NoteGenerationLaid(3);
    bool front = true;
    r.NextPageWithRange(4, &front);
    r.DrawLastPageRange(4);
    const QStringList pages = PageTexts();
    ASSERT_EQ(pages.size(), 2);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(pages[k].count(QStringLiteral("卷")), 1) << pages[k].toStdString();
      EXPECT_EQ(pages[k].count(k == 0 ? QStringLiteral("甲") : QStringLiteral("乙")), 1) << pages[k].toStdString();
      EXPECT_EQ(pages[k].count(QString::number(k + 1)), 1) << pages[k].toStdString();
    }
    EXPECT_EQ(shown, QStringList({"打印页码,2"}));  // the page the break opened
    EXPECT_EQ(r.frameLog.back().routine, "DrawFamilyFrameBackPdf");
  }
}

}  // namespace
