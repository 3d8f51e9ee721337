// clanbook-driver draw: one print-surface routine on a recording page.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "DriverProcess.h"

namespace {

class DriverDraw : public ::testing::Test {
 protected:
  // Takes the whole command line, "draw" included. Callers that check only the exit code leave
  // `out` null.
  int Driver(const QStringList& args, QString* out = nullptr) {
    const ProcessOutput run = RunDriver(args, ProcessOptions{dir.path(), {}});
    if (out) *out = run.out;
    return run.exitCode;
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(DriverDraw, PrintsEveryRecordedCallThenTheResults) {
  QString out;
  ASSERT_EQ(Driver({"draw", "DrawVerticalColumns", "100", "50", "40", "1", "孙文", "10", "10"},
                   &out),
            0);
  // The whole output is compared, so an extra call or a changed order fails. Points become device
  // units by 600 / 72 with the fraction dropped: 100 gives 833 and 50 gives 416. The second glyph
  // keeps y 416 and moves left to 808, so it heads a new column. The scale is 20 / 22.
  EXPECT_EQ(out, QStringLiteral(
                     "text @600 833,416 font(宋体 em=22 scale=0.9090909091 weight=100 rot=0) cell "
                     "#000000 \"孙\"\n"
                     "text @600 808,416 font(宋体 em=22 scale=0.9090909091 weight=100 rot=0) cell "
                     "#000000 \"文\"\n"
                     "result=20\n"));
}

TEST_F(DriverDraw, SetsTheSurfaceFieldsTheDialogsSetBeforeDrawing) {
  QString out;
  // Each --set takes one field=value pair and stands before the routine's name; it may be
  // repeated. The bracketed glyph comes out with em 27, scale 24 / 27 and weight 300, where the
  // plain text of the test above has em 22 and weight 100.
  ASSERT_EQ(Driver({"draw", "--set", "memberSpacing=7", "--set", "nameFontSize=12",
                    "DrawVerticalColumns", "100", "50", "40", "12", "[孙]", "10", "10"},
                   &out),
            0);
  EXPECT_TRUE(out.contains(QStringLiteral("font(宋体 em=27 scale=0.8888888889 weight=300 rot=0)")))
      << out.toStdString();
  EXPECT_TRUE(out.endsWith(QStringLiteral("result=93\n"))) << out.toStdString();
  // An unknown field is refused with exit code 2 rather than passed over, so a mistyped name
  // cannot pass for a setting.
  EXPECT_EQ(Driver({"draw", "--set", "noSuchField=1", "DrawVerticalColumns", "100", "50", "40",
                    "12", "孙", "10", "10"}),
            2);
}

TEST_F(DriverDraw, PrintsTheOutArgumentsOfAFlow) {
  QString out;
  ASSERT_EQ(Driver({"draw", "--pdf", "FlowVerticalTextPdf3", "100", "50", "30", "2",
                    "孙文[李王赵]", "50", "40", "60"},
                   &out),
            0);
  // The column is cut inside the brackets: 孙文李王 are taken and 赵 is left. The remainder gets a
  // bracket pair of its own, so it can be passed on as it stands. Here result comes before
  // overflow and remainder, unlike the output of FlowTextBlock.
  EXPECT_TRUE(out.endsWith(QStringLiteral("result=40\noverflow=1\nremainder=[赵]\n"))) << out.toStdString();
  // PDF pages count y upwards in points: 50 from the top of an 842 point page is 792, and the
  // first glyph stands 8 below that, at 784.
  EXPECT_TRUE(out.startsWith(QStringLiteral("text @72up 100,784 "))) << out.toStdString();
}

TEST_F(DriverDraw, ShowsAMessageBoxAsABoxLine) {
  QString out;
  const QString tooLong(6001, QChar(u'孙'));
  ASSERT_EQ(Driver({"draw", "DrawVerticalColumnsFull", "100", "50", "40", "3", tooLong, "10", "10",
                    "宋体"},
                   &out),
            0);
  // An exact comparison, which also shows that no text call was recorded before the message. The
  // message repeats the whole text, not a shortened form.
  EXPECT_EQ(out, QStringLiteral("result=0\nbox: 族谱编印|该族人信息资料超长,") + tooLong +
                     QStringLiteral("\n"));
}

TEST_F(DriverDraw, ListsTheRoutinesAndRefusesUnknownOnesAndWrongArguments) {
  QString out;
  ASSERT_EQ(Driver({"draw", "--list"}, &out), 0);
  for (const char* name :
       {"DrawVerticalText", "DrawVerticalTitle", "DrawVerticalTextTree", "DrawVerticalColumns",
        "DrawVerticalColumnsFaceOu", "DrawVerticalColumnsFull", "PdfVerticalColumnsB",
        "FlowVerticalTextPdf3", "DrawCellColumn", "DrawCellColumnAligned", "PdfPlacePhoto",
        "PdfVerticalColumnsDevice", "DrawCellColumnSpace2B", "DrawCellColumnWide",
        "DrawCellColumnPair", "DrawCellColumnPairB", "DrawVerticalTextSecondFace"})
    EXPECT_TRUE(out.split(u'\n').contains(QString::fromUtf8(name))) << name;
  // Three refusals share exit code 2: an unknown routine, too few arguments, and the right number
  // of arguments with a word where a number belongs.
  EXPECT_EQ(Driver({"draw", "NoSuchRoutine"}), 2);
  EXPECT_EQ(Driver({"draw", "DrawCellColumn", "1", "2"}), 2);
  EXPECT_EQ(Driver({"draw", "DrawCellColumn", "x", "50", "0", "0", "孙", "10", "10", "30"}), 2);
}

TEST_F(DriverDraw, OutWritesThePageAsAPdf) {
  const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
  ASSERT_EQ(Driver({"draw", "--pdf", "--out", pdf, "DrawVerticalColumnsFace", "300", "100", "30",
                    "2", "孫家譜序", "60", "60", "宋体"}),
            0);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  text.waitForFinished(600000);
  const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
  // Glyphs are looked for one by one because pdftotext may break vertical columns into lines in
  // its own way. Should the tool give no output, every one of these checks fails.
  for (const QChar c : QStringLiteral("孫家譜序")) EXPECT_TRUE(extracted.contains(c)) << extracted.toStdString();
}

// The circle of a rectangle given by any two opposite corners stands about
// its centre, as wide as the shorter side; the test page is a document of
// its own with the red triangle and the circle in the page's corner.
TEST_F(DriverDraw, TheCircleOfARectangleAndTheTestPage) {
  // The ellipse line gives centre and radii. In the first case the corners become 833,833 and
  // 2500,1500, so the centre is 1666.5,1166.5 and the radius half of the height 667, 333.5.
  // Swapped corners must give the same circle, and a rectangle without width gives radii of 0 and
  // still records a call.
  const struct {
    QStringList rect;
    const char* ellipse;
  } cases[] = {
      {{"100", "100", "300", "180"}, "ellipse @600 1666.5,1166.5 333.5x333.5 "},
      {{"300", "180", "100", "100"}, "ellipse @600 1666.5,1166.5 333.5x333.5 "},
      {{"10", "10", "50", "130"}, "ellipse @600 249.5,583 166.5x167 "},
      {{"20", "20", "20", "90"}, "ellipse @600 166,458 0x0 "},
  };
  for (const auto& c : cases) {
    QString out;
    ASSERT_EQ(Driver(QStringList{"draw", "DrawCircleInRect"} + c.rect, &out), 0);
    EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.ellipse))) << c.rect.join(u' ').toStdString() << "\n" << out.toStdString();
  }
  QString out;
  ASSERT_EQ(Driver({"draw", "PrintTestPage"}, &out), 0);
  const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
  // The page is found by its begin-document line, so output printed earlier does not shift the
  // checks. The size check below keeps begin + 5 within the list.
  const qsizetype begin = lines.indexOf(QRegularExpression("begin-document .*"));
  ASSERT_GE(begin, 0) << out.toStdString();
  ASSERT_GE(lines.size(), begin + 6) << out.toStdString();
  EXPECT_TRUE(lines[begin + 1].startsWith("begin-page")) << out.toStdString();
  // The triangle's legs are 100 points, 833 units, along the page's top and left edges; the circle
  // of radius 416.5 about 416.5,416.5 fills the same square.
  EXPECT_TRUE(lines[begin + 2].startsWith("polygon @600 0,0 0,833 833,0 ")) << out.toStdString();
  EXPECT_TRUE(lines[begin + 2].contains("fill(#ff0000)")) << out.toStdString();
  EXPECT_TRUE(lines[begin + 3].startsWith("ellipse @600 416.5,416.5 416.5x416.5 ")) << out.toStdString();
  EXPECT_EQ(lines[begin + 4], "end-page");
  EXPECT_EQ(lines[begin + 5], "end-document");
  EXPECT_TRUE(lines.contains("result=0")) << out.toStdString();
}

// The printing-house form's glyph measure: the reference glyph (100 device
// units on the recording printer, 600 dpi) scaled by the size in fiftieths,
// in points; 10 on PDF pages whatever the size.
TEST_F(DriverDraw, TheHouseFormsGlyphWidthInPoints) {
  // On the printer the width is 100 * size / 50 units, times 72 / 600 for points. Size 50 gives 12
  // and 75 gives 18; 24 gives 5.76, which is cut to 5 and not rounded to 6.
  const struct {
    QStringList args;
    const char* result;
  } cases[] = {{{"50"}, "result=12"}, {{"75"}, "result=18"}, {{"24"}, "result=5"},
               {{"--pdf", "50"}, "result=10"}, {{"--pdf", "75"}, "result=10"}};
  for (const auto& c : cases) {
    QStringList args{"draw"};
    // A case with two entries has --pdf first, which must go before the routine's name; the last
    // entry is the size.
    if (c.args.size() > 1) args << c.args.first();
    args << "SuJiapuGlyphWidthPoints" << c.args.last();
    QString out;
    ASSERT_EQ(Driver(args, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.split(u'\n').contains(QString::fromUtf8(c.result))) << c.args.join(u' ').toStdString() << "\n"
                                                                        << out.toStdString();
  }
}
