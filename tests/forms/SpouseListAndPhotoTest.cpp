// The spouse list dialog's rows and headers, and spouse photos.
#include <QBuffer>
#include <QImage>

#include "SpouseFixture.h"
#include "forms/SpouseListRows.h"
#include "forms/SpousePhoto.h"
#include "platform/IniFile.h"
#include "store/PictureStore.h"

namespace {

// Checks the rows and headers of the spouse list and the storing of spouse photos. The rows are
// read from the database by the genealogy's name, so no editor has to be opened for them, and
// their 22 columns match the 22 headers. A photo is filed under a key joined from the member's and
// the spouse's names, and a new one replaces the old.
class SpouseList : public SpouseFixture {};

TEST_F(SpouseList, ShowsTheHighestGenerationAndOrderFirst) {
  AddMember(kGenealogy, QStringLiteral("陈三"));
  AddMember(QStringLiteral("陈三"), QStringLiteral("陈四"));
  // AddSpouseRow gives each wife row gene 1, so the 3 and 4 expected below can come only from the
  // members' rows.
  Exec("update info set gene=3 where name='陈三'");
  Exec("update info set gene=4 where name='陈四'");
  AddSpouseRow(QStringLiteral("陈三"), QStringLiteral("三妻一"), 1);
  AddSpouseRow(QStringLiteral("陈四"), QStringLiteral("四妻二"), 2);
  AddSpouseRow(QStringLiteral("陈三"), QStringLiteral("三妻二"), 2);
  AddSpouseRow(QStringLiteral("陈四"), QStringLiteral("四妻一"), 1);
  // Neither a spouse of no member nor one of no spouse-order word is listed.
  AddSpouseRow(QStringLiteral("外人"), QStringLiteral("外妻"), 1);
  AddSpouseRow(QStringLiteral("陈四"), QStringLiteral("无序"), 99);
  Exec("update wife set happy='葬地' where name='四妻二'");
  const std::vector<QStringList> rows = ReadSpouseListRows(kGenealogy);
  QStringList shown;
  for (const QStringList& row : rows) shown << row.mid(0, 3).join(u'|');
  // Both sorts run downwards: generation 4 before 3, and within a generation order 2 before 1.
  EXPECT_EQ(shown, (QStringList{"4|陈四|四妻二", "4|陈四|四妻一", "3|陈三|三妻二", "3|陈三|三妻一"}));
  ASSERT_EQ(rows.front().size(), 22);
  EXPECT_EQ(rows.front().at(21), QStringLiteral("葬地"));
  EXPECT_EQ(rows.front().at(7), QStringLiteral("1"));
  EXPECT_TRUE(ReadSpouseListRows(QStringLiteral("无谱")).empty());
}

TEST_F(SpouseList, TheContactHeaderComesFromKeyIni) {
  QStringList headers = SpouseListHeaders();
  ASSERT_EQ(headers.size(), 22);
  EXPECT_EQ(headers.at(0), QStringLiteral("世代"));
  EXPECT_EQ(headers.at(15), QStringLiteral("通讯方式"));
  // The headers are built anew on each call, so a value written to key.ini shows at once in column
  // 15. The default has to be checked before this write.
  ASSERT_TRUE(IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                   QStringLiteral("电话"), QStringLiteral(".\\key.ini")));
  EXPECT_EQ(SpouseListHeaders().at(15), QStringLiteral("电话"));
}

class SpousePhoto : public SpouseFixture {
 protected:
  QString WritePng(const QString& name, const QColor& colour) {
    // PNG is lossless and the format has no transparency, so a single pixel is enough to recognise
    // the picture later.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.file(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }
};

TEST_F(SpousePhoto, IsStoredOnlyWhenItDecodesAndReplacesTheOldOne) {
  OpenOn(kGenealogy);
  const QString key = SpousePortraitKey(QStringLiteral("陈甲"), QStringLiteral("张氏"));
  EXPECT_EQ(key, QStringLiteral("陈甲张氏"));
  // A key without a photo gives a null image.
  EXPECT_TRUE(ReadSpousePhoto(kGenealogy, key).isNull());

  ASSERT_TRUE(StoreSpousePhoto(&data, kGenealogy, key, WritePng("red.png", Qt::red)));
  EXPECT_EQ(ReadSpousePhoto(kGenealogy, key).pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(data.m_spousePortraits.count(key), 1u);

  // A text file is refused and the stored photo stays.
  WriteFileBytes(folder.file("note.jpg"), "not a picture");
  // The extension fits but the content does not decode, so the content decides; a missing file
  // gets the same message.
  EXPECT_FALSE(StoreSpousePhoto(&data, kGenealogy, key, folder.file("note.jpg")));
  EXPECT_FALSE(StoreSpousePhoto(&data, kGenealogy, key, folder.file("missing.jpg")));
  EXPECT_EQ(messages.texts(), (QStringList{"请选择JPG，BMP文件格式！", "请选择JPG，BMP文件格式！"}));
  EXPECT_EQ(ReadSpousePhoto(kGenealogy, key).pixelColor(0, 0), QColor(Qt::red));

  ASSERT_TRUE(StoreSpousePhoto(&data, kGenealogy, key, WritePng("blue.png", Qt::blue)));
  EXPECT_EQ(ReadSpousePhoto(kGenealogy, key).pixelColor(0, 0), QColor(Qt::blue));
  // One row after two successful stores shows that the second replaced the first.
  EXPECT_EQ(Value("select count(*) v from listinfo where bname=? and name=?", {kGenealogy, key}),
            QStringLiteral("1"));
}

}  // namespace
