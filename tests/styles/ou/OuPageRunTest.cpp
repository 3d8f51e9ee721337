// The page sequence of an Ou-style run: sides alternate whichever break
// turns the page, the first page carries 起始页码 on either side, the book is
// one print document or one a page as the print configuration says, each
// break draws its layout's decoration pair and the table and modern
// layouts resume below the top margin.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "styles/ou/OuPageRun.h"

namespace {

OuLayoutValues Layout() {
  OuLayoutValues l;
  l.geometry.topMargin = 100;
  l.geometry.frontMargin = 40;
  l.geometry.backMargin = 50;
  l.geometry.frameWidth = 480;
  l.geometry.frameBottom = 800;
  l.fishTailPos = 300;
  l.hallNamePos = 600;
  l.addressPos = 80;
  l.topBarPos = 85;
  l.nameBarPos = 70;
  l.firstPageNumber = 1;
  l.frontFirst = true;
  l.bookName = QStringLiteral("陈氏宗谱");
  l.frontDate = QStringLiteral("甲子年");
  l.backDate = QStringLiteral("乙丑年");
  return l;
}

PrintConfig Config() {
  PrintConfig c;
  c.m_strLineOut = QStringLiteral("33");
  c.m_strLineInter = QStringLiteral("16");
  c.m_strPageNumerals = QStringLiteral("0");
  c.m_nPrintAdobe = 1;
  return c;
}

// A decoration pair that notes what it was asked to draw, and the side
// flag as it stood while it drew.
struct Noted {
  std::vector<QString> drawn;
  std::vector<int> generations;
  std::vector<bool> flagWhileDrawing;
  bool* flag = nullptr;

  OuDecoration Pair(const QString& name) {
    const auto side = [this](QString routine) {
      return OuDecorationSide{routine, [this, routine](OuPageRun&, int generation) {
                                drawn.push_back(routine);
                                generations.push_back(generation);
                                if (flag) flagWhileDrawing.push_back(*flag);
                              }};
    };
    return {side(name + QStringLiteral("Front")), side(name + QStringLiteral("Back"))};
  }
};

class OuPageRunTest : public ::testing::Test {
 protected:
  // A run on a printer page already started and counted, as a driver
  // leaves its first page.
  OuPageRun& Start(OuLayoutValues layout = Layout(), PrintConfig config = Config(), int outputMode = 0) {
    run.reset();
    rs = std::make_unique<RecordedSurface>(outputMode);
    rs->surface.SetMainFontName(QStringLiteral("宋体"));
    EXPECT_EQ(rs->surface.OpenPrinter(), 0);
    layout_ = layout;
    config_ = config;
    run = std::make_unique<OuPageRun>(rs->surface, tree, layout_, config_);
    run->StartRun();
    run->OpenFirstPage({}, 0);
    return *run;
  }
  int Documents() const { return int(rs->Calls(QStringLiteral("begin-document")).size()); }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  CTreeListData tree;
  OuLayoutValues layout_;
  PrintConfig config_;
  std::unique_ptr<RecordedSurface> rs;
  std::unique_ptr<OuPageRun> run;
};

TEST_F(OuPageRunTest, BreaksAlternateSidesAndTheFirstPageCarriesTheStartPage) {
  const struct {
    bool frontFirst;
    int startPage;
    const char* digits;  // the PAGE setting
    std::vector<bool> sides;
    QStringList frames;
  } cases[] = {
      {true, 1, "0", {true, false, true, false},
       {"1|DrawClassicFrontFrame|1", "2|DrawClassicBackFrame|2", "3|DrawClassicFrontFrame|3",
        "4|DrawClassicBackFrame|4"}},
      // 反面: the first page is a back page, and still page 起始页码.
      {false, 7, "0", {false, true, false, true},
       {"1|DrawClassicBackFrame|7", "2|DrawClassicFrontFrame|8", "3|DrawClassicBackFrame|9",
        "4|DrawClassicFrontFrame|10"}},
      {true, 9, "1", {true, false, true, false},
       {"1|DrawClassicFrontFrame|九", "2|DrawClassicBackFrame|一〇", "3|DrawClassicFrontFrame|一一",
        "4|DrawClassicBackFrame|一二"}},
  };
  for (const auto& c : cases) {
    OuLayoutValues layout = Layout();
    layout.frontFirst = c.frontFirst;
    layout.firstPageNumber = c.startPage;
    PrintConfig config = Config();
    config.m_strPageNumerals = QString::fromUtf8(c.digits);
    OuPageRun& r = Start(layout, config);
    std::vector<bool> sides{r.FrontPage()};
    r.Decorate(r.decorations.classic, 3);
    for (int i = 0; i < 3; ++i) {
      bool front = !sides.back();  // a stale value the break overwrites
      r.NextPage(3, &front);
      EXPECT_EQ(front, r.FrontPage());
      sides.push_back(front);
    }
    EXPECT_EQ(sides, c.sides) << c.startPage;
    QStringList frames;
    for (const BookFrameLogEntry& f : r.frameLog) frames << QStringLiteral("%1|%2|%3").arg(f.page).arg(f.routine, f.pageText);
    EXPECT_EQ(frames, c.frames) << c.startPage;
    EXPECT_EQ(r.sequence.pages.size(), 4u);
  }
}

TEST_F(OuPageRunTest, TheBookIsOneDocumentOrOneAPageAsTheConfigurationSays) {
  const struct {
    const char* single;  // [CONTENT] PRINT_SINGLE, nullptr: not in key.ini
    const char* adobe;   // [CONTENT] PRINT_ADOBE
    int documents;       // after three breaks on a printer
  } cases[] = {
      {nullptr, nullptr, 1},  // PRINT_ADOBE's default "1"
      {"MULTI", "1", 1},      {"SINGLE", "0", 1}, {"MULTI", "0", 4},
      {"single", "0", 4},     // exact and case-sensitive
      {"Single", "0", 4},     {nullptr, "0", 4},  {"MULTI", "01", 4},
  };
  TempWorkingFolder database;
  for (const auto& c : cases) {
    IniFile::DeleteSection(QStringLiteral("CONTENT"), QStringLiteral(".\\key.ini"));
    if (c.single) IniFile::WriteString("CONTENT", "PRINT_SINGLE", QString::fromUtf8(c.single), ".\\key.ini");
    if (c.adobe) IniFile::WriteString("CONTENT", "PRINT_ADOBE", QString::fromUtf8(c.adobe), ".\\key.ini");
    CTreeListData loaded;
    loaded.LoadPrintConfig();
    OuPageRun& r = Start(Layout(), loaded.Config());
    EXPECT_EQ(r.SingleDocument(), c.documents == 1) << (c.single ? c.single : "-") << ' ' << (c.adobe ? c.adobe : "-");
    int y = 0, y2 = 0;
    bool front = true;
    r.NextPage(1, &front);
    r.NextPageTable(&y, &y2);
    r.NextPageCustomer(1, &front);
    EXPECT_EQ(Documents(), c.documents) << (c.single ? c.single : "-") << ' ' << (c.adobe ? c.adobe : "-");
    // Every document begun is finished.
    r.CloseLastPage();
    EXPECT_EQ(int(rs->Calls(QStringLiteral("end-document")).size()), c.documents);
    EXPECT_EQ(rs->Calls(QStringLiteral("begin-page")).size(), rs->Calls(QStringLiteral("end-page")).size());
  }
}

TEST_F(OuPageRunTest, EachBreakDrawsItsLayoutsPairAndReportsWhatItsLayoutReads) {
  OuPageRun& r = Start();
  Noted noted;
  bool front = true;
  noted.flag = &front;
  r.decorations.modernStamp = noted.Pair("Modern");
  r.decorations.tableStamp = noted.Pair("Table");
  r.decorations.table2Stamp = noted.Pair("Table2");
  r.decorations.tableFrame = noted.Pair("TableFrame");
  r.decorations.lineageStamp = noted.Pair("Lineage");
  r.decorations.picture = noted.Pair("Picture");
  const struct {
    const char* what;
    std::function<void(int*, int*)> turn;
    int resume;  // TOP 100 less 35, 45, 40, 50
  } resuming[] = {
      {"ModernBack", [&](int* y, int* y2) { r.NextPageModern(y, y2); }, 65},
      {"TableFront", [&](int* y, int* y2) { r.NextPageTable(y, y2); }, 55},
      {"Table2Back", [&](int* y, int* y2) { r.NextPageTable2(y, y2); }, 60},
      {"TableFrameFront", [&](int* y, int* y2) { r.NextPageTableFramed(y, y2); }, 50},
  };
  for (const auto& c : resuming) {
    int y = 0, y2 = 0;
    c.turn(&y, &y2);
    EXPECT_EQ(noted.drawn.back(), QString::fromUtf8(c.what));
    EXPECT_EQ(y, c.resume) << c.what;
    EXPECT_EQ(y2, c.resume) << c.what;
  }
  // The lineage stamp gets the first generation of its header row.
  int first = 12;
  r.NextPageLineage(&first);
  EXPECT_EQ(noted.drawn.back(), "LineageBack");
  EXPECT_EQ(noted.generations.back(), 12);
  // The picture breaks: one passes the generation on and sets the side
  // before drawing; the other draws for generation 0 and sets it after.
  front = false;
  r.NextPagePicture(8, &front);
  EXPECT_EQ(noted.drawn.back(), "PictureFront");
  EXPECT_EQ(noted.generations.back(), 8);
  EXPECT_TRUE(noted.flagWhileDrawing.back());
  r.NextPagePicture2(&front);
  EXPECT_EQ(noted.drawn.back(), "PictureBack");
  EXPECT_EQ(noted.generations.back(), 0);
  EXPECT_TRUE(noted.flagWhileDrawing.back());  // still the earlier page's side
  EXPECT_FALSE(front);
  EXPECT_EQ(r.sequence.pageCounter, 8);
}

TEST_F(OuPageRunTest, TheGeneralBreakFramesSpousePageStylesAsTheFamilyLayout) {
  OuLayoutValues layout = Layout();
  layout.spousePages = true;  // 配偶打印: 世代版式 and the register styles
  OuPageRun& r = Start(layout);
  Noted noted;
  r.decorations.family = noted.Pair("Family");
  bool front = true;
  r.NextPage(4, &front);
  r.NextPage(5, &front);
  EXPECT_EQ(noted.drawn, std::vector<QString>({"FamilyBack", "FamilyFront"}));
  EXPECT_EQ(noted.generations, std::vector<int>({4, 5}));
  EXPECT_TRUE(r.frameLog.empty());  // no classic frame
  // A pair not made yet turns the page and draws nothing.
  r.decorations.family = {};
  r.NextPage(5, &front);
  EXPECT_FALSE(front);
  EXPECT_EQ(r.sequence.pages.size(), 4u);
  EXPECT_TRUE(r.frameLog.empty());
}

TEST_F(OuPageRunTest, AClassicPdfPageShowsItsNumberInTheStatusBar) {
  OuLayoutValues layout = Layout();
  layout.firstPageNumber = 20;
  OuPageRun& r = Start(layout, Config(), 1);
  QStringList shown;
  r.showStatus = [&shown](const QString& text) { shown << text; };
  r.Decorate(r.decorations.classic, 1);
  bool front = true;
  r.NextPage(1, &front);
  r.NextPageCustomer(1, &front);  // the customer frames show nothing
  EXPECT_EQ(shown, QStringList({"打印页码,20", "打印页码,21"}));
  EXPECT_EQ(r.frameLog.back().routine, "DrawCustomerFrontFrame");
}

TEST_F(OuPageRunTest, TheFirstPageGetsItsDecorationToo) {
  OuLayoutValues layout = Layout();
  layout.frontFirst = false;
  OuPageRun& r = Start(layout);
  // The run starts again on the same surface, its first page framed.
  r.CloseLastPage();
  r.StartRun();
  r.OpenFirstPage(r.decorations.customer, 2);
  EXPECT_EQ(r.frameLog.size(), 1u);
  EXPECT_EQ(r.frameLog.back().routine, "DrawCustomerBackFrame");
}

TEST_F(OuPageRunTest, TheProgressWindowCancelsTheRun) {
  OuPageRun& r = Start();
  r.pageStarted = [](int printed) { return printed < 3; };
  bool front = true;
  r.NextPage(1, &front);
  EXPECT_FALSE(r.sequence.aborted);
  r.NextPage(1, &front);
  EXPECT_TRUE(r.sequence.Cancelled());
}

}  // namespace
