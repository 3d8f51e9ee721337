// The Su tree book end to end: a genealogy of 60 members over 8 generations
// printed by the driver's su-book on the printer face into a PDF, its text
// read back with poppler and its first pages, frames and all, compared with
// blessed pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Members per generation (60 in all); each member's parent is taken in turn
// from the generation above, so families differ in size.
constexpr int kPerGeneration[] = {1, 3, 6, 8, 10, 10, 11, 11};
const char* const kGenerationWords[] = {"始", "德", "昌", "文", "武", "明", "光", "华"};
const char* const kOrdinals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "甲"};

QString MemberName(int generation, int n) {
  return QStringLiteral("陈") + QString::fromUtf8(kGenerationWords[generation]) + QString::fromUtf8(kOrdinals[n]);
}

class SuBookVisual : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString previous = WorkingFolder();
    CQXDataBase::CloseAll();
    SetWorkingFolder(dir.path());
    ASSERT_TRUE(CQXDataBase::CreateDatabase());
    {
      CTreeListData data;
      ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
      ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("陈氏"), data.OpenOptions()));
      for (int g = 0; g < 8; ++g) {
        for (int n = 0; n < kPerGeneration[g]; ++n) {
          const QString parent = g == 0 ? QStringLiteral("陈氏") : MemberName(g - 1, n % kPerGeneration[g - 1]);
          TreeItem* item = g == 0 ? data.Tree().GetRootItem()
                                  : data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), parent);
          ASSERT_NE(item, nullptr) << parent.toStdString();
          data.Tree().SelectItem(item);
          ASSERT_TRUE(data.AddMember(MemberName(g, n), 0));
          members << MemberName(g, n);
        }
      }
    }
    CQXDataBase::CloseAll();
    SetWorkingFolder(previous);
    ASSERT_EQ(members.size(), 60);
  }

  QTemporaryDir dir;
  QStringList members;
};

// An A4 page as the form is filled in for it (millimetres; font sizes in
// points): 480 points of text, 11 glyphs a column.
QStringList A4Form() {
  return {"TOP=35.3",         "HIGHT=278.7",       "LEFT=14.12",      "RIGHT=17.64",
          "WIDTH=185.21",     "TEXT_DIFFER=4.59",  "TEXT_COUNT=11",   "TEXT_HIGHT=4.24",
          "NAME_DIFFER=7.06", "BROTHER_DIFFER=18.5", "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4",
          "TOP_TITLE_WIDTH=10.8"};
}

// The PDF's text in drawing order without white space: a name drawn as one
// run reads as one.
QString PdfText(const QString& pdf) {
  QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

TEST_F(SuBookVisual, TheGenealogyPrintsAsASuStyleBook) {
  const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
  // An A4 page as the form is filled in for it (millimetres; font sizes in
  // points): 480 points of text, 10 glyphs a column; the headings of the
  // fold strip and the address filled in.
  const ProcessOutput run = RunDriverIn(
      dir.path(), {"su-book", "陈氏", pdf, "--printer", "--layout", "0", "家谱名称=陈氏宗谱", "卷号=卷一",
                   "堂号=颍川堂", "续修日期=甲子年续修", "反面日期=甲子年续修", "地址=福建莆田", "TOP=35.3", "HIGHT=278.7", "LEFT=14.12",
                   "RIGHT=17.64", "WIDTH=185.21", "TEXT_DIFFER=4.59", "TEXT_COUNT=10", "TEXT_HIGHT=4.24",
                   "NAME_DIFFER=7.06", "BROTHER_DIFFER=18.5", "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4",
                   "TOP_TITLE_WIDTH=10.8", "GENE_HIGHT=100", "TANGHIGHT=232", "ADDR_HIGHT=25", "TITLE_WIDTH=10"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList lines = run.Lines();
  const QStringList counted = lines.filter(QRegularExpression(QStringLiteral("^pages=")));
  ASSERT_EQ(counted.size(), 1) << run.out.toStdString();
  const int pages = counted.first().mid(6).toInt();
  EXPECT_GE(pages, 4);
  EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:           %1").arg(pages)));

  // One line per page, numbered 1, 2, 3 ...; every member starts a column
  // on exactly one page.
  QStringList placed;
  int expectedPage = 1;
  for (const QString& line : lines) {
    if (!line.front().isDigit()) continue;
    const QStringList parts = line.split(u' ');
    EXPECT_EQ(parts.first().toInt(), expectedPage++) << line.toStdString();
    placed += parts.mid(1);
  }
  EXPECT_EQ(expectedPage - 1, pages);
  QStringList sortedPlaced = placed, sortedMembers = members;
  sortedPlaced.sort();
  sortedMembers.sort();
  EXPECT_EQ(sortedPlaced, sortedMembers);

  // Every name is on the pages (read in drawing order: a name is drawn as one run),
  // and each page carries its number.
  const QString text = PdfText(pdf);
  for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << name.toStdString();
  for (int page = 1; page <= pages; ++page) {
    const QString pageText =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pageText.split(u'\n').contains(QString::number(page))) << page;
    // The fold strip's headings are on every page.
    QString headings = pageText;
    headings.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* heading : {"陈氏宗谱", "卷一", "颍川堂"})
      EXPECT_TRUE(headings.contains(QString::fromUtf8(heading))) << page << " " << heading;
  }

  for (int page = 1; page <= 2; ++page)
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, 60), QStringLiteral("su-book-page-%1").arg(page)));
}

// Every other layout choice of the form prints the whole genealogy: each
// member's name is on its pages, and its first page looks as blessed.
TEST_F(SuBookVisual, EveryLayoutChoicePrintsEveryMember) {
  for (const int choice : {1, 2, 4, 5, 6, 7, 8}) {
    // The frame lines a new key.ini gets (the frames of choices 7 and 8 are
    // drawn with them in a PDF too).
    QFile ini(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[PRINT]\nLINE_OUT=4\nLINE_INTER=2\n");
    ini.close();
    const QString pdf = dir.filePath(QStringLiteral("layout-%1.pdf").arg(choice));
    const ProcessOutput run =
        RunDriverIn(dir.path(), QStringList{"su-book", "陈氏", pdf, "--layout", QString::number(choice)} + A4Form());
    ASSERT_EQ(run.exitCode, 0) << choice << run.out.toStdString();
    const QString text = PdfText(pdf);
    for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << choice << name.toStdString();
    EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, 60), QStringLiteral("su-book-layout-%1-page-1").arg(choice)))
        << choice;
  }
}

// The same book written into a PDF, where the pages have bodies of their own:
// every layout choice that prints, with and without the generation labels.
TEST_F(SuBookVisual, TheGenealogyPrintsIntoAPdfInEveryLayoutChoice) {
  struct Case {
    const char* what;
    QStringList options;
    const char* blessed;  // the first two pages compared, or none
  };
  const Case cases[] = {
      {"苏式带资料", {"--layout", "0", "取消世系=0"}, "su-pdf-layout0"},
      {"苏式带资料, 取消世系", {"--layout", "0", "取消世系=1"}, nullptr},
      {"普通苏式", {"--layout", "1", "取消世系=0"}, nullptr},
      {"普通苏式, 取消世系", {"--layout", "1", "取消世系=1"}, "su-pdf-layout1-plain"},
      {"small five after its layout pass", {"--layout-pass", "取消世系=0"}, nullptr},
      {"small five after its layout pass, 取消世系", {"--layout-pass", "取消世系=1"}, nullptr},
      {"资料分支", {"--layout", "2", "取消世系=0"}, nullptr},
      {"资料分支, 取消世系", {"--layout", "2", "取消世系=1"}, nullptr},
      {"资料简单", {"--layout", "4", "取消世系=0"}, nullptr},
      {"资料简单, 取消世系", {"--layout", "4", "取消世系=1"}, nullptr},
      {"欧式资料", {"--layout", "5", "取消世系=0"}, nullptr},
      {"欧式资料, 取消世系", {"--layout", "5", "取消世系=1"}, nullptr},
      {"世代", {"--layout", "6", "取消世系=0"}, nullptr},
      {"世代, 取消世系", {"--layout", "6", "取消世系=1"}, nullptr},
      {"横排", {"--layout", "7", "取消世系=0"}, nullptr},
      {"横排, 取消世系", {"--layout", "7", "取消世系=1"}, nullptr},
      {"简单外框", {"--layout", "8", "取消世系=0"}, nullptr},
      {"简单外框, 取消世系", {"--layout", "8", "取消世系=1"}, nullptr},
  };
  for (const Case& c : cases) {
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    // The print configuration of an A4 book (glyph sizes in points).
    QFile ini(dir.filePath(QStringLiteral("key.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[PRINT]\nBENAME_WIDTH=20\nDATE_WIDTH=11\nTANG_WIDTH=16\nJUAN_WIDTH=11\nGENE_FONT_WIDTH=10\n"
              "GENE_WIDTH=2\nGENE_HEIGHT=0\nFISH=1\nPAGE=0\n");
    ini.close();
    const ProcessOutput run = RunDriverIn(
        dir.path(), QStringList{"su-book", "陈氏", pdf, "家谱名称=陈氏宗谱", "卷号=卷一", "堂号=颍川堂",
                                "续修日期=甲子年续修", "反面日期=甲子年续修", "地址=福建莆田", "TOP=35.3",
                                "HIGHT=278.7", "LEFT=14.12", "RIGHT=17.64", "WIDTH=185.21", "TEXT_DIFFER=4.59",
                                "TEXT_COUNT=11", "TEXT_HIGHT=4.24", "NAME_DIFFER=7.06", "BROTHER_DIFFER=18.5",
                                "TEXT_WIDTH=12", "TEXT_WIDTH2=14.4", "TOP_TITLE_WIDTH=10.8", "TITLE_WIDTH=12",
                                "GENE_HIGHT=90", "TANGHIGHT=215", "ADDR_HIGHT=40", "BENAME_HIGHT=5"} +
                        c.options);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.out.toStdString();
    const QString text = PdfText(pdf);
    for (const QString& name : members) EXPECT_TRUE(text.contains(name.mid(1))) << c.what << " " << name.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("陈氏宗谱"))) << c.what;
    // Every font the pages use is embedded.
    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty()) << c.what;
    for (const QString& font : fonts)
      EXPECT_TRUE(font.simplified().split(u' ').contains(QStringLiteral("yes"))) << c.what << " " << font.toStdString();
    if (!c.blessed) continue;
    for (int page = 1; page <= 2; ++page)
      EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, page, 60), QStringLiteral("%1-page-%2").arg(c.blessed).arg(page)))
          << c.what;
  }
}

}  // namespace
