// Pictures through the print surface: the printer stretch and the PDF
// photo placement of the portraits, and turned PDF glyphs.
#include <QDir>
#include <QImage>

#include "ColumnPages.h"

namespace {

class PhotoPlacement : public PdfPage {
 protected:
  void SetUp() override {
    PdfPage::SetUp();
    // The photos are looked up in bmp under the working folder, which the folder member has set up
    // before this runs.
    QDir(folder.path()).mkpath(QStringLiteral("bmp"));
  }
  // The name goes without folder or extension, as PdfPlacePhoto takes it.
  void Save(const QString& name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(folder.file(QStringLiteral("bmp/") + name + QStringLiteral(".jpg"))));
  }

  TempWorkingFolder folder{false};
};

}  // namespace

TEST_F(PhotoPlacement, FitsThePortraitWholeIntoTheBoxAboveItsLowerLeftCorner) {
  Save(QStringLiteral("张三"), {90, 116});
  Save(QStringLiteral("李四"), {200, 100});
  EXPECT_EQ(rs.surface.PdfPlacePhoto(QStringLiteral("张三"), 100, 200), 0);
  EXPECT_EQ(rs.surface.PdfPlacePhoto(QStringLiteral("李四"), 100, 200), 0);
  const auto images = rs.Calls(QStringLiteral("image"));
  ASSERT_EQ(images.size(), 2u);
  // The lower left corner is at 842 - 200 = 642. The box is 45 x 58 points, and 90 x 116 pixels
  // halve to fill it exactly, up to 700.
  EXPECT_EQ(images[0].points, Pts({{100, 642}, {145, 700}}));
  EXPECT_EQ(images[0].units, (DeviceUnits{72, true}));
  // A wide picture keeps its shape: 45 wide, 22.5 high.
  EXPECT_EQ(images[1].points, Pts({{100, 642}, {145, 664.5}}));
}

TEST_F(PhotoPlacement, PlacesNothingForAMissingFileOrANameThatLeavesTheFolder) {
  Save(QStringLiteral("outside"), {10, 10});
  // "../bmp/outside" would lead to the picture just saved, so the name itself must be refused. The
  // result is 0 here as well, and the log alone shows that nothing was placed.
  for (const char* name : {"无此人", "../bmp/outside", "a/b", ".."})
    EXPECT_EQ(rs.surface.PdfPlacePhoto(QString::fromUtf8(name), 100, 200), 0) << name;
  EXPECT_TRUE(rs.Calls(QStringLiteral("image")).empty());
}

TEST_F(PdfPage, TurnedTextKeepsTheFontAndTurnsAboutItsPoint) {
  rs.surface.PdfSetFont(QStringLiteral("宋体"), 60);
  rs.surface.PdfShowTextTurned(100, 700, "a", -90);
  const RecordedCall c = rs.Only(QStringLiteral("text"));
  EXPECT_EQ(c.font.rotation, -90);
  // A fifth of the 60 given to PdfSetFont.
  EXPECT_EQ(c.font.emSize, 12);
  EXPECT_EQ(c.points, Pts({{100, 700}}));
  EXPECT_EQ(c.anchor, TextAnchor::Baseline);
  // The next text is upright again.
  rs.surface.PdfShowText(100, 690, "b");
  EXPECT_EQ(rs.Calls(QStringLiteral("text")).back().font.rotation, 0);
}

TEST_F(PrinterPage, APortraitIsStretchedOverItsRectangle) {
  QImage picture(300, 400, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  rs.surface.GetDC()->StretchPicture(picture, RECT{100, 200, 600, 880});
  const RecordedCall c = rs.Only(QStringLiteral("image"));
  // Both corners are kept as given, so 300 x 400 pixels become 500 x 680 units: the shape changes
  // slightly, unlike in the PDF placement.
  EXPECT_EQ(c.points, Pts({{100, 200}, {600, 880}}));
  EXPECT_EQ(c.units, (DeviceUnits{600, false}));
  // The picture's own pixels, not the stretched size.
  EXPECT_EQ(c.size, QSizeF(300, 400));
}
