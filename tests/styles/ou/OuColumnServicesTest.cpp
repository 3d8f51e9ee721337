// The services of the Ou-style column layouts: the next spouse of a list,
// the spouse titles from the genealogy's spouse-order words, the portrait
// and measured page limits and the body glyph width.
#include <gtest/gtest.h>

#include "OuColumnPage.h"
#include "platform/MarkupData.h"
#include "oucolumns/OuColumnServices.h"

namespace {

TEST(OuNextSpouse, GivesTheNameAfterTheSpouseInTheList) {
  struct Case {
    const char* list;
    const char* spouse;
    const char* next;
  };
  const Case cases[] = {
      {"A,B,C", "A", "B"}, {"A,B,C", "B", "C"}, {"A,B,C", "C", ""},   {"A", "A", ""},
      {"A,B", "X", ""},    {"", "A", ""},       {"张李氏,王氏", "李氏", ""},  // whole names only
  };
  for (const Case& c : cases)
    EXPECT_EQ(OuNextSpouse(QString::fromUtf8(c.list), QString::fromUtf8(c.spouse)), QString::fromUtf8(c.next))
        << c.list << " " << c.spouse;
}

class OuColumnServices : public OuColumnPage {
 protected:
  OuColumnServices() {
    GenealogyData& tree = family.tree;
    tree.m_strWifeWord = QStringLiteral("配");
    tree.m_strHusbandWord = QStringLiteral("适");
    tree.m_strSingleWifeWord = QStringLiteral("娶");
    tree.m_strSingleHusbandWord = QStringLiteral("嫁与");
    tree.m_spouseOrderWords = {{2, QStringLiteral("继配")}};
  }
  static QString Plain(const QString& text) { return UnescapeMarkupData(text); }
};

// A woman's third husband without an order word of his own is titled by the
// wife word; order 0 and 1 by the husband word. A single wife takes the
// wife word whatever her order.
TEST_F(OuColumnServices, SpouseTitlesFallBackToTheWifeWord) {
  const GenealogyData& tree = family.tree;
  EXPECT_EQ(OuHusbandTitle(tree, 3), QStringLiteral("配"));
  EXPECT_EQ(OuHusbandTitle(tree, 0), QStringLiteral("适"));
  EXPECT_EQ(OuHusbandTitle(tree, 1), QStringLiteral("适"));
  EXPECT_EQ(OuHusbandTitle(tree, 2), QStringLiteral("继配"));
  EXPECT_EQ(OuWifeTitle(tree, 2, 1), QStringLiteral("配"));
  EXPECT_EQ(OuWifeTitle(tree, 2, 3), QStringLiteral("继配"));
  EXPECT_EQ(OuWifeTitle(tree, 3, 3), QStringLiteral("配"));
  // A word holding a mark character prints as typed.
  family.tree.m_strWifeWord = QStringLiteral("T配");
  EXPECT_EQ(Plain(OuWifeTitle(tree, 1, 1)), QStringLiteral("T配"));
  EXPECT_NE(OuWifeTitle(tree, 1, 1), QStringLiteral("T配"));
}

// The recorded title reads the spouse's own order among the member's
// spouse records: a man's wife through the spouse title, a woman's husband
// through the marriage word; nothing for a name he has no record of.
TEST_F(OuColumnServices, TheRecordedTitleFollowsTheSpousesOwnOrder) {
  family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("李氏"), QStringLiteral("1"));
  family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("王氏"), QStringLiteral("2"));
  const GenealogyData& tree = family.tree;
  const PrintConfig& config = tree.Config();
  EXPECT_EQ(OuRecordedSpouseTitle(tree, config, QStringLiteral("司马文"), QStringLiteral("王氏")),
            QStringLiteral("继配"));
  EXPECT_EQ(OuRecordedSpouseTitle(tree, config, QStringLiteral("司马文"), QStringLiteral("张氏")), QString());
  EXPECT_EQ(OuRecordedSpouseTitle(tree, config, QStringLiteral("司马武"), QStringLiteral("王氏")), QString());
  family.tree.theMemberMap[QStringLiteral("司马文")].sex = QStringLiteral("女");
  EXPECT_EQ(OuRecordedSpouseTitle(tree, config, QStringLiteral("司马文"), QStringLiteral("王氏")),
            QStringLiteral("再嫁"));
}

// The portrait limit adds LEFT_DIFFER_PIC for the member's portrait and for
// each spouse portrait, these only when the member has one himself.
TEST_F(OuColumnServices, ThePortraitLimitGrowsByEachPortrait) {
  family.tree.Config().m_strLeftDifferPic = QStringLiteral("20");
  family.tree.m_spousePortraits[QStringLiteral("司马文李氏")] = 1;
  const OuColumnContext c = Context();
  const QString wives = QStringLiteral("李氏,王氏");
  for (const bool front : {true, false}) {
    const int limit = c.PageFullThreshold(front);
    EXPECT_EQ(OuPortraitPageLimit(c, QStringLiteral("司马文"), wives, front), limit);
    family.tree.theMemberMap[QStringLiteral("司马文")].portrait = QStringLiteral("司马文");
    EXPECT_EQ(OuPortraitPageLimit(c, QStringLiteral("司马文"), wives, front), limit + 40);
    EXPECT_EQ(OuPortraitPageLimit(c, QStringLiteral("司马文"), QString(), front), limit + 20);
    family.tree.theMemberMap[QStringLiteral("司马文")].portrait.clear();
  }
}

// The measured limit: the measured "孙" plus the margin of the side, 60 more
// when 打印图形 is ticked and the column that follows has a portrait.
TEST_F(OuColumnServices, TheMeasuredLimitAddsTheNextPortraitUnderPrintPortraits) {
  PrintRecordMap map;
  for (const char* name : {"司马文", "司马武"}) {
    PrintRecord r;
    r.name = QString::fromUtf8(name);
    r.wifeList = QStringLiteral("李氏,王氏");
    map.Add(3, r);
  }
  const PrintRecordMap::Records& records = map.Generation(3);
  family.tree.theMemberMap[QStringLiteral("司马武")].portrait = QStringLiteral("司马武");
  family.tree.m_spousePortraits[QStringLiteral("司马文王氏")] = 1;
  values.fontFace = QStringLiteral("宋体");
  const OuColumnContext c = Context();
  const int front = OuMeasuredPageLimit(c, records, 0, QString(), true);
  EXPECT_GT(front, 30 + 35);
  EXPECT_EQ(OuMeasuredPageLimit(c, records, 0, QString(), false), front - 30 - 35 + 40 + 5);
  values.printPortraits = true;
  EXPECT_EQ(OuMeasuredPageLimit(c, records, 0, QString(), true), front + 60);  // the next member's
  EXPECT_EQ(OuMeasuredPageLimit(c, records, 1, QString(), true), front);       // no next member
  EXPECT_EQ(OuMeasuredPageLimit(c, records, 0, QStringLiteral("王氏"), true), front + 60);
  EXPECT_EQ(OuMeasuredPageLimit(c, records, 0, QStringLiteral("李氏,王氏"), true), front);  // the first wife's
}

TEST_F(OuColumnServices, TheGlyphWidthIsTenOnPdfPages) {
  const OuColumnContext pdfPage = PdfContext();
  EXPECT_EQ(OuGlyphWidth(pdfPage), 10);
  values.bodyFontSize = 75;
  EXPECT_EQ(OuGlyphWidth(pdfPage), 10);
  const OuColumnContext c = Context();
  EXPECT_EQ(OuGlyphWidth(c), c.GlyphWidthPoints(75));
}

}  // namespace
