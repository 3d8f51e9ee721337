// Portraits beside member texts, drawn through the recording device.
#include <QDir>
#include <QImage>

#include "ColumnPages.h"
#include "TestSupport.h"
#include "flows/MemberPortraits.h"
#include "store/PictureStore.h"
#include "store/TreeListData.h"

namespace {

// Each test starts from a tree with one member and two stored pictures, one under the member's
// name and one under that name with the spouse's appended. Results are read back from the image
// calls the surface recorded.
class MemberPortraits : public PrinterPage {
 protected:
  void SetUp() override {
    PrinterPage::SetUp();
    tree.m_strGenealogy = QStringLiteral("陈氏");
    struInfo r;
    r.name = QStringLiteral("陈甲");
    // A non-empty portrait field is what lets the member's picture be drawn or measured; clearing
    // it refuses both.
    r.portrait = r.name;
    tree.theMemberMap[r.name] = r;
    QImage picture(300, 400, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString file = folder.file(QStringLiteral("bmp/像.jpg"));
    // The file must exist before the two inserts read it, and it stays in bmp for the folder
    // picture test.
    ASSERT_TRUE(picture.save(file));
    ASSERT_TRUE(InsertPortraitFromFile(tree.m_strGenealogy, QStringLiteral("陈甲"), file));
    ASSERT_TRUE(InsertPortraitFromFile(tree.m_strGenealogy, QStringLiteral("陈甲王氏"), file));
  }
  CDC& Dc() { return *rs.surface.GetDC(); }
  std::vector<RecordedCall> Images() const { return rs.Calls(QStringLiteral("image")); }

  TempWorkingFolder folder;
  CTreeListData tree;
  const RECT frame{100, 200, 600, 880};
};

TEST_F(MemberPortraits, AMembersPortraitFillsItsFrame) {
  EXPECT_TRUE(DrawMemberPortrait(tree, QStringLiteral("陈甲"), Dc(), frame));
  const RecordedCall c = rs.Only(QStringLiteral("image"));
  // The picture is stretched to the frame's corners without keeping its proportions: 300 x 400 is
  // 0.75, the frame's 500 x 680 about 0.74.
  EXPECT_EQ(c.points, Pts({{100, 200}, {600, 880}}));
  EXPECT_EQ(c.size, QSizeF(300, 400));
  EXPECT_TRUE(MeasureMemberPortrait(tree, QStringLiteral("陈甲")));
}

TEST_F(MemberPortraits, GatesBeforeTheDatabase) {
  tree.Config().m_nPrintPdf = 1;
  EXPECT_FALSE(DrawMemberPortrait(tree, QStringLiteral("陈甲"), Dc(), frame));
  // Back to 0, so that the next refusals come from the empty portrait field alone.
  tree.Config().m_nPrintPdf = 0;
  tree.theMemberMap[QStringLiteral("陈甲")].portrait.clear();
  EXPECT_FALSE(DrawMemberPortrait(tree, QStringLiteral("陈甲"), Dc(), frame));
  EXPECT_FALSE(MeasureMemberPortrait(tree, QStringLiteral("陈甲")));
  // The spouse's portrait needs its mark; the PDF flag does not stop it.
  EXPECT_FALSE(DrawSpousePortrait(tree, QStringLiteral("陈甲王氏"), Dc(), frame));
  EXPECT_FALSE(MeasureSpousePortrait(tree, QStringLiteral("陈甲王氏")));
  EXPECT_TRUE(Images().empty());
  tree.m_spousePortraits[QStringLiteral("陈甲王氏")] = 1;
  EXPECT_TRUE(MeasureSpousePortrait(tree, QStringLiteral("陈甲王氏")));
  tree.Config().m_nPrintPdf = 1;
  EXPECT_TRUE(DrawSpousePortrait(tree, QStringLiteral("陈甲王氏"), Dc(), frame));
  // Only the last draw leaves an image; measuring records none.
  EXPECT_EQ(Images().size(), 1u);
}

TEST_F(MemberPortraits, PicturesThatDoNotDecodeDrawNothing) {
  QFile bad(folder.file(QStringLiteral("bmp/坏.jpg")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  // Closed first, so that the bytes are on disk when the insert reads the file.
  bad.close();
  // Storing succeeds although the bytes are no picture.
  ASSERT_TRUE(InsertPortraitFromFile(tree.m_strGenealogy, QStringLiteral("坏"), bad.fileName()));
  EXPECT_FALSE(DrawMemberPortrait(tree, QStringLiteral("坏"), Dc(), frame));
  DrawBmpFolderPicture(QStringLiteral("坏.jpg"), Dc(), frame);
  EXPECT_TRUE(Images().empty());
}

TEST_F(MemberPortraits, FolderPicturesStayInsideTheFolder) {
  QImage outside(10, 10, QImage::Format_RGB32);
  outside.fill(Qt::black);
  // A valid picture, so drawing nothing for it below cannot be put down to a failed decode.
  ASSERT_TRUE(outside.save(folder.file(QStringLiteral("outside.jpg"))));
  for (const char* name : {"../outside.jpg", "无此图.jpg", ""})
    DrawBmpFolderPicture(QString::fromUtf8(name), Dc(), frame);
  EXPECT_TRUE(Images().empty());
  // The same call with a name inside the folder does draw, which gives the empty result above its
  // meaning.
  DrawBmpFolderPicture(QStringLiteral("像.jpg"), Dc(), frame);
  EXPECT_EQ(rs.Only(QStringLiteral("image")).points, Pts({{100, 200}, {600, 880}}));
}

}  // namespace
