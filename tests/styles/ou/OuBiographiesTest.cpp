// The Ou-style biographies of a small genealogy: 文华 (generation 1) with his
// sons 德昌 and 德明 and his daughter 秀英 by 王氏, and 德安, whose mother was
// never filled in. Each case changes one thing of the genealogy, the print
// configuration or the run's boxes and style.
#include <gtest/gtest.h>

#include <functional>

#include "../../booktext/MemberTextFamily.h"
#include "platform/MarkupData.h"
#include "oucolumns/OuA3Biographies.h"
#include "styles/ou/OuBiographies.h"
#include "oucolumns/OuChildrenCount.h"
#include "oucolumns/OuLayoutValues.h"
#include "TestSupport.h"

namespace {

// Holds the composed biographies to exact strings, over a family built in memory. Most tests are
// tables of BiographyCase: Check makes a new OuFamily for each row, Compose applies the row's
// change to the family, the layout values and the A3 boxes, and then the chosen composer writes
// the text. Rows therefore do not affect one another and may be reordered. The tests that compare
// both books, or query something other than a biography, build their family themselves.
struct OuFamily : Family {
  // The rows set the order of the pieces and the mark that closes each one; closing the text turns
  // a last comma into a full stop. For 德明 that is 母王氏， then 兴辈， then 生于1950年 with 。 in place of
  // its comma. The wife row has no mark because the spouse text brings its own.
  OuFamily() {
    g.Fields({{"listnum", "，", "0"},
              {"mother", "，", "0"},
              {"bename", "，", "0"},
              {"bdate", "，", "0"},
              {"live", "，", "0"},
              {"memo", "，", "0"},
              {"wife", "", "0"},
              {"son", "。", "0"}});
    // The label follows the generation name, so 兴 prints as 兴辈.
    g.tree.Config().m_strGenerationNameLabel = QStringLiteral("辈");
    Member("德明").sename = QStringLiteral("兴");
    // No mother is passed here. The cases with SON 1 depend on it: 德安 is the one child they count
    // as having no recorded mother.
    g.Add(QStringLiteral("德安"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
  }
  // This is the tree's own configuration, not a copy, so a case that changes it changes what the
  // tree and the composer both see.
  PrintConfig& Config() { return g.tree.Config(); }
};

// The first two values are texts of OuBiographies, the last two of OuA3Biographies.
enum class Composer { Classic, Table, A3, A3WithoutMarriages };

// One row of a table. The style number is read by the book that the composer belongs to, so the
// same number differs between them: 1 is 并列配偶 for Classic but 家族版式 for A3.
struct BiographyCase {
  const char* what;
  Composer composer;
  int style;
  const char* member;
  // May be null when the plain family is enough. It receives the settings of both books, so that
  // one function can serve rows of either; the settings of the book not asked have no effect on
  // the text.
  std::function<void(OuFamily&, OuLayoutValues&, OuA3BiographyBoxes&)> setUp;
  const char* expected;
};

QString Compose(OuFamily& f, const BiographyCase& c) {
  OuLayoutValues values;
  OuA3BiographyBoxes a3;
  // The change has to come before the composers are constructed, since they are given these
  // settings then.
  if (c.setUp) c.setUp(f, values, a3);
  const QString member = QString::fromUtf8(c.member);
  // Built for every row, even with a table style such as 13; for Classic and Table rows no text is
  // asked of it.
  const OuA3Biographies a3Book(f.g.tree, f.Config(), a3, c.style);
  if (c.composer == Composer::A3) return a3Book.ComposeBiography(member);
  if (c.composer == Composer::A3WithoutMarriages) return a3Book.ComposeBiographyWithoutMarriages(member);
  // Reached by Classic and Table rows alone, as both A3 texts have returned by now.
  const OuBiographies ou(f.g.tree, f.Config(), values, c.style);
  return c.composer == Composer::Table ? ou.ComposeBiographyTable(member) : ou.ComposeBiography(member);
}

// A mismatch does not stop the loop, so one run reports every failing row by its name.
void Check(const BiographyCase* begin, const BiographyCase* end) {
  for (const BiographyCase* c = begin; c != end; ++c) {
    // Has to stay inside the loop: a family shared between rows would carry one row's wife or
    // switches into the next.
    OuFamily f;
    EXPECT_EQ(Compose(f, *c), QString::fromUtf8(c->expected)) << c->what;
  }
}

using C = Composer;
// Makes a change that types a spouse for 德明 exactly as given, with any duplicate mark. The pointer
// itself is captured, so pass a string literal, which outlives the table.
auto wife = [](const char* typed) {
  return [typed](OuFamily& f, OuLayoutValues&, OuA3BiographyBoxes&) {
    f.Member("德明").wife = QString::fromUtf8(typed);
  };
};

TEST(OuBiographies, ClassicText) {
  // The spouse piece follows the field text as its own sentence: 生于1950年。 and then 配李氏。 for a
  // wife, 适张明。 for a husband. A typed wife and a spouse record read the same here, unlike in the
  // table text.
  const BiographyCase cases[] = {
      {"parent, generation name and date, no rank", C::Classic, 0, "德明", nullptr, "母王氏，兴辈，生于1950年。"},
      {"隐藏字辈", C::Classic, 0, "德明",
       [](auto&, auto& v, auto&) { v.hideGenerationNames = true; }, "母王氏，生于1950年。"},
      {"typed wife", C::Classic, 0, "德明", wife("李氏"), "母王氏，兴辈，生于1950年。配李氏。"},
      {"typed wife with its duplicate mark", C::Classic, 0, "德明", wife("李氏*2"), "母王氏，兴辈，生于1950年。配李氏。"},
      {"a daughter's typed husband", C::Classic, 0, "秀英", nullptr, "母王氏。适张明。"},
      {"spouse records", C::Classic, 0, "德明",
       [](OuFamily& f, auto&, auto&) { f.g.AddSpouse(QStringLiteral("德明"), QStringLiteral("李氏"), QStringLiteral("1")); },
       "母王氏，兴辈，生于1950年。配李氏。"},
      {"the digits of dates stay under CHINESE_DATE", C::Classic, 0, "德明",
       [](OuFamily& f, auto&, auto&) { f.Config().m_nChineseDate = 1; }, "母王氏，兴辈，生于1950年。"},
      {"and in the table text", C::Table, 3, "德明",
       [](OuFamily& f, auto&, auto&) { f.Config().m_nChineseDate = 1; }, "生于1950年。"},
      {"under a father: 母", C::Classic, 0, "德昌", nullptr, "母王氏。"},
      {"contact printed under its label", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").live = QStringLiteral("东街"); }, "母王氏，通讯方式东街。"},
      {"contact under 支系名称 is never printed", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) {
         // The contact is filled in, so the label set next is what keeps it out of the text; under
         // the usual label the row above prints such a value.
         f.Member("德昌").live = QStringLiteral("东支");
         f.g.tree.m_strContactLabel = QStringLiteral("支系名称");
       },
       "母王氏。"},
      {"a filled marry column is not part of it", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").marry = QStringLiteral("已婚"); }, "母王氏。"},
      {"closing turns a trailing comma into a full stop", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").memo = QStringLiteral("务农"); }, "母王氏，务农。"},
      {"closing drops a trailing column break", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.g.Fields({{"mother", "T", "0"}}); }, "母王氏"},
      {"no field rows", C::Classic, 0, "德明", [](OuFamily& f, auto&, auto&) { f.g.tree.m_printFields.clear(); }, ""},
      {"unknown member", C::Classic, 0, "无此人", nullptr, ""},
      {"FAN writes traditional characters", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) {
         // The memo is needed to show the conversion: 母王氏 is written alike in both scripts, while
         // 务农 becomes 務農.
         f.Config().m_nFan = 1;
         f.Member("德昌").memo = QStringLiteral("务农");
       },
       "母王氏，務農。"},
  };
  Check(std::begin(cases), std::end(cases));
}

// A member under his mother names his father; with no father typed he gets
// no parent piece, although the mother column (the tree parent) is filled.
TEST(OuBiographies, UnderTheMotherOnlyTheFatherIsNamed) {
  OuFamily f;
  // A daughter becomes the tree parent of the next two members, so their mother column holds her
  // name and the other parent is the father.
  f.g.Add(QStringLiteral("淑贞"), QStringLiteral("女"), QStringLiteral("文华")).gene = QStringLiteral("2");
  f.g.Add(QStringLiteral("李安"), QStringLiteral("男"), QStringLiteral("淑贞")).gene = QStringLiteral("3");
  // The father carries a duplicate mark and a trailing space, and both must be gone from the
  // printed 父李四。
  f.g.Add(QStringLiteral("李平"), QStringLiteral("男"), QStringLiteral("淑贞"), QStringLiteral("李四*1 "))
      .gene = QStringLiteral("3");
  const OuLayoutValues values;
  const OuBiographies ou(f.g.tree, f.Config(), values, 0);
  // Makes sure the mother column really is filled; otherwise the empty text below would prove
  // nothing.
  EXPECT_EQ(f.Member("李安").mother, QStringLiteral("淑贞"));
  EXPECT_EQ(ou.ComposeBiography(QStringLiteral("李安")), QString());
  EXPECT_EQ(ou.ComposeBiography(QStringLiteral("李平")), QStringLiteral("父李四。"));
}

TEST(OuBiographies, SpousesAndSonsUnderTheBoxesAndSwitches) {
  // Gives 文华 a typed wife and a typed sons field, then hides the spouses in both books, so the
  // same change serves A4 and A3 rows. The argument is the SON switch, not the sons text.
  auto sons = [](const char* flag) {
    return [flag](OuFamily& f, OuLayoutValues& v, OuA3BiographyBoxes& a3) {
      f.Config().m_strSon = QString::fromUtf8(flag);
      f.Member("文华").son = QStringLiteral("四子");
      f.Member("文华").wife = QStringLiteral("王氏");
      v.hideSpouses = a3.hideSpouses = true;
    };
  };
  // Turns WIFELIST on and types a wife, so that a style which leaves spouses out differs visibly
  // from one which keeps them.
  auto listed = [](OuFamily& f, OuLayoutValues&, OuA3BiographyBoxes&) {
    f.Config().m_strWifeList = QStringLiteral("1");
    f.Member("德明").wife = QStringLiteral("李氏");
  };
  // With SON 1 and hidden spouses, 德昌, 德明 and 秀英 are not counted because their mother 王氏 is
  // recorded. That leaves 生一子：德安。, and the typed sons field follows as 四子。 Under WIFELIST 1,
  // styles 1, 6 and 7 lose the wife, as do A3 styles 1 and 2, while 0, 8 and the table text keep
  // her.
  const BiographyCase cases[] = {
      // 隐藏配偶: the sons column goes with SON 0; with SON 1 only the children
      // without a recorded mother are counted.
      {"隐藏配偶, SON 0", C::Classic, 0, "文华", sons("0"), ""},
      {"隐藏配偶, SON 0, table", C::Table, 3, "文华", sons("0"), ""},
      {"隐藏配偶, SON 0, A3", C::A3, 0, "文华", sons("0"), ""},
      {"隐藏配偶, SON 1", C::Classic, 0, "文华", sons("1"), "生一子：德安。四子。"},
      {"隐藏配偶, SON 1, A3", C::A3, 0, "文华", sons("1"), "生一子：德安。四子。"},
      // Spouses shown and SON 0: the sons column stays, but the table drops it
      // for a member with neither spouse records nor a typed spouse.
      {"no spouse, SON 0", C::Classic, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").son = QStringLiteral("一子"); }, "母王氏，一子。"},
      {"no spouse, SON 0, A3", C::A3, 0, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").son = QStringLiteral("一子"); }, "母王氏，一子。"},
      {"no spouse, SON 0, table", C::Table, 3, "德昌",
       [](OuFamily& f, auto&, auto&) { f.Member("德昌").son = QStringLiteral("一子"); }, ""},
      {"typed spouse, SON 0, table keeps the sons", C::Table, 3, "德昌",
       [](OuFamily& f, auto&, auto&) {
         // The same sons text as in the row above, where the table dropped it; the typed wife is
         // what keeps it.
         f.Member("德昌").son = QStringLiteral("一子");
         f.Member("德昌").wife = QStringLiteral("赵氏");
       },
       "T[婚配赵氏]。一子。"},
      {"no spouse, SON 1: the children without a recorded mother", C::Classic, 0, "文华",
       [](OuFamily& f, auto&, auto&) { f.Config().m_strSon = QStringLiteral("1"); }, "生一子：德安。"},
      // WIFELIST 1: the styles that set spouses apart leave them out.
      {"WIFELIST 1, 普通欧式", C::Classic, 0, "德明", listed, "母王氏，兴辈，生于1950年。配李氏。"},
      {"WIFELIST 1, 并列配偶", C::Classic, 1, "德明", listed, "母王氏，兴辈，生于1950年。"},
      {"WIFELIST 1, 家族版式", C::Classic, 6, "德明", listed, "母王氏，兴辈，生于1950年。"},
      {"WIFELIST 1, 世代版式", C::Classic, 7, "德明", listed, "母王氏，兴辈，生于1950年。"},
      {"WIFELIST 1, 客户家谱", C::Classic, 8, "德明", listed, "母王氏，兴辈，生于1950年。配李氏。"},
      {"WIFELIST 1, table", C::Table, 4, "德明", listed, "生于1950年。T[婚配李氏]。"},
      {"WIFELIST 1, A3 普通欧式", C::A3, 0, "德明", listed, "母王氏，兴辈，生于1950年。配李氏。"},
      {"WIFELIST 1, A3 家族版式", C::A3, 1, "德明", listed, "母王氏，兴辈，生于1950年。"},
      {"WIFELIST 1, A3 世代版式", C::A3, 2, "德明", listed, "母王氏，兴辈，生于1950年。"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(OuBiographies, TableText) {
  // Types a wife and hides the generation names, which turns the bracketed name run into a plain
  // sentence.
  auto ordered = [](const char* typed) {
    return [typed](OuFamily& f, OuLayoutValues& v, OuA3BiographyBoxes&) {
      f.Member("德明").wife = QString::fromUtf8(typed);
      v.hideGenerationNames = true;
    };
  };
  // T is a column break and the brackets enclose a name run. A typed wife gives T[婚配李氏]。, whereas
  // a spouse record gives T[配李氏] 。 with another verb and a space before the full stop. Style 13
  // differs from style 3 in that it also prints the parent and the generation name.
  const BiographyCase cases[] = {
      {"no parent, generation name or rank", C::Table, 3, "德明", nullptr, "生于1950年。"},
      {"typed wife: a name run after a column break", C::Table, 3, "德明", wife("李氏"), "生于1950年。T[婚配李氏]。"},
      {"typed wife under 隐藏字辈: a plain sentence", C::Table, 3, "德明", ordered("李氏"), "生于1950年。T婚配李氏。"},
      {"a plain sentence ends in one full stop", C::Table, 3, "德明",
       [](OuFamily& f, OuLayoutValues& v, auto&) {
         f.Member("德明").wife = QStringLiteral("李氏");
         // With a comma as the spouse end mark the sentence must still close with a single full
         // stop, not with a comma or with both marks.
         f.Config().m_strSpouseEndMark = QStringLiteral("，");
         v.hideGenerationNames = true;
       },
       "生于1950年。T婚配李氏。"},
      {"the typed wife without its duplicate mark", C::Table, 3, "德明", wife("李氏*2"), "生于1950年。T[婚配李氏]。"},
      {"typed wife and the children", C::Table, 3, "文华",
       [](OuFamily& f, auto&, auto&) {
         // The typed wife is the recorded mother of 德昌, 德明 and 秀英, so these are listed, sons
         // before daughters. 德安 has no recorded mother and does not appear, even with SON 1.
         f.Member("文华").wife = QStringLiteral("王氏");
         f.Config().m_strSon = QStringLiteral("1");
       },
       "T[婚配王氏]，生二子：德昌、德明生一女：秀英。"},
      {"typed wife and the children, 隐藏字辈", C::Table, 3, "文华",
       [](OuFamily& f, OuLayoutValues& v, auto&) {
         f.Member("文华").wife = QStringLiteral("王氏");
         f.Config().m_strSon = QStringLiteral("1");
         v.hideGenerationNames = true;
       },
       "T婚配王氏，生二子：德昌、德明生一女：秀英。"},
      {"a daughter's typed husband", C::Table, 3, "秀英", nullptr, "T[适配张明]。"},
      {"a daughter's typed husband, 隐藏字辈", C::Table, 3, "秀英",
       [](auto&, OuLayoutValues& v, auto&) { v.hideGenerationNames = true; }, "T适配张明。"},
      {"spouse record under a heading", C::Table, 3, "德明",
       [](OuFamily& f, auto&, auto&) { f.g.AddSpouse(QStringLiteral("德明"), QStringLiteral("李氏"), QStringLiteral("1")); },
       "生于1950年。T[配李氏] 。"},
      {"颜色表格版式 hides the spouses", C::Table, 12, "德明",
       [](OuFamily& f, OuLayoutValues& v, auto&) {
         // A wife is typed so that there is something to hide; without her the expected text would
         // be the same whether or not the layout hid spouses.
         f.Member("德明").wife = QStringLiteral("李氏");
         v.colourTableLayout = true;
       },
       "生于1950年。"},
      {"表格世代: parent and generation name", C::Table, 13, "德明", wife("李氏"),
       "母王氏，兴辈，生于1950年。T[婚配李氏]。"},
      {"表格世代 under 隐藏字辈", C::Table, 13, "德明", ordered("李氏"), "母王氏，生于1950年。T婚配李氏。"},
  };
  Check(std::begin(cases), std::end(cases));
}

// A letter T typed into the wife field is a glyph, not a column break.
TEST(OuBiographies, TypedSpouseIsDataInsideItsNameRun) {
  OuFamily f;
  f.Member("德明").wife = QStringLiteral("李T氏");
  const OuLayoutValues values;
  // The first T is the composer's own break and stays bare; the typed one must come out escaped.
  // The expected text calls EscapeMarkupData, so it follows the escape form instead of repeating
  // it.
  EXPECT_EQ(OuBiographies(f.g.tree, f.Config(), values, 3).ComposeBiographyTable(QStringLiteral("德明")),
            QStringLiteral("生于1950年。T[婚配李") + EscapeMarkupData(QStringLiteral("T")) + QStringLiteral("氏]。"));
}

TEST(OuBiographies, A3Text) {
  const BiographyCase cases[] = {
      {"Chinese dates under CHINESE_DATE, the memo as typed", C::A3, 0, "德明",
       [](OuFamily& f, auto&, auto&) {
         // The switch reaches the date field but not free text: 1950 becomes 一九五〇 while 1970 in
         // the memo keeps its digits.
         f.Config().m_nChineseDate = 1;
         f.Member("德明").memo = QStringLiteral("1970年迁");
       },
       "母王氏，兴辈，生于一九五〇年，1970年迁。"},
      {"digits without it", C::A3, 0, "德明", nullptr, "母王氏，兴辈，生于1950年。"},
      {"隐藏母亲", C::A3, 0, "德明", [](auto&, auto&, OuA3BiographyBoxes& b) { b.hideMother = true; },
       "兴辈，生于1950年。"},
  };
  Check(std::begin(cases), std::end(cases));
}

// The second A3 text: the A3 text without the spouse-and-children piece and
// with the dates as typed. The sons field is the member's own and stays,
// even where the A3 text drops it with its spouses.
TEST(OuBiographies, A3TextWithoutMarriages) {
  // The argument is the SON switch; the sons field of 文华 is 四子 in either case. The wife is typed
  // so that the A3 text has a spouse to hide.
  auto hidden = [](const char* son) {
    return [son](OuFamily& f, OuLayoutValues&, OuA3BiographyBoxes& b) {
      f.Config().m_strSon = QString::fromUtf8(son);
      f.Member("文华").son = QStringLiteral("四子");
      f.Member("文华").wife = QStringLiteral("王氏");
      b.hideSpouses = true;
    };
  };
  // Several rows repeat a change from the A3 table or the spouse tests and expect another result.
  // With hidden spouses and SON 0, for example, this text is 四子。 where the A3 text is empty.
  const BiographyCase cases[] = {
      {"typed wife left out", C::A3WithoutMarriages, 0, "德明", wife("李氏"), "母王氏，兴辈，生于1950年。"},
      {"spouse records left out", C::A3WithoutMarriages, 0, "德明",
       [](OuFamily& f, auto&, auto&) { f.g.AddSpouse(QStringLiteral("德明"), QStringLiteral("李氏"), QStringLiteral("1")); },
       "母王氏，兴辈，生于1950年。"},
      {"a daughter's typed husband left out", C::A3WithoutMarriages, 0, "秀英", nullptr, "母王氏。"},
      {"no children sentence under SON 1", C::A3WithoutMarriages, 0, "文华",
       [](OuFamily& f, auto&, auto&) {
         f.Config().m_strSon = QStringLiteral("1");
         f.Member("文华").son = QStringLiteral("四子");
       },
       "四子。"},
      {"隐藏配偶, SON 0: the sons stay", C::A3WithoutMarriages, 0, "文华", hidden("0"), "四子。"},
      {"while the A3 text drops them", C::A3, 0, "文华", hidden("0"), ""},
      {"隐藏配偶, SON 1: still no children sentence", C::A3WithoutMarriages, 0, "文华", hidden("1"), "四子。"},
      {"the digits of dates stay under CHINESE_DATE", C::A3WithoutMarriages, 0, "德明",
       [](OuFamily& f, auto&, auto&) { f.Config().m_nChineseDate = 1; }, "母王氏，兴辈，生于1950年。"},
      {"隐藏母亲", C::A3WithoutMarriages, 0, "德明", [](auto&, auto&, OuA3BiographyBoxes& b) { b.hideMother = true; },
       "兴辈，生于1950年。"},
      {"WIFELIST and 家族版式 change nothing", C::A3WithoutMarriages, 1, "德明",
       [](OuFamily& f, auto&, auto&) {
         f.Config().m_strWifeList = QStringLiteral("1");
         f.Member("德明").wife = QStringLiteral("李氏");
       },
       "母王氏，兴辈，生于1950年。"},
      {"no field rows", C::A3WithoutMarriages, 0, "德明",
       [](OuFamily& f, auto&, auto&) { f.g.tree.m_printFields.clear(); }, ""},
      {"unknown member", C::A3WithoutMarriages, 0, "无此人", nullptr, ""},
  };
  Check(std::begin(cases), std::end(cases));
}

// Both books print the same heir text: the son2 field cut at its duplicate
// mark, nothing for the plain markers 0 and 1 or an unknown member.
TEST(OuBiographies, HeirNameOfBothBooks) {
  // The mark and all after it are cut, so 嗣子*2 with its trailing space gives 嗣子, and *3, which has
  // nothing before the mark, gives an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"嗣子*2 ", "嗣子"}, {"承祧", "承祧"}, {"1", ""}, {"0", ""}, {"", ""}, {"*3", ""}};
  for (const auto& [son2, heir] : cases) {
    OuFamily f;
    const OuLayoutValues values;
    const OuA3Biographies a3(f.g.tree, f.Config(), {}, 0);
    const OuBiographies a4(f.g.tree, f.Config(), values, 0);
    // The field is set after both composers exist, so the expected names also require that they
    // read the member when asked and not when constructed.
    f.Member("德明").son2 = QString::fromUtf8(son2);
    EXPECT_EQ(a3.GetHeirName(QStringLiteral("德明")), QString::fromUtf8(heir)) << son2;
    EXPECT_EQ(a4.GetHeirName(QStringLiteral("德明")), QString::fromUtf8(heir)) << son2;
  }
  OuFamily f;
  const OuLayoutValues values;
  // An unknown member gets a family of its own here, free of the heirs set in the loop.
  EXPECT_EQ(OuA3Biographies(f.g.tree, f.Config(), {}, 0).GetHeirName(QStringLiteral("无此人")), QString());
  EXPECT_EQ(OuBiographies(f.g.tree, f.Config(), values, 0).GetHeirName(QStringLiteral("无此人")), QString());
}

// A database that cannot be read gives no count, never the empty text of a
// parent without children.
TEST(OuBiographies, ChildrenCountTellsNoneFromUnread) {
  OuFamily f;
  {
    // Lives only in this inner block, so it is gone before the folder with a database is made
    // below.
    const TempWorkingFolder noDatabase(false);
    // No value at all, which a caller can tell apart from an empty text.
    EXPECT_EQ(OuChildrenCountNumeral(f.g.tree, f.Config(), QStringLiteral("文华")), std::nullopt);
  }
  const TempWorkingFolder folder;
  // The family in memory has four children under 文华, yet the text is empty: the count comes from
  // the folder's database, not from the tree. An empty optional would not equal this empty string,
  // so the two results cannot be confused.
  EXPECT_EQ(OuChildrenCountNumeral(f.g.tree, f.Config(), QStringLiteral("文华")), QString());
}

}  // namespace
