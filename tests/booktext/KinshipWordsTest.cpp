// Rank titles, spouse words and the children sentence.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "MiniGenealogy.h"

namespace {

class KinshipWords : public ::testing::Test {
 protected:
  KinshipWords() : words(g.tree) {
    g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏"));
  }
  MiniGenealogy g;
  CBookText words;
};

TEST_F(KinshipWords, RankCountsSameSexSiblingsInTreeOrder) {
  g.Add(QStringLiteral("甲"), QStringLiteral("女"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("乙"), QStringLiteral("男"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("丙"), QStringLiteral("男"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("丁"), QStringLiteral("男"), QStringLiteral("陈父"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("乙")), QStringLiteral("长子"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("丙")), QStringLiteral("次子"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("丁")), QStringLiteral("三子"));
  // The only daughter; with the prefix switch 之女.
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("甲")), QStringLiteral("女"));
  g.tree.m_nListnumSonPre = 1;
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("甲")), QStringLiteral("之女"));
  g.tree.m_nListnumFan = 1;
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("乙")), QStringLiteral("長子"));
}

TEST_F(KinshipWords, RankTitleOfAGivenOrder) {
  EXPECT_EQ(words.GetRankTitle(3, QStringLiteral("女")), QStringLiteral("三女"));
  EXPECT_EQ(words.GetRankTitle(13, QStringLiteral("无此人")), QStringLiteral("十三子"));
  EXPECT_EQ(words.GetRankTitle(47, QStringLiteral("女")), QStringLiteral("四十七女"));
  EXPECT_EQ(words.GetRankTitle(101, QStringLiteral("女")), QStringLiteral("幼子"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("无此人")), QString());
}

TEST_F(KinshipWords, AdoptedMemberCountsAsMinusOne) {
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父")).son2 = QStringLiteral("1");
  EXPECT_EQ(words.CountSameSexSiblings(QStringLiteral("甲")), -1);
}

TEST_F(KinshipWords, SpouseAndMarriageWords) {
  g.tree.m_strWifeWord = QStringLiteral("配");
  g.tree.m_strHusbandWord = QStringLiteral("适");
  g.tree.m_strSingleWifeWord = QStringLiteral("妻");
  g.tree.m_strSingleHusbandWord = QStringLiteral("夫");
  g.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
  EXPECT_EQ(words.GetSpouseTitle(1, 5), QStringLiteral("配"));
  EXPECT_EQ(words.GetSpouseTitle(2, 2), QStringLiteral("继配"));
  EXPECT_EQ(words.GetSpouseTitle(2, 9), QStringLiteral("配"));
  EXPECT_EQ(words.GetMarriageWord(2, 3), QStringLiteral("三嫁"));
  g.tree.m_nSpouseBaseCode = 10;
  EXPECT_EQ(words.GetSpouseTitle(1, 10), QStringLiteral("妻"));
  EXPECT_EQ(words.GetMarriageWord(2, 11), QStringLiteral("再嫁"));
  EXPECT_EQ(words.GetMarriageWord(1, 10), QStringLiteral("夫"));
  EXPECT_EQ(words.GetMarriageWord(2, 40), QStringLiteral("适"));
}

TEST_F(KinshipWords, ChildrenSentenceOfOneMarriage) {
  g.tree.m_strSonsAfterMark = QStringLiteral("：");
  g.tree.m_strBrothersAfterMark = QStringLiteral("；");
  g.tree.m_strBrotherSeparator = QStringLiteral("、");
  g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  g.Add(QStringLiteral("乙*1"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  g.Add(QStringLiteral("丙"), QStringLiteral("女"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  g.Add(QStringLiteral("丁"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("李氏"));
  g.Add(QStringLiteral("戊"), QStringLiteral("男"), QStringLiteral("陈父"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("王氏")),
            QStringLiteral("生二子：甲、乙；生一女：丙；"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("李氏")),
            QStringLiteral("生一子：丁；"));
  // An empty spouse gathers the children whose mother is empty.
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QString()), QStringLiteral("生一子：戊；"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("赵氏")), QString());
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("无此人"), QString()), QString());
}

TEST_F(KinshipWords, ChildrenOfAWomanAreMatchedByTheirFather) {
  g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("林甲"), QStringLiteral("男"), QStringLiteral("陈女"), QStringLiteral("林某"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈女"), QStringLiteral("林某")),
            QStringLiteral("生一子林甲"));
}

}  // namespace
