// The files a settings write stages beside their targets.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "TestSupport.h"
#include "store/SettingsWriteSet.h"

namespace {

// A link at a name the staged file of key.ini could be given is never
// written through: the file it points at stays as it was, and key.ini ends
// a file of its own with the new bytes.
TEST(SettingsWriteSetTest, AStagedFileNeverGoesThroughALinkAtItsName) {
  TempWorkingFolder folder;
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("outside.txt");
  WriteFileBytes(outside, "outside");
  // Every name of this process's first staged files, as a name made of the
  // process number and a count would be.
  for (int n = 1; n <= 64; ++n)
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("key.ini.%1-%2.staged").arg(::getpid()).arg(n))));
  SettingsWriteSet set;
  set.SetBytes(QStringLiteral(".\\key.ini"), "[A]\r\nB=1\r\n");
  ASSERT_TRUE(set.Commit());
  EXPECT_EQ(ReadFileBytes(outside), "outside");
  EXPECT_FALSE(QFileInfo(folder.file("key.ini")).isSymLink());
  EXPECT_EQ(ReadFileBytes(folder.file("key.ini")), "[A]\r\nB=1\r\n");
}

}  // namespace
