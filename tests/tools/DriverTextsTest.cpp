// clanbook-driver overview, chronicle, figure, script-convert and relations commands.
#include "platform/IniFile.h"

#include "DriverToolsFixture.h"

namespace {

using DriverTexts = DriverTools;

// Saving again replaces the earlier text. The tab and line break at the end are dropped, the inner
// line break stays, and the quotes come back as typed.
TEST_F(DriverTexts, TheOverviewIsSavedOnceWithoutTrailingBlanksAndNeedsAGenealogy) {
  EXPECT_EQ(Out({"save-overview", "陈氏", "陈氏'源流'\n  \n"}), QStringLiteral("box: 族谱编印|保存成功！\n"));
  EXPECT_EQ(Out({"save-overview", "陈氏", "陈氏'源流'\n第二版\t\n"}), QStringLiteral("box: 族谱编印|保存成功！\n"));
  EXPECT_EQ(Out({"overview", "陈氏"}), QStringLiteral("陈氏'源流'\n第二版\n"));
  QString out;
  // With no genealogy named, saving is refused with exit code 1, while reading prints nothing and
  // succeeds. A missing argument gives 2.
  EXPECT_EQ(Driver({"save-overview", "", "x"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 提示|请打开家谱   !\n"));
  EXPECT_EQ(Out({"overview", ""}), QString());
  EXPECT_EQ(Driver({"overview"}), 2);
}

// Both pages of entries take the same commands over their own tables.
class DriverEntries : public DriverTools, public ::testing::WithParamInterface<const char*> {
 protected:
  // Builds one command line for the page under test: save becomes chronicle-save or figure-save.
  // An empty step means the listing, which is chronicle for one page but the plural figures for
  // the other.
  QStringList Command(const char* step, QStringList args) {
    const QString prefix = QString::fromLatin1(GetParam());
    // For the listing this puts in an empty slot, which the next line fills; without it args[0]
    // would overwrite the genealogy's name.
    args.prepend(step[0] ? prefix + u'-' + QLatin1String(step) : QString());
    if (!step[0]) args[0] = prefix == QLatin1String("figure") ? QStringLiteral("figures") : prefix;
    return args;
  }
  // The titles listed, in byte order (the table gives them in no set order).
  QStringList Titles() {
    QStringList titles = Out(Command("", {"陈氏"})).split(u'\n', Qt::SkipEmptyParts);
    titles.sort();
    return titles;
  }
};

TEST_P(DriverEntries, AnEntryLivesThroughSaveRenameAndDelete) {
  EXPECT_EQ(Out(Command("save", {"陈氏", "迁居", "自'江西'迁闽"})), QStringLiteral("box: 族谱编印|保存成功！\n"));
  EXPECT_EQ(Out(Command("save", {"陈氏", "建祠", "甲"})), QStringLiteral("box: 族谱编印|保存成功！\n"));
  // A second save under the same title replaces the text, so 建祠 is listed once and shows 乙.
  EXPECT_EQ(Out(Command("save", {"陈氏", "建祠", "乙"})), QStringLiteral("box: 族谱编印|保存成功！\n"));
  EXPECT_EQ(Titles(), (QStringList{"建祠", "迁居"}));
  EXPECT_EQ(Out(Command("show", {"陈氏", "建祠"})), QStringLiteral("乙\n"));
  EXPECT_EQ(Out(Command("rename", {"陈氏", "迁居", "迁徙"})), QStringLiteral("box: 族谱编印|更新成功！\n"));
  EXPECT_EQ(Out(Command("show", {"陈氏", "迁徙"})), QStringLiteral("自'江西'迁闽\n"));

  QString out;
  // --no declines the question. The command still exits with 0, so the titles have to be read
  // again to see that nothing was deleted.
  ASSERT_EQ(RunDriverIn(dir.path(), QStringList{"--no"} + Command("delete", {"陈氏", "迁徙"})).exitCode, 0);
  EXPECT_EQ(Titles(), (QStringList{"建祠", "迁徙"}));
  EXPECT_EQ(Out(Command("delete", {"陈氏", "迁徙"})), QStringLiteral("box: 参数设置|删除节点吗？\n"));
  EXPECT_EQ(Titles(), QStringList{"建祠"});
}

TEST_P(DriverEntries, RefusesEmptyAndExistingTitlesAndAMissingGenealogy) {
  Out(Command("save", {"陈氏", "迁居", "甲"}));
  Out(Command("save", {"陈氏", "建祠", "乙"}));
  // Each case must exit with 1 and print exactly this text. The entries saved above stay in place
  // through the whole table, since no step may succeed.
  const struct {
    const char* step;
    QStringList args;
    const char* printed;
  } cases[] = {
      {"rename", {"陈氏", "迁居", "建祠"}, "box: 提示|名称已存在，请换一个名称！\n"},
      {"rename", {"陈氏", "迁居", ""}, "box: 提示|名称不能为空！\n"},
      {"save", {"陈氏", "", "x"}, "box: 提示|名称不能为空！\n"},
      {"save", {"", "迁居", "x"}, "box: 提示|请先打开家谱   !\n"},
      {"delete", {"", "迁居"}, "box: 提示|请先打开家谱   !\n"},
      {"show", {"陈氏", "无题"}, "unknown title: 无题\n"},
  };
  for (const auto& c : cases) {
    QString out;
    EXPECT_EQ(Driver(Command(c.step, c.args), &out), 1) << c.step;
    EXPECT_EQ(out, QString::fromUtf8(c.printed)) << c.step;
  }
  // The refused rename of 迁居 to 建祠 must leave both texts as they were, neither merged nor
  // overwritten.
  EXPECT_EQ(Out(Command("show", {"陈氏", "迁居"})), QStringLiteral("甲\n"));
  EXPECT_EQ(Out(Command("show", {"陈氏", "建祠"})), QStringLiteral("乙\n"));
}

// Each TEST_P above runs once for each value, and Command() uses the value as the prefix of the
// command names.
INSTANTIATE_TEST_SUITE_P(ChronicleAndFigures, DriverEntries, ::testing::Values("chronicle", "figure"));

TEST_F(DriverTexts, ScriptConversionGoesBothWaysAndFollowsTheSimplifiedSetting) {
  // The last two cases give text that is already in the wanted script, which must come back
  // unchanged, as must Latin letters and digits.
  const struct {
    const char *direction, *text, *result;
  } cases[] = {{"fan", "汉字 ABC 123", "漢字 ABC 123"}, {"jian", "漢字", "汉字"}, {"fan", "漢字", "漢字"},
               {"jian", "汉字", "汉字"}};
  for (const auto& c : cases)
    EXPECT_EQ(Out({"script-convert", c.direction, c.text}), QString::fromUtf8(c.result) + u'\n') << c.text;
  // This has to follow the loop: once key.ini holds JIAN=jian, even fan yields simplified text,
  // and the first case would fail.
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("JIAN"), QStringLiteral("jian"),
                                   dir.filePath("key.ini")));
  EXPECT_EQ(Out({"script-convert", "fan", "漢字"}), QStringLiteral("汉字\n"));
  EXPECT_EQ(Driver({"script-convert", "both", "字"}), 2);
}

TEST_F(DriverTexts, RelationsListEveryDescendantUnderTheItemTexts) {
  // The grandchild 陈丙 is listed too, and stands before his father 陈甲.
  EXPECT_EQ(Out({"relations", "陈氏", "陈父", "--plain"}), QStringLiteral("父辈名称:陈父\n陈丙\n陈甲\n陈乙\n"));
  // A member without children still gets his heading line.
  EXPECT_EQ(Out({"relations", "陈氏", "陈丙", "--plain"}), QStringLiteral("父辈名称:陈丙\n"));
  const QStringList detailed = Out({"relations", "陈氏", "陈甲"}).split(u'\n', Qt::SkipEmptyParts);
  // One heading and one child. Without --plain each name is followed by details in brackets.
  ASSERT_EQ(detailed.size(), 2);
  EXPECT_TRUE(detailed[0].startsWith(QStringLiteral("父辈名称:陈甲[")));
  EXPECT_TRUE(detailed[1].startsWith(QStringLiteral("陈丙[")));
  EXPECT_EQ(Driver({"relations", "陈氏", "无人"}), 1);
}

}  // namespace
