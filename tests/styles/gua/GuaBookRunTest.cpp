// 打印家谱's run on a recording printer page: the blocks of the book each
// on pages of their own, numbered on from 起始页码 whichever side begins,
// the frame of each page asked for with its side, first generation and
// number, and the page index of 族人页码 replaced by every print.
#include <gtest/gtest.h>

#include "GuaPage.h"
#include "styles/gua/GuaBookRun.h"
#include "styles/gua/GuaOutputSettings.h"

namespace {

// Six generations in a line, the fifth with two sons: blocks at 1 and 5.
class GuaBookRunTest : public GuaPage {
 protected:
  void SetUp() override {
    Grow({{"陈氏", "文华"}, {"文华", "德一"}, {"德一", "永一"}, {"永一", "世一"}, {"世一", "代一"},
          {"代一", "传一"}, {"代一", "传二"}});
    tree.Config().m_nPrintPdf = 0;
    tree.Tree().SelectItem(Item("文华"));
    values.geometry.frameBottom = 800;
    values.bottomSpacing = 50;
    values.lastGeneration = 6;
    values.firstPageNumber = 7;
    values.memberPages = true;
    settings.tree = &tree;
  }
  GuaRunResult Run(bool frontFirst) {
    values.frontFirst = frontFirst;
    settings.layout = values;
    GuaBookRun& runs = this->runs;
    runs.drawFrame = [this](GuaFrameRequest& page) {
      page.pageText = QString::number(page.printedPage);
      asked << QStringLiteral("%1 g%2 #%3 c%4").arg(page.front ? "front" : "back").arg(page.g0).arg(page.printedPage).arg(page.pageCounter);
      return page.front ? QStringLiteral("DrawFrontPageFrame") : QStringLiteral("DrawBackPageFrame");
    };
    return runs.RunPrepared(settings);
  }

  GuaOutputSettings settings;
  GuaBookRun runs{rs.surface, tree};
  QStringList asked;
};

TEST_F(GuaBookRunTest, EachBlockBeginsAPageNumberedOnFromTheFirstPage) {
  const struct {
    bool frontFirst;
    QStringList asked;
  } cases[] = {{true, {"front g1 #7 c1", "back g5 #8 c2"}}, {false, {"back g1 #7 c2", "front g5 #8 c3"}}};
  for (const auto& c : cases) {
    asked.clear();
    rs.Clear();
    const GuaRunResult r = Run(c.frontFirst);
    ASSERT_TRUE(r.printed) << r.message.toStdString();
    EXPECT_EQ(asked, c.asked);
    ASSERT_EQ(r.frames.size(), 2u);
    EXPECT_EQ(r.frames[1].page, 2);
    EXPECT_EQ(r.frames[1].routine, c.frontFirst ? "DrawBackPageFrame" : "DrawFrontPageFrame");
    EXPECT_EQ(r.frames[1].pageText, "8");
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[0].members, (QStringList{"文华", "德一", "永一", "世一", "代一"}));
    EXPECT_EQ(r.pages[1].members, (QStringList{"代一", "传一", "传二"}));
    EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 2u);
  }
}

// Every member placed has one index entry with his page (代一 his first
// block's, as the last column); a second print replaces the first's.
TEST_F(GuaBookRunTest, EveryPrintReplacesThePageIndex) {
  for (int print = 0; print < 2; ++print) {
    ASSERT_TRUE(Run(true).printed);
    QStringList entries;
    for (const auto& [generation, index] : runs.pageRecords.m_pageIndex)
      for (const auto& [key, entry] : index) entries << QStringLiteral("%1|%2").arg(entry.name).arg(entry.page);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"世一|7", "代一|7", "传一|8", "传二|8", "德一|7", "文华|7", "永一|7"})) << print;
  }
}

// The connector lines (and the five-generation page's ring) are as wide as
// the settings give them, 1.6 points, in every layout: the width loaded into
// printer dots is not converted a second time.
TEST_F(GuaBookRunTest, ConnectorsAreAsWideAsTheSettingsGiveThem) {
  const struct {
    const char* layout;
    bool simpleFrame, generationNames, fiveGenerations;
  } cases[] = {{"normal", false, false, false},
               {"simple frame", true, false, false},
               {"generation names", false, true, false},
               {"five generations", false, false, true}};
  for (const auto& c : cases) {
    values.simpleFrame = c.simpleFrame;
    values.generationNames = c.generationNames;
    values.fiveGenerations = c.fiveGenerations;
    rs.Clear();
    ASSERT_TRUE(Run(true).printed) << c.layout;
    int drawn = 0;
    for (const char* op : {"line", "ellipse"})
      for (const RecordedCall& call : rs.Calls(QString::fromLatin1(op))) {
        ASSERT_TRUE(call.pen) << c.layout << ' ' << call.Describe().toStdString();
        EXPECT_NEAR(call.pen->width * 72 / call.units.perInch, 1.6, 0.1)
            << c.layout << ' ' << call.Describe().toStdString();
        ++drawn;
      }
    EXPECT_GT(drawn, 0) << c.layout;
  }
}

}  // namespace
