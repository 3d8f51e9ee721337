#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "TestSupport.h"
#include "platform/ReplacingFile.h"

namespace {

const QByteArray kDatabase("the database's bytes");
const QByteArray kOutside("a file outside the folder");
const QByteArray kOutput("the output");

// The folder's files that are hidden: the temporaries a write left.
QStringList HiddenFiles(const QString& folder) {
  QStringList hidden;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name.startsWith(u'.')) hidden << name;
  return hidden;
}

// Whatever stands at an output's name, the output replaces the name and
// writes through nothing; the database's own names are never replaced.
TEST(ReplacingFileTest, AnOutputReplacesWhatStandsAtItsName) {
  TempWorkingFolder folder(false);
  QTemporaryDir elsewhere;
  const QString database = folder.file("systeminfo.db");
  const QString outside = elsewhere.filePath("outside.txt");
  const QString missing = elsewhere.filePath("missing.txt");
  struct Case {
    const char* name;  // the output, in the working folder
    // What stands there before: "" nothing, "file", "link:db", "link:outside",
    // "link:missing", "hard:db".
    const char* before;
    bool written;
  };
  const Case cases[] = {
      {"file/out.csv", "", true},
      {"file/out.csv", "file", true},
      {"file/out.csv", "link:db", true},
      {"file/out.csv", "link:outside", true},
      {"file/out.csv", "link:missing", true},
      {"file/out.csv", "hard:db", false},
      {"systeminfo.db", "", false},
      {"systeminfo.db-wal", "", false},
      {"systeminfo.db-journal", "", false},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.name) + " over " + c.before;
    SCOPED_TRACE(what);
    ASSERT_TRUE(QDir().mkpath(folder.file("file")));
    WriteFileBytes(database, kDatabase);
    WriteFileBytes(outside, kOutside);
    const QString target = folder.file(QString::fromUtf8(c.name));
    const QString before = QString::fromUtf8(c.before);
    if (target != database) QFile::remove(target);
    if (before == "file") WriteFileBytes(target, "older");
    if (before.startsWith("link:")) {
      const QString to = before == "link:db" ? database : before == "link:outside" ? outside : missing;
      ASSERT_TRUE(QFile::link(to, target));
    }
    if (before == "hard:db") {
      ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(target).constData()), 0);
    }

    EXPECT_EQ(ReplaceFileContents(target, kOutput), c.written);

    EXPECT_EQ(ReadFileBytes(database), kDatabase);
    EXPECT_EQ(ReadFileBytes(outside), kOutside);
    EXPECT_FALSE(QFileInfo::exists(missing));
    if (c.written) {
      EXPECT_FALSE(QFileInfo(target).isSymLink());
      EXPECT_EQ(ReadFileBytes(target), kOutput);
    }
    if (target != database && QString::fromUtf8(c.name).startsWith("systeminfo")) {
      EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(HiddenFiles(folder.file("file")), QStringList());
    EXPECT_EQ(HiddenFiles(folder.path()), QStringList());
    QFile::remove(target == database ? QString() : target);
  }
}

// A new output is readable by all and writable by its owner; one that
// replaces a file keeps that file's permissions.
TEST(ReplacingFileTest, AnOutputKeepsThePermissionsOfTheFileItReplaces) {
  TempWorkingFolder folder(false);
  const QString target = folder.file("out.txt");
  const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const auto everyone = owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(ReplaceFileContents(target, kOutput));
  EXPECT_EQ(QFileInfo(target).permissions() & ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser),
            everyone);
  ASSERT_TRUE(QFile::setPermissions(target, owner));
  ASSERT_TRUE(ReplaceFileContents(target, "again"));
  EXPECT_EQ(QFileInfo(target).permissions() & ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser),
            owner);
  EXPECT_EQ(ReadFileBytes(target), "again");
}

// A write that is abandoned or fails leaves the name as it was and no
// temporary beside it.
TEST(ReplacingFileTest, AnUnfinishedOutputLeavesTheNameAsItWas) {
  TempWorkingFolder folder(false);
  const QString target = folder.file("out.txt");
  WriteFileBytes(target, "older");
  {
    ReplacingFile file(target);
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.Write(kOutput));
    EXPECT_EQ(ReadFileBytes(target), "older");
  }
  EXPECT_EQ(ReadFileBytes(target), "older");
  {
    ReplacingFile file(target);
    ASSERT_TRUE(file.Open());
    file.Device()->close();
    EXPECT_FALSE(file.Write(kOutput));
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_EQ(ReadFileBytes(target), "older");
  EXPECT_EQ(HiddenFiles(folder.path()), QStringList());
}

}  // namespace
