// The member photo written to bmp/default.jpg for the callers that want a
// file: true only when the file holds the stored bytes.
#include <gtest/gtest.h>

#include <QFile>

#include "../support/PictureBytes.h"
#include "../support/TestSupport.h"
#include "store/PictureStore.h"
#include "word/MemberPhotoExport.h"

namespace {

TEST(MemberPhotoExport, TrueOnlyWhenTheFileWasWritten) {
  TempWorkingFolder folder;
  const QByteArray photo = PictureBytes(Qt::red, "JPG");
  WriteFileBytes(folder.file("in.jpg"), photo);
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈甲", folder.file("in.jpg")));
  const QString out = folder.file("bmp/default.jpg");

  // No portrait: false, and an earlier file is left alone.
  WriteFileBytes(out, "earlier");
  EXPECT_FALSE(ExportMemberPhoto("陈氏", "陈乙"));
  EXPECT_EQ(ReadFileBytes(out), "earlier");

  EXPECT_TRUE(ExportMemberPhoto("陈氏", "陈甲"));
  EXPECT_EQ(ReadFileBytes(out), photo);

  // A later portrait row is the one the file ends with; an empty one is
  // written too.
  const QByteArray later = PictureBytes(Qt::blue, "PNG");
  WriteFileBytes(folder.file("later.png"), later);
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈甲", folder.file("later.png")));
  EXPECT_TRUE(ExportMemberPhoto("陈氏", "陈甲"));
  EXPECT_EQ(ReadFileBytes(out), later);
  WriteFileBytes(folder.file("empty.jpg"), QByteArray());
  ASSERT_TRUE(InsertPortraitFromFile("陈氏", "陈甲", folder.file("empty.jpg")));
  EXPECT_TRUE(ExportMemberPhoto("陈氏", "陈甲"));
  EXPECT_EQ(ReadFileBytes(out), QByteArray());

  // A folder where the file would go: the portrait exists, the file cannot
  // be written, so false.
  QFile::remove(out);
  QDir(folder.path()).mkpath("bmp/default.jpg");
  EXPECT_FALSE(ExportMemberPhoto("陈氏", "陈甲"));
}

}  // namespace
