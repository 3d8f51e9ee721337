// The driver's labelled-word and five-gen-parents commands: the labelled
// Word writers fill a document each, the five-generation tables count the
// parents of every generation.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DriverProcess.h"

namespace {

// Runs the driver as a separate process on a small three-generation genealogy and compares its
// printed lines and exit codes. SetUp builds the family in a fresh temporary folder for each test,
// and every later command reads it back from there. Run is for setup commands, while Lines also
// hands the output to the test.
class DriverReachedWord : public ::testing::Test {
 protected:
  void SetUp() override {
    Run({"init"});
    Run({"create", "陈氏"});
    // Each triple is parent, name, sex. Parents come before their children, and 陈甲 before 陈乙,
    // which the expected 行一 and 行二 follow.
    for (const QStringList& add : {QStringList{"陈氏", "陈父", "男"}, {"陈父", "陈甲", "男"}, {"陈父", "陈乙", "男"},
                                   {"陈甲", "陈丙", "男"}, {"陈乙", "陈丁", "男"}})
      Run(QStringList{"add-member", "陈氏"} + add);
    Run({"add-spouse", "陈氏", "陈甲", "李氏"});
    // The memo tells the writers apart: described and member print 描述[好学], while the genealogy
    // line ends at 已婚。
    Run({"save-member", "陈氏", "陈甲", "memo=好学"});
  }
  void Run(const QStringList& args) { ASSERT_EQ(RunDriverIn(dir.path(), args).exitCode, 0) << args.join(' ').toStdString(); }
  QStringList Lines(const QStringList& args) {
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << "\n" << run.out.toStdString();
    return run.Lines();
  }
  QTemporaryDir dir;
};

TEST_F(DriverReachedWord, EachWriterGivesItsParagraphs) {
  const struct {
    QStringList args;
    QStringList lines;  // lines the output holds
  } cases[] = {
      {{"genealogy"},
       {"paragraph=陈氏", "paragraph= 陈甲 2世", "paragraph=     男，配偶 李氏，父亲 陈父，排行 行一，已婚。 ",
        "paragraph= 陈丁 3世", "pictures=0"}},
      {{"described"}, {"paragraph=     男，配偶 李氏，父亲 陈父，排行 行一，已婚， 描述[好学]。 "}},
      // the group under its generation numeral, one record a member
      {{"group", "陈父"},
       {"paragraph= 陈甲 二世", "paragraph= 陈乙 二世", "record=陈甲|行一|||李氏|陈父", "record=陈乙|行二||||陈父"}},
      {{"member", "陈甲"}, {"paragraph= 陈甲 2世", "paragraph=     男，配偶 李氏，父亲 陈父，排行 行一，已婚， 描述[好学] "}},
      // the spouses in italics
      {{"spouses", "陈甲"}, {"paragraph= 李氏 1世", "italic= 李氏 1世|     嫁娶顺序 1，|排行 1，"}},
  };
  for (const auto& c : cases) {
    const QStringList lines = Lines(QStringList{"labelled-word", "陈氏"} + c.args);
    // Whole lines are compared, so leading and trailing spaces count; order and additional lines
    // do not.
    for (const QString& line : c.lines)
      EXPECT_TRUE(lines.contains(line)) << c.args.join(' ').toStdString() << ": " << line.toStdString() << "\n"
                                        << lines.join('\n').toStdString();
  }
  // 陈丙 has no children, so his group succeeds with no record.
  EXPECT_FALSE(Lines({"labelled-word", "陈氏", "group", "陈丙"}).join('\n').contains("record="));
  EXPECT_EQ(RunDriverIn(dir.path(), {"labelled-word", "陈氏", "member"}).exitCode, 2);
}

TEST_F(DriverReachedWord, ParentsAreCountedPerGeneration) {
  QStringList lines = Lines({"five-gen-parents", "陈氏"});
  // Sorting makes the comparison independent of the printed order.
  lines.sort();
  // Parents are counted, not members: generation 3 gives 2 for 陈甲 and 陈乙, generation 2 gives 1
  // because both brothers share 陈父.
  EXPECT_EQ(lines, (QStringList{"generation.1=1", "generation.2=1", "generation.3=2"}));
}

}  // namespace
