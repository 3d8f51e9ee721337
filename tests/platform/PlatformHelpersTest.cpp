#include <gtest/gtest.h>

#include "platform/FontSetup.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "TestSupport.h"
#include "platform/WorkingFolder.h"

namespace {

TEST(NumberParse, BehavesLikeWtoi) {
  struct Case { const char* text; int expected; };
  const Case cases[] = {{"", 0},        {"  42", 42},    {"-7x", -7},         {"+3", 3},
                        {"abc", 0},     {"12 34", 12},   {" - 1", 0},         {"99999999999", 2147483647},
                        {"3世", 3},     {"三", 0},       {"\t\n9", 9},        {"-99999999999", -2147483647 - 1},
                        {"\xe3\x80\x80" "5", 0}};  // an ideographic space is no blank
  for (const Case& c : cases) {
    EXPECT_EQ(WToI(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Stored UTF-8 read in place gives the same number.
    EXPECT_EQ(WToIUtf8(c.text), c.expected) << c.text;
  }
}

TEST(WorkingFolderPaths, ResolveAgainstTheWorkingFolder) {
  TempWorkingFolder folder(false);
  EXPECT_EQ(ResolvePath(".\\file\\app.pdf"), folder.path() + "/file/app.pdf");
  EXPECT_EQ(ResolvePath("key.ini"), folder.path() + "/key.ini");
  EXPECT_EQ(ResolvePath("/abs/x"), QStringLiteral("/abs/x"));
}

TEST(WorkingFolderPaths, NamesNeverLeaveTheirFolder) {
  for (const char* bad : {"", " ", "..", "a/b", "a\\b", "../x", "x/.."})
    EXPECT_TRUE(JoinInside("/tmp/f", QString::fromUtf8(bad)).isEmpty()) << bad;
  EXPECT_EQ(JoinInside("/tmp/f", QStringLiteral("陈氏")), QStringLiteral("/tmp/f/陈氏"));
}

TEST(Messages, ScriptedResponderAnswersInOrder) {
  ScriptedMessages messages;
  messages.Answer(IDNO);
  EXPECT_EQ(ShowMessage("q1", "提示", MessageIcon::Question, MessageButtons::YesNo), IDNO);
  EXPECT_EQ(ShowMessage("q2", "提示", MessageIcon::Question, MessageButtons::YesNo), IDYES);
  EXPECT_EQ(ShowMessage("m"), IDOK);
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_EQ(messages.shown()[2].caption, AppTitle());
}

TEST(Fonts, FaceSuffixIsStripped) {
  EXPECT_EQ(StripFaceSuffix(QStringLiteral("宋体*2")), QStringLiteral("宋体"));
  EXPECT_EQ(StripFaceSuffix(QStringLiteral("黑体")), QStringLiteral("黑体"));
  EXPECT_TRUE(LoadFontAliases());
}

}  // namespace
