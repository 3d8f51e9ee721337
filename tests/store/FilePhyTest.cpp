/*
 * Checks how CFilePhy splits a file into lines, appends to it, and refuses to open or grow one.
 * Most tests write raw bytes into a temporary folder, work on that file through CFilePhy, and
 * compare either the lines it returns or the bytes left on disk. The lines are loaded once, so a
 * test that wants to see appended text as lines opens a second object. Appending tests call Close
 * before they look at the file from outside.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "store/FilePhy.h"
#include "TestSupport.h"

namespace {

class FilePhyTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder{false};

  // The QFile is closed as it goes out of scope, so the bytes are on disk before a test opens the
  // returned path.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(folder.file(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  static QStringList Lines(CFilePhy& file) {
    QStringList out;
    const int n = file.GetLineCount();
    for (int i = 0; i < n; ++i) {
      QString line;
      EXPECT_TRUE(file.ReadLine(i, line));
      out << line;
    }
    return out;
  }
  // A file that cannot be opened gives the same empty result as an empty one, so a test for a
  // missing file asks QFile::exists instead.
  QByteArray Content(const QString& name) {
    QFile f(folder.file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(FilePhyTest, LineEndsSplitAsWritten) {
  // An empty file has no lines, whereas a lone line end makes one empty line.
  const struct {
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},     // a final line end adds no empty line
      {"a\nb", {"a", "b"}},           // LF alone ends a line too
      {"a\rb\r\n", {"ab"}},           // a CR is dropped wherever it stands
      {"\r\n", {""}},
      {"陈氏,一世\r\n", {QStringLiteral("陈氏,一世")}},
  };
  for (const auto& c : cases) {
    const QString path = Write("t.txt", c.bytes);
    CFilePhy file(path);
    EXPECT_EQ(Lines(file), c.lines) << c.bytes.toStdString();
  }
}

TEST_F(FilePhyTest, LongLinesAreReadWhole) {
  // Far beyond any fixed line buffer; a long memo in a CSV export looks so.
  const QString longLine = QString(60000, QChar(u'谱')) + QStringLiteral("end");
  const QString path = Write("long.txt", "head\r\n" + longLine.toUtf8() + "\r\ntail");
  ScriptedMessages messages;
  CFilePhy file(path);
  ASSERT_EQ(file.GetLineCount(), 3);
  QString line;
  ASSERT_TRUE(file.ReadLine(1, line));
  EXPECT_EQ(line, longLine);
  QByteArray utf8;
  ASSERT_TRUE(file.ReadLine(1, utf8));
  // The byte overload returns UTF-8, where 谱 takes three bytes: 180003 bytes for 60003 characters.
  EXPECT_EQ(utf8.size(), 60000 * 3 + 3);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FilePhyTest, ReadLineOutsideTheLinesFails) {
  CFilePhy file(Write("t.txt", "a\r\nb\r\n"));
  QString line = "kept";
  // Two lines have the indexes 0 and 1, so 2 is the first one past the end. A failed read leaves
  // the caller's string untouched.
  EXPECT_FALSE(file.ReadLine(2, line));
  EXPECT_FALSE(file.ReadLine(-1, line));
  EXPECT_EQ(line, "kept");
}

TEST_F(FilePhyTest, AppendsGoToTheEndAndLinesLoadOnce) {
  const QString path = Write("t.txt", "first\r\n");
  CFilePhy file(path);
  // This call loads the lines; the count after the appends depends on it coming first.
  EXPECT_EQ(file.GetLineCount(), 1);
  // Long and non-ASCII lines are written whole (no 16-bit length cut).
  const QByteArray big = QString(40000, QChar(u'族')).toUtf8();
  EXPECT_TRUE(file.AppendLine(big));
  // Append adds no line end, so the next AppendLine continues the same line and the two give "x陈".
  EXPECT_TRUE(file.Append("x", 1));
  EXPECT_TRUE(file.AppendLine("陈"));
  EXPECT_EQ(file.GetLineCount(), 1);  // loaded before the appends
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Content("t.txt"), "first\r\n" + big + "\r\nx陈\r\n");

  CFilePhy again(path);
  EXPECT_EQ(Lines(again), (QStringList{"first", QString::fromUtf8(big), "x陈"}));
}

TEST_F(FilePhyTest, ModeDecidesWhetherAMissingFileIsCreated) {
  // With mode 0 a missing file reads as having no lines; only the append fails, and it must not
  // create the file.
  CFilePhy existingOnly(folder.file("missing.txt"), 0);
  EXPECT_EQ(existingOnly.GetLineCount(), 0);
  EXPECT_FALSE(existingOnly.AppendLine(QStringLiteral("a")));
  EXPECT_EQ(existingOnly.LastStatus(), CFilePhy::Status::OpenFailed);
  EXPECT_FALSE(QFile::exists(folder.file("missing.txt")));

  CFilePhy create(".\\file\\new.txt", 1);  // a program path, under the working folder
  EXPECT_TRUE(create.AppendLine(QStringLiteral("a")));
  create.Close();
  EXPECT_EQ(Content("file/new.txt"), "a\r\n");

  // Opening with a creating mode never empties a file.
  CFilePhy reopen(folder.file("file/new.txt"), 1);
  EXPECT_TRUE(reopen.AppendLine(QStringLiteral("b")));
  reopen.Close();
  EXPECT_EQ(Content("file/new.txt"), "a\r\nb\r\n");
}

TEST_F(FilePhyTest, ReadOnlyFileStillLoads) {
  const QString path = Write("ro.txt", "a\r\nb");
  QFile::setPermissions(path, QFile::ReadOwner);
  // Permissions do not bind every user, root for one. If the file still opens for writing, the
  // read-only case cannot be set up.
  if (QFile probe(path); probe.open(QIODevice::ReadWrite))
    GTEST_SKIP() << "this user may write a read-only file";
  CFilePhy file(path);
  EXPECT_EQ(Lines(file), (QStringList{"a", "b"}));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(FilePhyTest, AppendAtTheSizeLimitIsRefusedAndReported) {
  const QString path = Write("full.txt", "");
  {
    // Grows the file to one byte below the limit; the block closes this handle before CFilePhy
    // opens the file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(CFilePhy::kMaxFileBytes - 1));
  }
  CFilePhy file(path);
  // Below the limit the whole line is written, even past the limit.
  EXPECT_TRUE(file.AppendLine(QStringLiteral("last")));
  EXPECT_EQ(file.LastStatus(), CFilePhy::Status::Ok);
  // "last" and its CR LF are 6 bytes, which puts the file 5 bytes past the limit.
  const qint64 size = CFilePhy::kMaxFileBytes - 1 + 6;

  EXPECT_FALSE(file.AppendLine(QStringLiteral("refused")));
  EXPECT_EQ(file.LastStatus(), CFilePhy::Status::SizeLimit);
  // Once the limit is passed even a single byte is refused; the size checked after Close shows
  // that neither refused call wrote anything.
  EXPECT_FALSE(file.Append("x", 1));
  EXPECT_EQ(file.LastStatus(), CFilePhy::Status::SizeLimit);
  file.Close();
  EXPECT_EQ(QFile(path).size(), size);
}

}  // namespace
