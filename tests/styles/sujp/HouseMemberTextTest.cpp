// The printing-house book's member texts, composed on the small genealogy of
// the member text tests: 文华 (generation 1) with 德昌, 德明 and 秀英.
#include <gtest/gtest.h>

#include <functional>

#include "../../booktext/MemberTextFamily.h"
#include "styles/sujp/HouseMemberText.h"

namespace {

// toStdString yields UTF-8, so a mismatch is reported as readable text and compares with the
// narrow literals of the tables.
std::string U(const QString& text) { return text.toStdString(); }

struct HouseCase {
  const char* what;
  const char* member;
  // May be null, for a row that takes the family as built. The loops test it first, because
  // calling an empty std::function throws.
  std::function<void(Family&, HouseTextChoices&)> setUp;
  const char* expected;
  // Last and defaulted so that rows can leave it out. 德明 is of generation 2, so a 2 here puts him
  // at the head of the block and his 文华次子 goes, while 1 keeps it.
  int blockFirst = 1;
};

// Lists a son row, so that a sons text missing from the result comes from the choices and not from
// the field list.
void AddSonsField(Family& f) {
  f.g.Fields({{"listnum", "，", "0"}, {"mother", "，", "0"}, {"bdate", "。", "0"}, {"wife", "", "0"},
              {"son", "。", "0"}});
}

TEST(HouseMemberText, GoldenTextsOfTheColumns) {
  const HouseCase cases[] = {
      {"second son in a lower band", "德明", nullptr, "[德明]T文华次子，母王氏，生于1950年。"},
      {"at the block's first generation no rank", "德明", nullptr, "[德明]T母王氏，生于1950年。", 2},
      {"heir text as rank", "德明", [](Family& f, auto&) { f.Member("德明").son2 = QStringLiteral("嗣子*2"); },
       "[德明]T文华嗣子，母王氏，生于1950年。"},
      {"heir flag 0 keeps the sibling rank", "德明", [](Family& f, auto&) { f.Member("德明").son2 = QStringLiteral("0"); },
       "[德明]T文华次子，母王氏，生于1950年。"},
      {"heir flag 1 keeps the sibling rank", "德明", [](Family& f, auto&) { f.Member("德明").son2 = QStringLiteral("1"); },
       "[德明]T文华次子，母王氏，生于1950年。"},
      {"no field rows", "德明", [](Family& f, auto&) { f.g.tree.m_printFields.clear(); }, "[德明]"},
      {"隐藏母亲", "德明", [](auto&, HouseTextChoices& c) { c.hideMother = true; }, "[德明]T文华次子，生于1950年。"},
      {"a woman's husband word and label 103, no children", "秀英",
       [](Family& f, auto&) {
         f.g.tree.Config().m_strSon = QStringLiteral("1");
         // The mark is set but must not surface: 适张明 is expected to end in 。 and not in ；.
         f.g.tree.Config().m_strSpouseNameMark = QStringLiteral("；");
         f.g.Fields({{"wife", "", "0"}, {"bdate", "。", "0"}});
         f.Member("秀英").bdate = QStringLiteral("1952年");
       },
       "[秀英]T适张明。生于1952年。"},
      {"a man's wife field with its children", "文华",
       [](Family& f, auto&) {
         f.g.tree.Config().m_strSon = QStringLiteral("1");
         f.Member("文华").wife = QStringLiteral("王氏");
       },
       "[文华]T配王氏，生二子：德昌、德明生一女：秀英。"},
      {"spouse list in its own columns with WIFE_NUM", "德明",
       [](Family& f, auto&) {
         f.Member("德明").wife = QStringLiteral("李氏");
         // With the list on, 李氏 leaves the running text and follows it after two column breaks,
         // each T being one.
         f.g.tree.Config().m_strWifeList = QStringLiteral("1");
         f.g.tree.Config().m_strWifeNum = QStringLiteral("1");
       },
       "[德明]T文华次子，母王氏，生于1950年。TT[李氏]≤配≥TT。"},
      {"隐藏配偶 with SON 1: the children stand in", "文华",
       [](Family& f, HouseTextChoices& c) {
         c.hideSpouse = true;
         f.g.tree.Config().m_strSon = QStringLiteral("1");
         f.Member("文华").wife = QStringLiteral("王氏");
         // With their mother blank the children are not tied to 王氏, whom this row hides, and their
         // sentence has to stand without her.
         for (const char* child : {"德昌", "德明", "秀英"}) f.Member(child).mother.clear();
       },
       "[文华]T生二子：德昌、德明生一女：秀英。"},
      {"隐藏配偶 with SON 0: no sons field either", "文华",
       [](Family& f, HouseTextChoices& c) {
         c.hideSpouse = true;
         AddSonsField(f);
         f.Member("文华").wife = QStringLiteral("王氏");
         // Filled on purpose: the field has both a row and a value, and still only the name may
         // come out.
         f.Member("文华").son = QStringLiteral("德昌、德明");
       },
       "[文华]"},
      {"contact left out under 支系名称", "德明",
       [](Family& f, auto&) {
         f.g.Fields({{"live", "。", "0"}, {"bdate", "。", "0"}});
         f.Member("德明").live = QStringLiteral("东支");
         // 东支 is filled in and its row listed, so this label is what keeps it out.
         f.g.tree.m_strContactLabel = QStringLiteral("支系名称");
       },
       "[德明]T生于1950年。"},
      {"FAN: the whole text in the book's script", "德明",
       [](Family& f, auto&) {
         f.g.tree.Config().m_nFan = 1;
         // 华 and 于 are expected as 華 and 於, but 东 unchanged. A converter that covers more
         // characters would fail this row.
         f.Member("德明").bdate = QStringLiteral("1950年东");
       },
       "[德明]T文華次子，母王氏，生於1950年東。"},
  };
  for (const HouseCase& c : cases) {
    // A new family and new choices for each row, since setUp alters both. It has to run before the
    // options are built from the choices.
    Family f;
    HouseTextChoices choices;
    if (c.setUp) c.setUp(f, choices);
    EXPECT_EQ(U(f.Text(c.member, HouseMemberTextOptions(choices), c.blockFirst)), c.expected) << c.what;
  }
}

// Spouse records give the same tall blocks in both spouse-block twins.
TEST(HouseMemberText, SpouseRecordsInTallBlocks) {
  for (int style : {0, 1}) {
    Family f;
    f.g.tree.Config().m_strWifeList = QStringLiteral("1");
    // 李氏 comes from a spouse record here, not from the member's wife text as in the table above.
    f.g.AddSpouse(QStringLiteral("德明"), QStringLiteral("李氏"), QStringLiteral("1"));
    HouseTextChoices choices;
    choices.styleChoice = style;
    EXPECT_EQ(U(f.Text("德明", HouseMemberTextOptions(choices), 1)), "[德明]T文华次子，母王氏，生于1950年。TT[李氏]T。")
        << style;
  }
}

// The continued block head: the note after the name, and its father's line
// even at the block's first generation.
TEST(HouseMemberText, ContinuedHeadCarriesItsNoteAfterTheName) {
  Family f;
  const HouseTextChoices choices;
  // Block first generation 2 would cost 德明 his rank in the plain column text; here it stays. The
  // note brings its own closing break.
  EXPECT_EQ(U(f.Text("德明", HouseContinuedTextOptions(choices, QStringLiteral("{承十二}T")), 2)), "[德明]T{承十二}T文华次子，母王氏，生于1950年。");
  // Without field rows the name and the note alone.
  f.g.tree.m_printFields.clear();
  // With nothing after it, the note's closing break is dropped: 承3T ends as 承3.
  EXPECT_EQ(U(f.Text("德明", HouseContinuedTextOptions(choices, QStringLiteral("承3T")), 2)), "[德明]T承3");
  // The spouse list takes the member's appellation when there is one.
  Family g;
  // A second family, because the first has lost its field rows.
  g.g.tree.Config().m_strWifeList = QStringLiteral("1");
  g.Member("德明").wife = QStringLiteral("李氏");
  g.Member("德明").name1 = QStringLiteral("娶");
  // An empty note leaves no stray break behind the name, and 娶 stands directly before the
  // bracketed spouse.
  EXPECT_EQ(U(g.Text("德明", HouseContinuedTextOptions(choices, QString()), 2)), "[德明]T文华次子，母王氏，生于1950年。TT娶[李氏]TT。");
}

// The Ou columns' text: no name, no rank, brothers and the generation name
// always; a woman's wife field reads like the columns' one.
TEST(HouseMemberText, OuTextsLeaveNameAndRankOut) {
  // Without a name in front, a member with no field rows gives an empty string, where the column
  // text still gives [德明].
  const HouseCase cases[] = {
      {"second son", "德明", nullptr, "母王氏，生于1950年。"},
      {"no field rows: empty", "德明", [](Family& f, auto&) { f.g.tree.m_printFields.clear(); }, ""},
      {"generation name even when hidden, brothers", "德明",
       [](Family& f, HouseTextChoices& c) {
         // Set to show that it has no effect here: 德 and the label 字辈 are still expected as 德字辈.
         c.hideGenerationName = true;
         f.g.Fields({{"bename", "，", "0"}, {"brother", "。", "0"}});
         f.g.tree.Config().m_strGenerationNameLabel = QStringLiteral("字辈");
         f.Member("德明").sename = QStringLiteral("德");
         f.Member("德明").brother = QStringLiteral("兄德昌");
       },
       "德字辈，兄德昌。"},
      {"a woman: husband word, list, label 103", "秀英",
       [](Family& f, auto&) {
         f.g.tree.Config().m_strSon = QStringLiteral("1");
         f.g.tree.Config().m_strSpouseNameMark = QStringLiteral("；");
         // The same settings as the woman's row of the column texts, so the two results differ
         // just by the leading [秀英]T.
         f.g.Fields({{"wife", "", "0"}, {"bdate", "。", "0"}});
         f.Member("秀英").bdate = QStringLiteral("1952年");
       },
       "适张明。生于1952年。"},
  };
  for (const HouseCase& c : cases) {
    Family f;
    HouseTextChoices choices;
    if (c.setUp) c.setUp(f, choices);
    // The block's first generation stays 1 in these rows, where the column text would give 德明 his
    // 文华次子. Its absence is therefore due to the Ou options.
    EXPECT_EQ(U(f.Text(c.member, HouseOuTextOptions(choices), c.blockFirst)), c.expected) << c.what;
  }
}

}  // namespace
