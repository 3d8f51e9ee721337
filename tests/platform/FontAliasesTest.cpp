// The font aliases: the Windows faces the windows name draw Chinese in a
// face of their own kind, not in whatever fontconfig falls back to.
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "platform/FontSetup.h"

namespace {

// The family the text is actually drawn with in `face`.
std::string DrawingFamily(const QString& face, const QString& text) {
  QFont font(face);
  font.setPixelSize(16);
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.isEmpty() ? std::string() : runs.first().rawFont().familyName().toStdString();
}

TEST(FontAliases, LatinWindowFacesDrawChineseInASansFace) {
  ASSERT_TRUE(LoadFontAliases());
  struct Case {
    const char* face;
    const char* latinFamily;
  } cases[] = {
      {"Arial", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    const QString face = QString::fromUtf8(c.face);
    EXPECT_EQ(DrawingFamily(face, QStringLiteral("Abc")), std::string(c.latinFamily)) << c.face;
    EXPECT_EQ(DrawingFamily(face, QStringLiteral("张三")), std::string("Noto Sans CJK SC")) << c.face;
  }
}

// The dialogs' shell face is a Song face with lines an em high, as the one
// their templates were drawn with: Noto Sans CJK's lines, half again as
// tall, would not fit the templates' one-line labels and edits.
TEST(FontAliases, TheShellDialogFaceIsASongFace) {
  ASSERT_TRUE(LoadFontAliases());
  for (const char* face : {"MS Shell Dlg", "MS Shell Dlg 2"}) {
    EXPECT_EQ(DrawingFamily(QString::fromUtf8(face), QStringLiteral("张三")), "AR PL UMing CN") << face;
    EXPECT_EQ(DrawingFamily(QString::fromUtf8(face), QStringLiteral("Abc")), "AR PL UMing CN") << face;
  }
}

}  // namespace
