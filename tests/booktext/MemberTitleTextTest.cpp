// The title over a member's columns: the parent's name and the rank word.
#include <gtest/gtest.h>

#include "MiniGenealogy.h"
#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"

namespace {

// T stands where the title breaks. A parent of up to four characters stays whole before it; the
// rest of a longer one moves behind it, so 欧阳德一公 with 长子 gives 欧阳德一T公长子.
TEST(ParentRankTitle, BreaksBetweenNameAndRankOrAfterAParentsFourthCharacter) {
  const struct {
    const char* parent;
    const char* title;
  } cases[] = {
      {"德一", "德一T长子"},
      {"司马德一", "司马德一T长子"},
      {"欧阳德一公", "欧阳德一T公长子"},
      // A character outside the BMP counts one.
      {"𠀀德一公", "𠀀德一公T长子"},
      {"𠀀德一公二", "𠀀德一公T二长子"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParentRankTitle(QString::fromUtf8(c.parent), QStringLiteral("长子")), QString::fromUtf8(c.title))
        << c.parent;
}

TEST(MemberRankWord, IsTheHeirTextWhenThereIsOneElseTheRank) {
  MiniGenealogy family;
  family.Add(QStringLiteral("父"), QStringLiteral("男"), QStringLiteral("陈氏"));
  family.Add(QStringLiteral("甲"), QStringLiteral("男"), QStringLiteral("父")).listnum = 1;
  family.Add(QStringLiteral("乙"), QStringLiteral("男"), QStringLiteral("父")).listnum = 2;
  const CBookText words(family.tree, family.tree.Config());
  EXPECT_EQ(MemberRankWord(words, QStringLiteral("乙")), QStringLiteral("次子"));
  // words was built before this change, so the next check passes only if son2 is read at the call.
  // The * and what follows it are dropped: 嗣子*2 comes back as 嗣子.
  family.tree.theMemberMap[QStringLiteral("乙")].son2 = QStringLiteral("嗣子*2");
  EXPECT_EQ(MemberRankWord(words, QStringLiteral("乙")), QStringLiteral("嗣子"));
}

}  // namespace
