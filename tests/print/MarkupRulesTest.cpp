// Pre-pass, line-break sets and the length limit of the marked-text flows.
#include <gtest/gtest.h>

#include "print/MarkupRules.h"

namespace {

struct RuleCase {
  PrePass pass;
  const char* in;
  const char* out;
};

TEST(PrePass, ReplacesAsciiPunctuationPerFlowFamily) {
  const RuleCase cases[] = {
      {PrePass::HorizontalBlock, "甲,乙;丙(丁):戊!己?.", "甲，乙；丙（丁）：戊！己？."},
      {PrePass::HorizontalBlock, "“甲”", "“甲”"},
      {PrePass::VerticalMember, "“甲,乙”(丙)", "『甲，乙』（丙）"},
      {PrePass::PageIndex, "(甲)（乙）“丙”,", "︵甲︶︵乙︶『丙』，"},
      // Marks are no punctuation: they pass unchanged.
      {PrePass::VerticalMember, "T[甲]{乙}#$", "T[甲]{乙}#$"},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(ApplyPrePass(QString::fromUtf8(c.in), c.pass), QString::fromUtf8(c.out)) << c.in;
}

TEST(LineBreakSets, HoldTheirMarksAndNothingElse) {
  const QString sixteen = QString::fromUtf8("；：，。、“”《》【】『』）「」");
  ASSERT_EQ(sixteen.size(), 16);
  int inBlock = 0;
  for (const QChar c : sixteen) {
    EXPECT_TRUE(IsNoLineStart(QString(c))) << int(c.unicode());
    inBlock += IsNoLineStartOfBlock(QString(c));
  }
  EXPECT_EQ(inBlock, 14);
  EXPECT_FALSE(IsNoLineStartOfBlock(QString::fromUtf8("“")));
  EXPECT_FALSE(IsNoLineStartOfBlock(QString::fromUtf8("《")));
  for (const char* other : {"甲", "（", "！", ",", "。。", "", "︵", "﹃"})
    EXPECT_FALSE(IsNoLineStart(QString::fromUtf8(other))) << other;
  // The closing brackets' vertical forms (the page index sets its
  // parentheses as ︵ ︶) never begin a column either.
  for (const QChar c : QString::fromUtf8("︶︸︺︼︾﹀﹂﹄")) {
    EXPECT_TRUE(IsNoLineStart(QString(c))) << int(c.unicode());
    EXPECT_FALSE(IsNoLineStartOfBlock(QString(c))) << int(c.unicode());
  }
  for (const char* open : {"《", "（", "“"}) EXPECT_TRUE(IsNoLineEnd(QString::fromUtf8(open))) << open;
  for (const char* other : {"》", "(", "『", "甲"}) EXPECT_FALSE(IsNoLineEnd(QString::fromUtf8(other))) << other;
}

TEST(MarkupLimit, AcceptsSixThousandUnitsAndRefusesOneMore) {
  EXPECT_FALSE(ExceedsMarkupLimit(QString(6000, QChar(u'甲'))));
  EXPECT_TRUE(ExceedsMarkupLimit(QString(6001, QChar(u'甲'))));
  EXPECT_EQ(MarkupTooLongMessage(QStringLiteral("ab")), QString::fromUtf8("该族人信息资料超长,ab"));
}

}  // namespace
