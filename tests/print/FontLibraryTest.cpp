/*
 * Checks how a face name and a text become font files and runs of glyphs, and how the PDF and
 * image devices measure and draw such text. Names go through the aliases to a file; a text is
 * split into runs wherever another face has to supply the glyphs. The results depend on the fonts
 * and aliases installed on the machine, so files are matched by part of their name. Most tests use
 * the shared FontLibrary instance; those that build their own do not depend on what it holds.
 */
#include <cairo-ft.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

#include "print/FontLibrary.h"
#include "print/ImageDevice.h"
#include "print/PdfDevice.h"

TEST(FontLibrary, StandInFacesResolveThroughTheAliases) {
  FontLibrary& fonts = FontLibrary::Instance();
  // Only part of the path is compared, as font folders differ between systems. Asking for 黑体 with
  // the first flag set must lead to the bold file itself.
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("宋体"), false, false).contains(QStringLiteral("NotoSerifCJK")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("黑体"), true, false).contains(QStringLiteral("NotoSansCJK-Bold")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("楷体"), false, false).contains(QStringLiteral("ukai")));
  EXPECT_TRUE(fonts.FileOf(QStringLiteral("Arial"), false, false).contains(QStringLiteral("LiberationSans")));
}

TEST(FontLibrary, MissingGlyphsComeFromAChineseFace) {
  std::vector<FontLibrary::Run> runs;
  FontLibrary::Instance().Runs(QStringLiteral("Arial"), false, false,
                               QStringLiteral("Page 12 孙氏 end"), runs);
  // Runs keep the order of the text, and spaces stay with the face that has them, so only 孙氏 is
  // cut out. The first and last runs must share one face object, not two equal ones. The size is
  // asserted first because the lines below index the vector.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].utf8, QByteArray("Page 12 "));
  EXPECT_EQ(QString::fromUtf8(runs[1].utf8), QStringLiteral("孙氏"));
  EXPECT_EQ(runs[2].utf8, QByteArray(" end"));
  EXPECT_NE(runs[0].face, runs[1].face);
  EXPECT_EQ(runs[0].face, runs[2].face);
}

// A NUL stored in a member's data prints as nothing: no run holds it (cairo
// would put the document in an error state), and it measures nothing.
TEST(FontLibrary, ANulPrintsAsNothing) {
  std::vector<FontLibrary::Run> runs;
  const QString withNul = QStringLiteral("王") + QChar(0) + QStringLiteral("氏");
  FontLibrary::Instance().Runs(QStringLiteral("宋体"), false, false, withNul, runs);
  QByteArray joined;
  for (const FontLibrary::Run& run : runs) {
    EXPECT_FALSE(run.utf8.contains('\0'));
    joined += run.utf8;
  }
  EXPECT_EQ(QString::fromUtf8(joined), QStringLiteral("王氏"));
  // `runs` still holds the runs of the call above, so this also shows that Runs empties the vector
  // before filling it.
  FontLibrary::Instance().Runs(QStringLiteral("宋体"), false, false, QString(QChar(0)), runs);
  EXPECT_TRUE(runs.empty());

  QTemporaryDir dir;
  const QString pdf = dir.filePath("nul.pdf");
  {
    // The inner block destroys the device before the file's size is read.
    PdfDevice device{pdf};
    ASSERT_TRUE(device.BeginDocument(DocumentInfo{}));
    FontStyle font;
    font.face = QStringLiteral("宋体");
    font.emSize = 12;
    EXPECT_EQ(device.TextExtent(font, withNul).width(), device.TextExtent(font, QStringLiteral("王氏")).width());
    // A cairo error sticks to its surface once raised, so a second page and EndDocument would show
    // one left behind by the first.
    for (int page = 0; page < 2; ++page) {
      ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
      device.DrawText(QPointF(72, 72), TextAnchor::Baseline, font, withNul, Qt::black);
      EXPECT_TRUE(device.EndPage());
    }
    EXPECT_TRUE(device.EndDocument());
  }
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST(FontLibrary, MeasuresByTheSizeRule) {
  PdfDevice device{QString()};  // measures without a document
  device.SetUnits(DeviceUnits{600, false});
  FontStyle font;
  font.face = QStringLiteral("宋体");
  font.emSize = 124;
  // The scale is about 1.339, so a full-width glyph of em 124 comes to 2 * 83 = 166 units and the
  // two glyphs to 332. The height is not scaled and stays 124.
  font.horizontalScale = 2.0 * 83 / 124;
  const QSizeF extent = device.TextExtent(font, QStringLiteral("孙氏"));
  EXPECT_NEAR(extent.width(), 2 * 166, 0.5) << "a full-width glyph is 2 x the width";
  EXPECT_EQ(extent.height(), 124);
  // Size 0 has to measure as 0; cairo cannot build a font from a matrix of scale 0.
  font.emSize = 0;
  EXPECT_EQ(device.TextExtent(font, QStringLiteral("孙")).width(), 0);
}

TEST(FontLibrary, VerticalFacesStandInWithTheFontsOfTheirFace) {
  FontLibrary fonts;
  for (const char* face : {"宋体", "黑体", "楷体", "隶书", "Arial"}) {
    const QString upright = QString::fromUtf8(face);
    // A leading @ marks a vertical face in Windows font names. Both forms must give the same file,
    // whichever font stands in for the face here.
    EXPECT_EQ(fonts.FileOf(QStringLiteral("@") + upright, false, false),
              fonts.FileOf(upright, false, false))
        << face;
  }
}

TEST(FontLibrary, FacesKnownByNameOrThroughTheAliases) {
  struct Case {
    const char* face;
    bool installed;
  };
  // Fontconfig offers a substitute for any family asked for, so finding some font does not prove
  // that a face is known. The false cases guard this, and one of them shows that a leading @ does
  // not make an unknown name known.
  const Case cases[] = {
      {"宋体", true},         {"黑体", true},          {"楷体_GB2312", true},
      {"字典宋", true},       {"Arial", true},         {"MS Shell Dlg", true},
      {"@宋体", true},        {"@黑体", true},         {"@楷体", true},  // vertical faces
      {"@没有这种字体", false},
      {"Liberation Serif", true},  // an installed family by its own name
      {"noto serif cjk sc", true},  // fontconfig ignores case
      {"没有这种字体", false}, {"No Such Face", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FontLibrary::Instance().IsInstalled(QString::fromUtf8(c.face)), c.installed)
        << c.face;
}

namespace {

// Whether the installed font behind `face` has a glyph for `c`.
bool HasGlyph(cairo_font_face_t* face, char32_t c) {
  // FreeType's character table is reached through a scaled font, so one is built at an arbitrary
  // size of 12. The options can go at once because cairo keeps its own copy. Glyph index 0 is the
  // font's missing-glyph box, and each successful lock needs its unlock before the font is
  // destroyed.
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, 12, 12);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
  cairo_font_options_destroy(options);
  bool has = false;
  if (FT_Face ft = cairo_ft_scaled_font_lock_face(scaled)) {
    has = FT_Get_Char_Index(ft, c) != 0;
    cairo_ft_scaled_font_unlock_face(scaled);
  }
  cairo_scaled_font_destroy(scaled);
  return has;
}

}  // namespace

TEST(FontLibrary, CharactersBeyondTheBasicPlaneHaveAFace) {
  // Clan names use CJK Extension B (U+20000 on) and beyond.
  const char32_t rare[] = {0x20000, 0x2A6D6, 0x2B740};
  for (const char* face : {"宋体", "黑体", "楷体", "Arial"}) {
    for (char32_t c : rare) {
      std::vector<FontLibrary::Run> runs;
      FontLibrary::Instance().Runs(QString::fromUtf8(face), false, false,
                                   QStringLiteral("孙") + QString::fromUcs4(&c, 1), runs);
      // The rare character ends the text, so the last run holds it whether or not 孙 shares that
      // run. In a QString it is a surrogate pair, which the splitting must keep together.
      ASSERT_FALSE(runs.empty());
      EXPECT_TRUE(HasGlyph(runs.back().face, c))
          << face << " U+" << std::hex << uint32_t(c) << " prints as an empty box";
    }
  }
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
    // References of the test's own keep both faces alive, so that their counts can still be read
    // after the library is gone. The counts are taken while the library exists and must be lower
    // afterwards; the exact number is left open.
    own = cairo_font_face_reference(runs[0].face);
    fallback = cairo_font_face_reference(runs[1].face);
    ownHeld = cairo_font_face_get_reference_count(own);
    fallbackHeld = cairo_font_face_get_reference_count(fallback);
  }
  EXPECT_LT(cairo_font_face_get_reference_count(own), ownHeld);
  EXPECT_LT(cairo_font_face_get_reference_count(fallback), fallbackHeld);
  // Gives back the two references taken above.
  cairo_font_face_destroy(own);
  cairo_font_face_destroy(fallback);
}

namespace {

// The dark pixels of one glyph drawn 96 pixels high.
int InkOf(const QString& glyph, int weight) {
  // The glyph starts at 10 and is 96 high, so it ends at 106, inside the 120 pixel page. Only
  // pixels darker than middle grey count, which leaves out the faint edges of smoothed strokes.
  ImageDevice device(72);
  device.BeginPage(QSizeF(120, 120));
  FontStyle font;
  font.face = QStringLiteral("宋体");
  font.emSize = 96;
  font.weight = weight;
  device.DrawText(QPointF(10, 10), TextAnchor::CellTopLeft, font, glyph, Qt::black);
  const QImage image = device.Page(0);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

}  // namespace

TEST(FontLibrary, StandInFacesAreNotThickenedIntoBlots) {
  // The face's own bold is bolder than its regular; a rare glyph from the
  // stand-in face, which has no bold, is drawn as it is rather than
  // thickened until its strokes run together.
  EXPECT_GT(InkOf(QStringLiteral("陈"), 700), InkOf(QStringLiteral("陈"), 400) * 11 / 10);
  const QString rare = QString::fromUcs4(U"\U0002A6A5", 1);  // four dragons
  const int regular = InkOf(rare, 400);
  // Makes sure the glyph was really drawn; on a blank page the next check would hold with 0
  // against 0.
  ASSERT_GT(regular, 200);
  // Allows two percent more, 1020 for 1000. Multiplying before dividing matters, as 102 / 100
  // alone is 1 in whole numbers.
  EXPECT_LE(InkOf(rare, 700), regular * 102 / 100);
}
