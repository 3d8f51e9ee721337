#pragma once
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "platform/IniFile.h"

// A working folder with the genealogy 陈氏 made through the driver:
//   陈父 ─ 陈甲 (spouse 李氏) ─ 陈丙, 陈丁
//        └ 陈乙 (女)
class DriverChartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    // The charts here are laid out with the program's own defaults, not with
    // the preset a new folder's chart sections get.
    IniFile::DeleteSection(QStringLiteral("GPRINT"), dir.filePath("key.ini"));
    IniFile::DeleteSection(QStringLiteral("GPRINT2"), dir.filePath("key.ini"));
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "女"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丙", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丁", "男"}), 0);
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     "update info set wife='李氏' where name='陈甲';"}).exitCode,
              0);
  }
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QStringList Lines(const QStringList& args) {
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    return run.Lines();
  }
  QTemporaryDir dir;
};
