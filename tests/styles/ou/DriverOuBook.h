#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "PictureBytes.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"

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
  // Each case prints on 普通设置 unless it names its own preset: a run
  // refuses the fresh form's frame (480 by 750 mm), larger than the sheet.
  ProcessOutput Book(const QStringList& options) {
    // key.ini keeps what a run was given: each case starts from the defaults.
    QFile::remove(dir.filePath(QStringLiteral("key.ini")));
    const QStringList preset =
        options.contains(QStringLiteral("--preset")) ? QStringList{} : QStringList{"--preset", "普通设置"};
    return Driver(QStringList{"ou-book", "陈氏", Pdf()} + preset + options);
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("book.pdf")); }
  // Stores a portrait for the member in the genealogy's folder, as the
  // member window does.
  void StorePortrait(const QString& member) {
    const QString file = dir.filePath(QStringLiteral("portrait.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PictureBytes(Qt::gray, "PNG", QSize(30, 40)));
    out.close();
    const QString previous = WorkingFolder();
    SetWorkingFolder(dir.path());
    EXPECT_TRUE(InsertPortraitFromFile(QStringLiteral("陈氏"), member, file));
    CQXDataBase::CloseAll();
    SetWorkingFolder(previous);
  }
  // 文华's two wives, for the family pages.
  void AddWives() {
    for (const char* wife : {"王氏", "李氏"}) ASSERT_EQ(Driver({"add-spouse", "陈氏", "文华", wife}).exitCode, 0);
  }
  static QStringList Starting(const ProcessOutput& out, const char* prefix) {
    QStringList lines;
    for (const QString& line : out.Lines())
      if (line.startsWith(QString::fromUtf8(prefix))) lines << line;
    return lines;
  }
  QTemporaryDir dir;
};
