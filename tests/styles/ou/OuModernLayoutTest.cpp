// The modern (现代版式) blocks over the tree layout page, whose flows draw
// nothing: the heading and kinship lines, the portrait column and the
// biography beside it (90 points in with portraits, 20 and four more
// glyphs a line without), the gaps between blocks, the margins of the two
// sides, the page breaks of the lines and of a biography carried over
// several pages, and the walk from the genealogy's root.
#include <algorithm>
#include <gtest/gtest.h>

#include "OuTreeLayoutPage.h"
#include "platform/MarkupData.h"
#include "styles/ou/OuModernLayout.h"

namespace {

class OuModernLayoutTest : public OuTreeLayoutPage {
 protected:
  OuModernLayout& Layout(PrintConfig config = {}) {
    Run(config);
    layout = std::make_unique<OuModernLayout>(*run, *biographies, pages, places);
    layout->flow = flows.Flow();
    layout->portrait = [this](const QString& key, bool member, int x, int y) {
      portraits << QStringLiteral("%1%2@%3,%4").arg(member ? "" : "+", key).arg(x).arg(y);
      return stored.contains(key);
    };
    return *layout;
  }
  // A page already open, as the driver leaves it before the first block.
  OuModernLayout& Open(PrintConfig config = {}) {
    OuModernLayout& l = Layout(config);
    run->OpenFirstPage({}, 0);
    return l;
  }
  // Gives 司马文 a portrait and three wives, the first and last with one.
  void Portraits() {
    struInfo& r = family.tree.theMemberMap["司马文"];
    r.portrait = QStringLiteral("司马文");
    r.wife = QStringLiteral("李氏,王氏,张氏");
    for (const char* wife : {"李氏", "王氏", "张氏"}) family.AddSpouse("司马文", QString::fromUtf8(wife), "1");
    family.tree.m_spousePortraits["司马文李氏"] = 1;
    family.tree.m_spousePortraits["司马文张氏"] = 1;
    stored = {QStringLiteral("司马文"), QStringLiteral("司马文李氏"), QStringLiteral("司马文张氏")};
  }

  std::unique_ptr<OuModernLayout> layout;
  QStringList portraits;
  QStringList stored;
};

TEST_F(OuModernLayoutTest, ABlockIsHeadingKinshipAndTheBiographyIndentedBesideNoPortrait) {
  OuModernLayout& l = Open();
  int y = 65;
  l.DrawModernMember(QStringLiteral("司马文"), &y);
  ASSERT_EQ(flows.calls.size(), 3u) << flows.Places().toStdString();
  const OuFlowCall& heading = flows.calls[0];
  const OuFlowCall& kinship = flows.calls[1];
  const OuFlowCall& text = flows.calls[2];
  // Each line a name run in 地址字号, 24 glyphs, down to the page's foot.
  // Generation 3 has no name: no empty brackets after its numeral.
  EXPECT_EQ(heading.text, QStringLiteral("[三代]"));
  EXPECT_EQ(kinship.text, QStringLiteral("[司马德一长子 司马文]"));
  for (const OuFlowCall& line : {heading, kinship}) {
    EXPECT_EQ(line.x, 35);
    EXPECT_EQ(std::vector<int>({line.w, line.h, line.nw, line.nh, line.bottom, line.perLine}),
              std::vector<int>({30, 30, 30, 30, 780, 24}));
  }
  // Each line 25 points below where the one above ended (y + 20).
  EXPECT_EQ(heading.y, 65);
  EXPECT_EQ(kinship.y, 65 + 20 + 25);
  EXPECT_EQ(text.y, 110 + 20 + 25);
  // No portraits: 20 points in, four glyphs more a line, 20 above the foot.
  EXPECT_EQ(std::vector<int>({text.x, text.w, text.h, text.nw, text.nh, text.bottom, text.perLine}),
            std::vector<int>({55, 40, 40, 30, 30, 760, 28}));
  EXPECT_EQ(text.text, biographies->ComposeBiographyTable(QStringLiteral("司马文")));
  EXPECT_FALSE(text.text.endsWith(u'T'));
  // The next block 35 points below the biography's last line.
  EXPECT_EQ(y, 155 + 20 + 35);
  EXPECT_EQ(portraits, QStringList{"司马文@35,155"});
}

// The lines stay left of where the stamp's rules above the page end (the
// side's margin + 页面宽度 less 45 + 40): a narrower frame takes fewer
// glyphs a line, as a line of 竖行显示字数 + 4 glyphs would run past the rules
// and off the sheet. A pause mark may hang a cell past a full line, not
// past the sheet's edge (A4, 595 points): the flows stop there.
TEST_F(OuModernLayoutTest, LinesKeepLeftOfTheRulesEndAndHangNoMarkPastTheSheet) {
  struct Case {
    int frameWidth;
    bool back;
    int headingLine;  // glyphs a heading line at 30 holds
    int textLine;     // glyphs a biography line at 40 holds
  };
  // A glyph cell is 2 x size printer dots at 600 dpi: 7.2 points at 30,
  // 9.6 at 40. The text starts 20 points right of the heading lines.
  for (const Case& c : {Case{480, false, 24, 28},   // room for full lines
                        Case{200, false, 24, 22},   // 30 + 200 + 40 - 55 = 215 points: 22 glyphs
                        Case{180, true, 24, 20},    // 40 + 180 + 40 - 65 = 195 points: 20 glyphs
                        Case{100, false, 18, 11}}) {  // headings 170 - 35 = 135 points: 18; text 115: 11
    values.geometry.frameWidth = c.frameWidth;
    flows.calls.clear();
    OuModernLayout& l = Open();
    if (c.back) {
      int y = 0, yc = 0;
      run->NextPageModern(&y, &yc);
    }
    int y = 65;
    l.DrawModernMember(QStringLiteral("司马文"), &y);
    ASSERT_EQ(flows.calls.size(), 3u) << flows.Places().toStdString();
    EXPECT_EQ(flows.calls[0].perLine, c.headingLine) << c.frameWidth << (c.back ? " back" : " front");
    EXPECT_EQ(flows.calls[1].perLine, c.headingLine) << c.frameWidth << (c.back ? " back" : " front");
    EXPECT_EQ(flows.calls[2].perLine, c.textLine) << c.frameWidth << (c.back ? " back" : " front");
    for (const OuFlowCall& call : flows.calls) EXPECT_EQ(call.right, 595) << call.text.toStdString();
    EXPECT_EQ(run->rx.blockRight, 0);
  }
}

// The biography's name runs (a spouse, the sons) take 地址字号 up to the
// body's size, which steps the lines: larger, they stood over the lines
// above and below. The heading lines keep the address size.
TEST_F(OuModernLayoutTest, TheBiographysNameRunsAreNoLargerThanItsBody) {
  for (const int address : {30, 40, 60}) {
    values.addressFontSize = address;
    flows.calls.clear();
    OuModernLayout& l = Open();
    int y = 65;
    l.DrawModernMember(QStringLiteral("司马文"), &y);
    ASSERT_EQ(flows.calls.size(), 3u) << flows.Places().toStdString();
    EXPECT_EQ(std::vector<int>({flows.calls[0].w, flows.calls[0].nw}), std::vector<int>({address, address}));
    EXPECT_EQ(std::vector<int>({flows.calls[2].w, flows.calls[2].nw, flows.calls[2].nh}),
              std::vector<int>({40, std::min(address, 40), std::min(address, 40)}))
        << address;
  }
}

// A large 地址字号 sets the heading and kinship lines' glyphs taller than 25
// points: each line then steps by the flow's own line step (2.5 glyph sizes
// at 600 dots an inch), so the kinship line and the biography stand clear
// of the line above.
TEST_F(OuModernLayoutTest, LargeHeadingLinesStepByTheirGlyphsLineStep) {
  const struct {
    int size;
    int step;
  } cases[] = {{30, 25}, {83, 25}, {100, 30}, {150, 45}};
  for (const auto& k : cases) {
    values.addressFontSize = k.size;
    flows.calls.clear();
    OuModernLayout& l = Open();
    int y = 65;
    l.DrawModernMember(QStringLiteral("司马文"), &y);
    ASSERT_EQ(flows.calls.size(), 3u) << flows.Places().toStdString();
    EXPECT_EQ(flows.calls[1].y, 65 + 20 + k.step) << k.size;
    EXPECT_EQ(flows.calls[2].y, flows.calls[1].y + 20 + k.step) << k.size;
  }
}

// The founder stands under the genealogy's name, which is no father: his
// kinship line holds his name alone, not "陈氏长子".
TEST_F(OuModernLayoutTest, AFoundersKinshipLineNamesNoFather) {
  OuModernLayout& l = Open();
  int y = 65;
  l.DrawModernMember(QStringLiteral("陈德一"), &y);
  ASSERT_GE(flows.calls.size(), 2u) << flows.Places().toStdString();
  EXPECT_EQ(flows.calls[0].text, QStringLiteral("[一代]"));
  EXPECT_EQ(flows.calls[1].text, QStringLiteral("[陈德一]"));
}

TEST_F(OuModernLayoutTest, PortraitsStackDownTheEdgeAndTheTextStandsBesideThem) {
  Portraits();
  OuModernLayout& l = Open();
  int y = 65;
  l.DrawModernMember(QStringLiteral("司马文"), &y);
  // 80 points a drawn portrait; a wife without one takes no room.
  EXPECT_EQ(portraits, (QStringList{"司马文@35,155", "+司马文李氏@35,235", "+司马文王氏@35,315",
                                    "+司马文张氏@35,315"}));
  const OuFlowCall& text = flows.calls.at(2);
  EXPECT_EQ(std::vector<int>({text.x, text.y, text.perLine}), std::vector<int>({125, 155, 24}));
  // The block ends below the portraits, lower than the text.
  EXPECT_EQ(y, 395 + 35);

  // A text that runs below the portraits ends the block instead.
  flows.calls.clear();
  portraits.clear();
  flows.answer = [](const OuFlowCall& c) {
    return OuBlockFlowRecorder::Answer{c.perLine == 24 && c.w == 40 ? 500 : c.y + 20, false, {}};
  };
  y = 65;
  l.DrawModernMember(QStringLiteral("司马文"), &y);
  EXPECT_EQ(y, 500 + 35);
}

// A line that ends below its limit stays at the foot of the page; the
// block goes on at TOP - 35 of the next page, at that page's margin. The
// limit is HIGHT - 30, or HIGHT - 50 when the member has portraits.
TEST_F(OuModernLayoutTest, AHeadingLineBelowItsLimitTurnsThePage) {
  const struct {
    bool portraits;
    int headingEnd;
    bool turns;
  } cases[] = {{false, 750, false}, {false, 751, true}, {true, 730, false}, {true, 731, true}};
  for (const auto& c : cases) {
    if (c.portraits) Portraits();
    flows.calls.clear();
    OuModernLayout& l = Open();
    flows.answer = [&c](const OuFlowCall& call) {
      return OuBlockFlowRecorder::Answer{call.text.startsWith(u"[三代") ? c.headingEnd : call.y + 20, false, {}};
    };
    int y = 600;
    l.DrawModernMember(QStringLiteral("司马文"), &y);
    const OuFlowCall& kinship = flows.calls.at(1);
    EXPECT_EQ(kinship.page, c.turns ? 2 : 1) << c.headingEnd;
    EXPECT_EQ(kinship.x, c.turns ? 45 : 35) << c.headingEnd;
    EXPECT_EQ(kinship.y, c.turns ? 65 : c.headingEnd + 25) << c.headingEnd;
  }
}

// The rest of a biography goes on over as many pages as it needs, each at
// TOP - 35 and its side's margin; the last text flowed sets the gap (10
// after a break mark). A rest that a fresh page cannot shorten stops the run.
TEST_F(OuModernLayoutTest, ALongBiographyGoesOnOverPagesUntilItEnds) {
  OuModernLayout& l = Open();
  flows.answer = [](const OuFlowCall& c) {
    if (c.w != 40) return OuBlockFlowRecorder::Answer{c.y + 20, false, {}};
    // The first page takes the composed text and leaves 25 glyphs; every
    // page after takes 10.
    if (c.page == 1) return OuBlockFlowRecorder::Answer{740, true, QString(24, u'字') + u'T'};
    if (c.text.size() > 10) return OuBlockFlowRecorder::Answer{740, true, c.text.mid(10)};
    return OuBlockFlowRecorder::Answer{c.y + 20, false, {}};
  };
  int y = 65;
  l.DrawModernMember(QStringLiteral("司马文"), &y);
  // (The kinship line holds a blank: the carried rests are words 5 on.)
  EXPECT_EQ(flows.Places().section(u' ', 4),
            QStringLiteral("65,65:%1 55,65:%2 65,65:%3")
                .arg(QString(24, u'字') + u'T', QString(14, u'字') + u'T', QString(4, u'字') + u'T'));
  EXPECT_EQ(run->sequence.pageCounter, 4);
  EXPECT_EQ(y, 65 + 20 + 10);
  EXPECT_TRUE(run->sequence.abortMessage.isEmpty());

  // Every page leaves the same rest.
  flows.calls.clear();
  OuModernLayout& stuck = Open();
  flows.answer = [](const OuFlowCall& c) {
    if (c.w != 40) return OuBlockFlowRecorder::Answer{c.y + 20, false, {}};
    return OuBlockFlowRecorder::Answer{740, true, QStringLiteral("余下")};
  };
  y = 65;
  stuck.DrawModernMember(QStringLiteral("司马文"), &y);
  EXPECT_EQ(run->sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！"));
  EXPECT_EQ(run->sequence.pageCounter, 2);
}

// From the genealogy's root every member gets a block in tree order and the
// root none; a page filled to its foot is followed by the next only when a
// block comes (no last page with its stamp alone); each member's page is the number the page stamps print (the
// counter + 起始页码 - 1): a book begun on a back page numbers its first page
// 起始页码 + 1.
TEST_F(OuModernLayoutTest, TheWalkFromTheRootPrintsEveryMemberAndRecordsStampedPages) {
  values.frontFirst = false;
  values.firstPageNumber = 5;
  PrintConfig config;
  config.m_nPrintPage = 1;
  OuModernLayout& l = Layout(config);
  // Every biography fills its page.
  flows.answer = [](const OuFlowCall& c) { return OuBlockFlowRecorder::Answer{c.w == 40 ? 761 : c.y + 20, false, {}}; };
  ASSERT_TRUE(l.PrintModern(Root()));
  EXPECT_EQ(PageMembers(), (std::vector<QStringList>{{"陈德一"}, {"司马德一"}, {"司马文"}, {"司马武"}, {"欧阳德一公"},
                                                    {"欧阳文"}, {"欧阳全"}}));
  EXPECT_EQ(Records(), (QStringList{"司马德一|7", "司马文|8", "司马武|9", "欧阳全|12", "欧阳德一公|10", "欧阳文|11",
                                    "陈德一|6"}));
  EXPECT_EQ(flows.calls.size(), 7u * 3);
  // A back page first: the left x of the back margin, the first block at TOP - 35.
  ASSERT_EQ(places.size(), 7u);
  EXPECT_EQ(std::vector<int>({places[0].page, places[0].x, places[0].y}), std::vector<int>({1, 45, 65}));
  EXPECT_EQ(std::vector<int>({places[1].page, places[1].x, places[1].y}), std::vector<int>({2, 35, 65}));

  // Without the page-number switch nothing is recorded; from a member only
  // his branch is printed.
  pages = {};
  places.clear();
  OuModernLayout& branch = Layout();
  ASSERT_TRUE(branch.PrintModern(Item("欧阳德一公")));
  EXPECT_EQ(PageMembers(), (std::vector<QStringList>{{"欧阳德一公"}, {"欧阳文"}, {"欧阳全"}}));
  EXPECT_TRUE(Records().isEmpty());
}

// Brackets and break marks in a member's data stay text: they neither end
// the name run nor break the line.
TEST_F(OuModernLayoutTest, MarksInTheDataArePrintedAsTheyAre) {
  family.tree.theMemberMap["司马文"].sename = QStringLiteral("]T[");
  OuModernLayout& l = Open();
  int y = 65;
  l.DrawModernMember(QStringLiteral("司马文"), &y);
  const QString heading = flows.calls.at(0).text;
  EXPECT_EQ(heading.count(u'['), 1) << heading.toStdString();
  EXPECT_EQ(heading.count(u']'), 1);
  EXPECT_FALSE(heading.contains(u'T'));
  EXPECT_EQ(UnescapeMarkupData(heading), QStringLiteral("[三代（]T[）]"));
}

// The text stands beside the portrait column when the member or one of the
// wives his record lists has a stored portrait.
TEST_F(OuModernLayoutTest, APortraitOfTheMemberOrAListedWifeCounts) {
  struInfo& r = family.tree.theMemberMap["司马武"];
  r.wife = QStringLiteral("李氏,王氏");
  EXPECT_FALSE(OuHasFamilyPortrait(family.tree, QStringLiteral("司马武")));
  family.tree.m_spousePortraits["司马武王氏"] = 1;
  EXPECT_TRUE(OuHasFamilyPortrait(family.tree, QStringLiteral("司马武")));
  family.tree.m_spousePortraits.clear();
  r.portrait = QStringLiteral("司马武");
  EXPECT_TRUE(OuHasFamilyPortrait(family.tree, QStringLiteral("司马武")));
  // A wife's portrait kept under another husband does not count.
  family.tree.m_spousePortraits["司马文李氏"] = 1;
  EXPECT_FALSE(OuHasFamilyPortrait(family.tree, QStringLiteral("司马文")));
  EXPECT_FALSE(OuHasFamilyPortrait(family.tree, QStringLiteral("无此人")));
}

TEST_F(OuModernLayoutTest, ATreeWithoutMembersOpensNoPage) {
  MiniGenealogy empty(QStringLiteral("空谱"));
  const PrintConfig config;
  OuPageRun r(rs.surface, empty.tree, values, config);
  r.StartRun();
  const OuBiographies b(empty.tree, r.config, r.values, 2);
  OuModernLayout l(r, b, pages, places);
  EXPECT_FALSE(l.PrintModern(empty.tree.Tree().GetRootItem()));
  EXPECT_TRUE(r.sequence.pages.empty());
}

}  // namespace
