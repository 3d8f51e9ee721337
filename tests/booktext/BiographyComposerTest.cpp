// The biography of the selected member, composed without a window.
#include <gtest/gtest.h>

#include "../booktext/MiniGenealogy.h"
#include "booktext/BiographyComposer.h"
#include "store/ScriptConvert.h"

namespace {

class Biography : public ::testing::Test {
 protected:
  Biography() {
    CTreeListData& t = g.tree;
    // The wording has to be in place before any text is composed; the expected strings below
    // contain such words as 生于 and 配.
    g.UseBiographyWords();
    t.m_strContactLabel = QStringLiteral("通讯方式");
    // Add returns a reference to the new record, so further fields can be set on it. 陈父 gets a
    // wife name here but no spouse record, a difference that the spouse test relies on.
    g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏")).wife = QStringLiteral("王氏");
    struInfo& jia = g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
    jia.bdate = QStringLiteral("1900");
    jia.date2 = QStringLiteral("1960");
    g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  }

  // The composer is given no name and works on the tree's selection, so the member is selected
  // first. The text is composed afresh on each call and reflects record changes made since the
  // last one.
  QString Of(const QString& name) {
    g.Select(name);
    return ComposeBiographyText(g.tree, g.tree.Config());
  }

  MiniGenealogy g;
};

TEST_F(Biography, MemberWithSpouseDatesAndChildren) {
  // With the spouse recorded and 陈丙 naming her as his mother, the child is reported after 配李氏. 陈乙,
  // added second, becomes 次子 of the same father.
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("李氏"), QStringLiteral("1"));
  g.Add(QStringLiteral("陈丙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("李氏"));
  EXPECT_EQ(Of(QStringLiteral("陈甲")), QStringLiteral("陈父长子母王氏生于1900卒于1960配李氏，生一子：陈丙。"));
  EXPECT_EQ(Of(QStringLiteral("陈乙")), QStringLiteral("陈父次子母王氏"));
}

TEST_F(Biography, TopAncestorWithoutSpouseHasNoRankLead) {
  // The wife name set by the fixture is removed, which leaves the note alone. Its closing comma
  // turns into a full stop: 务农， becomes 务农。
  g.tree.theMemberMap[QStringLiteral("陈父")].wife.clear();
  g.tree.theMemberMap[QStringLiteral("陈父")].memo = QStringLiteral("务农，");
  EXPECT_EQ(Of(QStringLiteral("陈父")), QStringLiteral("务农。"));
}

TEST_F(Biography, SpouseNameFieldWithoutRecordsGivesSpouseBlocks) {
  // 陈父 has no spouse records: his wife field names the mother of his sons.
  EXPECT_EQ(Of(QStringLiteral("陈父")), QStringLiteral("配王氏，生二子：陈甲、陈乙。"));
  // With this setting at 1, the same data gives a block for each spouse, with her name in brackets
  // on a line of its own, instead of the running 配王氏.
  g.tree.Config().m_strWifeList = QStringLiteral("1");
  EXPECT_EQ(Of(QStringLiteral("陈父")), QStringLiteral("\r\n  [王氏]\r\n生二子：陈甲、陈乙。"));
}

// The view under the tree shows what the family typed: a "T" or brackets of
// a note or a name are letters there, as in the books; only the line breaks
// the composed text itself asks for become new lines.
TEST_F(Biography, StoredTextReadsAsTypedInTheView) {
  struInfo& yi = g.tree.theMemberMap[QStringLiteral("陈乙")];
  // The note holds a letter T, square brackets and braces, and all of them must come out as
  // letters.
  yi.memo = QStringLiteral("T区人，[甲辰]年生，{讳}");
  yi.name2 = QStringLiteral("T3级");
  const QString text = Of(QStringLiteral("陈乙"));
  EXPECT_TRUE(text.contains(QStringLiteral("T区人，[甲辰]年生，{讳}"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("T3级"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("\r\n"))) << text.toStdString();
  // The counterpart: line breaks that the spouse blocks ask for still appear, though stored text
  // produces none.
  g.tree.Config().m_strWifeList = QStringLiteral("1");
  EXPECT_EQ(Of(QStringLiteral("陈父")), QStringLiteral("\r\n  [王氏]\r\n生二子：陈甲、陈乙。"));
}

TEST_F(Biography, HeirTextTakesTheRankPlaceAndContactMayBeHidden) {
  struInfo& yi = g.tree.theMemberMap[QStringLiteral("陈乙")];
  // The text before the star takes the place of the rank: 继子*1 gives 陈父继子 where 陈父次子 would stand.
  yi.son2 = QStringLiteral("继子*1");
  yi.live = QStringLiteral("电话123");
  EXPECT_EQ(Of(QStringLiteral("陈乙")), QStringLiteral("陈父继子母王氏通讯方式电话123"));
  // Under this label the contact is left out, although live still holds 电话123. The bare 1 in son2
  // carries no heir text, so the rank 次子 returns.
  g.tree.m_strContactLabel = QStringLiteral("支系名称");
  yi.son2 = QStringLiteral("1");
  EXPECT_EQ(Of(QStringLiteral("陈乙")), QStringLiteral("陈父次子母王氏"));
}

TEST_F(Biography, FieldOrderSequencesThePieces) {
  // Each entry gives a field, the mark after it and a flag for a new line before it. So mother
  // ends in a comma and bdate, flagged 1, starts after a line break. date2 is not listed, which is
  // why 卒于1960 is absent from the result although the record has it.
  g.Fields({{"listnum", "，", "0"}, {"mother", "，", "0"}, {"bdate", "，", "1"}, {"memo", "。", "0"},
            {"wife", "", "0"}, {"son", "，", "0"}});
  struInfo& jia = g.tree.theMemberMap[QStringLiteral("陈甲")];
  jia.memo = QStringLiteral("务农T善书");
  // The stored text 子一人 is printed as it stands, and its comma becomes a full stop because it ends
  // the biography.
  jia.son = QStringLiteral("子一人");
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("李氏"), QStringLiteral("1"));
  EXPECT_EQ(Of(QStringLiteral("陈甲")),
            QStringLiteral("陈父长子，母王氏，\r\n生于1900，务农T善书。配李氏。子一人。"));
}

TEST_F(Biography, NothingForRootOrNoSelection) {
  // An empty name finds no member, and 陈氏 is the root that bears the genealogy's name, not a
  // person; both give an empty text.
  EXPECT_EQ(Of(QString()), QString());
  EXPECT_EQ(Of(QStringLiteral("陈氏")), QString());
}

TEST_F(Biography, TraditionalOutputConvertsTheScript) {
  g.tree.Config().m_nFan = 1;
  // This variable lives outside the fixture and keeps its value between tests, so a test that
  // depends on the script sets it itself.
  theSimplifiedOutput = 0;
  EXPECT_EQ(Of(QStringLiteral("陈乙")), QStringLiteral("陳父次子母王氏"));
}

// A child's name with a Latin T stays a name in the view, in either script.
TEST_F(Biography, ChildNamesKeepTheirLetters) {
  g.Add(QStringLiteral("王Tom"), QStringLiteral("男"), QStringLiteral("陈乙"), QStringLiteral("李氏"));
  g.AddSpouse(QStringLiteral("陈乙"), QStringLiteral("李氏"), QStringLiteral("1"));
  // Runs both script settings over the same records: the conversion must neither alter the Latin
  // letters of 王Tom nor turn the T into a line break.
  for (int fan : {0, 1}) {
    g.tree.Config().m_nFan = fan;
    theSimplifiedOutput = 0;
    const QString text = Of(QStringLiteral("陈乙"));
    EXPECT_TRUE(text.contains(QStringLiteral("生一子：王Tom"))) << fan << " " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\r\n"))) << fan;
  }
}

}  // namespace
