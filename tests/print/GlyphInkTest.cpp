// Every glyph of the installed faces prints ink in a PDF, whatever else the
// page holds: the font program embedded for a face keeps each glyph whole.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PageInk.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "print/PdfDevice.h"

namespace {

struct InkCase {
  const char* face;
  bool bold;
  const char* text;
};

// 如 alone among few glyphs of 黑体 was embedded without the subroutine most
// of its strokes are drawn by, and printed nothing.
const InkCase kCases[] = {
    {"黑体", false, "黄如康"}, {"黑体", false, "如"},     {"黑体", true, "黄如康"},
    {"宋体", false, "黄如康"}, {"宋体", true, "黄如康"},  {"楷体_GB2312", false, "黄如康"},
    {"字典宋", false, "黄如康"}, {"隶书", true, "黄如康"}, {"华文中宋", false, "黄如康 Amoy 12"},
};

// Draws each case's text on its own line of one A4 page.
void DrawCases(CPrintRX& surface) {
  int y = 60;
  for (const InkCase& c : kCases) {
    surface.SetMainFontName(QString::fromUtf8(c.face));
    const QString text = QString::fromUtf8(c.text);
    if (c.bold) surface.DrawTextLineBold(60, y, 12, 12, text);
    else surface.DrawTextLine(60, y, 12, 12, text);
    y += 40;
  }
}

}  // namespace

TEST(GlyphInk, EveryGlyphOfTheFontListPrintsInk) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("ink.pdf"));
  ASSERT_TRUE(WritePdfPage(pdf, DrawCases));
  RecordedSurface recorded(1);
  recorded.surface.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(recorded.surface.OpenPrinter(), 0);
  ASSERT_EQ(recorded.surface.StartPage(), 0);
  DrawCases(recorded.surface);
  recorded.surface.EndPage();
  const LaidPage page = LaidA4Page(*recorded.log);
  ASSERT_EQ(page.texts.size(), std::size(kCases)) << recorded.Dump().toStdString();
  const QStringList faults = PdfInkFaults(pdf, {page});
  EXPECT_TRUE(faults.isEmpty()) << FaultSummary(faults);
}

// The checker itself: a blank cell, a missing-glyph box (empty or crossed)
// and a glyph drawn whole, on pictures made for the purpose.
TEST(GlyphInk, TheCheckSeesABlankGlyphAndAMissingGlyphBox) {
  LaidPage page;
  page.paper = QSizeF(100, 40);
  auto cell = [&](const QString& glyph, double x) {
    LaidText t;
    t.text = glyph;
    t.box = QRectF(x, 10, 20, 20);
    t.em = 20;
    page.texts.push_back(t);
  };
  cell(QStringLiteral("如"), 0);   // blank
  cell(QStringLiteral("黄"), 20);  // an empty box
  cell(QStringLiteral("康"), 40);  // a box with its diagonals
  cell(QStringLiteral("口"), 60);  // its own frame
  cell(QStringLiteral("日"), 80);  // a frame with a stroke across it
  QImage image(100, 40, QImage::Format_Grayscale8);  // one pixel a point
  image.fill(255);
  auto frame = [&](int x0, bool crossed, bool across) {
    for (int k = 0; k < 14; ++k) {
      image.setPixel(x0 + 3 + k, 13, 0);
      image.setPixel(x0 + 3 + k, 26, 0);
    }
    for (int k = 0; k < 14; ++k) {
      image.setPixel(x0 + 3, 13 + k, 0);
      image.setPixel(x0 + 16, 13 + k, 0);
    }
    for (int k = 0; crossed && k < 14; ++k) {
      image.setPixel(x0 + 3 + k, 13 + k, 0);
      image.setPixel(x0 + 16 - k, 13 + k, 0);
    }
    for (int k = 0; across && k < 14; ++k) image.setPixel(x0 + 3 + k, 19, 0);
  };
  frame(20, false, false);
  frame(40, true, false);
  frame(60, false, false);
  frame(80, false, true);
  EXPECT_EQ(PageInkFaults(image, page).join(u'\n').toStdString(),
            "no ink: \"如\" at 0.00,10.00\n"
            "missing-glyph box: \"黄\" at 20.00,10.00\n"
            "missing-glyph box: \"康\" at 40.00,10.00");
}
