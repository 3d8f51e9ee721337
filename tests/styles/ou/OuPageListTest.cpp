// The page-number list of table `page`: generations under headings between
// red rules, six entries a row, a heading that would start at row 19 or
// later opens a new page, a generation that fills row 20 goes on at row 0 of
// the next page on that page's side; and the command around it: one framed
// page for an empty table, the page and document ended when the database
// cannot be read. The page: LEFT 40, RIGHT 50, TOP 100, W 480: cells of 76
// points; front pages set entries from 85 and headings from 303, back pages
// from 65 and 283.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "store/QXDataBase.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPageList.h"
#include "styles/ou/OuPageListFrames.h"
#include "styles/ou/OuPageListRun.h"

namespace {

OuLayoutValues PageListLayout() {
  OuLayoutValues l;
  l.geometry.topMargin = 100;
  l.geometry.frontMargin = 40;
  l.geometry.backMargin = 50;
  l.geometry.frameWidth = 480;
  l.geometry.frameBottom = 800;
  l.fishTailPos = 300;
  l.hallNamePos = 600;
  l.addressPos = 80;
  l.addressFontSize = 40;
  l.columnChars = 28;
  l.firstPageNumber = 1;
  l.frontFirst = true;
  l.bookName = QStringLiteral("陈氏宗谱");
  l.hallName = QStringLiteral("颍川");
  return l;
}

std::vector<OuPageListRow> Generation(const QString& gene, int count, const QString& prefix) {
  std::vector<OuPageListRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({QStringLiteral("%1%2").arg(prefix).arg(i, 3, 10, QChar(u'0')), "7", gene});
  return rows;
}

class OuPageListTest : public ::testing::Test {
 protected:
  // Lays the rows out on a printer page run begun under 正面.
  void Print(const std::vector<OuPageListRow>& rows) {
    PrintConfig config;
    config.m_strPageNumerals = QStringLiteral("0");
    config.m_nPrintAdobe = 1;
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    OuPageRun run(rs.surface, family.tree, PageListLayout(), config);
    run.StartRun();
    const OuDecoration frames = OuPageListFramePair();
    run.OpenFirstPage(frames, 0);
    OuPageListLayout list(run, frames);
    list.Print(rows);
    run.CloseLastPage();
    headings = list.headings;
    entries = list.entries;
    frameLog = run.frameLog;
  }
  static std::tuple<int, QString, int, int> At(const OuPageListPlace& p) { return {p.page, p.text, p.x, p.y}; }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  RecordedSurface rs{0};
  MiniGenealogy family;
  std::vector<OuPageListPlace> headings;
  std::vector<OuPageListPlace> entries;
  std::vector<BookFrameLogEntry> frameLog;
};

TEST_F(OuPageListTest, SevenEntriesOfAGenerationFillARowAndStartTheNext) {
  std::vector<OuPageListRow> rows = Generation("5", 7, "文");
  rows[0].name = QStringLiteral("文华  ");  // trailing blanks go: the page follows the name
  Print(rows);
  ASSERT_EQ(headings.size(), 1u);
  EXPECT_EQ(At(headings[0]), std::tuple(1, QStringLiteral("5世"), 75 + 3 * 76, 85));
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(At(entries[0]), std::tuple(1, QStringLiteral("文华7"), 85, 130));
  for (int k = 1; k < 6; ++k) EXPECT_EQ(entries[k].x, 85 + 76 * k) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(entries[k].y, 130) << k;
  EXPECT_EQ(std::tuple(entries[6].x, entries[6].y), std::tuple(85, 165));
  // The heading's rules: red, a point wide, 20 points above and below the
  // heading's row, between the fold strip and the far border.
  std::vector<RecordedCall> red;
  for (const RecordedCall& line : rs.Calls(QStringLiteral("line")))
    if (line.pen && line.pen->colour == QColor(255, 0, 0)) red.push_back(line);
  ASSERT_EQ(red.size(), 2u) << rs.Dump().toStdString();
  EXPECT_EQ(red[0].pen->width, 1);
  EXPECT_EQ(frameLog.size(), 1u);
}

TEST_F(OuPageListTest, AHeadingFromRowNineteenOpensTheNextPage) {
  // The heading and 17 full rows leave row 19: the next generation's
  // heading goes to row 0 of the next page, a back page.
  std::vector<OuPageListRow> rows = Generation("5", 102, "甲");
  const std::vector<OuPageListRow> next = Generation("6", 1, "乙");
  rows.insert(rows.end(), next.begin(), next.end());
  Print(rows);
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(At(headings[1]), std::tuple(2, QStringLiteral("6世"), 55 + 3 * 76, 85));
  EXPECT_EQ(At(entries.back()), std::tuple(2, QStringLiteral("乙0007"), 65, 130));
  EXPECT_EQ(entries[101].page, 1);
  EXPECT_EQ(entries[101].y, 100 + 35 * 18 - 40);
  ASSERT_EQ(frameLog.size(), 2u);
  EXPECT_EQ(frameLog[1].routine, QStringLiteral("DrawPageListBackFrame"));
}

TEST_F(OuPageListTest, AGenerationFillingRowTwentyGoesOnAtRowZeroWithoutAHeading) {
  // The heading and 18 full rows fill the page; the 109th entry stands at
  // row 0 of the next (back) page.
  Print(Generation("5", 109, "甲"));
  ASSERT_EQ(headings.size(), 1u);
  EXPECT_EQ(entries[107].page, 1);
  EXPECT_EQ(entries[107].y, 100 + 35 * 19 - 40);
  EXPECT_EQ(At(entries[108]), std::tuple(2, QStringLiteral("甲1087"), 65, 60));
  EXPECT_EQ(frameLog.size(), 2u);
}

TEST_F(OuPageListTest, AFullLastPageAddsNoEmptyPage) {
  Print(Generation("5", 108, "甲"));
  EXPECT_EQ(frameLog.size(), 1u);
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 1u);
}

// The command: the page table read with the genealogy's name bound, one
// framed page when it has no rows, and a database it cannot read reported
// with the page and document ended.
class OuPageListRunTest : public ::testing::Test {
 protected:
  OuPageListResult Run(bool frontFirst = true) {
    OuOutputSettings settings;
    settings.layout = PageListLayout();
    settings.layout.frontFirst = frontFirst;
    family.tree.Config().m_strPageNumerals = QStringLiteral("0");
    bool printerOpen = true;  // the form's printer, chosen before
    EXPECT_EQ(rs.surface.OpenPrinter(), 0);
    OuPageListRun list(rs.surface, family.tree, printerOpen);
    return list.RunPrepared(settings);
  }
  void Insert(const QString& genealogy, const QString& name, int gene, int page) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("insert into page (bname, name, father, gene, page) values (?, ?, '', ?, ?)"),
                           {genealogy, name, gene, page}));
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  RecordedSurface rs{0};
  MiniGenealogy family;  // 陈氏
};

TEST_F(OuPageListRunTest, AnEmptyTablePrintsOneFramedPage) {
  Insert(QStringLiteral("李氏"), QStringLiteral("李文"), 1, 3);  // another genealogy's row
  for (const bool frontFirst : {true, false}) {
    rs.Clear();
    const OuPageListResult r = Run(frontFirst);
    EXPECT_TRUE(r.printed);
    EXPECT_EQ(r.pages, 1);
    EXPECT_TRUE(r.entries.empty());
    ASSERT_EQ(r.frames.size(), 1u);
    // The first page carries 起始页码 on either side.
    EXPECT_EQ(r.frames[0].routine,
              frontFirst ? QStringLiteral("DrawPageListFrontFrame") : QStringLiteral("DrawPageListBackFrame"));
    EXPECT_EQ(r.frames[0].pageText, QStringLiteral("1"));
    EXPECT_EQ(rs.Calls(QStringLiteral("end-page")).size(), 1u);
    EXPECT_EQ(rs.Calls(QStringLiteral("end-document")).size(), 1u);
  }
}

TEST_F(OuPageListRunTest, RowsComeByGenerationThenName) {
  Insert(QStringLiteral("陈氏"), QStringLiteral("德明"), 10, 4);
  Insert(QStringLiteral("陈氏"), QStringLiteral("文华"), 9, 2);
  Insert(QStringLiteral("陈氏"), QStringLiteral("德昌"), 10, 3);
  // A name with a quote is a value, not part of the statement.
  Insert(QStringLiteral("陈氏"), QStringLiteral("O'Neil"), 10, 5);
  const std::optional<std::vector<OuPageListRow>> rows = ReadOuPageList(QStringLiteral("陈氏"));
  ASSERT_TRUE(rows.has_value());
  QStringList order;
  for (const OuPageListRow& r : *rows) order << r.gene + u':' + r.name + u':' + r.page;
  // Numerically by generation (9 before 10), then by name.
  EXPECT_EQ(order, (QStringList{"9:文华:2", "10:O'Neil:5", "10:德昌:3", "10:德明:4"}));
  const OuPageListResult r = Run();
  ASSERT_EQ(r.headings.size(), 2u);
  EXPECT_EQ(r.headings[1].text, QStringLiteral("10世"));
}

TEST_F(OuPageListRunTest, AnUnreadableDatabaseEndsThePageAndDocumentAndSaysSo) {
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("drop table page")));
  }
  const OuPageListResult r = Run();
  EXPECT_FALSE(r.printed);
  EXPECT_EQ(r.message, QStringLiteral("数据库文件已损坏，无法打开：SystemInfo.db"));
  EXPECT_TRUE(messages.texts().contains(r.message));
  EXPECT_EQ(r.frames.size(), 1u);
  EXPECT_EQ(rs.Calls(QStringLiteral("end-page")).size(), 1u);
  EXPECT_EQ(rs.Calls(QStringLiteral("end-document")).size(), 1u);
}

}  // namespace
