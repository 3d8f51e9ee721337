/*
 * Checks the string rules for member names in CTreeListData: cutting an item text down to its
 * name, taking "*n" duplicate marks off, finding the next free mark, and adding or dropping the
 * surname for print. None of this needs an open genealogy. The parsers depend on m_bShowDetails
 * and the print name also on two Config() values, while the functions that number duplicates look
 * at the stored names, so the tests set just these by hand. With details hidden the parsers hand
 * their input back unchanged.
 */
#include <gtest/gtest.h>

#include "store/TreeListData.h"

namespace {

// One input is given to three parsers independently. GetItemMemberName cuts at the first "[" and
// keeps mark and spaces; StripDuplicateMark drops the mark with all that follows and trims, but
// without a mark leaves even the brackets in place.
struct ParserCase {
  const char* input;
  const char* memberName;  // GetItemMemberName
  const char* stripped;    // StripDuplicateMark
  const char* printName;   // GetPrintName, no surname configured
};

// A mark is a "*" whose digits run up to the end or to a "[". So 李*四*1 loses only its *1, and 李*1a
// keeps everything because a letter follows the digit.
TEST(MemberNamesTest, ParsersWithDetailsShown) {
  const ParserCase cases[] = {
      {"陈甲*1[陈乙][三世][长子][1900~1980]", "陈甲*1", "陈甲", "陈甲"},
      {"陈甲[][一世][行一][~]", "陈甲", "陈甲[][一世][行一][~]", "陈甲[][一世][行一][~]"},
      {"陈甲*12", "陈甲*12", "陈甲", "陈甲"},
      {" 陈甲 *2", " 陈甲 *2", "陈甲", "陈甲"},
      // A "*" that is no mark is a character of the name.
      {"李*四", "李*四", "李*四", "李*四"},
      {"李*", "李*", "李*", "李*"},
      {"李*四*1", "李*四*1", "李*四", "李*四"},
      {"李*1a", "李*1a", "李*1a", "李*1a"},
      {"", "", "", ""},
  };
  CTreeListData data;
  for (const ParserCase& c : cases) {
    const QString input = QString::fromUtf8(c.input);
    EXPECT_EQ(data.GetItemMemberName(input), QString::fromUtf8(c.memberName)) << c.input;
    EXPECT_EQ(data.StripDuplicateMark(input), QString::fromUtf8(c.stripped)) << c.input;
    EXPECT_EQ(data.GetPrintName(input), QString::fromUtf8(c.printName)) << c.input;
  }
  // To get the bare name from an item text, cut first and strip second; stripping alone would
  // leave the brackets on an unmarked name.
  EXPECT_EQ(data.StripDuplicateMark(data.GetItemMemberName("陈甲*1[陈乙][三世][长子][1900~1980]")),
            "陈甲");
}

// A spouse list typed on the member page: each name loses its own mark and
// no name after a marked one is lost.
TEST(MemberNamesTest, SpouseListLosesEveryNamesMarkAndKeepsEveryName) {
  // The list is handled name by name. Both the "," and the full-width "，" separate names and come
  // back as typed, a trailing one included, and spaces around a marked name go with the mark.
  const std::pair<const char*, const char*> cases[] = {
      {"王氏*1,李氏", "王氏,李氏"},
      {"李氏,王氏*1", "李氏,王氏"},
      {"王氏*1,王氏*2", "王氏,王氏"},
      {"王氏*1，李氏*3", "王氏，李氏"},
      {" 王氏 *1 ,李氏", "王氏,李氏"},
      {"李*四,王氏*1", "李*四,王氏"},
      {"王氏,", "王氏,"},
      {"王氏", "王氏"},
      {"", ""},
  };
  CTreeListData data;
  for (const auto& [list, stripped] : cases)
    EXPECT_EQ(data.StripSpouseListMarks(QString::fromUtf8(list)), QString::fromUtf8(stripped)) << list;
  data.m_bShowDetails = false;
  EXPECT_EQ(data.StripSpouseListMarks(QStringLiteral("王氏*1,李氏")), QStringLiteral("王氏*1,李氏"));
}

TEST(MemberNamesTest, ParsersReturnInputWithDetailsHidden) {
  CTreeListData data;
  data.m_bShowDetails = false;
  // With details shown these two settings would turn 陈甲 into 甲, so the unchanged result proves
  // that hidden details take precedence over the surname settings.
  data.Config().m_strSurname = "陈";
  data.Config().m_strCheckNameSecond = "0";
  for (const char* text : {"陈甲*1[陈乙][三世][长子][1900~1980]", "陈甲*1", " 陈甲 "}) {
    const QString input = QString::fromUtf8(text);
    EXPECT_EQ(data.GetItemMemberName(input), input);
    EXPECT_EQ(data.StripDuplicateMark(input), input);
    EXPECT_EQ(data.GetPrintName(input), input);
    EXPECT_EQ(data.StripChartDuplicateMarks(input), input);
  }
}

TEST(MemberNamesTest, PrintNameFollowsTheSurnameSettings) {
  struct Case {
    const char* surname;
    // "1" puts the surname in front, "0" takes it off.
    const char* addSurname;
    const char* input;
    const char* expected;
  };
  // The mark and spaces go before the surname is added: " 甲 *3" becomes 甲, then 陈甲. With "0", 李甲
  // stays whole as it does not start with 陈, and the two-character surname 欧阳 is not removed.
  const Case cases[] = {
      {"陈", "0", "陈甲", "甲"},         {"陈", "1", "甲", "陈甲"},
      {"欧阳", "0", "欧阳甲", "欧阳甲"}, {"陈", "0", "李甲*2", "李甲"},
      {"陈", "1", " 甲 *3", "陈甲"},     {"", "1", "陈甲*1", "陈甲"},
  };
  CTreeListData data;
  for (const Case& c : cases) {
    data.Config().m_strSurname = QString::fromUtf8(c.surname);
    data.Config().m_strCheckNameSecond = QString::fromUtf8(c.addSurname);
    EXPECT_EQ(data.GetPrintName(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
        << c.surname << " " << c.addSurname << " " << c.input;
  }
}

TEST(MemberNamesTest, ChartMarksAndSpouseListReplacement) {
  CTreeListData data;
  EXPECT_EQ(data.StripChartDuplicateMarks("陈甲*1T陈乙*2"), "陈甲T陈乙");
  // In chart text the "*" needs no digits after it: *李氏 is dropped as well, while the T between
  // the names stays.
  EXPECT_EQ(data.StripChartDuplicateMarks("陈甲*1T原配*李氏"), "陈甲T原配");
  EXPECT_EQ(data.StripChartDuplicateMarks("陈甲"), "陈甲");

  TreeModel tree;
  TreeItem* detailed = tree.InsertItem("陈甲[][三世][长子][~]", 0, 2, nullptr);
  TreeItem* bare = tree.InsertItem("陈甲", 0, 2, nullptr);
  // Only the text between the first pair of brackets is exchanged; a text without brackets has no
  // place for spouses and comes back as it is.
  EXPECT_EQ(data.ReplaceItemSpouseText(detailed, "陈乙,陈丙"), "陈甲[陈乙,陈丙][三世][长子][~]");
  EXPECT_EQ(data.ReplaceItemSpouseText(bare, "陈乙"), "陈甲");
  EXPECT_EQ(tree.GetItemText(detailed), "陈甲[][三世][长子][~]");  // the item keeps its text
}

TEST(MemberNamesTest, UniqueNamesTakeTheFirstFreeMark) {
  CTreeListData data;
  for (const char* name : {"陈甲", "陈甲*1", "陈甲*2"}) data.theMemberMap[name].name = name;
  int number = 0;
  EXPECT_EQ(data.MakeUniqueMemberName("陈甲", &number), "陈甲*3");
  EXPECT_EQ(number, 3);
  // The same mark again, since asking for a name does not reserve it.
  EXPECT_EQ(data.MakeUniqueMemberNameTwin("陈甲", &number), "陈甲*3");
  // A name that nobody bears still gets a mark, so callers must check first whether they need one.
  EXPECT_EQ(data.MakeUniqueMemberName("陈乙", &number), "陈乙*1");
  EXPECT_EQ(number, 1);
  // Indexing creates the key, which is enough to make 陈乙*1 count as taken among the imported
  // names.
  data.m_importNames["陈乙*1"];
  EXPECT_EQ(data.MakeUniqueImportName("陈乙", &number), "陈乙*2");
  EXPECT_EQ(number, 2);
}

TEST(MemberNamesTest, NextDuplicateNumberBuildsOnTheStoredName) {
  CTreeListData data;
  // 甲 is what 陈甲 would print as with the surname taken off. If print names were compared, the two
  // would be counted together.
  for (const char* name : {"陈甲", "陈甲*1", "甲"}) data.theMemberMap[name].name = name;
  // A print surname must not change which stored names are compared.
  data.Config().m_strSurname = "陈";
  data.Config().m_strCheckNameSecond = "0";
  EXPECT_EQ(data.NextDuplicateNumber("陈甲"), 2);
  data.Config().m_strCheckNameSecond = "1";
  EXPECT_EQ(data.NextDuplicateNumber("陈甲"), 2);
  // A name that carries a mark already gets a mark of its base name.
  EXPECT_EQ(data.NextDuplicateNumber("陈甲*1"), 2);
  EXPECT_EQ(data.NextDuplicateNumber("甲"), 1);
}

}  // namespace
