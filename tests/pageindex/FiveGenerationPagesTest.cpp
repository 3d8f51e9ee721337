// The five-generation print manager: its band labels and member texts, and
// through clanbook-driver five-gen the pages it shows and prints.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "pageindex/FiveGenerationFrames.h"
#include "pageindex/FiveGenerationPages.h"

namespace {

TEST(FiveGenerationLabels, CompactNumeralsUpTo216) {
  const std::pair<int, const char*> cases[] = {{1, "第 一 世"},     {5, "第 五 世"},       {11, "第 十一 世"},
                                               {21, "第 二一 世"},   {30, "第 三十 世"},    {100, "第 一〇〇 世"},
                                               {216, "第 二一六 世"}, {217, "第  世"},       {0, "第  世"}};
  for (const auto& [generation, label] : cases)
    EXPECT_EQ(FiveGenerationLabel(generation), QString::fromUtf8(label)) << generation;
}

TEST(FiveGenerationLabels, FramesLabelTheBlocksFiveBandsInTheirBoxes) {
  FiveGenerationHeadings h;
  h.bodySize = 30;
  // Odd pages keep the fold column on the right, the boxes left of it.
  const PageFrame odd = FiveGenerationPrintedFrame(true, 1, h);
  const PageFrame even = FiveGenerationPrintedFrame(false, 21, h);
  const FrameText* first = odd.Get<FrameText>(FrameElementName("label 1"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, QString::fromUtf8("第 一 世"));
  // Centred across its box (480 ... 500), glyphs 80 high and 2/3 of that wide.
  EXPECT_EQ(first->x, 484);
  EXPECT_EQ(first->y, 128);
  EXPECT_EQ(first->w, 53);
  EXPECT_EQ(first->h, 80);
  const FrameText* fifth = even.Get<FrameText>(FrameElementName("label 5"));
  ASSERT_TRUE(fifth);
  EXPECT_EQ(fifth->text, QString::fromUtf8("第 二五 世"));
  EXPECT_EQ(fifth->x, 509);
  // A numeral of two glyphs: the label rises to end 2 points above the box's foot.
  EXPECT_EQ(fifth->y, 621);
  const PageFrame previewFrame = FiveGenerationPreviewFrame(30, h);
  const FrameText* preview = previewFrame.Get<FrameText>(FrameElementName("label 1"));
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->text, QString::fromUtf8("第 三十 世"));
  EXPECT_EQ(preview->x, 337);
  EXPECT_EQ(preview->y, 39);
}

// A typed size whose printed glyphs fall below the smallest legible size
// (5 points: 42 printer units) is refused naming its field; the smallest
// the floor allows is set. The body glyph is 30 units over 正文大小, the
// headings' 50 over 标题大小.
TEST(FiveGenerationSizes, ASizeBelowTheSmallestLegibleOneIsRefusedNamingItsField) {
  const struct {
    int title, body;
    const char* message;
  } cases[] = {{30, 30, ""},
               {30, 1, "正文大小设置不正确，请修改！"},
               {30, 11, "正文大小设置不正确，请修改！"},
               {30, 12, ""},
               {-9, 30, "标题大小设置不正确，请修改！"},
               {-8, 30, ""}};
  for (const auto& c : cases) {
    FiveGenerationHeadings h;
    h.titleSize = c.title;
    h.bodySize = c.body;
    EXPECT_EQ(FiveGenerationSizeRefusal(h), QString::fromUtf8(c.message)) << c.title << ' ' << c.body;
  }
}

TEST(FiveGenerationMemberTexts, MembersAndAncestorsOnPaperAndOnScreen) {
  FiveGenerationMember m;
  m.name = QString::fromUtf8("永福");
  m.listnumName = QString::fromUtf8("行二");
  m.bdate = "1901";
  m.date2 = "1950";
  m.wife = QString::fromUtf8("林氏");
  m.spouseText = QString::fromUtf8("林氏生1903纪1960 ");
  const std::pair<const char*, const char*> cases[] = {
      {"男", "[永福]T行二生1901纪1950T贤配林氏生1903纪1960 "},
      {"女", "[永福 女]T行二生1901纪1950T贤配林氏生1903纪1960 "},
      {"", "[永福 女]T行二生1901纪1950T贤配林氏生1903纪1960 "},
  };
  for (const auto& [sex, text] : cases) {
    m.sex = QString::fromUtf8(sex);
    EXPECT_EQ(FiveGenerationPrintedText(m, false), QString::fromUtf8(text)) << sex;
    // An ancestor and the preview never show the sex.
    EXPECT_EQ(FiveGenerationPrintedText(m, true), QString::fromUtf8("[永福]T行二生1901纪1950T贤配林氏生1903纪1960 "));
    EXPECT_EQ(FiveGenerationPreviewText(m), QString::fromUtf8("[永福]T贤配林氏行二生1901纪1950"));
  }
}

// A member's columns stay within the band's room and a year is never cut
// between two columns: the column begins before a number that would pass
// the room, and where the column routine itself begins one before a number
// its count cannot hold, the room is counted from there.
TEST(FiveGenerationMemberTexts, ColumnsKeepTheirRoomAndEveryYearWhole) {
  struct Case {
    const char* text;
    int maxAdvances;
    double perColumn;
    const char* set;
  };
  const Case cases[] = {
      {"[永福]T行二生1901纪1950T贤配林氏生1903纪1960 ", 6, 10, "[永福]T行二生T1901纪T1950T贤配林氏生T1903纪T1960 "},
      {"[永福]T行二生1901纪1950", 8, 20, "[永福]T行二生1901纪T1950"},
      // The routine counts a digit a place: its count of ten begins the
      // column before the year, and the room is counted from there.
      {"[永福]T行二生1901纪1950", 8, 10, "[永福]T行二生1901纪1950"},
      {"生1901纪1950", 5, 2.5, "生1901纪1950"},
      {"行二三四五六七八九", 4, 100, "行二三四T五六七八T九"},
      {"[永福]T生123456789", 4, 100, "[永福]T生123T4567T89"},
      // A pause mark never heads a column: the glyph or the number before
      // it goes on with it, whether the band's room or the routine's count
      // of ten would break before the mark.
      {"[永福]T行一生1931纪52，葬于祖山", 20, 10, "[永福]T行一生1931纪T52，葬于祖山"},
      {"行一生纪甲乙丙，丁", 7, 10, "行一生纪甲乙T丙，丁"},
      {"行一生纪甲1952，丁", 9, 10, "行一生纪甲T1952，丁"},
      // A mark after a column's only glyph stays where it falls.
      {"甲，乙", 1, 10, "甲T，T乙"},
      // The routine counts a blank a place, as it moves down one: its own
      // break after a column of five holding one comes where the room's
      // would, and no second break leaves an empty column.
      {"行二 生于甲辰年", 5, 5, "行二 生于甲辰年"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FiveGenerationColumnsWithin(QString::fromUtf8(c.text), c.maxAdvances, c.perColumn), QString::fromUtf8(c.set))
        << c.text;
}

// Where a member's last column stands (a page turns before a brother whose
// last column would pass the frame's inner side): a column break inside the
// name moves the next column by the name's step, two body steps (36 points
// at 正文大小 90), the columns of the rest one step each.
TEST(FiveGenerationMemberTexts, TheLastColumnCountsTheNamesWiderBreak) {
  const struct {
    const char* text;
    int lastColumn;
  } cases[] = {
      {"[陈德]T行二生纪T贤配", 199 - 2 * 36},
      // The band (120 points) holds two 21.6-point name glyphs a column.
      {"[陈德二]T行二生纪T贤配", 199 - 4 * 36},
      {"[陈德二三四]T行二生纪T贤配", 199 - 6 * 36},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FiveGenerationMemberTextLastColumn(199, QString::fromUtf8(c.text), 120, 120), c.lastColumn) << c.text;
}

// Seven generations: one family a band, a daughter beside her brother in
// the third, the sixth generation starting the second block.
class FiveGenerationRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    for (const char* genealogy : {"陈氏", "林氏"}) ASSERT_EQ(Driver({"create", genealogy}).exitCode, 0);
    const char* chain[][3] = {{"陈氏", "一", "男"}, {"一", "二", "男"}, {"二", "三甲", "男"}, {"二", "三乙", "女"},
                              {"三甲", "四", "男"}, {"四", "五", "男"},   {"五", "六", "男"},   {"六", "七", "男"}};
    for (const auto& [parent, name, sex] : chain)
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, sex}).exitCode, 0) << name;
    ASSERT_EQ(Driver({"add-spouse", "陈氏", "二", "林氏"}).exitCode, 0);
    // A namesake elsewhere, with a spouse of its own.
    ASSERT_EQ(Driver({"add-member", "林氏", "林氏", "二", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-spouse", "林氏", "二", "黄氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  ProcessOutput FiveGen(QStringList options) {
    options.prepend(dir.filePath("out.pdf"));
    options.prepend("陈氏");
    options.prepend("five-gen");
    return Driver(options);
  }
  QTemporaryDir dir;
};

TEST_F(FiveGenerationRun, ContinuousPrintsEveryFamilyToTheLastGenerationThenStops) {
  const ProcessOutput out = FiveGen({"--continuous"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  // One document a page, no blank page after the seventh generation.
  EXPECT_TRUE(lines.contains("pages=7")) << out.out.toStdString();
  EXPECT_TRUE(lines.contains("jobs=7"));
  const QStringList pages = lines.filter(QRegularExpression("^page="));
  EXPECT_EQ(pages, QStringList({"page=1|odd|1", "page=2|even|2", "page=3|odd|3", "page=4|even|4", "page=5|odd|5",
                                "page=6|even|1", "page=7|odd|2"}));
  const QStringList texts = lines.filter(QRegularExpression("^text="));
  // Odd pages set the first column at 490, even ones at 515; bands 125 apart.
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=1|450|100|[一]T行一生纪T贤配"))) << texts.join('\n').toStdString();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=2|475|225|[二]T行一生纪T贤配林氏生纪 ")));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=2|475|100|[一]T行一生纪T贤配")));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=3|450|350|[三甲]T行一生纪T贤配")));
  EXPECT_EQ(texts.filter(QString::fromUtf8("[三乙 女]")).size(), 1);
  EXPECT_TRUE(texts.filter(QString::fromUtf8("黄氏")).isEmpty());
  // The second block's first page holds its band-1 member alone.
  EXPECT_EQ(texts.filter(QRegularExpression("^text=6\\|")), QStringList({QString::fromUtf8("text=6|475|100|[六]T行一生纪T贤配")}));
}

TEST_F(FiveGenerationRun, ASizeTooSmallToReadIsRefusedBeforeAnythingIsPrinted) {
  const ProcessOutput out = FiveGen({"--continuous", QString::fromUtf8("正文大小=1")});
  EXPECT_NE(out.exitCode, 0);
  EXPECT_TRUE(out.out.contains(QString::fromUtf8("正文大小设置不正确，请修改！"))) << out.out.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
}

// A member text no page turn makes room for: with eight wives, 四's text
// at 正文大小 90 runs past the frame's inner side where a page begins it,
// on the family pages and the block pages, as his own and as his son's
// ancestor; it is refused naming 正文大小 before anything is printed. At the
// preset's 30 his pages print.
TEST_F(FiveGenerationRun, ATextNoPageHoldsAtItsSizeIsRefusedBeforeAnythingIsPrinted) {
  for (int k = 1; k <= 8; ++k)
    ASSERT_EQ(Driver({"add-spouse", "陈氏", "四", QString::fromUtf8("林家%1玉兰氏").arg(QChar(u'甲' + k))}).exitCode, 0);
  const struct {
    QStringList options;
    bool refused;
  } cases[] = {{{"--continuous", QString::fromUtf8("正文大小=90")}, true},
               {{"--layout", "1", "--print", "2", QString::fromUtf8("正文大小=90")}, true},
               {{"--continuous", QString::fromUtf8("正文大小=30")}, false},
               {{"--layout", "1", "--print", "2", QString::fromUtf8("正文大小=30")}, false}};
  for (const auto& c : cases) {
    QFile::remove(dir.filePath("out.pdf"));
    const ProcessOutput out = FiveGen(c.options);
    const std::string what = c.options.join(' ').toStdString() + "\n" + out.out.toStdString();
    EXPECT_EQ(out.exitCode != 0, c.refused) << what;
    EXPECT_EQ(out.out.contains(QString::fromUtf8("正文大小设置不正确，请修改！")), c.refused) << what;
    EXPECT_EQ(QFile::exists(dir.filePath("out.pdf")), !c.refused) << what;
  }
}

TEST_F(FiveGenerationRun, PreviewStepsToTheLastPageAndPrintsThePageOnScreen) {
  const ProcessOutput first = FiveGen({"--preview"});
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  EXPECT_TRUE(first.Lines().contains(QString::fromUtf8("preview=305|65|[一]T贤配行一生纪"))) << first.out.toStdString();
  EXPECT_TRUE(first.Lines().contains(QString::fromUtf8("preview=365|50|陈氏世系")));
  EXPECT_TRUE(first.Lines().contains("jobs=0"));

  // The third page on screen, then two prints: that page and the next.
  const ProcessOutput third = FiveGen({"--next", "2", "--print", "2", "--preview"});
  ASSERT_EQ(third.exitCode, 0) << third.out.toStdString();
  const QStringList lines = third.Lines();
  EXPECT_TRUE(lines.contains(QString::fromUtf8("preview=305|205|[三甲]T贤配行一生纪"))) << third.out.toStdString();
  EXPECT_TRUE(lines.contains(QString::fromUtf8("preview=225|205|[三乙]T贤配行二生纪")));
  EXPECT_TRUE(lines.contains(QString::fromUtf8("preview=305|135|[二]T贤配林氏行一生纪")));
  EXPECT_EQ(lines.filter(QRegularExpression("^page=")), QStringList({"page=1|odd|3", "page=2|even|4"}));
  EXPECT_TRUE(lines.contains("jobs=2"));

  // On the last page 显示下一页 goes dark and printing past it prints nothing.
  const ProcessOutput last = FiveGen({"--next", "9", "--print", "3", "--preview"});
  ASSERT_EQ(last.exitCode, 0) << last.out.toStdString();
  EXPECT_TRUE(last.Lines().contains(QString::fromUtf8("preview=305|135|[七]T贤配行一生纪"))) << last.out.toStdString();
  EXPECT_TRUE(last.Lines().contains("next=0"));
  EXPECT_TRUE(last.Lines().contains("pages=1"));
  EXPECT_TRUE(last.Lines().contains("jobs=1"));
}

TEST_F(FiveGenerationRun, BlockPrintPrintsAWholeBlockAPressAndNothingPastTheLast) {
  const ProcessOutput out = FiveGen({"--layout", "1", "--print", "3"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  // The deepest band's lineage page, then the sibling groups above it; the
  // second block reaches its second band; the third press finds nothing.
  EXPECT_EQ(lines.filter(QRegularExpression("^page=")),
            QStringList({"page=1|even|5", "page=2|even|4", "page=3|even|3", "page=4|even|2", "page=5|even|1",
                         "page=6|even|2", "page=7|even|1"}))
      << out.out.toStdString();
  EXPECT_TRUE(lines.contains("jobs=7"));
  const QStringList texts = lines.filter(QRegularExpression("^text="));
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=1|475|600|[五]T行一生纪T贤配"))) << texts.join('\n').toStdString();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("text=1|475|100|[一]T行一生纪T贤配")));
  // The sister comes in on her brother's band page, without the daughter's mark.
  EXPECT_EQ(texts.filter(QString::fromUtf8("[三乙]")).size(), 1);
  EXPECT_TRUE(texts.filter(QString::fromUtf8("[三乙]")).value(0).startsWith("text=3|"));
}

// A member stored at a generation far below or above the others (the
// import stores any generation, one below the int range as its lowest):
// the walk ends where the blocks that hold members end, in both layouts,
// instead of stepping through the empty blocks up to him.
TEST_F(FiveGenerationRun, AGenerationFarFromTheOthersEndsTheWalkWhereTheMembersEnd) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "远", "男"}).exitCode, 0);
  struct Case {
    const char* generation;
    QStringList pages;  // of the continuous print
    int blockPages;     // of three presses of the block print, each block's
                        // lineage pages from its deepest band that holds members
  };
  const QStringList chain = {"page=1|odd|1", "page=2|even|2", "page=3|odd|3", "page=4|even|4",
                             "page=5|odd|5", "page=6|even|1", "page=7|odd|2"};
  const Case cases[] = {
      {"2147483647", chain, 7},
      // The first block holds him alone, the whole lowest generation; its
      // block print is his lineage page.
      {"-10000000", {"page=1|odd|1"}, 1},
      {"-2147483648", {"page=1|odd|1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generation);
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     QStringLiteral("update info set gene=%1 where bname='陈氏' and name='远'")
                                         .arg(QString::fromUtf8(c.generation))})
                  .exitCode,
              0);
    const ProcessOutput continuous = FiveGen({"--continuous"});
    ASSERT_EQ(continuous.exitCode, 0) << continuous.out.toStdString();
    EXPECT_EQ(continuous.Lines().filter(QRegularExpression("^page=")), c.pages) << continuous.out.toStdString();
    const QStringList lowest = continuous.Lines().filter(QString::fromUtf8("[远]"));
    EXPECT_EQ(lowest.size(), c.generation[0] == '-' ? 1 : 0) << continuous.out.toStdString();
    const ProcessOutput blocks = FiveGen({"--layout", "1", "--print", "3"});
    ASSERT_EQ(blocks.exitCode, 0) << blocks.out.toStdString();
    EXPECT_TRUE(blocks.Lines().contains(QStringLiteral("pages=%1").arg(c.blockPages))) << blocks.out.toStdString();
  }
}

}  // namespace
