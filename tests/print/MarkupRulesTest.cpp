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
  struct SetCase {
    const char* glyphs;
    bool noColumnHead;  // a closing mark: goes with the glyph before it
    bool noLineStart;
    bool noLineStartOfBlock;
  };
  const SetCase cases[] = {
      // The pause marks and the closing brackets and quotation marks, in
      // every form a text sets them: ASCII, full-width, the vertical forms
      // (the page index sets its parentheses as ︵ ︶).
      {"；：，。、？！…", true, true, true},
      // Their ASCII forms where a flow sees them ("." of example.com, a
      // register link's ">" where "<" ... ">" is no run).
      {".,;:!?>", true, true, true},
      {"”’》〉」』】〕〗）］｝)]}", true, true, true},
      {"︶︸︺︼︾﹀﹂﹄﹈", true, true, true},
      // Opening marks never begin a line either; the block flow leaves “《 out.
      {"【『「", false, true, true},
      {"“《", false, true, false},
      {"甲（([︵﹃‘<a1-@", false, false, false},
  };
  for (const SetCase& c : cases) {
    for (const QChar g : QString::fromUtf8(c.glyphs)) {
      const QString glyph(g);
      EXPECT_EQ(IsNoColumnHead(glyph), c.noColumnHead) << glyph.toStdString();
      EXPECT_EQ(IsNoLineStart(glyph), c.noLineStart) << glyph.toStdString();
      EXPECT_EQ(IsNoLineStartOfBlock(glyph), c.noLineStartOfBlock) << glyph.toStdString();
    }
  }
  for (const char* notOne : {"。。", ""}) {
    EXPECT_FALSE(IsNoColumnHead(QString::fromUtf8(notOne))) << notOne;
    EXPECT_FALSE(IsNoLineStart(QString::fromUtf8(notOne))) << notOne;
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
