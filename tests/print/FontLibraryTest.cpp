#include <cairo.h>
#include <gtest/gtest.h>

#include "print/FontLibrary.h"
#include "print/PdfDevice.h"

TEST(FontLibrary, StandInFacesResolveThroughTheAliases) {
  FontLibrary& fonts = FontLibrary::Instance();
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("宋体"), false, false).contains(QStringLiteral("NotoSerifCJK")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("黑体"), true, false).contains(QStringLiteral("NotoSansCJK-Bold")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("楷体"), false, false).contains(QStringLiteral("ukai")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("Arial"), false, false).contains(QStringLiteral("LiberationSans")));
}

TEST(FontLibrary, MissingGlyphsComeFromAChineseFace) {
  std::vector<FontLibrary::Run> runs;
  FontLibrary::Instance().Runs(QStringLiteral("Arial"), false, false,
                               QStringLiteral("Page 12 孙氏 end"), runs);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].utf8, QByteArray("Page 12 "));
  EXPECT_EQ(QString::fromUtf8(runs[1].utf8), QStringLiteral("孙氏"));
  EXPECT_EQ(runs[2].utf8, QByteArray(" end"));
  EXPECT_NE(runs[0].face, runs[1].face);
  EXPECT_EQ(runs[0].face, runs[2].face);
}

TEST(FontLibrary, MeasuresByTheSizeRule) {
  PdfDevice device{QString()};  // measures without a document
  device.SetUnits(DeviceUnits{600, false});
  FontSpec font;
  font.face = QStringLiteral("宋体");
  font.emSize = 124;
  font.horizontalScale = 2.0 * 83 / 124;
  const QSizeF extent = device.TextExtent(font, QStringLiteral("孙氏"));
  EXPECT_NEAR(extent.width(), 2 * 166, 0.5) << "a full-width glyph is 2 x the width";
  EXPECT_EQ(extent.height(), 124);
  font.emSize = 0;
  EXPECT_EQ(device.TextExtent(font, QStringLiteral("孙")).width(), 0);
}

TEST(FontLibrary, FacesKnownByNameOrThroughTheAliases) {
  struct Case {
    const char* face;
    bool installed;
  };
  const Case cases[] = {
      {"宋体", true},         {"黑体", true},          {"楷体_GB2312", true},
      {"字典宋", true},       {"Arial", true},         {"MS Shell Dlg", true},
      {"Liberation Serif", true},  // an installed family by its own name
      {"noto serif cjk sc", true},  // fontconfig ignores case
      {"没有这种字体", false}, {"No Such Face", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FontLibrary::Instance().IsInstalled(QString::fromUtf8(c.face)), c.installed)
        << c.face;
}

TEST(FontLibrary, ReleasesItsFacesWhenDestroyed) {
  cairo_font_face_t* own = nullptr;
  cairo_font_face_t* fallback = nullptr;
  unsigned ownHeld = 0, fallbackHeld = 0;
  {
    FontLibrary library;
    std::vector<FontLibrary::Run> runs;
    library.Runs(QStringLiteral("Arial"), false, false, QStringLiteral("Page 孙"), runs);
    ASSERT_EQ(runs.size(), 2u);
    own = cairo_font_face_reference(runs[0].face);
    fallback = cairo_font_face_reference(runs[1].face);
    ownHeld = cairo_font_face_get_reference_count(own);
    fallbackHeld = cairo_font_face_get_reference_count(fallback);
  }
  EXPECT_LT(cairo_font_face_get_reference_count(own), ownHeld);
  EXPECT_LT(cairo_font_face_get_reference_count(fallback), fallbackHeld);
  cairo_font_face_destroy(own);
  cairo_font_face_destroy(fallback);
}
