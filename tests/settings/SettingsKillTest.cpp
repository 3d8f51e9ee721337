// Settings that live half in the database and half in ini files, written by
// a child process that is killed at each write, sync and rename point (the
// k-th point for every k until the command runs through). After each kill
// and the next start, key.ini, the named configurations' files and the
// print rows must be all as before or all as after the command.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "FolderSnapshot.h"

namespace {

ProcessOutput Driver(const QString& folder, const QStringList& args, const QStringList& env = {}) {
  return RunDriver(QStringList{"--dir", folder} + args, ProcessOptions{QString(), env});
}

class SettingsKill : public ::testing::Test {
 protected:
  void SetUp() override {
    // A genealogy, a named configuration saved from one print configuration
    // and another configuration in force.
    for (const QStringList& step : {QStringList{"init"}, QStringList{"create", "甲谱"},
                                     QStringList{"add-member", "甲谱", "甲谱", "甲一", "男"},
                                     QStringList{"save-config", "旧配置"},
                                     QStringList{"print-preset", "欧式普通设置"}})
      ASSERT_EQ(Driver(start.path(), step).exitCode, 0) << step.join(' ').toStdString();
  }
  // The command run whole, then killed at its first, second ... write, sync
  // and rename point, each time on a copy of the start folder; after the
  // next start the folder is as before the command or as after it.
  void ExpectWholeAtEveryKillPoint(const QStringList& command) {
    const std::string name = command.join(' ').toStdString();
    const QString before = FolderSnapshot(start.path());
    QTemporaryDir whole;
    CopyFolder(start.path(), whole.path());
    const ProcessOutput run = Driver(whole.path(), command);
    ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.out.toStdString();
    const QString after = FolderSnapshot(whole.path());
    ASSERT_NE(after, before) << name;
    int k = 1;
    for (;; ++k) {
      QTemporaryDir killedRun;
      CopyFolder(start.path(), killedRun.path());
      const ProcessOutput killed =
          Driver(killedRun.path(), command, {QStringLiteral("CLANBOOK_KILL_AT=%1").arg(k)});
      if (killed.exitCode != -1) {
        EXPECT_EQ(killed.exitCode, 0) << name;
        break;
      }
      // The next start finishes or discards what the killed run left.
      ASSERT_EQ(Driver(killedRun.path(), {"list"}).exitCode, 0) << name << " killed at " << k;
      const QString found = FolderSnapshot(killedRun.path());
      EXPECT_TRUE(found == before || found == after)
          << name << " killed at point " << k << ":\n" << found.toStdString();
    }
    EXPECT_GT(k, 3) << name << ": the command passed too few kill points";
  }

  QTemporaryDir start;
  QTemporaryDir output;  // what a command prints, outside the working folder
};

TEST_F(SettingsKill, EveryCommandLeavesSettingsWholeAtEveryKillPoint) {
  const QStringList commands[] = {
      {"print-preset", "苏氏普通设置"},
      {"chart-settings-set", "screen", "甲谱", "图形宽度=777", "字体=黑体"},
      {"chart-settings-set", "print", "甲谱", "字体大小=20", "字体=黑体"},
      {"save-config", "新配置"},
      {"save-config", "旧配置"},
      {"open-config", "旧配置"},
      {"delete-config", "旧配置"},
      {"su-book", "甲谱", output.filePath("book.pdf"), "家谱名称=甲氏宗谱"},
  };
  for (const QStringList& command : commands) ExpectWholeAtEveryKillPoint(command);
}

// Each book form's built-in preset writes a dozen keys beside the form, and
// its settings step (the start of every print) the form's keys with the
// headings: each a single write of key.ini (with the rows).
TEST_F(SettingsKill, EveryFormsPresetAndSettingsStepLeaveSettingsWhole) {
  const QStringList commands[] = {
      {"dialog-preset", "su", "甲谱", "apply", "普通设置"},
      {"dialog-preset", "su", "甲谱", "apply", "图形设置"},
      {"dialog-preset", "ep", "甲谱", "apply", "普通设置"},
      {"dialog-preset", "ep2", "甲谱", "apply", "普通设置"},
      {"dialog-preset", "gua", "甲谱", "apply", "普通设置"},
      {"dialog-preset", "su2", "甲谱", "apply", "普通设置"},
      {"dialog-preset", "su_jiapu", "甲谱", "apply", "普通设置"},
      // The page-number form keeps its values in its own section, which a
      // new folder already holds as 普通设置 sets them: with 双面 its
      // write changes them.
      {"dialog-preset", "page", "甲谱", "apply", "普通设置", "双面(a4纸张)=1"},
      {"gua-settings", "甲谱", "页面宽度=150", "家谱名称=甲氏宗谱"},
      {"ou-settings", "甲谱", "页面宽度=150", "家谱名称=甲氏宗谱"},
      // (An A3 spread of 150 mm would leave its short-line slots too narrow.)
      {"a3ou-settings", "甲谱", "页面宽度=300", "家谱名称=甲氏宗谱"},
      {"a3su-settings", "甲谱", "家谱名称=甲氏宗谱"},
      {"house-settings", "甲谱", "家谱名称=甲氏宗谱"},
      {"page-settings", "甲谱", "页面宽度=150", "家谱名称=甲氏宗谱"},
  };
  for (const QStringList& command : commands) ExpectWholeAtEveryKillPoint(command);
}

}  // namespace
