// The albums' listing of a folder and their steps through it.
#include <QDir>

#include <unistd.h>

#include "FileOpenWatch.h"
#include "PictureBytes.h"
#include "TestSupport.h"
#include "platform/WorkingFolder.h"
#include "tools/PictureAlbum.h"
#include <gtest/gtest.h>

namespace {

class PictureAlbums : public ::testing::Test {
 protected:
  void Put(const QString& relative) { WriteFileBytes(folder.file(relative), "x"); }
  TempWorkingFolder folder{false};
};

TEST_F(PictureAlbums, ListsOnlyPictureFilesByTheirLastExtensionSorted) {
  QDir().mkpath(folder.file("bmp_j/e.jpg"));
  for (const char* name : {"c.gif", "A.JPG", "b.jpeg", "d.txt", "f", "g.jpg.txt", "h.txt.BMP", "i.tga", "j.pcx"})
    Put(QStringLiteral("bmp_j/") + QString::fromUtf8(name));
  const AlbumListing listing = ListAlbumPictures(kFamilyAlbum);
  EXPECT_EQ(listing.names, (QStringList{"A.JPG", "b.jpeg", "c.gif", "h.txt.BMP", "i.tga", "j.pcx"}));
  EXPECT_FALSE(listing.truncated);
  EXPECT_TRUE(ListAlbumPictures(kMemberAlbum).names.isEmpty());
}

TEST_F(PictureAlbums, ChineseNamesAreSortedByPinyin) {
  for (const char* name : {"张三.jpg", "陈甲.jpg", "3_李四.jpg", "王五.jpg"})
    Put(QStringLiteral("bmp/") + QString::fromUtf8(name));
  EXPECT_EQ(ListAlbumPictures(kMemberAlbum).names,
            (QStringList{"3_李四.jpg", "陈甲.jpg", "王五.jpg", "张三.jpg"}));
}

TEST_F(PictureAlbums, AFolderOfMoreThanFiveHundredPicturesListsFiveHundredWithANotice) {
  for (int i = 0; i < 501; ++i) Put(QStringLiteral("bmp/%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
  const AlbumListing listing = ListAlbumPictures(kMemberAlbum);
  EXPECT_EQ(listing.names.size(), 500);
  EXPECT_TRUE(listing.truncated);
  EXPECT_EQ(AlbumLimitNotice(), QStringLiteral("当前目录中包含的图片文件多于500个，当翻页浏览时将只显示前500个。"));
  QFile::remove(folder.file("bmp/000.jpg"));
  EXPECT_FALSE(ListAlbumPictures(kMemberAlbum).truncated);
}

TEST(PictureAlbumSteps, StepsStopAtBothEndsAndStartFromNothing) {
  const struct {
    int selected, count, next, previous;
  } cases[] = {{-1, 3, 0, -1}, {0, 3, 1, -1}, {1, 3, 2, 0}, {2, 3, -1, 1}, {-1, 0, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(AlbumNextIndex(c.selected, c.count), c.next) << c.selected;
    EXPECT_EQ(AlbumPreviousIndex(c.selected), c.previous) << c.selected;
  }
}

TEST_F(PictureAlbums, EntriesAreOpenedUnderTheirOwnNames) {
  const QString name = QStringLiteral("𠀀很长的名字").repeated(12) + QStringLiteral(".jpg");
  Put(QStringLiteral("bmp/") + name);
  EXPECT_EQ(ReadFileBytes(AlbumPicturePath(kMemberAlbum, name)), "x");
}

// Pictures of the member album that are the database under another name (a
// link, symbolic or hard, to it or to a file SQLite keeps beside it, while
// the connection is open) draw nothing and are never opened: a close of
// them would drop the connection's locks. The album's own pictures show.
TEST(PictureAlbumDatabase, SteppingThroughTheAlbumNeverOpensTheDatabase) {
  TempWorkingFolder folder;
  const QString database = DatabasePath();
  WriteFileBytes(folder.file(QStringLiteral("bmp/真.jpg")), PictureBytes(Qt::red, "JPG"));
  const struct {
    const char* name;
    const char* target;  // the database's name's tail
    bool hard;
  } links[] = {{"甲.jpg", "", false}, {"乙.bmp", "", true}, {"丙.jpg", "-wal", false}, {"丁.gif", "-shm", true}};
  for (const auto& link : links) {
    const QByteArray target = QFile::encodeName(database + QLatin1String(link.target));
    const QByteArray name = QFile::encodeName(folder.file(QStringLiteral("bmp/") + QString::fromUtf8(link.name)));
    ASSERT_EQ(link.hard ? ::link(target.constData(), name.constData()) : ::symlink(target.constData(), name.constData()),
              0)
        << link.name;
  }
  FileOpenWatch watch({database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm")});

  // 下一副 from the start to the end, as the album steps.
  const QStringList names = ListAlbumPictures(kMemberAlbum).names;
  ASSERT_EQ(names.size(), 5);
  QStringList shown;
  for (int i = AlbumNextIndex(-1, names.size()); i >= 0; i = AlbumNextIndex(i, names.size()))
    if (!LoadAlbumPicture(AlbumPicturePath(kMemberAlbum, names.at(i))).isNull()) shown << names.at(i);
  EXPECT_EQ(shown, QStringList{QStringLiteral("真.jpg")});
  EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "");
}

}  // namespace
