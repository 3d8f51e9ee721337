// clanbook-driver dialog-preset: every print dialog's preset list driven the
// same way through its form table (the Su form, the print configuration and
// the two chart settings dialogs), refusals included.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// A new folder with the genealogy 陈氏.
class DriverDialogPreset : public ::testing::Test {
 protected:
  // Returns void because gtest's ASSERT macros require it. Each test calls it once on a folder of
  // its own, and the runs of that test then build on each other there.
  static void NewFolder(const QTemporaryDir& dir) {
    ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
    ASSERT_EQ(RunDriverIn(dir.path(), {"create", "陈氏"}).exitCode, 0);
  }
  // dialog-preset TAG 陈氏 ACTION...: args is TAG ACTION...
  static ProcessOutput Run(const QTemporaryDir& dir, const QStringList& args, bool no = false) {
    // The genealogy goes between the tag and the action, so args must hold at least the tag:
    // {"su", "list"} becomes dialog-preset su 陈氏 list.
    QStringList full{"dialog-preset", args.at(0), "陈氏"};
    // The option that declines questions has to stand before the command name, hence the prepend.
    if (no) full.prepend("--no");
    return RunDriverIn(dir.path(), full + args.mid(1));
  }
};

// One row of the table test. The lines in shown and absent are looked up one by one in the output,
// so their order and other printed lines do not matter.
struct PresetCase {
  const char* what;
  std::vector<QStringList> before;  // runs that must succeed first
  QStringList args;                 // after "dialog-preset"; the genealogy is 陈氏
  int exitCode;
  QStringList shown;   // lines the run prints
  QStringList absent;  // lines it must not print
};

// The question asked before a preset is applied. Rows list it as absent where no question may come
// up: on a plain list and for an unknown preset.
const QString kAsk = QStringLiteral("box: 参数设置|默认参数设置？");

TEST_F(DriverDialogPreset, EveryPrintDialogAnswersTheSameCommand) {
  // The order of rows matters: the row that deletes B5 also expects preset=A4, stored by an
  // earlier row. The apply rows type other values first, so that a match proves the preset
  // overwrote them: A4 is stored with 200 and 300, the form is then typed to 100 and 100, and 200
  // and 300 must come back. Some values are typed by SECTION.KEY and expected under their label,
  // such as GPRINT.GENEC=7 as 打印世代数=7, which shows that both names reach one control.
  const PresetCase cases[] = {
      {"su: the list as the form opens",
       {},
       {"su", "list"},
       0,
       {"页面宽度=178", "名称对齐=1", "preset=普通设置", "preset=图形设置", "preset=名称对齐设置"},
       {kAsk}},
      {"su: a built-in preset, asked first, fills the form",
       {},
       {"su", "apply", "图形设置", "竖行显示字数=9", "名称对齐=1"},
       0,
       {kAsk, "竖行显示字数=6", "名称字号=26", "名称对齐=0", "打印图形=1"},
       {}},
      {"su: a stored form set comes back over what was typed",
       {{"su", "add", "A4", "页面宽度=200", "SPRINT.HIGHT=300"}},
       {"su", "apply", "A4", "页面宽度=100", "页面高度=100"},
       0,
       {kAsk, "页面宽度=200", "页面高度=300", "preset=A4"},
       {}},
      {"su: a built-in name is refused",
       {},
       {"su", "add", "普通设置"},
       1,
       {"box: 族谱编印|设置名称不能为默认设置名称！"},
       {"box: 族谱编印|增加设置成功！"}},
      {"su: a deleted set leaves the list",
       {{"su", "add", "B5"}},
       {"su", "delete", "B5"},
       0,
       {"box: 族谱编印|删除设置成功！", "preset=普通设置", "preset=A4"},
       {"preset=B5"}},
      {"cfg: a built-in preset by its list position",
       {},
       {"cfg", "apply", "欧式普通设置", "连线宽度=9"},
       0,
       {kAsk, "连线宽度=1", "名称边框间距=10", "排行顺序=1", "配偶顺序=20", "家谱名称字体=宋体"},
       {}},
      {"cfg: a stored preset keeps its values and key rows",
       {{"cfg", "add", "家用", "外线宽度=7", "PRINT.LINE_INTER=3", "排行顺序=5"}},
       {"cfg", "apply", "家用", "外线宽度=1", "内线宽度=1", "排行顺序=1"},
       0,
       {"外线宽度=7", "内线宽度=3", "排行顺序=5", "preset=家用"},
       {}},
      {"cfg: a measure that is not a number is refused",
       {},
       {"cfg", "add", "坏", "外线宽度=x"},
       1,
       {"box: 族谱编印|外线宽度设置不正确，请修改！"},
       {"preset=坏"}},
      {"cfg: a built-in preset cannot be deleted",
       {},
       {"cfg", "delete", "苏氏普通设置"},
       1,
       {"box: 族谱编印|设置名称不能为默认设置名称！", "preset=苏氏普通设置"},
       {}},
      {"gene: the chart's 普通设置",
       {},
       {"gene", "apply", "普通设置", "字体大小=40"},
       0,
       {kAsk, "字体大小=15", "竖向间距=150", "打印配偶=1", "x页码=1"},
       {}},
      {"gene2: typed by key, stored, read back",
       {{"gene2", "add", "宽", "GPRINT.GENEC=7", "WIDTH_LEFT=90"}},
       {"gene2", "apply", "宽", "打印世代数=1", "左边距=1"},
       0,
       {"打印世代数=7", "左边距=90", "preset=宽"},
       {}},
      {"gene2: a label shared by two controls prints the second by its key",
       {},
       {"gene2", "list", "世代字体大小=44", "GPRINT.GENE_2=1"},
       0,
       {"世代字体大小=44", "GPRINT.GENE_2=1"},
       {}},
      {"gene2: a size below one is refused",
       {},
       {"gene2", "add", "小", "字体大小=0"},
       1,
       {"box: 族谱编印|字体大小设置不正确，请修改！"},
       {"preset=小"}},
      {"gene2: a side the list does not hold",
       {},
       {"gene2", "list", "打印方式选择=左"},
       1,
       {},
       {"preset=普通设置"}},
      {"an unknown field", {}, {"su", "list", "无此=1"}, 1, {"unknown field: 无此"}, {}},
      {"an unknown preset", {}, {"cfg", "apply", "无此"}, 1, {"unknown preset: 无此"}, {kAsk}},
  };
  // One folder for all: each case stores under names of its own.
  QTemporaryDir dir;
  NewFolder(dir);
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed preparing run ends the whole test, since its own row and later ones may depend on
    // what it stored.
    for (const QStringList& before : c.before)
      ASSERT_EQ(Run(dir, before).exitCode, 0) << before.join(' ').toStdString();
    // From here on checks use EXPECT, so one failing row still lets the remaining rows run and
    // report under their own trace.
    const ProcessOutput out = Run(dir, c.args);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.out.toStdString();
    const QStringList lines = out.Lines();
    for (const QString& line : c.shown) EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    for (const QString& line : c.absent) EXPECT_FALSE(lines.contains(line)) << line.toStdString();
  }
}

// Preset names follow the rule of the named configurations, on every form
// with a preset list: what save-config refuses, 增加设置 refuses with the
// same message. A name never stored is not reported deleted.
TEST_F(DriverDialogPreset, EveryFormTakesTheConfigurationNameRuleAndDeletesOnlyWhatIsStored) {
  QTemporaryDir dir;
  NewFolder(dir);
  // A name that must be refused, with the message text that follows the box title.
  struct BadName {
    QString name;
    QString refusal;
  };
  const QString controls = QStringLiteral("名称不能含有换行等控制字符！");
  // One name or more for each rule: newline and tab share the control character message, ../x
  // breaks the path rule, and 10000 characters go far beyond the limit of 50.
  const BadName names[] = {{QStringLiteral("甲\n乙"), controls},
                           {QStringLiteral("甲\t乙"), controls},
                           {QStringLiteral("../x"), QStringLiteral("名称不能含有 / \\ 或 .. ！")},
                           {QString(10000, QChar(u'长')), QStringLiteral("名称不能超过 50 个字！")}};
  for (const BadName& bad : names) {
    // save-config is checked first, so that the forms below are held to messages the named
    // configurations really give.
    const ProcessOutput config = RunDriverIn(dir.path(), {"save-config", bad.name});
    EXPECT_EQ(config.exitCode, 1);
    EXPECT_TRUE(config.Lines().contains(QStringLiteral("box: 族谱编印|") + bad.refusal)) << bad.refusal.toStdString();
  }
  // All tags work in the same folder. Each one deletes the preset it stored before the next tag
  // starts, so 存过 can be used again for every form.
  for (const char* tag : {"su", "ep", "ep2", "gua", "su2", "su_jiapu", "page", "cfg", "gene", "gene2"}) {
    SCOPED_TRACE(tag);
    for (const BadName& bad : names) {
      const ProcessOutput add = Run(dir, {tag, "add", bad.name});
      EXPECT_EQ(add.exitCode, 1) << bad.refusal.toStdString();
      EXPECT_TRUE(add.Lines().contains(QStringLiteral("box: 族谱编印|") + bad.refusal)) << bad.refusal.toStdString();
      // Checked apart from the refusal, because a run could print both boxes.
      EXPECT_FALSE(add.Lines().contains(QStringLiteral("box: 族谱编印|增加设置成功！")));
    }
    // Nothing in this test stores this name, so the delete has to fail with a box that repeats it.
    const ProcessOutput missing = Run(dir, {tag, "delete", "从未保存"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.Lines().contains(QStringLiteral("box: 族谱编印|设置不存在：从未保存"))) << missing.out.toStdString();
    EXPECT_FALSE(missing.Lines().contains(QStringLiteral("box: 族谱编印|删除设置成功！")));
    // What was stored is still deleted, once.
    ASSERT_EQ(Run(dir, {tag, "add", "存过"}).exitCode, 0);
    EXPECT_EQ(Run(dir, {tag, "delete", "存过"}).exitCode, 0);
    // The second delete fails like one of a name never stored, which proves that the first really
    // removed the preset.
    EXPECT_EQ(Run(dir, {tag, "delete", "存过"}).exitCode, 1);
  }
}

// A declined confirmation is a refusal and leaves the form as typed.
TEST_F(DriverDialogPreset, ADeclinedPresetChangesNothing) {
  QTemporaryDir dir;
  NewFolder(dir);
  // The last argument makes Run pass --no. Accepted, 图形设置 would set 名称字号 to 26, as the table test
  // shows, so finding the typed 40 afterwards means the preset did not touch the field.
  const ProcessOutput out = Run(dir, {"su", "apply", "图形设置", "名称字号=40"}, true);
  // Here a declined question fails the run, unlike in chart-settings-set, where the run goes on to
  // its ending and exits 0.
  EXPECT_EQ(out.exitCode, 1);
  const QStringList lines = out.Lines();
  EXPECT_EQ(lines.first(), kAsk);
  EXPECT_TRUE(lines.contains("名称字号=40"));
}

}  // namespace
