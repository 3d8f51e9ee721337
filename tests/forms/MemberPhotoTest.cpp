// A member's portrait: stored whole, replaced only by a readable picture.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "forms/MemberPhoto.h"
#include "MemberFixture.h"

namespace {

// Encodes a small picture of one colour in memory, so the tests can compare stored bytes with
// known ones. The check on saving reports a format that Qt cannot write here, before an empty
// array misleads a later step.
QByteArray PictureBytes(const QColor& colour, const char* format) {
  QImage image(12, 16, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

class MemberPhoto : public MemberFixture {
 protected:
  QString WritePicture(const QString& name, const QByteArray& bytes) {
    const QString path = folder.file(name);
    WriteFileBytes(path, bytes);
    return path;
  }
  // A portrait is the row named default.jpg, whatever the format of the uploaded file. Counting
  // these rows shows whether a replacement left the old one behind.
  int PortraitRows() {
    return CountRows("select count(*) as n from listinfo where bname=? and name=? and filename='default.jpg'",
                     {genealogy, QStringLiteral("陈甲")});
  }
};

TEST_F(MemberPhoto, AnUploadStoresTheFileBytesAndMarksTheMember) {
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG");
  // The result is compared with the bytes of the file, so a picture that was decoded and encoded
  // again would not pass.
  EXPECT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("a.jpg", jpeg)), PhotoUpload::Stored);
  EXPECT_EQ(ReadMemberPhoto(tree, QStringLiteral("陈甲")), jpeg);
  // The record in memory and the tree item must both know of the portrait at once, without opening
  // the genealogy again.
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->portrait, QStringLiteral("陈甲"));
  EXPECT_TRUE(ItemOf(QStringLiteral("陈甲"))->portrait);

  // A BMP replaces it; the member keeps one portrait row.
  const QByteArray bmp = PictureBytes(Qt::blue, "BMP");
  // The BMP is stored unconverted, although its row is still named default.jpg.
  EXPECT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("b.bmp", bmp)), PhotoUpload::Stored);
  EXPECT_EQ(ReadMemberPhoto(tree, QStringLiteral("陈甲")), bmp);
  EXPECT_EQ(PortraitRows(), 1);
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MemberPhoto, AFileThatIsNoPictureIsRefusedAndTheOldPortraitStays) {
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG");
  ASSERT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("a.jpg", jpeg)), PhotoUpload::Stored);
  // The name ends in .jpg but the content is plain text, so the content decides and not the
  // extension.
  EXPECT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("text.jpg", "not a picture")),
            PhotoUpload::Unreadable);
  EXPECT_EQ(messages.texts(), QStringList{"图片文件无法读取！"});
  // The refusal must come before the old portrait is touched: its bytes and its single row are
  // still there.
  EXPECT_EQ(ReadMemberPhoto(tree, QStringLiteral("陈甲")), jpeg);
  EXPECT_EQ(PortraitRows(), 1);
}

TEST_F(MemberPhoto, WithoutGenealogyOrMemberNothingIsStored) {
  const QString path = WritePicture("a.jpg", PictureBytes(Qt::red, "JPG"));
  // A missing tree is reported as a missing genealogy, with its own message. An empty name and the
  // root's name both count as no member.
  EXPECT_EQ(UploadMemberPhoto(nullptr, QStringLiteral("陈甲"), path), PhotoUpload::NoGenealogy);
  EXPECT_EQ(UploadMemberPhoto(&tree, QString(), path), PhotoUpload::NoMember);
  EXPECT_EQ(UploadMemberPhoto(&tree, genealogy, path), PhotoUpload::NoMember);
  EXPECT_EQ(messages.texts(), (QStringList{"未打开家谱，不能加载图片", "请选择JPG，BMP文件格式！",
                                           "请选择JPG，BMP文件格式！"}));
  // The whole table is counted, so a row stored under any other name would be found as well.
  EXPECT_EQ(CountRows("select count(*) as n from listinfo"), 0);
  EXPECT_FALSE(ReadMemberPhoto(tree, QStringLiteral("陈甲")).has_value());
}

TEST_F(MemberPhoto, AFailedWriteKeepsTheOldPortrait) {
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG");
  ASSERT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("a.jpg", jpeg)), PhotoUpload::Stored);
  // The trigger makes each further insert fail. It is created after the first upload, which it
  // would otherwise refuse too.
  Exec("create trigger refuse before insert on listinfo begin select raise(abort, 'refused'); end");
  EXPECT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("b.bmp", PictureBytes(Qt::blue, "BMP"))),
            PhotoUpload::Failed);
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  // The old picture must survive the failed insert, so if the replacement removes its row first,
  // that removal has to be undone as well.
  EXPECT_EQ(ReadMemberPhoto(tree, QStringLiteral("陈甲")), jpeg);
}

// Every stored picture of the member goes to bmp/ under its row's file name,
// byte for byte; other members' pictures stay in the database.
TEST_F(MemberPhoto, AnExportWritesTheMembersPicturesUnderTheirOwnNames) {
  const QByteArray jpeg = PictureBytes(Qt::red, "JPG");
  const QByteArray png = PictureBytes(Qt::green, "PNG");
  ASSERT_EQ(UploadMemberPhoto(&tree, QStringLiteral("陈甲"), WritePicture("a.jpg", jpeg)), PhotoUpload::Stored);
  // The member now has a portrait and a second picture with a Chinese file name. The row below
  // belongs to 陈乙 and must not be exported with them.
  Exec("insert into listinfo values (?,?,'族谱.png','0',?)", {genealogy, QStringLiteral("陈甲"), SqlValue::FromBlob(png)});
  Exec("insert into listinfo values (?,?,'other.png','0',?)", {genealogy, QStringLiteral("陈乙"), SqlValue::FromBlob(png)});
  QStringList written;
  EXPECT_EQ(ExportMemberPhotos(tree, QStringLiteral("陈甲"), &written), PhotoExport::Done);
  EXPECT_EQ(written, (QStringList{"default.jpg", "族谱.png"}));
  // The files are compared byte for byte, so an export that encodes the pictures again would fail
  // here.
  EXPECT_EQ(ReadFileBytes(folder.file("bmp/default.jpg")), jpeg);
  EXPECT_EQ(ReadFileBytes(folder.file("bmp/族谱.png")), png);
  EXPECT_FALSE(QFile::exists(folder.file("bmp/other.png")));
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MemberPhoto, AnExportWritesNothingOutsideItsFolderOrWithoutAMember) {
  const QByteArray png = PictureBytes(Qt::green, "PNG");
  // The good name is inserted first, so an export that wrote row by row could already have written
  // it before meeting the bad one. Neither file may exist afterwards, which means that the names
  // must be checked before anything is written.
  Exec("insert into listinfo values (?,?,'good.png','0',?)", {genealogy, QStringLiteral("陈甲"), SqlValue::FromBlob(png)});
  // Joined to bmp/, this name would lead one level up, into the working folder itself.
  Exec("insert into listinfo values (?,?,'../escape.png','0',?)", {genealogy, QStringLiteral("陈甲"), SqlValue::FromBlob(png)});
  QStringList written;
  EXPECT_EQ(ExportMemberPhotos(tree, QStringLiteral("陈甲"), &written), PhotoExport::BadName);
  EXPECT_TRUE(written.isEmpty());
  EXPECT_FALSE(QFile::exists(folder.file("bmp/good.png")));
  EXPECT_FALSE(QFile::exists(folder.file("escape.png")));

  // The list of written files may be left out. As with an upload, the empty name and the root's
  // name are both no member.
  EXPECT_EQ(ExportMemberPhotos(tree, QString()), PhotoExport::NoMember);
  EXPECT_EQ(ExportMemberPhotos(tree, genealogy), PhotoExport::NoMember);
  // A member without pictures: nothing to write.
  EXPECT_EQ(ExportMemberPhotos(tree, QStringLiteral("陈丙"), &written), PhotoExport::Done);
  EXPECT_TRUE(written.isEmpty());
  EXPECT_TRUE(QDir(folder.file("bmp")).isEmpty());
}

}  // namespace
