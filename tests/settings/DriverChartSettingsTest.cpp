// clanbook-driver chart-settings and chart-settings-set: the two chart
// settings forms as they open, and runs of typing, presets and endings.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "platform/IniFile.h"

namespace {

// Runs the driver's two chart settings commands in a temporary folder and checks the lines they
// print, their exit codes and, in some tests, what reaches key.ini. SetUp must run init before it
// deletes the two chart sections, because the tests read a missing key there as proof that nothing
// was stored. Runs within one test share the folder, so a preset added by one run is there for the
// next.
class DriverChartSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    // The forms here open on the program's own defaults, not on the preset a
    // new folder's chart sections get.
    IniFile::DeleteSection(QStringLiteral("GPRINT"), dir.filePath("key.ini"));
    IniFile::DeleteSection(QStringLiteral("GPRINT2"), dir.filePath("key.ini"));
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // Gives the output of a run that must succeed; a nonzero exit is recorded with EXPECT because
  // gtest's ASSERT macros need a function returning void.
  QStringList Lines(const QStringList& args) {
    const ProcessOutput run = Driver(args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    return run.Lines();
  }
  // The marker default tells a key that was never written from one stored with an empty value.
  QString Key(const char* section, const char* key) {
    return IniFile::GetString(section, key, "<absent>", dir.filePath("key.ini"));
  }
  QTemporaryDir dir;
};

TEST_F(DriverChartSettings, TheFormsAsTheyOpen) {
  const QStringList screen = Lines({"chart-settings", "screen", "陈氏"});
  // ASSERT stops the test on a short list, so the fixed indexes below, up to 19, stay in range.
  ASSERT_GE(screen.size(), 19 + 5 + 2);
  EXPECT_EQ(screen.at(0), "WIDTH=2000");
  EXPECT_EQ(screen.at(14), "CHINESE=1");
  EXPECT_EQ(screen.at(19), "左边配偶=0");
  EXPECT_EQ(screen.mid(screen.size() - 2), (QStringList{"字体=宋体", "presets=普通设置"}));

  const QStringList print = Lines({"chart-settings", "print", "陈氏"});
  EXPECT_EQ(print.at(0), "WIDTH=65");
  EXPECT_EQ(print.at(34), "DOUBLE=正面");
  EXPECT_TRUE(print.contains("打印边框=0"));
  EXPECT_EQ(print.mid(print.size() - 4), (QStringList{"字体=宋体", "配偶字体=", "排行字体=", "presets=普通设置"}));
}

TEST_F(DriverChartSettings, OkHandsTheOpenerWholeNumbersAndStoresTheTexts) {
  // The typed 041 comes back to the opener as the number 41, while key.ini keeps the text 041;
  // likewise 反面 is handed over as front=0 but stored as typed.
  const QStringList lines =
      Lines({"chart-settings-set", "print", "陈氏", "打印世代数=041", "打印方式选择=反面", "GENE_2=1", "世代字体大小=44"});
  EXPECT_EQ(lines.at(0), "end=ok");
  EXPECT_TRUE(lines.contains("GENEC=41"));
  EXPECT_TRUE(lines.contains("GENE_2=1"));
  EXPECT_TRUE(lines.contains("WIDTH_GENE2=44"));
  EXPECT_TRUE(lines.contains("printKind=0"));
  EXPECT_TRUE(lines.contains("front=0"));
  EXPECT_EQ(Key("GPRINT", "GENEC"), "041");
  EXPECT_EQ(Key("GPRINT", "DOUBLE"), "反面");
}

TEST_F(DriverChartSettings, RefusedOkPrintsItsBoxAndFails) {
  const ProcessOutput run = Driver({"chart-settings-set", "screen", "陈氏", "字体大小=0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.Lines(), QStringList{"box: 族谱编印|字体大小设置不正确，请修改！"});
  EXPECT_EQ(Key("GPRINT2", "WIDTH_FONT"), "<absent>");
}

TEST_F(DriverChartSettings, PresetsAreAddedAppliedAndDeleted) {
  // Adding stores the preset at once, so the size 30 survives the cancelled form and is what the
  // next run applies.
  EXPECT_EQ(Lines({"chart-settings-set", "screen", "陈氏", "字体大小=30", "--add", "大字", "--cancel"}),
            (QStringList{"box: 族谱编印|增加设置成功！", "end=cancel", "presets=普通设置|大字"}));
  const QStringList applied = Lines({"chart-settings-set", "screen", "陈氏", "--apply", "大字"});
  EXPECT_EQ(applied.at(0), "box: 参数设置|默认参数设置？");
  EXPECT_TRUE(applied.contains("WIDTH_FONT=30"));
  // With --no the preset's question is declined: the typed 20 stays, and the run still exits 0.
  const QStringList declined = Lines({"--no", "chart-settings-set", "screen", "陈氏", "字体大小=20", "--apply", "普通设置"});
  EXPECT_TRUE(declined.contains("WIDTH_FONT=20"));
  EXPECT_EQ(Lines({"chart-settings-set", "screen", "陈氏", "--delete", "大字", "--cancel"}),
            (QStringList{"box: 族谱编印|删除设置成功！", "end=cancel", "presets=普通设置"}));
}

TEST_F(DriverChartSettings, APresetNeverStoredIsNotDeletedAndTheRunFails) {
  for (const char* form : {"screen", "print"}) {
    SCOPED_TRACE(form);
    // The failed delete does not end the run: the cancel line and the list still follow, and only
    // the exit code reports it.
    const ProcessOutput run = Driver({"chart-settings-set", form, "陈氏", "--delete", "从未保存", "--cancel"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.Lines(), (QStringList{"box: 族谱编印|设置不存在：从未保存", "end=cancel", "presets=普通设置"}));
  }
}

TEST_F(DriverChartSettings, PrintGraphicWritesNothing) {
  const QStringList lines = Lines({"chart-settings-set", "print", "陈氏", "打印边框=1", "LEFT_PAGE=60", "--print-graphic"});
  EXPECT_TRUE(lines.contains("printKind=2"));
  EXPECT_TRUE(lines.contains("打印边框=1"));
  EXPECT_TRUE(lines.contains("LEFT_PAGE=60"));
  // SetUp removed this section, so a value here could only come from the run above, which handed
  // the typed 60 to the opener.
  EXPECT_EQ(Key("GPRINT", "LEFT_PAGE"), "<absent>");
}

}  // namespace
