// The marriages composer: golden texts of one fixture genealogy per switch
// and per book style.
#include <gtest/gtest.h>

#include <functional>

#include "MiniGenealogy.h"
#include "booktext/MarriageComposer.h"
#include "platform/MarkupData.h"
#include "store/ScriptConvert.h"

namespace {

// 陈甲 has two wives: 王氏 (order 1, with particulars) mother of 陈乙, and
// 李氏 (order 2) mother of 陈丙.
class MarriageFixture {
 public:
  MarriageFixture() {
    CTreeListData& t = g.tree;
    t.m_strWifeWord = QStringLiteral("配");
    t.m_strHusbandWord = QStringLiteral("适");
    t.Config().m_strSpouseNameMark = QStringLiteral("，");
    t.Config().m_strSon = QStringLiteral("1");
    t.Config().m_strWifeList = QStringLiteral("0");
    t.Config().m_strWifeNum = QStringLiteral("0");
    t.Config().m_strBrotherSeparator = QStringLiteral("、");
    t.SplitChildrenLabel(QStringLiteral("生*子"));
    t.Config().m_strSonsAfterMark = QStringLiteral("：");
    t.Config().m_strBrothersAfterMark = QStringLiteral("，");
    t.Config().m_strBirthDateLabel = QStringLiteral("生于");
    t.Config().m_strBirthPlaceLabel = QStringLiteral("籍");
    t.m_strContactLabel = QStringLiteral("电话");
    t.m_spouseOrderWords = {{1, QStringLiteral("元配")}, {2, QStringLiteral("继室")}};
    g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈氏"));
    struInfo& wang = g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1"));
    wang.father = QStringLiteral("王父");
    wang.bdate = QStringLiteral("1900");
    wang.ad = QStringLiteral("江西");
    wang.live = QStringLiteral("123");
    wang.memo = QStringLiteral("贤淑T");
    wang.gene = QStringLiteral("3");
    wang.guan = QStringLiteral("务农");
    g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("李氏"), QStringLiteral("2"));
    g.Add(QStringLiteral("陈乙"), QStringLiteral("男"), QStringLiteral("陈甲"), QStringLiteral("王氏"));
    g.Add(QStringLiteral("陈丙"), QStringLiteral("女"), QStringLiteral("陈甲"), QStringLiteral("李氏"));
  }
  QString Compose(const MarriageStyle& style, int inlineNames = 0,
                  const QString& member = QStringLiteral("陈甲"), const QString& sex = QStringLiteral("男")) {
    return CMarriageComposer(g.tree, g.tree.Config()).Compose(member, sex, inlineNames, style);
  }
  // The text with the escaped "T" of the description shown as "t".
  static QString Shown(QString text) { return text.replace(QChar(kFirstEscapedMarkupUnit), u't'); }

  MiniGenealogy g;
};

class MarriageComposer : public ::testing::Test, protected MarriageFixture {};

struct SwitchCase {
  const char* name;
  std::function<void(CTreeListData&)> set;
  MarriageStyle style;
  int inlineNames;
  const char* expected;
};

TEST_F(MarriageComposer, GoldenTextPerSwitch) {
  const SwitchCase cases[] = {
      {"Su defaults", [](CTreeListData&) {}, MarriageStyle::Su(), 0,
       "元配王氏，父王父生于1900籍江西务农电话123贤淑t生一子：陈乙。继室李氏，生一女：陈丙。"},
      {"WIFELIST column names", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; }, MarriageStyle::Su(), 0,
       "T  [王氏]T父王父生于1900籍江西务农电话123贤淑t生一子：陈乙。T  [李氏]T生一女：陈丙。"},
      {"WIFELIST inline names", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; }, MarriageStyle::Su(), 1,
       "元配王氏，父王父生于1900籍江西务农电话123贤淑t生一子：陈乙。继室李氏，生一女：陈丙。"},
      {"name alignment", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; t.Config().m_nNameAlign = 1; },
       MarriageStyle::Su(), 0,
       "T[王氏]T父王父生于1900籍江西务农电话123贤淑t生一子：陈乙。T[李氏]T生一女：陈丙。"},
      {"WIFE_ADDR", [](CTreeListData& t) { t.Config().m_nWifeAddr = 1; }, MarriageStyle::Su(), 0,
       "元配江西王氏，父王父生于1900务农电话123贤淑t生一子：陈乙。继室李氏，生一女：陈丙。"},
      {"SON off", [](CTreeListData& t) { t.Config().m_strSon = "0"; }, MarriageStyle::Su(), 0,
       "元配王氏，父王父生于1900籍江西务农电话123贤淑t继室李氏。"},
      {"CHINESE_DATE", [](CTreeListData& t) { t.Config().m_nChineseDate = 1; }, MarriageStyle::Su(), 0,
       "元配王氏，父王父生于一九〇〇籍江西务农电话123贤淑t生一子：陈乙。继室李氏，生一女：陈丙。"},
      {"IDC_LIVE branch name", [](CTreeListData& t) { t.m_strContactLabel = "支系名称"; },
       MarriageStyle::Su(), 0,
       "元配王氏，父王父生于1900籍江西务农贤淑t生一子：陈乙。继室李氏，生一女：陈丙。"},
      {"Su2 WIFE_NUM", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; t.Config().m_strWifeNum = "1"; },
       MarriageStyle::Su2(), 0,
       "TT[王氏]≤元配≥TT父王父，生于1900籍江西务农电话123贤淑t生一子：陈乙，TT[李氏]≤继室≥TT生一女：陈丙。"},
      {"Su2 without WIFE_NUM", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; }, MarriageStyle::Su2(), 0,
       "TT[王氏]TT父王父，生于1900籍江西务农电话123贤淑t生一子：陈乙，TT[李氏]TT生一女：陈丙。"},
      {"Short", [](CTreeListData& t) { t.Config().m_strWifeList = "1"; t.Config().m_strWifeNum = "1"; },
       MarriageStyle::Short(), 0,
       "TT[王氏]T父王父，生于1900籍江西务农电话123贤淑t生一子：陈乙，TT[李氏]T生一女：陈丙。"},
      {"Ou", [](CTreeListData&) {}, MarriageStyle::Ou(), 1,
       "T[元配王氏] 父王父生于1900籍江西职业务农电话123贤淑t生一子：陈乙。T[继室李氏] 生一女：陈丙。"},
      {"Ou CHINESE_DATE", [](CTreeListData& t) { t.Config().m_nChineseDate = 1; }, MarriageStyle::Ou(), 1,
       "T[元配王氏] 父王父生于一九〇〇籍江西职业务农电话123贤淑t生一子：陈乙。T[继室李氏] 生一女：陈丙。"},
      {"Ou order words", [](CTreeListData&) {}, MarriageStyle::OuOrder(), 1,
       "T[原配王氏] 父王父生于1900籍江西职业务农电话123贤淑t生一子：陈乙，T[继配李氏] 生一女：陈丙。"},
  };
  for (const SwitchCase& c : cases) {
    MarriageFixture fresh;
    c.set(fresh.g.tree);
    EXPECT_EQ(Shown(fresh.Compose(c.style, c.inlineNames)).toStdString(), c.expected) << c.name;
  }
}

// The Ou books' spouse-paragraph composers by name: titles and a close after
// each paragraph, or the order words closed once; the second order composer
// writes what the first does.
TEST_F(MarriageComposer, OuBiographyComposersByName) {
  const CMarriageComposer composer(g.tree, g.tree.Config());
  const QString man = QStringLiteral("男"), member = QStringLiteral("陈甲");
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"titles", composer.ComposeMemberBiographyOu(member, man),
       "T[元配王氏] 父王父生于1900籍江西职业务农电话123贤淑t生一子：陈乙。T[继室李氏] 生一女：陈丙。"},
      {"order words", composer.ComposeMemberBiographyOuOrder(member, man),
       "T[原配王氏] 父王父生于1900籍江西职业务农电话123贤淑t生一子：陈乙，T[继配李氏] 生一女：陈丙。"},
      {"order words, second composer", composer.ComposeMemberBiographyOuOrder2(member, man),
       "T[原配王氏] 父王父生于1900籍江西职业务农电话123贤淑t生一子：陈乙，T[继配李氏] 生一女：陈丙。"},
      {"no spouse records", composer.ComposeMemberBiographyOuOrder2(QStringLiteral("陈乙"), man), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.text).toStdString(), c.expected) << c.name;
}

// A daughter's husband: marriage words in the Su book, the default husband
// word in the others; a daughter whose son field is "1" gets wife titles.
TEST_F(MarriageComposer, DaughterTitles) {
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈甲"));
  g.AddSpouse(QStringLiteral("陈女"), QStringLiteral("张三"), QStringLiteral("1"));
  g.AddSpouse(QStringLiteral("陈女"), QStringLiteral("赵四"), QStringLiteral("2"));
  const QString woman = QStringLiteral("女");
  const QString name = QStringLiteral("陈女");
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name, woman), QStringLiteral("嫁张三。再嫁赵四。"));
  EXPECT_EQ(Compose(MarriageStyle::Su2(), 0, name, woman), QStringLiteral("适张三，适赵四。"));
  EXPECT_EQ(Compose(MarriageStyle::Ou(), 1, name, woman), QStringLiteral("T[适张三] T[适赵四] "));
  g.tree.theMemberMap[name].son = QStringLiteral("1");
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name, woman), QStringLiteral("元配张三。继室赵四。"));
}

// Children added under a woman in the tree carry her as mother and no
// father; they are the children of her only marriage.
TEST_F(MarriageComposer, AWomansFatherlessChildrenBelongToHerSoleMarriage) {
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈甲"));
  g.AddSpouse(QStringLiteral("陈女"), QStringLiteral("张三"), QStringLiteral("1"));
  g.Add(QStringLiteral("张小"), QStringLiteral("男"), QStringLiteral("陈女"));
  const QString name = QStringLiteral("陈女");
  const QString woman = QStringLiteral("女");
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name, woman), QStringLiteral("适张三，生一子：张小。"));
  EXPECT_EQ(Compose(MarriageStyle::Ou(), 1, name, woman), QStringLiteral("T[适张三] 生一子：张小。"));
  // With two husbands nobody can tell whose child it is.
  g.AddSpouse(name, QStringLiteral("赵四"), QStringLiteral("2"));
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name, woman), QStringLiteral("嫁张三。再嫁赵四。"));
  // A father filled in places the child with that husband.
  g.tree.theMemberMap[QStringLiteral("张小")].father = QStringLiteral("赵四");
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name, woman), QStringLiteral("嫁张三。再嫁赵四，生一子：张小。"));
}

// Without spouse records the wife field's names stand in.
TEST_F(MarriageComposer, SpouseBlocksFromTheWifeField) {
  g.Add(QStringLiteral("陈丁"), QStringLiteral("男"), QStringLiteral("陈甲"));
  g.tree.theMemberMap[QStringLiteral("陈丁")].wife = QStringLiteral("周氏,吴氏*2,");
  g.Add(QStringLiteral("陈戊"), QStringLiteral("男"), QStringLiteral("陈丁"), QStringLiteral("周氏"));
  const QString name = QStringLiteral("陈丁");
  EXPECT_EQ(Compose(MarriageStyle::Su(), 0, name), QStringLiteral("配周氏，生一子：陈戊，配吴氏，配，"));
  g.tree.Config().m_strWifeList = QStringLiteral("1");
  EXPECT_EQ(Compose(MarriageStyle::Su2(), 0, name), QStringLiteral("T  [周氏]T生一子：陈戊，T  [吴氏]TT  []T"));
  EXPECT_EQ(Compose(MarriageStyle::Jiapu(), 0, name), QStringLiteral("T[周氏]T生一子：陈戊，T[吴氏]TT[]T"));
  EXPECT_EQ(Compose(MarriageStyle::Short(), 0, name), QString());
}

// Names and values holding mark characters print as text, not as marks.
TEST_F(MarriageComposer, DataValuesAreEscaped) {
  struInfo& li = g.tree.theSpouseMap[QStringLiteral("陈甲")][1];
  li.name = QStringLiteral("李[T]氏");
  li.name1 = QStringLiteral("≤夫人≥");
  g.tree.Config().m_strWifeList = QStringLiteral("1");
  const QString text = Compose(MarriageStyle::Su());
  EXPECT_TRUE(text.endsWith(QStringLiteral("T  [") + EscapeMarkupData(QStringLiteral("李[T]氏")) +
                            QStringLiteral("]T") + EscapeMarkupData(QStringLiteral("≤夫人≥")) +
                            QStringLiteral("。")))
      << text.toStdString();
  EXPECT_EQ(UnescapeMarkupData(text).count(u'['), 3);
}

// One named spouse without name block, her description where the Su books
// print it (not her own generation number, a figure no word explains); a
// man's children sentence when the name has no record; both records of a
// repeated name.
TEST_F(MarriageComposer, OuParagraphOfOneSpouse) {
  const CMarriageComposer composer(g.tree, g.tree.Config());
  const QString man = QStringLiteral("陈甲");
  EXPECT_EQ(composer.ComposeOuParagraph(man, QStringLiteral("李氏")), QStringLiteral("生一女：陈丙。"));
  EXPECT_EQ(UnescapeMarkupData(composer.ComposeOuParagraph(man, QStringLiteral("王氏"))),
            QStringLiteral("父王父生于1900籍江西务农电话123贤淑T生一子：陈乙。"));
  g.Add(QStringLiteral("陈己"), QStringLiteral("男"), man, QStringLiteral("孙氏"));
  EXPECT_EQ(composer.ComposeOuParagraph(man, QStringLiteral("孙氏")), QStringLiteral("生一子：陈己。"));
  EXPECT_EQ(composer.ComposeOuParagraph(QStringLiteral("陈丙"), QStringLiteral("孙氏")), QString());
  g.AddSpouse(man, QStringLiteral("李氏"), QStringLiteral("3")).guan = QStringLiteral("织");
  EXPECT_EQ(composer.ComposeOuParagraph(man, QStringLiteral("李氏")), QStringLiteral("生一女：陈丙，织生一女：陈丙。"));
}

TEST_F(MarriageComposer, OuParagraphInTheBooksScript) {
  const int saved = theSimplifiedOutput;
  theSimplifiedOutput = 0;
  g.tree.Config().m_nFan = 1;
  EXPECT_EQ(CMarriageComposer(g.tree, g.tree.Config()).ComposeOuParagraph(QStringLiteral("陈甲"), QStringLiteral("李氏")),
            QStringLiteral("生一女：陳丙。"));
  // The biography composers keep the stored script.
  EXPECT_TRUE(Compose(MarriageStyle::Ou(), 1).contains(QStringLiteral("陈丙")));
  theSimplifiedOutput = saved;
}

}  // namespace
