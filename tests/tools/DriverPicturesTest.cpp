// clanbook-driver pictures, add-picture, delete-picture, export-picture and album.
#include <QDir>
#include <QImage>

#include "DriverToolsFixture.h"
#include "TestSupport.h"

namespace {

// Runs the driver's picture commands in a temporary folder and compares printed text, exit code
// and the files left behind. The inherited SetUp first makes genealogy 陈氏 with its members, and
// the generations shown in the listings come from those. Picture() writes a real JPEG under that
// folder and returns its path for a command to take, while tests that need something other than an
// image write plain bytes. Rows and files last from one command to the next within a test, so the
// order of the calls matters.
class DriverPictures : public DriverTools {
 protected:
  QString Picture(const QString& relative) {
    const QString path = dir.filePath(relative);
    // QImage::save does not create folders, so a relative name such as chosen/像.jpg needs its
    // parent made first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
  }
};

TEST_F(DriverPictures, AddListExportAndDeleteAMembersPictures) {
  const QString photo = Picture("chosen/像.jpg");
  EXPECT_EQ(Out({"add-picture", "陈氏", "陈甲", photo}), QStringLiteral("box: 族谱编印|  添加成功   ！   \n"));
  // The stored copy gets .jpg added to the whole file name, even where the name already ends in
  // it.
  EXPECT_EQ(ReadFileBytes(dir.filePath("bmp/像.jpg.jpg")), ReadFileBytes(photo));
  WriteFileBytes(dir.filePath("chosen/记.txt"), "text");
  Out({"add-picture", "陈氏", "陈丙", dir.filePath("chosen/记.txt")});
  Out({"add-picture", "陈氏", "外人", dir.filePath("chosen/记.txt")});
  // Rows come in falling generation: 3, 2, then 0 for 外人, who is no member. The text file was
  // taken as readily as the photo.
  EXPECT_EQ(Out({"pictures", "陈氏"}), QStringLiteral("3|陈丙|记.txt\n2|陈甲|像.jpg\n0|外人|记.txt\n"));

  EXPECT_EQ(Out({"export-picture", "陈氏", "陈丙", "记.txt", "by-generation"}),
            QStringLiteral("box: 族谱编印|导出成功！\n"));
  // by-generation puts the member's generation before the name, and the bytes are written
  // unchanged, here plain text under a .jpg name.
  EXPECT_EQ(ReadFileBytes(dir.filePath("bmp/3_陈丙.jpg")), "text");
  EXPECT_EQ(Out({"delete-picture", "陈氏", "陈丙", "记.txt"}), QStringLiteral("box: 族谱编印| 删除成功 ！   \n"));
  // 外人 keeps his row of 记.txt: a deletion goes by member and file name together.
  EXPECT_EQ(Out({"pictures", "陈氏"}), QStringLiteral("2|陈甲|像.jpg\n0|外人|记.txt\n"));
  EXPECT_EQ(Out({"pictures", ""}), QString());
}

// A file stored under 'default', and one member's row of a file name
// deleted alone.
TEST_F(DriverPictures, AFileStoredAsDefaultAndOneRowDeleted) {
  const QString photo = Picture("chosen/像.jpg");
  EXPECT_EQ(Out({"add-picture", "陈氏", "陈甲", photo, "--as-default"}), QStringLiteral("box: 族谱编印|  添加成功   ！   \n"));
  // The same photo goes in twice for one member because the stored names differ, default and
  // 像.jpg.
  EXPECT_EQ(Out({"add-picture", "陈氏", "陈甲", photo}), QStringLiteral("box: 族谱编印|  添加成功   ！   \n"));
  EXPECT_EQ(Out({"pictures", "陈氏"}), QStringLiteral("2|陈甲|default\n2|陈甲|像.jpg\n"));
  EXPECT_EQ(Out({"delete-picture", "陈氏", "陈甲", "default"}), QStringLiteral("box: 族谱编印| 删除成功 ！   \n"));
  EXPECT_EQ(Out({"pictures", "陈氏"}), QStringLiteral("2|陈甲|像.jpg\n"));
  EXPECT_EQ(Driver({"add-picture", "陈氏", "陈甲", photo, "--as"}), 2);
}

TEST_F(DriverPictures, ExportsThatCannotBeWrittenAreReportedNotCalledASuccess) {
  // The rows are written straight into the table to give exact names and one-byte contents without
  // add-picture.
  Sql("insert into listinfo values ('陈氏','陈甲*2','a.jpg','0',x'01');"
      "insert into listinfo values ('陈氏','../陈甲','b.jpg','0',x'02');");
  EXPECT_EQ(Out({"export-picture", "陈氏", "陈甲*2", "a.jpg"}), QStringLiteral("box: 族谱编印|导出成功！\n"));
  // The *2 of the member name becomes 重名2 in the file name.
  EXPECT_EQ(ReadFileBytes(dir.filePath("bmp/陈甲重名2.jpg")), QByteArray("\x01"));
  QString out;
  EXPECT_EQ(Driver({"export-picture", "陈氏", "../陈甲", "b.jpg"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 族谱编印|名称不能含有 / \\ 或 .. ！\n"));
  // A folder standing at the export's target path, with another inside it, makes the file
  // impossible to create.
  QDir().mkpath(dir.filePath("bmp/2_陈甲重名2.jpg/in"));
  EXPECT_EQ(Driver({"export-picture", "陈氏", "陈甲*2", "a.jpg", "by-generation"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 族谱编印|无法创建输出文件，请关闭正在使用它的程序后重试！\n"));
}

TEST_F(DriverPictures, AlbumsListTheirFolderAndStepWithoutWrapping) {
  Picture("bmp_j/b.jpg");
  Picture("bmp_j/A.JPG");
  WriteFileBytes(dir.filePath("bmp_j/c.gif"), "not a picture");
  WriteFileBytes(dir.filePath("bmp_j/d.txt"), "x");
  // Browsing starts before the first picture, so prev prints an empty name. The fourth next stays
  // on c.gif instead of returning to A.JPG. The flag is 1 for the real JPEGs and 0 for c.gif,
  // which holds text; d.txt is not listed.
  EXPECT_EQ(Out({"album", "family", "prev", "next", "next", "next", "next", "prev"}),
            QStringLiteral("A.JPG\nb.jpg\nc.gif\n|0\nA.JPG|1\nb.jpg|1\nc.gif|0\nc.gif|0\nb.jpg|1\n"));
  EXPECT_EQ(Out({"album", "member"}), QString());
  EXPECT_EQ(Driver({"album", "family", "up"}), 2);
}

TEST_F(DriverPictures, AnAlbumOfMoreThanFiveHundredPicturesGivesOneNotice) {
  QDir().mkpath(dir.filePath("bmp"));
  // 501 files are one more than the limit, the smallest number that brings the notice.
  for (int i = 0; i < 501; ++i) WriteFileBytes(dir.filePath(QStringLiteral("bmp/%1.gif").arg(i)), "x");
  const QStringList lines = Out({"album", "member"}).split(u'\n', Qt::SkipEmptyParts);
  // One notice and 500 names make 501 lines; the last file is not listed.
  ASSERT_EQ(lines.size(), 501);
  EXPECT_EQ(lines[0], QStringLiteral("box: 族谱编印|当前目录中包含的图片文件多于500个，当翻页浏览时将只显示前500个。"));
}

}  // namespace
