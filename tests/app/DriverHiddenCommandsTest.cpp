// clanbook-driver about-upgrade and spouse-list-window: the commands no
// control of their dialogs sends, sent from the command line.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "DriverProcess.h"

namespace {

class DriverHiddenCommands : public ::testing::Test {
 protected:
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

// Declined, nothing starts; without an updater the user is told so; with one
// it runs and the about box closes.
TEST_F(DriverHiddenCommands, TheAboutBoxsUpgradeAsksThenStartsTheUpdater) {
  const QString asked = "asked=升级家谱程序|升级家谱程序, 升级前建议做下原来家谱程序备份";
  EXPECT_EQ(Driver({"about-upgrade", "cancel"}).Lines(), (QStringList{asked, "about-open=1"}));
  EXPECT_EQ(Driver({"about-upgrade", "ok"}).Lines(),
            (QStringList{asked, "box: 族谱编印|升级程序无法启动：tool/update", "about-open=1"}));

  ASSERT_TRUE(QDir(dir.path()).mkpath("tool"));
  QFile updater(dir.filePath("tool/update"));
  ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
  updater.write("#!/bin/sh\ntouch ran\n");
  updater.close();
  ASSERT_TRUE(updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner));
  EXPECT_EQ(Driver({"about-upgrade", "ok"}).Lines(), (QStringList{asked, "about-open=0"}));
  // Started from its own folder; it runs on after the program.
  QDeadlineTimer limit(60000);
  while (!QFileInfo::exists(dir.filePath("tool/ran")) && !limit.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("tool/ran")));
  EXPECT_EQ(Driver({"about-upgrade", "yes"}).exitCode, 2);
}

// A spouse saved while the list stands open shows after its refresh, not before.
TEST_F(DriverHiddenCommands, TheSpouseListsRefreshReadsTheSpousesAgain) {
  ASSERT_EQ(Driver({"init"}).exitCode, 0);
  ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-spouse", "陈氏", "文华", "王氏"}).exitCode, 0);
  const ProcessOutput run = Driver({"spouse-list-window", "陈氏", "文华", "李氏"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList lines = run.Lines();
  EXPECT_TRUE(lines.contains("rows=1")) << run.out.toStdString();
  EXPECT_TRUE(lines.contains("unrefreshed rows=1")) << run.out.toStdString();
  EXPECT_TRUE(lines.contains("refreshed rows=2")) << run.out.toStdString();
  const QStringList refreshed = lines.filter(QRegularExpression("^refreshed row\\d="));
  ASSERT_EQ(refreshed.size(), 2) << run.out.toStdString();
  EXPECT_TRUE(refreshed.join(u'\n').contains("李氏")) << run.out.toStdString();
  EXPECT_EQ(Driver({"spouse-list-window", "陈氏", "文华"}).exitCode, 2);
  EXPECT_NE(Driver({"spouse-list-window", "无此谱"}).exitCode, 0);
}

}  // namespace
