#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

// clanbook-driver ou-book over a small genealogy of four generations:
//   陈氏 - 文华 - 德昌 - 永安; 文华's children 德昌, 失考, 德明.
class DriverOuBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const auto& [parent, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "失考"}, {"文华", "德明"}, {"德昌", "永安"}})
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  ProcessOutput Book(const QStringList& options) {
    // key.ini keeps what a run was given: each case starts from the defaults.
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    return Driver(QStringList{"ou-book", "陈氏", Pdf()} + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    QStringList lines;
    for (const QString& line : out.Lines())
      if (line.startsWith(QString::fromUtf8(prefix))) lines << line;
    return lines;
  }
  QTemporaryDir dir;
};
