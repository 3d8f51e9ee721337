// The member texts of the Su tree book's layout choices and style codes,
// composed on the small genealogy of the member text tests.
#include <gtest/gtest.h>

#include <functional>

#include "../../booktext/MemberTextFamily.h"
#include "vertical/SuMemberText.h"

namespace {

using Form = MemberTextOptions::Form;

// GoogleTest builds a new fixture for each test, so the genealogy inherited from Family starts
// afresh every time.
class SuMemberTexts : public ::testing::Test, public Family {};

// The options come from the layout choice and style code first, and a row's adjust then overrides
// single fields, standing in for what varies by member or page.
TEST_F(SuMemberTexts, FormsOfTheLayoutChoicesAndStyleCodes) {
  struct Case {
    const char* what;
    int layout;
    int style;
    std::function<void(MemberTextOptions&)> adjust;
    int blockFirst;
    const char* expected;
  };
  // 德明 is of generation 2, so a blockFirst of 2 puts him in the block's first band and 1 puts him
  // in the second.
  const Case cases[] = {
      {"index pages show names only", 0, 5, nullptr, 1, "[德明]"},
      {"普通苏式: the name alone", 1, 0, nullptr, 1, "[德明]"},
      {"name with the wife field", 1, 0, [](auto& o) { o.form = Form::NameSpouse; }, 1, "[德明]"},
      {"five-generation head with its continued-from page", 3, 0,
       [](auto& o) {
         // The continued-from text brings its own trailing T, and the expected text has it
         // unchanged between the name block and the memo.
         o.form = Form::FiveGen;
         o.continuedFrom = QStringLiteral("承12页T");
       },
       2, "[德明]T承12页T文华次子，母王氏，生于1950年。"},
      {"brief text with a page reference in the first band", 0, 7,
       [](auto& o) { o.pageReference = QStringLiteral("承3页T"); }, 2, "[德明]T文华次子"},
      {"brief text without a page reference", 0, 7, nullptr, 2, "[德明]T"},
      {"brief text of style 8 is the full text", 0, 8, [](auto& o) { o.form = Form::Brief; }, 2,
       "[德明]T文华次子，母王氏，生于1950年。"},
      {"horizontal rows: no name block, the memo on a line of its own", 7, 0, nullptr, 1,
       "文华二子，母王氏，生于1950年。\r\n"},
  };
  // Options are made anew for each row, so no adjustment leaks into the next; a null adjust must
  // be skipped, as calling an empty std::function throws.
  for (const Case& c : cases) {
    MemberTextOptions o = SuLayoutTextOptions(c.layout, c.style);
    if (c.adjust) c.adjust(o);
    EXPECT_EQ(Text("德明", o, c.blockFirst), QString::fromUtf8(c.expected)) << c.what;
  }
}

// What remains of an absent member's text depends on the options: nothing, the bracketed name, or
// the bare line ending of a row. The last check composes 德明 with the same options as the first,
// showing that the missing generation comes from the member.
TEST_F(SuMemberTexts, AbsentMembersHaveNoGeneration) {
  CMemberTextComposer composer(g.tree, g.tree.Config());
  const QString absent = QStringLiteral("无此人");
  const MemberText full = composer.Compose(absent, 1, SuLayoutTextOptions(0, 0));
  EXPECT_FALSE(full.generation.has_value());
  EXPECT_EQ(full.text, QString());
  EXPECT_EQ(composer.Compose(absent, 1, SuLayoutTextOptions(0, 6)).text, QStringLiteral("[无此人]"));
  EXPECT_EQ(composer.Compose(absent, 1, SuLayoutTextOptions(7, 0)).text, QStringLiteral("\r\n"));
  EXPECT_EQ(composer.Compose(absent, 1, SuLayoutTextOptions(0, 7)).text, QStringLiteral("[无此人]T"));
  EXPECT_EQ(composer.Compose(QStringLiteral("德明"), 1, SuLayoutTextOptions(0, 0)).generation, 2);
}

}  // namespace
