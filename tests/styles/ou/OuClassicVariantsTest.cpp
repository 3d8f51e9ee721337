// The variants of the classic Ou-style page on the column page of
// OuColumnPage (start x front 465, back 445; top 100, top bar 110, name bar
// 60; page height 780; column gap 0): the customer book's columns, titles
// and separators, the portraits of 打印图形 with the room they keep, and the
// picture-frame pages whose generations run on behind a label column.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "OuClassicDriverPage.h"
#include "PictureBytes.h"
#include "store/PictureStore.h"
#include "styles/ou/OuClassicPortraits.h"

namespace {

class OuClassicVariants : public OuClassicDriverPage {
 protected:
  // The top-band glyph width a title stands left by, on this page.
  int G() { return rs.surface.GlyphSize(43) + 2; }
  std::vector<int> PlaceXs() const {
    std::vector<int> xs;
    for (const OuMemberPlace& p : places) xs.push_back(p.x);
    return xs;
  }
  std::vector<int> PlaceYs() const {
    std::vector<int> ys;
    for (const OuMemberPlace& p : places) ys.push_back(p.y);
    return ys;
  }
};

TEST_F(OuClassicVariants, TheCustomerBookPlacesItsColumnsTitlesAndSeparatorsOfItsOwn) {
  values.shortLine = true;
  flowReturn = -60;
  const PrintRecordMap map = Generation3({"司马文", "司马武", "欧阳文"});
  EXPECT_EQ(Print(map, {}, &OuClassicDriver::PrintCustomer),
            (std::vector<QStringList>{{"司马文", "司马武", "欧阳文"}}));
  EXPECT_EQ(Frames(), QStringList{"customer front|3"});
  // The name 40 right of the start x or 20 left of x, its text from the top
  // margin (the flow 11 left of the column): 505 -> 434, 414 -> 343, 323.
  EXPECT_EQ(PlaceXs(), (std::vector<int>{505, 414, 323}));
  EXPECT_EQ(PlaceYs(), (std::vector<int>{100, 100, 100}));
  EXPECT_EQ(Xs("ou"), (std::vector<int>{494, 403, 312}));
  // The title of the page's first member at the start x + 42; the others
  // 7 points right of the classic title (x0 + 7 - 20 + 15 - G).
  EXPECT_EQ(Xs("faceOu"), (std::vector<int>{465 + 42 + 15 - G(), 441 - 20 + 15 - G(), 350 - 20 + 15 - G()}));
  // 短线 does not shorten the customer book's separators.
  EXPECT_EQ(Lines(), (QStringList{"429:110-772", "338:110-772"}));

  // The classic page starts them at TOP + 85 under 短线.
  rs.Clear();
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", "司马武", "欧阳文"}}));
  for (const QString& line : Lines()) EXPECT_TRUE(line.contains(QStringLiteral(":185-772"))) << line.toStdString();
}

TEST_F(OuClassicVariants, ACustomerTextRunsOnOverCustomerPages) {
  flowReturn = -60;
  overflows = 1;
  const PrintRecordMap map = Generation3({"司马文", "司马武"});
  EXPECT_EQ(Print(map, {}, &OuClassicDriver::PrintCustomer), (std::vector<QStringList>{{"司马文"}, {"司马武"}}));
  EXPECT_EQ(Frames(), (QStringList{"customer front|3", "customer back|3"}));
  // The rest under the customer name column at the back page's start:
  // 445 + 40 - 11; the next member 20 left of where it ended.
  EXPECT_EQ(Xs("ou"), (std::vector<int>{494, 474, 474 - 60 - 20 - 11}));
  EXPECT_TRUE(aborted.isEmpty());
}

class OuClassicPortraits : public OuClassicVariants {
 protected:
  void SetUp() override {
    OuClassicVariants::SetUp();
    QFile file(folder.file(QStringLiteral("p.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PictureBytes(Qt::gray, "PNG", QSize(30, 40)));
    file.close();
    family.tree.Config().m_strLeftDifferPic = QStringLiteral("56");
    family.tree.theMemberMap[QStringLiteral("司马文")].wife = QStringLiteral("李氏,王氏");
    family.tree.theMemberMap[QStringLiteral("司马武")].wife = QStringLiteral("张氏,赵氏");
    values.printPortraits = true;
  }
  void StorePortrait(const char* key, bool spouse = false) {
    const QString k = QString::fromUtf8(key);
    ASSERT_TRUE(InsertPortraitFromFile(family.tree.GenealogyName(), k, folder.file(QStringLiteral("p.png"))));
    if (spouse) family.tree.m_spousePortraits[k] = 1;
    else family.tree.theMemberMap[k].portrait = k;
  }
  // The pictures' boxes, device units.
  QStringList Boxes() const {
    QStringList boxes;
    for (const RecordedCall& image : rs.Calls(QStringLiteral("image")))
      boxes << QStringLiteral("%1,%2-%3,%4")
                   .arg(image.points[0].x())
                   .arg(image.points[0].y())
                   .arg(image.points[1].x())
                   .arg(image.points[1].y());
    return boxes;
  }

  TempWorkingFolder folder;
};

TEST_F(OuClassicPortraits, PortraitsStandBesideTheMemberAndTheSeparatorKeepsClearOfThem) {
  StorePortrait("司马文");
  StorePortrait("司马文王氏", true);  // 李氏 has none: 王氏 takes the first spouse's place
  flowReturn = -60;
  const PrintRecordMap map = Generation3({"司马文", "司马武", "欧阳文"});
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", "司马武", "欧阳文"}}));
  // At the page's start c = 465 + 30, the box from c - 40 = 455 points
  // (3791 at 600 dpi), the spouse's 60 points left; top 100 + 60 + 3.
  EXPECT_EQ(Boxes(), (QStringList{"3791,1358-4291,2038", "3291,1358-3791,2038"}));
  // The member beside his portraits: 37 right of the start x, the text 90
  // below the name band, 4 + 图形字数 glyphs shorter, the portrait columns
  // 3 x 1 + 3; he ends at 502 - 60 - 5 = 437.
  const auto plain = std::find_if(drawn.begin(), drawn.end(), [](const OuDrawn& d) { return d.routine == u"plain"; });
  ASSERT_NE(plain, drawn.end());
  EXPECT_EQ(plain->y, 250);
  EXPECT_EQ(plain->count, 24 - 4 - 2);
  EXPECT_EQ(plain->portrait, 6);
  // The members without portraits take the classic column.
  EXPECT_EQ(PlaceXs(), (std::vector<int>{502, 335, 245}));
  EXPECT_EQ(PlaceYs(), (std::vector<int>{250, 165, 165}));
  // The line left of 司马文 goes at min(437, 502 - 112 - 30) = 360, clear
  // of his two portraits; left of 司马武 at his own edge (270). The lines end
  // 5 above the page height.
  EXPECT_EQ(Lines(), (QStringList{"355:110-775", "265:110-775"}));
  EXPECT_EQ(Xs("faceOu"), (std::vector<int>{465 + 42 + 15 - G(), 360 - 20 + 15 - G(), 270 - 20 + 15 - G()}));
  // A PDF page draws the member's own portrait in the same box as his wife's.
  rs.Clear();
  family.tree.Config().m_nPrintPdf = 1;
  Print(map);
  EXPECT_EQ(Boxes(), (QStringList{"3791,1358-4291,2038", "3291,1358-3791,2038"}));
}

TEST_F(OuClassicPortraits, AMemberWhosePortraitsWouldNotFitBeginsANewPage) {
  StorePortrait("司马文");
  StorePortrait("司马武");
  StorePortrait("司马武张氏", true);
  StorePortrait("司马武赵氏", true);
  EXPECT_EQ(PortraitIndent(Context(), QStringLiteral("司马武")), 3 * 56);
  // 司马文 ends at 150, right of the page-full limit but within the room
  // 司马武's three portraits need.
  ASSERT_LT(Context().PageFullThreshold(true), 150);
  flowReturn = 150 - 497;
  const PrintRecordMap map = Generation3({"司马文", "司马武"});
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文"}, {"司马武"}}));
  EXPECT_TRUE(Lines().isEmpty());
  // With room for them the line goes between the two.
  rs.Clear();
  flowReturn = 200 - 497;
  EXPECT_EQ(Print(map), (std::vector<QStringList>{{"司马文", "司马武"}}));
  EXPECT_EQ(Lines().size(), 1);
}

TEST_F(OuClassicPortraits, TheIndentCountsEveryPortraitThePageWouldShow) {
  StorePortrait("司马文");
  StorePortrait("司马文王氏", true);
  const OuColumnContext c = Context();
  EXPECT_EQ(PortraitIndent(c, QStringLiteral("司马文")), 2 * 56);
  EXPECT_EQ(PortraitIndent(c, QStringLiteral("欧阳文")), 0);
  // A PDF page shows the member's own portrait as it shows his wife's.
  family.tree.Config().m_nPrintPdf = 1;
  EXPECT_EQ(PortraitIndent(c, QStringLiteral("司马文")), 2 * 56);
  EXPECT_TRUE(rs.Calls(QStringLiteral("image")).empty());
}

// After a text that ran over pages the next member starts 10 points further
// left with portraits, and the separator ends 5 above the page height.
TEST_F(OuClassicPortraits, AfterAnOverflowTheNextMemberStepsFurtherLeft) {
  struct Case {
    bool portraits;
    QString line;
    int next;
  } cases[] = {
      // The rest on the back page: 445 + 37 -> 482 - 60 - 5 = 417.
      {false, "412:110-772", 417 - 25},
      {true, "412:110-775", 417 - 10 - 25},
  };
  for (const Case& k : cases) {
    rs.Clear();
    places.clear();
    values.printPortraits = k.portraits;
    flowReturn = -60;
    overflows = 1;
    EXPECT_EQ(Print(Generation3({"司马武", "欧阳文"})), (std::vector<QStringList>{{"司马武"}, {"欧阳文"}}));
    EXPECT_EQ(Lines(), QStringList{k.line}) << k.portraits;
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].x, k.next) << k.portraits;
  }
}

TEST_F(OuClassicVariants, PictureFrameGenerationsRunOnBehindALabelColumn) {
  values.hideLost = true;  // no skip rule on these pages
  flowReturn = -60;
  const PrintRecordMap map = Members({{2, "司马德一"}, {2, "欧阳德一公"}, {3, "司马文"}, {3, "失考"}});
  EXPECT_EQ(Print(map, {}, &OuClassicDriver::PrintPictureFrame, 2, 3),
            (std::vector<QStringList>{{"司马德一", "欧阳德一公", "司马文", "失考"}}));
  // One frame for the page, of the generation it began with.
  EXPECT_EQ(Frames(), QStringList{"picture front|2"});
  // The labels (heading face) at the start x + 16 and 40 left of the last
  // member; each member 20 left of the column before him.
  std::vector<int> labels;
  for (const OuDrawn& d : drawn)
    if (d.routine == u"face" && d.face == u"黑体") labels.push_back(d.x);
  EXPECT_EQ(labels, (std::vector<int>{481, 299 - 40}));
  EXPECT_EQ(PlaceXs(), (std::vector<int>{461, 370, 239, 148}));
  // No separators and no classic titles: only the taboo titles, 28 above
  // the top margin.
  EXPECT_TRUE(Lines().isEmpty());
  for (const OuDrawn& d : drawn) {
    if (d.routine == u"faceOu") {
      EXPECT_EQ(d.y, 72);
    }
  }
}

TEST_F(OuClassicVariants, PictureFrameGenerationBeginsANewPageOnlyWhenTheLastOneFilledIt) {
  flowReturn = -200;
  const PrintRecordMap map = Members({{2, "司马德一"}, {2, "欧阳德一公"}, {3, "司马文"}});
  // 欧阳德一公 ends at 219 - 200 = 19, at the left limit: the label of
  // generation 3 goes to the back page's first column.
  EXPECT_EQ(Print(map, {}, &OuClassicDriver::PrintPictureFrame, 2, 3),
            (std::vector<QStringList>{{"司马德一", "欧阳德一公"}, {"司马文"}}));
  EXPECT_EQ(Frames(), (QStringList{"picture front|2", "picture back|3"}));
  EXPECT_EQ(places.back().x, 445 + 16 - 20);
  // A text that runs over turns to picture-framed pages too.
  rs.Clear();
  flowReturn = -60;
  overflows = 1;
  EXPECT_EQ(Print(Members({{2, "司马德一"}}), {}, &OuClassicDriver::PrintPictureFrame, 2, 2),
            (std::vector<QStringList>{{"司马德一"}, {}}));
  EXPECT_EQ(Frames(), (QStringList{"picture front|2", "picture back|2"}));
}

}  // namespace
