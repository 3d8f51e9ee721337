#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/IniFile.h"
#include "TestSupport.h"

namespace {



class IniFileTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder{false};
};

TEST_F(IniFileTest, ReadsValuesWithProfileRules) {
  WriteFileBytes(folder.file("key.ini"),
            "; comment\r\n[CONTENT]\r\nJIAN = jian \r\nQuoted=\"  a b \"\r\nSingle='x'\r\n"
            "Half=\"open\r\nEmpty=\r\n[Print]\r\nWIDTH=12abc\r\n");
  struct Case { const char* section; const char* key; const char* expected; };
  const Case cases[] = {
      {"CONTENT", "JIAN", "jian"},      // trimmed
      {"content", "jian", "jian"},      // names match case-insensitively
      {"CONTENT", "Quoted", "  a b "},  // one pair of quotes removed, inside kept
      {"CONTENT", "Single", "x"},
      {"CONTENT", "Half", "\"open"},    // unmatched quote stays
      {"CONTENT", "Empty", ""},         // present but empty is not the default
      {"CONTENT", "Missing", "dflt"},   // missing key
      {"NOSECTION", "JIAN", "dflt"},    // missing section
      {"PRINT", "WIDTH", "12abc"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniFile::GetString(c.section, c.key, "dflt", ".\\key.ini").toStdString(),
              c.expected)
        << c.section << "/" << c.key;
  EXPECT_EQ(IniFile::GetInt("PRINT", "WIDTH", 5, "key.ini"), 12);
  EXPECT_EQ(IniFile::GetInt("PRINT", "NONE", 5, "key.ini"), 5);
  EXPECT_EQ(IniFile::GetString("CONTENT", "JIAN", "", "nofile.ini").toStdString(), "");
  EXPECT_EQ(IniFile::GetString("X", "Y", " pad ", "nofile.ini").toStdString(), "pad");
}

TEST_F(IniFileTest, CutsToTheCallersBuffer) {
  WriteFileBytes(folder.file("key.ini"), "[A]\nB=中文字符串\n");
  EXPECT_EQ(IniFile::GetString("A", "B", "", "key.ini", 3), QStringLiteral("中文"));
  EXPECT_EQ(IniFile::GetString("A", "B", "", "key.ini", 1), QString());
}

TEST_F(IniFileTest, WriteKeepsOtherLinesAndOrder) {
  WriteFileBytes(folder.file("key.ini"), "; top\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(IniFile::WriteString("a", "X", QStringLiteral("新"), "key.ini"));
  ASSERT_TRUE(IniFile::WriteString("A", "w", QStringLiteral("4"), "key.ini"));
  ASSERT_TRUE(IniFile::WriteString("C", "k", QStringLiteral("v"), "key.ini"));
  EXPECT_EQ(ReadFileBytes(folder.file("key.ini")),
            QByteArray("; top\r\n[A]\r\nx=新\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n[C]\r\nk=v\r\n"));
  ASSERT_TRUE(IniFile::WriteString("A", "y", std::nullopt, "key.ini"));
  EXPECT_EQ(IniFile::GetString("A", "y", "gone", "key.ini"), QStringLiteral("gone"));
  EXPECT_EQ(IniFile::Keys("A", "key.ini"), QStringList({"x", "w"}));
}

TEST_F(IniFileTest, WriteCreatesMissingFile) {
  ASSERT_TRUE(IniFile::WriteString("S", "K", QStringLiteral("V"), "new.ini"));
  EXPECT_EQ(IniFile::GetString("S", "K", "", "new.ini"), QStringLiteral("V"));
}

TEST_F(IniFileTest, ReadsGbkFiles) {
  // "宋体" in GBK is CB CE CC E5.
  WriteFileBytes(folder.file("old.ini"), "[F]\r\nFACE=\xCB\xCE\xCC\xE5\r\n");
  EXPECT_EQ(IniFile::GetString("F", "FACE", "", "old.ini"), QStringLiteral("宋体"));
}

}  // namespace

namespace {

// A runaway line must not make every key read slow and huge: the file is
// refused once, read as all defaults, and never rewritten.
TEST(IniFileLimits, AnOversizedFileIsRefusedOnceAndKeptWhole) {
  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  const QString path = folder.file("key.ini");
  const QByteArray bytes = "[PRINT]\r\nA=1\r\nX=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
  WriteFileBytes(path, bytes);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(IniFile::GetString("PRINT", "A", "d", ".\\key.ini"), "d");
  EXPECT_EQ(IniFile::GetInt("PRINT", "A", 7, ".\\key.ini"), 7);
  EXPECT_FALSE(IniFile::WriteString("PRINT", "A", QStringLiteral("2"), ".\\key.ini"));
  EXPECT_FALSE(IniFile::DeleteSection("PRINT", ".\\key.ini"));
  EXPECT_EQ(messages.texts(), QStringList{"配置文件过大，无法读取：key.ini"});
  EXPECT_EQ(ReadFileBytes(path), bytes);

  // A file brought back to a sane size is read again.
  WriteFileBytes(path, "[PRINT]\r\nA=1\r\n");
  EXPECT_EQ(IniFile::GetString("PRINT", "A", "d", ".\\key.ini"), "1");
}

// key.ini as a FIFO or a link to a device: refused unread, naming it, as an
// oversized one is; a read of it would wait for a writer or never end. A
// watchdog fails the test when the reads do not come back.
TEST(IniFileLimits, AFileThatIsNoPlainFileIsRefusedUnread) {
  struct Case {
    const char* what;
    std::function<bool(const QString& path)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }},
      {"a link to /dev/zero",
       [](const QString& path) { return ::symlink("/dev/zero", QFile::encodeName(path).constData()) == 0; }},
      {"a folder", [](const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0755) == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkingFolder folder{false};
    ScriptedMessages messages;
    const QString path = folder.file("key.ini");
    ASSERT_TRUE(c.make(path));
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
    auto reads = std::async(std::launch::async, [] {
      QStringList got;
      for (int i = 0; i < 3; ++i) got << IniFile::GetString("PRINT", "A", "d", ".\\key.ini");
      got << QString::number(IniFile::GetInt("PRINT", "A", 7, ".\\key.ini"));
      got << (IniFile::WriteString("PRINT", "A", QStringLiteral("2"), ".\\key.ini") ? "written" : "refused");
      return got;
    });
    if (reads.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      // The reader is stuck for good: nothing can end it but the process end.
      std::fprintf(stderr, "key.ini as %s: the reads never came back\n", c.what);
      std::_Exit(1);
    }
    EXPECT_EQ(reads.get(), (QStringList{"d", "d", "d", "7", "refused"}));
    EXPECT_EQ(messages.texts(), QStringList{"配置文件不是普通文件，无法读取：key.ini"});
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file under the name was replaced";
  }
}

// Parsed once, a file is still seen as it is now: after another program's
// change (even one of the same size) and after our own writes.
TEST(IniFileLimits, ReadsFollowEveryChangeOfTheFile) {
  TempWorkingFolder folder{false};
  const QString path = folder.file("key.ini");
  auto read = [] { return IniFile::GetString("S", "K", "d", ".\\key.ini"); };
  WriteFileBytes(path, "[S]\nK=1\n");
  EXPECT_EQ(read(), "1");
  WriteFileBytes(path, "[S]\nK=22\n");
  EXPECT_EQ(read(), "22");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(6);
    file.write("33");
    file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                     QFileDevice::FileModificationTime);
  }
  EXPECT_EQ(read(), "33");
  ASSERT_TRUE(IniFile::WriteString("S", "K", QStringLiteral("4"), ".\\key.ini"));
  EXPECT_EQ(read(), "4");
  QFile::remove(path);
  EXPECT_EQ(read(), "d");
}

}  // namespace
