// The field sequencers and the marriages text.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "MiniGenealogy.h"

namespace {

CBookText::MemberFields MotherBirthMemo() {
  CBookText::MemberFields f;
  f.mother = QStringLiteral("母王氏");
  f.bdate = QStringLiteral("1950年生");
  f.memo = QStringLiteral("务农。");
  return f;
}

TEST(MemberForm, BreaksBeforeOrAfterTheField) {
  MiniGenealogy g;
  CBookText words(g.tree);
  g.Fields({{"mother", "，", "0"}, {"bdate", "，", "1"}, {"memo", "。", "0"}});
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0), QStringLiteral("母王氏，T1950年生，务农。"));
  g.tree.m_nChineseDate = 1;
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0),
            QStringLiteral("母王氏，T一九五〇年生，务农。"));
  g.tree.m_nChineseDate = 0;
  g.tree.m_nPrintWordNext = 1;
  EXPECT_EQ(words.SequenceMemberFields(MotherBirthMemo(), 0), QStringLiteral("母王氏，1950年生，T务农。"));
}

TEST(MemberForm, FirstFieldBreakOnlyForNativePlaceAndOpenChildren) {
  MiniGenealogy g;
  CBookText words(g.tree);
  CBookText::MemberFields f;
  f.name2 = QStringLiteral("字甲");
  f.hight = QStringLiteral("籍贯江西");
  f.son = QStringLiteral("子乙");
  g.Fields({{"name2", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("字甲，"));
  g.Fields({{"hight", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("T籍贯江西，"));
  g.Fields({{"son", "，", "1"}});
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("T子乙，"));
  EXPECT_EQ(words.SequenceMemberFields(f, 1), QStringLiteral("子乙"));
}

TEST(MemberForm, SpouseTextClosesTheSentenceAndTakesTheEndMark) {
  MiniGenealogy g;
  CBookText words(g.tree);
  g.tree.m_strSpouseEndMark = QStringLiteral("；");
  g.Fields({{"mother", "，", "0"}, {"wife", "，", "0"}, {"listnum", "，", "0"}});
  CBookText::MemberFields f;
  f.mother = QStringLiteral("  母王氏 ");
  f.wife = QStringLiteral("配李氏");
  f.listnum = QStringLiteral("   ");
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。配李氏；"));
  f.wife = QStringLiteral("配李氏。");
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。配李氏。"));
  g.tree.m_nPrintWordNext = 1;
  g.Fields({{"mother", "，", "1"}, {"wife", "，", "0"}});
  f.wife = QStringLiteral("配李氏");
  EXPECT_EQ(words.SequenceMemberFields(f, 0), QStringLiteral("母王氏。T配李氏；"));
}

TEST(ParagraphForm, ParentsOnceBrothersThenSisters) {
  MiniGenealogy g;
  CBookText words(g.tree);
  g.Fields({{"mother", "，", "1"}, {"mother", "，", "0"}, {"brother", "、", "0"}, {"listnum", "，", "0"}});
  CBookText::ParagraphFields p;
  p.father = QStringLiteral("父甲");
  p.mother = QStringLiteral("母乙");
  p.brothers = QStringLiteral("兄丙");
  p.sisters = QStringLiteral("姐丁");
  EXPECT_EQ(words.SequenceParagraphFields(p, 1), QStringLiteral("T父甲，T母乙，兄丙、姐丁、"));
}

class Marriages : public ::testing::Test {
 protected:
  Marriages() : words(g.tree) {
    g.tree.m_strWifeWord = QStringLiteral("配");
    g.tree.m_strHusbandWord = QStringLiteral("适");
    g.tree.m_strSpouseNameMark = QStringLiteral("，");
    g.tree.m_strSon = QStringLiteral("1");
    g.tree.m_strWifeList = QStringLiteral("0");
    g.tree.m_strBrotherSeparator = QStringLiteral("、");
    g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
    g.tree.m_strSonsAfterMark = QStringLiteral("：");
    g.tree.m_strBrothersAfterMark = QStringLiteral("，");
    g.tree.m_strBirthDateLabel = QStringLiteral("生于");
    g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈氏"));
  }
  QString Compose(const QString& name, const QString& sex) {
    QString result;
    words.ComposeMemberBiography(name, result, sex, 0);
    return result;
  }
  MiniGenealogy g;
  CBookText words;
};

TEST_F(Marriages, OneWifeWithChildrenInFixedOrder) {
  struInfo& wife = g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1"));
  wife.father = QStringLiteral("王父");
  wife.bdate = QStringLiteral("1900");
  g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("王氏"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，父王父生于1900生一子：陈乙。"));
}

TEST_F(Marriages, TwoWivesEachClosedAndNamesInColumns) {
  g.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1")).guan = QStringLiteral("务农，");
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("李氏*1"), QStringLiteral("2"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("原配王氏，务农。继配李氏。"));
  g.tree.m_strWifeList = QStringLiteral("1");
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")), QStringLiteral("T  [王氏]T务农。T  [李氏]"));
}

TEST_F(Marriages, DaughterGetsHusbandWords) {
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈甲"));
  g.AddSpouse(QStringLiteral("陈女"), QStringLiteral("林某"), QStringLiteral("1"));
  g.tree.m_strSingleHusbandWord = QStringLiteral("嫁");
  g.tree.m_nSpouseBaseCode = 1;
  EXPECT_EQ(Compose(QStringLiteral("陈女"), QStringLiteral("女")), QStringLiteral("嫁林某。"));
}

TEST_F(Marriages, SpouseBlocksFromTheWifeField) {
  g.tree.theMemberMap[QStringLiteral("陈甲")].wife = QStringLiteral("王氏,李氏");
  g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("李氏"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，配李氏，生一子：陈乙，"));
  g.Fields({{"son", "", "1"}});
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("男")),
            QStringLiteral("配王氏，T配李氏，T生一子：陈乙，"));
  EXPECT_EQ(Compose(QStringLiteral("陈甲"), QStringLiteral("女")), QStringLiteral("适王氏，适李氏，生一子：陈乙，"));
  EXPECT_EQ(Compose(QStringLiteral("无此人"), QStringLiteral("男")), QString());
}

}  // namespace
