#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

// A working folder with genealogy 陈氏 made through the driver:
//   陈父 (男)  陈甲 (男)  陈丙 (男)
//              陈乙 (女)
class DriverTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "女"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丙", "男"}), 0);
  }
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  // The driver's output of a run that must succeed.
  QString Out(const QStringList& args) {
    QString out;
    EXPECT_EQ(Driver(args, &out), 0) << args.join(u' ').toStdString();
    return out;
  }
  void Sql(const QString& statements) {
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"), statements}).exitCode, 0);
  }
  QTemporaryDir dir;
};
