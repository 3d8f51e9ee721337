// clanbook-driver show-member and save-member: the member page from the
// command line.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "DriverProcess.h"

namespace {

// SetUp builds a small genealogy through the driver itself: 陈父 directly under the root, then 陈甲
// under 陈父. Each command gets the same temporary folder, so a later command works on what the
// earlier ones stored there.
class DriverMemberPage : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  void SetUp() override {
    // The asserts stop at the first command that fails, and GoogleTest then skips the test body.
    // The order matters, because 陈甲 can only be placed under 陈父 once he exists.
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverMemberPage, ShowsTheFieldsInThePagesOrderAndSavesThroughThePage) {
  QString out;
  ASSERT_EQ(Driver({"show-member", "陈氏", "陈甲"}, &out), 0);
  QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
  // A field without a value still prints its name and the equals sign, so skipping empty parts
  // drops only the piece after the last newline and the count stays at one line per field.
  ASSERT_EQ(lines.size(), 29);
  EXPECT_EQ(lines.mid(0, 7), (QStringList{"name=陈甲", "sex=男", "wife=", "father=陈父", "mother=", "gene=2",
                                          "sename="}));
  // The birth order is printed as its word, not as the number stored for it.
  EXPECT_EQ(lines.at(7), QStringLiteral("listnum=行一"));
  EXPECT_EQ(lines.last(), QStringLiteral("up=陈父"));

  // A successful save prints nothing, so the values are checked by a second show-member.
  ASSERT_EQ(Driver({"save-member", "陈氏", "陈甲", "sename=德", "bdate=1900", "wife=张氏", "statistic=1"}, &out), 0);
  EXPECT_EQ(out, QString());
  ASSERT_EQ(Driver({"show-member", "陈氏", "陈甲"}, &out), 0);
  lines = out.split(u'\n', Qt::SkipEmptyParts);
  for (const char* line : {"sename=德", "bdate=1900", "wife=张氏", "statistic=1"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

TEST_F(DriverMemberPage, PrintsTheRefusalAndFails) {
  QString out;
  // The name is ten characters long and ten is already refused. Only the part from the bar on is
  // compared, so what is printed before it is left open.
  EXPECT_EQ(Driver({"save-member", "陈氏", "陈甲", "sename=一二三四五六七八九十"}, &out), 1);
  EXPECT_TRUE(out.endsWith(QStringLiteral("|字辈10个汉字, 请减少！\n"))) << out.toStdString();
  EXPECT_EQ(Driver({"save-member", "陈氏", "陈甲", "gene=3a"}, &out), 1);
  EXPECT_TRUE(out.endsWith(QStringLiteral("|世代请填写大于  0   的数字\n"))) << out.toStdString();
  ASSERT_EQ(Driver({"show-member", "陈氏", "陈甲"}, &out), 0);
  // The leading newline ties the match to a whole line. Both refused values must have left the
  // stored ones as they were.
  EXPECT_TRUE(out.contains(QStringLiteral("\nsename=\n")));
  EXPECT_TRUE(out.contains(QStringLiteral("\ngene=2\n")));

  // Exit code 2 stands for a call the driver cannot take, here a field name it does not accept or
  // no field at all. Exit code 1 stands for a well-formed call that fails, such as an unknown
  // member or genealogy.
  EXPECT_EQ(Driver({"save-member", "陈氏", "陈甲", "old=x"}), 2);
  EXPECT_EQ(Driver({"save-member", "陈氏", "陈甲"}), 2);
  EXPECT_EQ(Driver({"show-member", "陈氏", "无此人"}), 1);
  EXPECT_EQ(Driver({"show-member", "无此谱", "陈甲"}), 1);
}

TEST_F(DriverMemberPage, ShowsAMemberAsToldListsRelativesAndExportsPictures) {
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈乙", "女"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈丙", "男"}), 0);
  QString out;
  // 陈乙 was added as 女, yet the sex given on the command line is the one shown. The folder argument
  // also creates 卷一/bmp below the working folder.
  ASSERT_EQ(Driver({"show-member", "陈氏", "陈乙", "男", "陈父", "男", "卷一\\"}, &out), 0);
  EXPECT_TRUE(out.startsWith(QStringLiteral("name=陈乙\nsex=男\n"))) << out.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("卷一/bmp"))).isDir());

  ASSERT_EQ(Driver({"member-lists", "陈氏", "陈甲"}, &out), 0);
  // The next id is the member's own plus one: 陈甲 is the second member added, so 3, although 陈乙
  // already exists after him.
  EXPECT_EQ(out, QStringLiteral("next-id=3\nchildren=\nbrothers=陈丙\nsisters=陈乙\n"));
  ASSERT_EQ(Driver({"member-lists", "陈氏", "陈父"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("next-id=2\nchildren=陈甲,陈乙,陈丙\nbrothers=\nsisters=\n"));

  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("像.jpg"))));
  ASSERT_EQ(Driver({"add-picture", "陈氏", "陈甲", dir.filePath(QStringLiteral("像.jpg"))}), 0);
  // The copy under bmp/ is removed first, so a picture found there afterwards must have been
  // written by the export.
  QFile::remove(dir.filePath(QStringLiteral("bmp/像.jpg")));
  ASSERT_EQ(Driver({"export-member-photos", "陈氏", "陈甲"}, &out), 0);
  EXPECT_EQ(out, QStringLiteral("written=bmp/像.jpg\n"));
  EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("bmp/像.jpg"))).isNull());
  EXPECT_EQ(Driver({"export-member-photos", "陈氏", "无此人"}), 1);
  EXPECT_EQ(Driver({"member-lists", "陈氏"}), 2);
}

}  // namespace
