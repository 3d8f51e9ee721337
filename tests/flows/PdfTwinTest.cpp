// The PDF twins of the member flows: points, y up from the bottom of an
// 842-point page, fonts of glyph width / 5 points.
#include <gtest/gtest.h>

#include <QImage>

#include "FlowTestSupport.h"

namespace {

using PdfTwins = PdfFlowPage;

struct TwinCase {
  const char* what;
  FlowPage::Flow flow;
  double firstY;   // of the first column's first glyph
  double secondY;  // of the second column's first glyph
};

TEST_F(PdfTwins, EachTwinBeginsItsColumnsAtItsOwnHeight) {
  const TwinCase cases[] = {
      {"first twin: 12 below y, later columns 25 higher", &FlowVerticalTextPdf, 780, 805},
      {"second twin: 17 above y", &FlowVerticalTextPdf2, 809, 809},
      {"third twin: 8 below y", &FlowVerticalTextPdf3, 784, 784},
  };
  for (const TwinCase& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    // Glyph width and step 52: a 10-point font and rows 10 points apart.
    EXPECT_EQ(c.flow(rx(), 100, 50, 40, 2, QStringLiteral("甲乙丙"), 52, 52, &overflow, &remainder,
                     nullptr, 0),
              60);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].points[0], QPointF(100, c.firstY));
    EXPECT_EQ(texts[1].points[0], QPointF(100, c.firstY - 10));
    EXPECT_EQ(texts[2].points[0], QPointF(60, c.secondY));
    EXPECT_EQ(texts[0].font.emSize, 10);
    EXPECT_EQ(texts[0].units, (DeviceUnits{72, true}));
  }
}

TEST_F(PdfTwins, HalfWidthGlyphsReadDownwardExceptInARedRun) {
  FlowVerticalTextPdf(rx(), 100, 50, 40, 10, QStringLiteral("（a{b}"), 52, 52, &overflow,
                      &remainder, nullptr, 0);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].points[0], QPointF(100, 780));  // full-width brackets stand upright
  EXPECT_EQ(texts[0].font.rotation, 0);
  EXPECT_EQ(texts[1].points[0], QPointF(102, 775));  // (X + 2, Yp + 5), turned clockwise
  EXPECT_EQ(texts[1].font.rotation, -90);
  EXPECT_EQ(texts[2].points[0], QPointF(100, 760));
  EXPECT_EQ(texts[2].font.rotation, 0);
  EXPECT_EQ(texts[2].colour, QColor(255, 0, 0));
  EXPECT_EQ(rx().pdfMatrix, (std::array<double, 6>{1, 0, 0, 1, 0, 0}));
}

TEST_F(PdfTwins, AFlowWithATwinAnswersThroughItAndReportsAnOverlongTextOnce) {
  EXPECT_EQ(FlowVerticalText(rx(), 100, 50, 40, 2, QStringLiteral("甲乙丙"), 52, 52, &overflow,
                             &remainder, nullptr, 0),
            60);
  EXPECT_EQ(Texts().back().points[0], QPointF(60, 805));
  // The twin stops at limit x + 5 (no width of 孙).
  FlowVerticalTextCarriedColumn(rx(), 100, 50, 40, 2, QStringLiteral("甲乙丙"), 52, 52, &overflow,
                                &remainder, nullptr, 55);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("丙"));

  FlowVerticalText(rx(), 100, 50, 40, 2, QString(6001, u'甲'), 52, 52, &overflow, &remainder,
                   nullptr, 0);
  EXPECT_EQ(messages.texts().size(), 1);
  EXPECT_FALSE(overflow);
  EXPECT_EQ(remainder, QString());
}

struct NoTwinCase {
  const char* what;
  FlowPage::Flow flow;
};

// A flow without a PDF form still puts its text on the PDF page, in the
// printer face's own units (600 to the inch), not at the PDF resolution.
TEST_F(PdfTwins, AFlowWithoutATwinDrawsItsPrinterFormOnThePdfPage) {
  const NoTwinCase cases[] = {
      {"generation arrows", &FlowVerticalTextArrows},
      {"wide step without PDF form", &FlowVerticalTextWideStepNoPdf},
  };
  for (const NoTwinCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.flow, QStringLiteral("甲乙")), 99);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].points[0], QPointF(833, 416));
    EXPECT_EQ(texts[0].units, (DeviceUnits{600, false}));
  }
  int code = -1;
  rs.Clear();
  FlowVerticalTextFoldOptional(rx(), 100, 50, 40, 10, QStringLiteral("甲"), 30, 30, &code,
                               &remainder, nullptr, 0, 0, 0, 0, 0);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].points[0], QPointF(833, 416));
}

TEST_F(PdfTwins, APhotoIsFittedWholeIntoItsBoxAboveTheGivenCorner) {
  TempWorkingFolder folder(false);
  QImage wide(100, 50, QImage::Format_RGB32);
  wide.fill(Qt::gray);
  ASSERT_TRUE(wide.save(folder.file(QStringLiteral("bmp/张三.jpg")), "JPG"));
  rs.Clear();
  EXPECT_EQ(rx().PdfPlacePhoto(QStringLiteral("张三"), 100, 200), 0);
  // 100 x 50 scaled by 0.45 to fit 45 x 58: 45 x 22.5 from (100, 842 - 200).
  const RecordedCall image = rs.Only(QStringLiteral("image"));
  ASSERT_EQ(image.points.size(), 2u);
  EXPECT_EQ(image.points[0], QPointF(100, 642));
  EXPECT_EQ(image.points[1], QPointF(145, 664.5));

  rs.Clear();
  rx().PdfPlacePhoto(QStringLiteral("无此人"), 100, 200);
  rx().PdfPlacePhoto(QStringLiteral("../张三"), 100, 200);
  EXPECT_TRUE(rs.Calls(QStringLiteral("image")).empty());
}

}  // namespace
