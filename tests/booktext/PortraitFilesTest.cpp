// Exporting stored portraits for the PDF pages.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "MiniGenealogy.h"
#include "TestSupport.h"
#include "booktext/PortraitFiles.h"
#include "store/PictureStore.h"

namespace {

class PortraitFiles : public ::testing::Test {
 protected:
  // Stores a small JPEG as the portrait of `name`; returns its bytes.
  QByteArray Store(const QString& name) {
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    const QString file = folder.file(QStringLiteral("in.jpg"));
    EXPECT_TRUE(picture.save(file));
    EXPECT_TRUE(InsertPortraitFromFile(g.tree.GenealogyName(), name, file));
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
  }
  // Stores the portrait of a member `name` whose record names it.
  QByteArray StoreMarked(const QString& name) {
    const QByteArray bytes = Store(name);
    g.Add(name, QStringLiteral("男"), QStringLiteral("陈氏"));
    g.tree.theMemberMap[name].portrait = name;
    return bytes;
  }
  ino_t Inode(const QString& name) const {
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder.file(QStringLiteral("bmp/") + name + QStringLiteral(".jpg")));
    return ::stat(path.constData(), &info) == 0 ? info.st_ino : 0;
  }
  QByteArray Exported(const QString& name) const {
    QFile out(folder.file(QStringLiteral("bmp/") + name + QStringLiteral(".jpg")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
  }
  TempWorkingFolder folder;
  MiniGenealogy g;
};

TEST_F(PortraitFiles, ExportMakesTheFolderAndWritesTheStoredBytes) {
  const QByteArray stored = StoreMarked(QStringLiteral("陈甲"));
  QDir(folder.file(QStringLiteral("bmp"))).removeRecursively();
  EXPECT_TRUE(ExportPortraitFile(g.tree, QStringLiteral("陈甲")));
  EXPECT_EQ(Exported(QStringLiteral("陈甲")), stored);
  // Drawn again, the file already holding the picture is kept, not rewritten.
  const ino_t first = Inode(QStringLiteral("陈甲"));
  EXPECT_TRUE(ExportPortraitFile(g.tree, QStringLiteral("陈甲")));
  EXPECT_EQ(Inode(QStringLiteral("陈甲")), first);
  // An older file of the name is replaced, and no working file is left.
  QFile old(folder.file(QStringLiteral("bmp/陈甲.jpg")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  EXPECT_TRUE(ExportPortraitFile(g.tree, QStringLiteral("陈甲")));
  EXPECT_EQ(Exported(QStringLiteral("陈甲")), stored);
  EXPECT_EQ(QDir(folder.file(QStringLiteral("bmp"))).entryList(QDir::Files), QStringList{QStringLiteral("陈甲.jpg")});
  // A spouse's portrait by its key, behind its mark.
  Store(QStringLiteral("陈甲王氏"));
  g.tree.m_spousePortraits[QStringLiteral("陈甲王氏")] = 1;
  EXPECT_TRUE(ExportPortraitFile(g.tree, QStringLiteral("陈甲王氏")));
}

TEST_F(PortraitFiles, ExportFailsWhenNoFileIsWritten) {
  EXPECT_FALSE(ExportPortraitFile(g.tree, QStringLiteral("无像")));
  // A stored picture the marks read at opening do not name writes nothing:
  // a member whose record has no portrait, a spouse key without its mark.
  Store(QStringLiteral("陈丁"));
  g.Add(QStringLiteral("陈丁"), QStringLiteral("男"), QStringLiteral("陈氏"));
  Store(QStringLiteral("陈丁李氏"));
  EXPECT_FALSE(ExportPortraitFile(g.tree, QStringLiteral("陈丁")));
  EXPECT_FALSE(ExportPortraitFile(g.tree, QStringLiteral("陈丁李氏")));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("bmp/陈丁.jpg"))));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("bmp/陈丁李氏.jpg"))));
  // The folder's place is taken by a file: nothing can be written.
  StoreMarked(QStringLiteral("陈乙"));
  QDir(folder.file(QStringLiteral("bmp"))).removeRecursively();
  QFile blocker(folder.file(QStringLiteral("bmp")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(ExportPortraitFile(g.tree, QStringLiteral("陈乙")));
}

// A link at the portrait's name, or at a name a working file could take,
// is never written through: the file it points at stays as it was.
TEST_F(PortraitFiles, ALinkBesideThePortraitIsNotWrittenThrough) {
  const QByteArray stored = StoreMarked(QStringLiteral("陈甲"));
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(QStringLiteral("outside.jpg"));
  for (const char* linked : {"bmp/陈甲.jpg", "bmp/陈甲.jpg.part"}) {
    SCOPED_TRACE(linked);
    QDir(folder.file(QStringLiteral("bmp"))).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("bmp"))));
    WriteFileBytes(outside, "outside");
    ASSERT_TRUE(QFile::link(outside, folder.file(QString::fromUtf8(linked))));
    EXPECT_TRUE(ExportPortraitFile(g.tree, QStringLiteral("陈甲")));
    EXPECT_EQ(ReadFileBytes(outside), "outside");
    EXPECT_FALSE(QFileInfo(folder.file(QStringLiteral("bmp/陈甲.jpg"))).isSymLink());
    EXPECT_EQ(Exported(QStringLiteral("陈甲")), stored);
  }
}

TEST_F(PortraitFiles, NamesThatWouldLeaveTheFolderWriteNothing) {
  for (const char* name : {"../陈丙", "a/b", "..", "a\\..\\b"}) {
    StoreMarked(QString::fromUtf8(name));
    EXPECT_FALSE(ExportPortraitFile(g.tree, QString::fromUtf8(name))) << name;
    EXPECT_EQ(PortraitFilePath(QString::fromUtf8(name)), QString()) << name;
  }
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("陈丙.jpg"))));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("bmp/a/b.jpg"))));
}

// The portrait marks read at opening are the gates.
TEST_F(PortraitFiles, BytesBehindThePortraitMarks) {
  const QByteArray stored = Store(QStringLiteral("陈甲"));
  Store(QStringLiteral("陈甲王氏"));
  g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈氏"));
  EXPECT_FALSE(MemberPortraitBytes(g.tree, QStringLiteral("陈甲")));
  g.tree.theMemberMap[QStringLiteral("陈甲")].portrait = QStringLiteral("陈甲");
  EXPECT_EQ(MemberPortraitBytes(g.tree, QStringLiteral("陈甲")), stored);
  EXPECT_FALSE(SpousePortraitBytes(g.tree, QStringLiteral("陈甲王氏")));
  g.tree.m_spousePortraits[QStringLiteral("陈甲王氏")] = 1;
  EXPECT_TRUE(SpousePortraitBytes(g.tree, QStringLiteral("陈甲王氏")));
}

}  // namespace
