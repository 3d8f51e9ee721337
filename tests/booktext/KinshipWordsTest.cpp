// Rank titles, spouse words and the children sentence.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "booktext/PageMaps.h"
#include "platform/MarkupData.h"
#include "MiniGenealogy.h"

namespace {

// Checks the words for a member's rank, heirs, spouses and children against a small genealogy
// built in memory. The fixture puts 陈父 at the top, and each test adds the relatives it needs
// before asking for text. The word composer works on the same tree, configuration and page records
// that the tests change, so a change shows in the next call without building the composer again.
// Most tests ask for an order first or give one directly, then compare the titles made from it.
class KinshipWords : public ::testing::Test {
 protected:
  KinshipWords() : words(g.tree, g.tree.Config(), &pages) {
    g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏"));
  }
  // Members are initialised in this order, and words is built from the tree and the address of
  // pages, so it must stay last.
  MiniGenealogy g;
  BookPageRecords pages;
  CBookText words;
};

TEST_F(KinshipWords, RankCountsSameSexSiblingsInTreeOrder) {
  // The daughter comes first on purpose: 乙 is the second child, yet he must be 长子 because only
  // brothers are counted.
  g.Add(QStringLiteral("甲"), QStringLiteral("女"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("乙"), QStringLiteral("男"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("丙"), QStringLiteral("男"), QStringLiteral("陈父"));
  g.Add(QStringLiteral("丁"), QStringLiteral("男"), QStringLiteral("陈父"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("乙")), QStringLiteral("长子"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("丙")), QStringLiteral("次子"));
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("丁")), QStringLiteral("三子"));
  // The only daughter; with the prefix switch 之女.
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("甲")), QStringLiteral("女"));
  // The prefix is added to the only daughter's title. It stays switched on for the next check,
  // where 乙 gets none because he has brothers.
  g.tree.Config().m_nListnumSonPre = 1;
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("甲")), QStringLiteral("之女"));
  g.tree.Config().m_nListnumFan = 1;
  // This switch changes the character for the eldest from 长 to 長.
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("乙")), QStringLiteral("長子"));
}

TEST_F(KinshipWords, RankTitleOfAGivenOrder) {
  // The second argument may be a sex instead of a member's name. A name that is not in the tree
  // counts as male, so order 13 gives 十三子.
  EXPECT_EQ(words.GetRankTitle(3, QStringLiteral("女")), QStringLiteral("三女"));
  EXPECT_EQ(words.GetRankTitle(13, QStringLiteral("无此人")), QStringLiteral("十三子"));
  EXPECT_EQ(words.GetRankTitle(47, QStringLiteral("女")), QStringLiteral("四十七女"));
  // Order 101 is the code for the youngest and gives 幼子, here even for 女.
  EXPECT_EQ(words.GetRankTitle(101, QStringLiteral("女")), QStringLiteral("幼子"));
  // Order 0 asks for the rank to be counted from the tree, and an unknown name has nothing to
  // count.
  EXPECT_EQ(words.GetRankTitle(0, QStringLiteral("无此人")), QString());
}

TEST_F(KinshipWords, AdoptedMemberCountsAsMinusOne) {
  // A son2 of 1 is a mark and not a name, and it replaces the rank by -1.
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父")).son2 = QStringLiteral("1");
  EXPECT_EQ(words.CountSameSexSiblings(QStringLiteral("甲")), -1);
}

TEST_F(KinshipWords, SpouseAndMarriageWords) {
  g.tree.m_strWifeWord = QStringLiteral("配");
  g.tree.m_strHusbandWord = QStringLiteral("适");
  g.tree.m_strSingleWifeWord = QStringLiteral("妻");
  g.tree.m_strSingleHusbandWord = QStringLiteral("夫");
  // The list is keyed by marriage order. It is used only with more than one spouse, and an order
  // without an entry, such as 9, falls back to the general word 配.
  g.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
  EXPECT_EQ(words.GetSpouseTitle(1, 5), QStringLiteral("配"));
  EXPECT_EQ(words.GetSpouseTitle(2, 2), QStringLiteral("继配"));
  EXPECT_EQ(words.GetSpouseTitle(2, 9), QStringLiteral("配"));
  EXPECT_EQ(words.GetMarriageWord(2, 3), QStringLiteral("三嫁"));
  // Orders now start at 10, so 10 is the first marriage and 11 the second, which gives 再嫁. With a
  // single spouse the single words 妻 and 夫 are used.
  g.tree.m_nSpouseBaseCode = 10;
  EXPECT_EQ(words.GetSpouseTitle(1, 10), QStringLiteral("妻"));
  EXPECT_EQ(words.GetMarriageWord(2, 11), QStringLiteral("再嫁"));
  EXPECT_EQ(words.GetMarriageWord(1, 10), QStringLiteral("夫"));
  // Order 40 lies beyond the marriage words, so the general husband word 适 is returned.
  EXPECT_EQ(words.GetMarriageWord(2, 40), QStringLiteral("适"));
}

TEST_F(KinshipWords, ChildrenSentenceOfOneMarriage) {
  g.tree.Config().m_strSonsAfterMark = QStringLiteral("：");
  g.tree.Config().m_strBrothersAfterMark = QStringLiteral("；");
  g.tree.Config().m_strBrotherSeparator = QStringLiteral("、");
  // The star marks where the count goes, so two sons give 生二子. For daughters the 子 of the label
  // becomes 女.
  g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  // The part from the star on tells apart members of the same name and must not appear in the
  // sentence.
  g.Add(QStringLiteral("乙*1"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  g.Add(QStringLiteral("丙"), QStringLiteral("女"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  // 丁 has another mother, so he is left out of the 王氏 sentence and listed alone under 李氏.
  g.Add(QStringLiteral("丁"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("李氏"));
  g.Add(QStringLiteral("戊"), QStringLiteral("男"), QStringLiteral("陈父"));
  // Sons come before daughters, each group with its own count: 甲 and 乙 are joined by the
  // separator, and 丙 follows in a second group.
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("王氏")),
            QStringLiteral("生二子：甲、乙；生一女：丙；"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("李氏")),
            QStringLiteral("生一子：丁；"));
  // An empty spouse gathers the children whose mother is empty.
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QString()), QStringLiteral("生一子：戊；"));
  // With no children of that marriage, or no such member, the sentence is empty and carries no
  // label or marks.
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("赵氏")), QString());
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("无此人"), QString()), QString());
}

TEST_F(KinshipWords, ChildrenOfAWomanAreMatchedByTheirFather) {
  g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
  g.Add(QStringLiteral("陈女"), QStringLiteral("女"), QStringLiteral("陈父"));
  // Under a woman the last argument holds the father, so the sentence is asked for with 林某 in the
  // place of the wife. No marks are configured, so label and name stand together.
  g.Add(QStringLiteral("林甲"), QStringLiteral("男"), QStringLiteral("陈女"), QStringLiteral("林某"));
  EXPECT_EQ(words.ComposeChildrenText(QStringLiteral("陈女"), QStringLiteral("林某")),
            QStringLiteral("生一子林甲"));
}

// Sons and daughters in tree order 女A 男B 男C 女D 男E 女F.
TEST_F(KinshipWords, RankTitlesOfThreeSonsAndThreeDaughters) {
  struct Case {
    const char* name;
    const char* sex;
    // The value written to listnum before the order is asked for.
    int stored;
    int order;           // GetSiblingOrder
    const char* rank;    // GetRankTitle(order)
    const char* numeric; // GetRankTitleNumeric(order)
    const char* heir;    // GetRankTitleWithHeir(order)
  };
  // E is stored as 101 but is the third son, and the count gives 3. The numeric title differs from
  // the plain one only at the second place, 二子 against 次子, and the heir title only at the first, 長
  // against 长.
  const Case cases[] = {
      {"A", "女", 1, 1, "长女", "长女", "長女"},   {"B", "男", 1, 1, "长子", "长子", "長子"},
      {"C", "男", 2, 2, "次子", "二子", "次子"},   {"D", "女", 2, 2, "次女", "二女", "次女"},
      {"E", "男", 101, 3, "三子", "三子", "三子"}, {"F", "女", 3, 3, "三女", "三女", "三女"},
  };
  // All siblings are added before any title is asked for, because the counts depend on the
  // complete family.
  for (const Case& c : cases) g.Add(c.name, QString::fromUtf8(c.sex), QStringLiteral("陈父")).listnum = c.stored;
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    // The order found here is passed on to all three title methods, as a caller would chain them.
    const int order = words.GetSiblingOrder(name);
    EXPECT_EQ(order, c.order) << c.name;
    EXPECT_EQ(words.GetRankTitle(order, name), QString::fromUtf8(c.rank)) << c.name;
    EXPECT_EQ(words.GetRankTitleNumeric(order, name), QString::fromUtf8(c.numeric)) << c.name;
    EXPECT_EQ(words.GetRankTitleWithHeir(order, name), QString::fromUtf8(c.heir)) << c.name;
  }
}

// Without a daughter before them the stored codes stand: 1 and 101.
TEST_F(KinshipWords, StoredCodesOneAndYoungest) {
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父")).listnum = 1;
  g.Add(QStringLiteral("乙"), QStringLiteral("男"), QStringLiteral("陈父")).listnum = 101;
  EXPECT_EQ(words.GetSiblingOrder(QStringLiteral("甲")), 1);
  EXPECT_EQ(words.GetSiblingOrder(QStringLiteral("乙")), 101);
  // Given 101 and a member's name, the plain title counts the brothers and finds the second son.
  // The numeric title takes the code as it stands and gives 幼子.
  EXPECT_EQ(words.GetRankTitle(101, QStringLiteral("乙")), QStringLiteral("次子"));
  EXPECT_EQ(words.GetRankTitleNumeric(101, QStringLiteral("乙")), QStringLiteral("幼子"));
  EXPECT_EQ(words.GetRankTitleWithHeir(101, QStringLiteral("女")), QString());
  // The two lookups answer differently for an unknown name: -1 for the stored code and 100 for the
  // order.
  EXPECT_EQ(words.GetMemberListnum(QStringLiteral("无此人")), -1);
  EXPECT_EQ(words.GetSiblingOrder(QStringLiteral("无此人")), 100);
}

TEST_F(KinshipWords, OnlyChildAndHeirTexts) {
  g.tree.theMemberMap[QStringLiteral("陈父")].son2 = QStringLiteral("兼承");
  // The value holds a name, a number after the star and outer spaces. The heir name is 乙 without
  // the spaces, and the suffix is 2.
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父")).son2 = QStringLiteral(" 乙*2 ");
  g.Add(QStringLiteral("丙"), QStringLiteral("男"), QStringLiteral("甲"));
  g.Add(QStringLiteral("丁"), QStringLiteral("女"), QStringLiteral("陈父")).son2 = QStringLiteral("1");
  // 100 is the order of an only son; the sister 丁 does not count against him.
  EXPECT_EQ(words.GetSiblingOrder(QStringLiteral("甲")), 100);
  EXPECT_EQ(words.GetRankTitleNumeric(100, QStringLiteral("甲")), QStringLiteral("子"));
  // 甲 has an heir text of his own and becomes 嗣孙. 丙 has none and gets 之子, although his father has
  // one.
  EXPECT_EQ(words.GetRankTitleWithHeir(100, QStringLiteral("甲")), QStringLiteral("嗣孙"));
  EXPECT_EQ(words.GetRankTitleWithHeir(100, QStringLiteral("丙")), QStringLiteral("之子"));
  EXPECT_EQ(words.GetSiblingOrder(QStringLiteral("丁")), -1);
  EXPECT_EQ(words.GetHeirName(QStringLiteral("甲")), QStringLiteral("乙"));
  // The mark 1 is not a name, so it gives no heir.
  EXPECT_EQ(words.GetHeirName(QStringLiteral("丁")), QString());
  // This reads the son2 of the father, 甲, and cuts it to the name in the same way.
  EXPECT_EQ(words.GetFatherHeirName(QStringLiteral("丙")), QStringLiteral("乙"));
  EXPECT_EQ(words.GetFatherHeirName(QStringLiteral("甲")), QStringLiteral("兼承"));
  // A top member's parent is the genealogy itself.
  EXPECT_EQ(words.GetFatherHeirName(QStringLiteral("陈父")), QString());
  EXPECT_EQ(words.GetHeirDuplicateSuffix(QStringLiteral("甲")), QStringLiteral("2"));
}

TEST_F(KinshipWords, SpouseOrderWords) {
  struct Case {
    int count;
    int order;
    const char* word;
    const char* married;
  };
  // With one spouse the order is ignored, so 5 still gives 配. With several, the first two have
  // words of their own and later ones are numbered, up to 99 in this table. Orders 0 and 120 give
  // empty text.
  const Case cases[] = {{1, 5, "配", "婚配"},       {3, 1, "原配", "原婚配"}, {3, 2, "继配", "继婚配"},
                        {3, 3, "三配", "三婚配"},   {3, 99, "九十九配", "九十九婚配"},
                        {3, 120, "", ""},           {2, 0, "", ""}};
  for (const Case& c : cases) {
    // These calls take no genealogy, unlike GetSpouseTitle, which reads the tree's list of words.
    EXPECT_EQ(CBookText::GetSpouseOrderWord(c.count, c.order), QString::fromUtf8(c.word)) << c.order;
    EXPECT_EQ(CBookText::GetSpouseOrderWordMarried(c.count, c.order), QString::fromUtf8(c.married));
  }
}

TEST_F(KinshipWords, AppellationOfTheFirstSpouseOfThatName) {
  g.AddSpouse(QStringLiteral("陈父"), QStringLiteral("王氏"), QStringLiteral("1")).name1 = QStringLiteral("孺人");
  // The second spouse of the same name has another appellation, so the test can tell which of the
  // two was found.
  g.AddSpouse(QStringLiteral("陈父"), QStringLiteral("王氏"), QStringLiteral("2")).name1 = QStringLiteral("安人");
  EXPECT_EQ(words.GetSpouseAppellation(QStringLiteral("陈父"), QStringLiteral("王氏")), QStringLiteral("孺人"));
  EXPECT_EQ(words.GetSpouseAppellation(QStringLiteral("陈父"), QStringLiteral("李氏")), QString());
  EXPECT_EQ(words.GetSpouseAppellation(QStringLiteral("无此人"), QStringLiteral("王氏")), QString());
}

// Names and list words from the database carry markup characters into a
// print text only escaped, so a Latin T or a "#" prints as a letter.
TEST_F(KinshipWords, DataValuesInComposedWordsAreEscaped) {
  g.tree.Config().m_strBrotherSeparator = QStringLiteral("、");
  g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
  // The sample names, heir text, appellation and order word each contain characters that have a
  // meaning in the markup.
  g.Add(QStringLiteral("陈Tom"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"))
      .son2 = QStringLiteral("继T#");
  g.Add(QStringLiteral("陈{乙}$"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
  g.AddSpouse(QStringLiteral("陈父"), QStringLiteral("王氏"), QStringLiteral("1")).name1 = QStringLiteral("T]");
  g.tree.m_spouseOrderWords = {{2, QStringLiteral("继[配]")}};
  const QString sentence = words.ComposeChildrenText(QStringLiteral("陈父"), QStringLiteral("王氏"));
  // Each name is escaped by itself, while the label and the separator are added as they are.
  EXPECT_EQ(sentence, QStringLiteral("生二子") + EscapeMarkupData(QStringLiteral("陈Tom")) + QStringLiteral("、") +
                          EscapeMarkupData(QStringLiteral("陈{乙}$")));
  // Unescaping must bring back the names exactly, so nothing is lost on the way.
  EXPECT_EQ(UnescapeMarkupData(sentence), QStringLiteral("生二子陈Tom、陈{乙}$"));
  EXPECT_EQ(words.GetHeirName(QStringLiteral("陈Tom")), EscapeMarkupData(QStringLiteral("继T#")));
  EXPECT_EQ(words.GetSpouseAppellation(QStringLiteral("陈父"), QStringLiteral("王氏")),
            EscapeMarkupData(QStringLiteral("T]")));
  EXPECT_EQ(words.GetSpouseTitle(2, 2), EscapeMarkupData(QStringLiteral("继[配]")));
  // Searches the list of markup characters for each character of the composed text; -1 means that
  // none was left bare.
  for (const QChar c : sentence + words.GetSpouseTitle(2, 2)) EXPECT_EQ(QStringLiteral("T#[]{}$").indexOf(c), -1);
}

// Adds a son and a daughter of one marriage and the four sentence marks, but records a page for
// the son only. The tests use that difference to show what each link mode does with a child that
// has no page.
class LinkedChildren : public KinshipWords {
 protected:
  LinkedChildren() {
    g.tree.Config().m_strSonsAfterMark = QStringLiteral("：");
    g.tree.Config().m_strBrothersAfterMark = QStringLiteral("；");
    g.tree.Config().m_strBrotherSeparator = QStringLiteral("、");
    g.tree.Config().m_strSonsBeforeMark = QStringLiteral("◎");
    g.tree.SplitChildrenLabel(QStringLiteral("生*子"));
    g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("陈父"), QStringLiteral("王氏"));
    g.Add(QStringLiteral("乙"), QStringLiteral("女"), QStringLiteral("陈父"), QStringLiteral("王氏"));
    // The temporary object writes into pages, the same records that words was given, so the page
    // is known to the composer afterwards.
    CPageMaps(pages, g.tree).RecordMemberFirstPage(QStringLiteral("甲"), 7);
  }
};

TEST_F(LinkedChildren, EachChildCarriesItsPage) {
  using Links = CBookText::ChildrenLinks;
  const QString father = QStringLiteral("陈父");
  const QString wife = QStringLiteral("王氏");
  // In a linked sentence the label becomes sex and count, 子一, and each name is followed by its
  // page. 乙 has no recorded page and shows 0.
  EXPECT_EQ(words.ComposeChildrenText(father, wife, Links::Page),
            QStringLiteral("◎子一：甲<※7>；◎女一：乙<※0>；"));
  // The padded mode fills the number to four digits, so 7 becomes 0007.
  EXPECT_EQ(words.ComposeChildrenText(father, wife, Links::PaddedPage),
            QStringLiteral("◎子一：甲<※0007>；◎女一：乙<※0000>；"));
  // The second composer leaves out the mark ◎ before each group when links are asked for.
  EXPECT_EQ(words.ComposeChildrenText2(father, wife, Links::PaddedPage),
            QStringLiteral("子一：甲<※0007>；女一：乙<※0000>；"));
  EXPECT_EQ(words.ComposeChildrenText2(father, QStringLiteral("李氏"), Links::Page), QString());
  // Only a child with a recorded page gets a mark in the recorded-page mode.
  EXPECT_EQ(words.ComposeChildrenText(father, wife, Links::RecordedPage),
            QStringLiteral("◎子一：甲<※7>；◎女一：乙；"));
  EXPECT_EQ(words.ComposeChildrenText2(father, wife, Links::RecordedPage),
            QStringLiteral("子一：甲<※7>；女一：乙；"));
}

// The link mode belongs to the call: a plain sentence composed after a
// linked one has no links.
TEST_F(LinkedChildren, PlainAfterLinkedStaysPlain) {
  using Links = CBookText::ChildrenLinks;
  const QString father = QStringLiteral("陈父");
  const QString wife = QStringLiteral("王氏");
  // Makes sure that the linked call really wrote a page mark; otherwise the plain results below
  // would prove nothing.
  ASSERT_NE(words.ComposeChildrenText(father, wife, Links::PaddedPage).indexOf(u'※'), -1);
  EXPECT_EQ(words.ComposeChildrenText(father, wife), QStringLiteral("◎生一子：甲；◎生一女：乙；"));
  // Without links both composers give the same sentence, including the mark ◎ and the full label.
  EXPECT_EQ(words.ComposeChildrenText2(father, wife), QStringLiteral("◎生一子：甲；◎生一女：乙；"));
}

}  // namespace
