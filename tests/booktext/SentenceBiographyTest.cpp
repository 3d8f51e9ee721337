// The sentence biography of the Word member documents, and the birth order,
// rank words, count numerals and generation walk it stands on.
#include <gtest/gtest.h>

#include "MiniGenealogy.h"
#include "booktext/BiographyComposer.h"
#include "booktext/BookText.h"
#include "booktext/PrintRecord.h"

namespace {

// Shared ground for these tests: one tree with its label words and a root member, 文华. Tests add
// records through Child, change them in place and read the text back through Of, so every expected
// string depends on the words set in the constructor.
class SentenceBiography : public ::testing::Test {
 protected:
  SentenceBiography() {
    CTreeListData& t = g.tree;
    t.m_strWifeWord = QStringLiteral("配");
    t.m_strHusbandWord = QStringLiteral("适");
    t.m_strContactLabel = QStringLiteral("通讯方式");
    PrintConfig& c = t.Config();
    c.m_strSon = QStringLiteral("1");
    // The four count parts wrap the numerals of the children lists: parts 1 and 2 go round the
    // number of sons, parts 3 and 4 round that of daughters, as in 生二子 and 生一女.
    c.m_strSonsCountPart1 = QStringLiteral("生");
    c.m_strSonsCountPart2 = QStringLiteral("子");
    c.m_strSonsCountPart3 = QStringLiteral("生");
    c.m_strSonsCountPart4 = QStringLiteral("女");
    c.m_strCourtesyNameLabel = QStringLiteral("字");
    c.m_strFormerNameLabel = QStringLiteral("曾用名");
    c.m_strBirthDateLabel = QStringLiteral("生于");
    c.m_strMemorialDateLabel = QStringLiteral("卒于");
    c.m_strBirthPlaceLabel = QStringLiteral("出生于");
    c.m_strStyleNameLabel = QStringLiteral("号");
    // Words of the other composer that must not show here.
    c.m_strSonsBeforeMark = QStringLiteral("《");
    // The expected lists run names together, as in 孙甲孙丁, so a 、 between them would show that this
    // separator had leaked in.
    c.m_strBrotherSeparator = QStringLiteral("、");
    c.m_nListnumFan = 1;
    // The wife field must equal the mother name that Child gives its records. The children of 文华
    // are found by that match when he has no spouse records.
    g.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).wife = QStringLiteral("王氏");
  }

  // Adds a child of 文华 and 王氏 with its stored birth-order code.
  struInfo& Child(const QString& name, const QString& sex, int listnum) {
    // The result refers to the stored record itself, so a test can go on editing it. Some tests
    // write through it after adding further records, so it has to stay valid while the tree grows.
    struInfo& r = g.Add(name, sex, QStringLiteral("文华"), QStringLiteral("王氏"));
    r.listnum = listnum;
    return r;
  }

  // Composes afresh on each call, so a test can change a record or a label and ask again for the
  // same name.
  QString Of(const QString& name) {
    BiographyOptions options;
    options.sentences = true;
    // The other composer's switches play no part.
    options.hideMother = options.hideSpouses = true;
    return ComposeMemberBiographyText(g.tree, g.tree.Config(), name, options);
  }

  MiniGenealogy g;
};

// The father's name is followed by a rank word, or by the heir text in son2 where there is one.
// The four children are added as 长兄, 二兄, 姐姐, 文甲, and that order decides whether the rank is
// counted or read from listnum.
TEST_F(SentenceBiography, RankSentenceComesFromTheTreeOrTheHeirText) {
  Child(QStringLiteral("长兄"), QStringLiteral("男"), 1);
  Child(QStringLiteral("二兄"), QStringLiteral("男"), 2);
  Child(QStringLiteral("姐姐"), QStringLiteral("女"), 1);
  struInfo& me = Child(QStringLiteral("文甲"), QStringLiteral("男"), 7);
  // The third son, a sister born before him: counted, not the stored 7.
  EXPECT_EQ(Of(QStringLiteral("文甲")), QStringLiteral("文华三子。母王氏"));
  // Among brothers only the stored code stands, whatever the place.
  EXPECT_EQ(Of(QStringLiteral("二兄")), QStringLiteral("文华次子。母王氏"));
  g.tree.theMemberMap[QStringLiteral("二兄")].listnum = 5;
  EXPECT_EQ(Of(QStringLiteral("二兄")), QStringLiteral("文华五子。母王氏"));
  // The rank words end at 22, so 23 has none and the sentence shrinks to the father's name alone.
  g.tree.theMemberMap[QStringLiteral("二兄")].listnum = 23;
  EXPECT_EQ(Of(QStringLiteral("二兄")), QStringLiteral("文华。母王氏"));
  // A daughter after two sons is the first daughter.
  EXPECT_EQ(Of(QStringLiteral("姐姐")), QStringLiteral("文华长女。母王氏"));
  // Heir text takes the place of the rank word. It is cut at the asterisk and trimmed, so "嗣子 *2"
  // is written as 嗣子.
  me.son2 = QStringLiteral("嗣子 *2");
  EXPECT_EQ(Of(QStringLiteral("文甲")), QStringLiteral("文华嗣子。母王氏"));
  // "0", "1" and an empty son2 are not heir text, so the counted rank 三子 comes back.
  for (const char* code : {"0", "1", ""}) {
    me.son2 = QString::fromUtf8(code);
    EXPECT_EQ(Of(QStringLiteral("文甲")), QStringLiteral("文华三子。母王氏")) << code;
  }
}

// Every field gets a value of its own, so the one expected string fixes the labels, the order and
// the full stops together. A new field sentence has to be given its place here.
TEST_F(SentenceBiography, FieldSentencesInTheirFixedOrder) {
  struInfo& me = Child(QStringLiteral("文甲"), QStringLiteral("男"), 1);
  me.mother.clear();
  me.father = QStringLiteral(" 文华 ");
  me.sename = QStringLiteral("德");
  me.name2 = QStringLiteral("子厚");
  // Field names are no guide to what is printed: weight comes out as 曾用名, happy as 出生于, ad as 居,
  // ad2 as 葬于, face as 号 and hight as 籍贯, while love is written without a label.
  me.weight = QStringLiteral("阿甲");
  me.bdate = QStringLiteral("1900");
  me.date2 = QStringLiteral("1960");
  me.happy = QStringLiteral("吉安");
  me.ad = QStringLiteral("南昌");
  me.ad2 = QStringLiteral("西山");
  me.guan = QStringLiteral("教师");
  me.love = QStringLiteral("汉族");
  me.live = QStringLiteral("电话1");
  me.study = QStringLiteral("大学");
  me.face = QStringLiteral("东坡");
  me.hight = QStringLiteral("江西");
  // The letter T inside the memo is data and must come through unchanged. The memo, brother and
  // son texts follow each other without marks, and a single full stop closes the three.
  me.memo = QStringLiteral("务农T善书");
  me.brother = QStringLiteral("兄弟二人");
  me.son = QStringLiteral("子孙满堂");
  // No mother: no parent text; the father's blanks are gone.
  EXPECT_EQ(Of(QStringLiteral("文甲")),
            QStringLiteral("文华长子。字辈德。字子厚。曾用名阿甲。生于1900。卒于1960。出生于吉安。居南昌。葬于西山。"
                           "职业教师。汉族。通讯方式电话1。学历大学。号东坡。籍贯江西。务农T善书兄弟二人子孙满堂。"));
  // The live field is written as a contact only under a contact label. Once the label reads 支系名称,
  // its value must not appear in the text.
  g.tree.m_strContactLabel = QStringLiteral("支系名称");
  EXPECT_FALSE(Of(QStringLiteral("文甲")).contains(QStringLiteral("电话1")));
}

TEST_F(SentenceBiography, TopAncestorUnknownNameAndAMotherLine) {
  // Without a wife name there is no spouse text, which leaves the memo as the only thing to print.
  // It gets no full stop of its own.
  g.tree.theMemberMap[QStringLiteral("文华")].wife.clear();
  g.tree.theMemberMap[QStringLiteral("文华")].memo = QStringLiteral("始迁祖");
  EXPECT_EQ(Of(QStringLiteral("文华")), QStringLiteral("始迁祖"));
  EXPECT_EQ(Of(QStringLiteral("无此人")), QString());
  // Under a mother the parent text names the father.
  struInfo& daughter = Child(QStringLiteral("文英"), QStringLiteral("女"), 1);
  daughter.son = QStringLiteral("1");
  // The third argument is the parent in the tree, here the mother, and the fourth is the other
  // parent. Both the rank sentence and the parent text therefore have to name 李生, and 文英 appears
  // in neither.
  struInfo& grandson = g.Add(QStringLiteral("李甲"), QStringLiteral("男"), QStringLiteral("文英"), QStringLiteral("李生"));
  grandson.listnum = 1;
  EXPECT_EQ(Of(QStringLiteral("李甲")), QStringLiteral("李生长子。父李生"));
}

// Each spouse block holds the spouse's own sentences and then the children whose other parent is
// that spouse, sons before daughters.
TEST_F(SentenceBiography, SpouseBlocksInOrderWithTheirChildren) {
  struInfo& me = Child(QStringLiteral("文甲"), QStringLiteral("男"), 1);
  me.mother.clear();
  g.AddSpouse(QStringLiteral("文甲"), QStringLiteral("李氏"), QStringLiteral("1")).father = QStringLiteral("李翁");
  struInfo& second = g.AddSpouse(QStringLiteral("文甲"), QStringLiteral("张氏"), QStringLiteral("2"));
  // In a spouse's block happy is written as 葬于, whereas in the member's own sentences the same
  // field is written as 出生于.
  second.happy = QStringLiteral("北山");
  second.memo = QStringLiteral("贤淑");
  second.live = QStringLiteral("电话2");
  second.sister = QStringLiteral("姐妹二人");
  g.Add(QStringLiteral("孙甲"), QStringLiteral("男"), QStringLiteral("文甲"), QStringLiteral("李氏"));
  g.Add(QStringLiteral("孙乙"), QStringLiteral("男"), QStringLiteral("文甲"), QStringLiteral("张氏"));
  g.Add(QStringLiteral("孙丙"), QStringLiteral("女"), QStringLiteral("文甲"), QStringLiteral("李氏"));
  // Added after his sister 孙丙, yet he must be listed before her. The block of 李氏 gathers the sons
  // 孙甲 and 孙丁 as 生二子 and then 孙丙 as 生一女, passing over 孙乙, who belongs to 张氏.
  g.Add(QStringLiteral("孙丁"), QStringLiteral("男"), QStringLiteral("文甲"), QStringLiteral("李氏"));
  // A children list ends without a mark, so the next spouse follows straight on, as in 孙丙配张氏.
  EXPECT_EQ(Of(QStringLiteral("文甲")),
            QStringLiteral("文华长子。配李氏。父李翁。生二子孙甲孙丁生一女孙丙配张氏。姐妹二人。葬于北山。通讯方式电话2。"
                           "贤淑生一子孙乙"));
  // The label rule for contacts holds for spouses as well as for the member.
  g.tree.m_strContactLabel = QStringLiteral("支系名称");
  EXPECT_FALSE(Of(QStringLiteral("文甲")).contains(QStringLiteral("电话2")));
}

// The son field "1" is what makes a woman's text list her children. Without it the block stops
// after the husband's name, although the child is already in the tree.
TEST_F(SentenceBiography, AWomansSpousesComeWithChildrenOnlyWhenWrittenLikeAMan) {
  struInfo& her = Child(QStringLiteral("文英"), QStringLiteral("女"), 1);
  her.mother.clear();
  g.AddSpouse(QStringLiteral("文英"), QStringLiteral("李生"), QStringLiteral("1"));
  g.Add(QStringLiteral("李甲"), QStringLiteral("男"), QStringLiteral("文英"), QStringLiteral("李生"));
  EXPECT_EQ(Of(QStringLiteral("文英")), QStringLiteral("文华长女。适李生。"));
  // Her children are hers by their father.
  her.son = QStringLiteral("1");
  EXPECT_EQ(Of(QStringLiteral("文英")), QStringLiteral("文华长女。适李生。生一子李甲"));
}

TEST_F(SentenceBiography, WithoutSpouseRecordsTheWifeFieldOrTheChildren) {
  // 文华's wife field names the mother of his children exactly.
  Child(QStringLiteral("文甲"), QStringLiteral("男"), 1);
  Child(QStringLiteral("文乙"), QStringLiteral("女"), 1);
  // His mother 赵氏 is not the name in the wife field, so he must be missing from the first text,
  // which counts one son only.
  g.Add(QStringLiteral("外甲"), QStringLiteral("男"), QStringLiteral("文华"), QStringLiteral("赵氏"));
  EXPECT_EQ(Of(QStringLiteral("文华")), QStringLiteral("配王氏。生一子文甲生一女文乙"));
  // Two names: only a mother holding the whole list is found.
  g.tree.theMemberMap[QStringLiteral("文华")].wife = QStringLiteral("王氏,赵氏");
  // The wife field is compared as one string and not split at the comma. Neither 王氏 nor 赵氏 equals
  // "王氏,赵氏", so no child is listed, while the names are still printed as typed.
  EXPECT_EQ(Of(QStringLiteral("文华")), QStringLiteral("配王氏,赵氏。"));
  // No names: every child but the one who carries on another line.
  g.tree.theMemberMap[QStringLiteral("文华")].wife.clear();
  g.tree.theMemberMap[QStringLiteral("外甲")].son2 = QStringLiteral("出继");
  EXPECT_EQ(Of(QStringLiteral("文华")), QStringLiteral("生一子文甲生一女文乙"));
  // A woman's husband without records: the list alone.
  struInfo& her = g.tree.theMemberMap[QStringLiteral("文乙")];
  her.mother.clear();
  // For a woman the wife field holds the husband's name, and it is introduced by 适 instead of 配.
  her.wife = QStringLiteral("李生");
  EXPECT_EQ(Of(QStringLiteral("文乙")), QStringLiteral("文华长女。适李生。"));
}

// Numerals run from 1 to 216, and numbers outside that range give an empty text. Up to 20 and for
// round tens below 100 they use 十; the others are spelled digit by digit, so 21 is 二一 and 100 is
// 一〇〇.
TEST(WordRankWords, CountNumerals) {
  const std::pair<int, const char*> cases[] = {{1, "一"},     {10, "十"},    {11, "十一"}, {21, "二一"}, {30, "三十"},
                                               {99, "九九"},  {100, "一〇〇"}, {216, "二一六"}, {0, ""},  {217, ""},
                                               {-3, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(CBookText::FormatCountNumeral(n), QString::fromUtf8(text)) << n;
}

// The order is counted among children of the same sex when a child of the other sex was born
// earlier; otherwise listnum decides. The codes 9 and 8 of the two sons are deliberately unlike
// their places, so the results 1 and 2 can only come from counting.
TEST(WordRankWords, BirthOrderAndRankWords) {
  MiniGenealogy g;
  g.Add(QStringLiteral("父"), QStringLiteral("男"), QStringLiteral("陈氏"));
  g.Add(QStringLiteral("女一"), QStringLiteral("女"), QStringLiteral("父")).listnum = 1;
  g.Add(QStringLiteral("子一"), QStringLiteral("男"), QStringLiteral("父")).listnum = 9;
  g.Add(QStringLiteral("女二"), QStringLiteral("女"), QStringLiteral("父")).listnum = 2;
  g.Add(QStringLiteral("子二"), QStringLiteral("男"), QStringLiteral("父")).listnum = 8;
  g.Add(QStringLiteral("母"), QStringLiteral("女"), QStringLiteral("陈氏"));
  g.Add(QStringLiteral("子甲"), QStringLiteral("男"), QStringLiteral("母")).listnum = 1;
  g.Add(QStringLiteral("子乙"), QStringLiteral("男"), QStringLiteral("母")).listnum = 6;
  struInfo& lost = g.Add(QStringLiteral("无父"), QStringLiteral("男"), QStringLiteral("母"));
  // No item has this id, so there are no siblings to count. The order falls back to 1, not to the
  // stored 4.
  lost.upid = QStringLiteral("999");
  lost.listnum = 4;
  const CBookText words(g.tree, g.tree.Config());
  auto order = [&](const char* name) {
    const struInfo& r = g.tree.theMemberMap[QString::fromUtf8(name)];
    return words.GetSiblingOrderCounted(r.name, r.sex, r.upid);
  };
  EXPECT_EQ(order("子一"), 1);  // daughter, son
  EXPECT_EQ(order("子二"), 2);  // son, daughter, son
  EXPECT_EQ(order("女一"), 1);  // the first child: its stored code
  EXPECT_EQ(order("子乙"), 6);  // brothers only: the stored code
  EXPECT_EQ(order("无父"), 1);  // no parent item
  // An order of 0 asks for the order to be worked out from the name. 子二 is the second son after
  // daughters, which gives 2 and so 次子.
  EXPECT_EQ(words.GetRankTitleCounted(0, QStringLiteral("子二")), QStringLiteral("次子"));
  EXPECT_EQ(words.GetRankTitleCounted(0, QStringLiteral("无父")), QStringLiteral("长子"));
  EXPECT_EQ(words.GetRankTitleCounted(0, QStringLiteral("女二")), QStringLiteral("次女"));
  // These rows pass the sex word 女 in place of a member's name, which picks the daughter titles
  // directly. Unlike the count numerals, 22 is written in full as 二十二; past 22 and below 1 there
  // is no title.
  const std::pair<int, const char*> table[] = {{1, "长女"}, {2, "次女"},   {3, "三女"},   {10, "十女"}, {11, "十一女"},
                                               {20, "二十女"}, {22, "二十二女"}, {23, ""}, {100, ""},  {0, ""},
                                               {-1, ""}};
  for (const auto& [n, text] : table)
    EXPECT_EQ(words.GetRankTitleCounted(n, QStringLiteral("女")), QString::fromUtf8(text)) << n;
  // An unknown name keeps the order and reads as a son.
  EXPECT_EQ(words.GetRankTitleCounted(4, QStringLiteral("外人")), QStringLiteral("四子"));
}

// Records are grouped by generation, and inside a generation they keep the order of a parent-first
// walk. So 甲子 comes before 乙子 because 甲 stands before 乙.
TEST(WordGenerationWalk, PreOrderByGenerationFromTheGenealogysNode) {
  MiniGenealogy g;
  g.Add(QStringLiteral("祖"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
  g.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("祖")).gene = QStringLiteral("2");
  g.Add(QStringLiteral("甲子"), QStringLiteral("男"), QStringLiteral("甲")).gene = QStringLiteral("3");
  g.Add(QStringLiteral("乙"), QStringLiteral("女"), QStringLiteral("祖")).gene = QStringLiteral("2");
  g.Add(QStringLiteral("乙子"), QStringLiteral("男"), QStringLiteral("乙")).gene = QStringLiteral("3");
  // An item without a record is not filed; its children still are.
  TreeItem* stray = g.tree.Tree().InsertItem(QStringLiteral("无记录"), kImageMale, kImageMale,
                                             g.tree.theMemberNodeMap[1]);
  // The record is found by the part of the item text before the first bracket, here 孤孙. The item
  // hangs under one without a record, so the walk must go on through that one.
  TreeItem* under = g.tree.Tree().InsertItem(QStringLiteral("孤孙[][世][][~]"), kImageMale, kImageMale, stray);
  g.tree.theMemberMap[QStringLiteral("孤孙")].gene = QStringLiteral("3");
  (void)under;

  PrintRecordMap map;
  map.AddDescendantsOf(g.tree, g.tree.Tree().GetRootItem());
  QStringList walked;
  for (const auto& [gene, records] : map.Generations())
    for (const auto& r : records) walked << QString::number(gene) + r->name;
  EXPECT_EQ(walked, (QStringList{"1祖", "2甲", "2乙", "3甲子", "3乙子", "3孤孙"}));

  MiniGenealogy empty;
  PrintRecordMap none;
  none.AddDescendantsOf(empty.tree, empty.tree.Tree().GetRootItem());
  EXPECT_TRUE(none.Generations().empty());
}

// A value typed with its own "！" or "？" ends its sentence: no full stop
// follows it.
TEST_F(SentenceBiography, AValueEndingItsSentenceTakesNoFullStop) {
  struInfo& me = Child(QStringLiteral("文甲"), QStringLiteral("男"), 1);
  me.love = QStringLiteral("好学！");
  me.study = QStringLiteral("可不勉乎？");
  // A spouse's sentences follow the same rule as the member's own, so this value needs a closing
  // mark of its own too.
  g.AddSpouse(QStringLiteral("文甲"), QStringLiteral("李氏"), QStringLiteral("1")).love = QStringLiteral("贤淑！");
  const QString text = Of(QStringLiteral("文甲"));
  EXPECT_TRUE(text.contains(QStringLiteral("好学！学历可不勉乎？"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("贤淑！"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("！。")) || text.contains(QStringLiteral("？。"))) << text.toStdString();
}

}  // namespace
