// clanbook-driver draw: every member flow runs from the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include "DriverProcess.h"

namespace {

// Runs the driver as a separate process and returns its standard output. The exit code is handed
// over only when asked for, so callers that pass no pointer rely on the output text alone. A flow
// state reaches the process through its environment, and an empty one leaves the variable unset.
QString Driver(const QStringList& args, int* exitCode = nullptr,
               const QString& flowState = QString()) {
  ProcessOptions options;
  if (!flowState.isEmpty()) options.environment << QStringLiteral("CLANBOOK_FLOW_STATE=") + flowState;
  const ProcessOutput run = RunDriver(args, options);
  if (exitCode) *exitCode = run.exitCode;
  return run.out;
}

// One command line has to fit each of these flows, since the test below runs them all with the
// same values; a flow that needs other arguments belongs in a test of its own.
const char* const kElevenArgumentFlows[] = {"FlowVerticalText",
                                            "FlowVerticalTextNoPhoto",
                                            "FlowVerticalTextPdf",
                                            "FlowVerticalTextPdf2",
                                            "FlowVerticalTextPdf3",
                                            "FlowVerticalTextFixedFont",
                                            "FlowVerticalTextOuStyle",
                                            "FlowVerticalTextNamePrefix",
                                            "FlowVerticalTextArrows",
                                            "FlowVerticalTextBesidePhoto",
                                            "FlowVerticalTextBesidePhotoAligned",
                                            "FlowVerticalTextNoPhotoAligned",
                                            "FlowVerticalTextCarriedColumn",
                                            "FlowVerticalTextCarriedColumnAligned",
                                            "FlowVerticalTextWideStep",
                                            "FlowVerticalTextWideStepFixedFont",
                                            "FlowVerticalTextWideStepNoPdf",
                                            "FlowVerticalTextFixedFontRedBold",
                                            "FlowVerticalTextWide",
                                            "FlowVerticalTextSimSun"};

TEST(DriverFlows, EveryFlowIsADrawRoutineThatReportsItsOutputs) {
  const QString listed = Driver({"draw", "--list"});
  for (const char* name : kElevenArgumentFlows) {
    SCOPED_TRACE(name);
    // The line end keeps a short name from being found as the mere beginning of a longer one, as
    // FlowVerticalText is of FlowVerticalTextPdf.
    EXPECT_TRUE(listed.contains(QString::fromUtf8(name) + u'\n'));
    int rc = -1;
    // Two glyphs a column and a limit of 75 points: every second column (60
    // points, or 90 for the wide step without PDF form) is past the stop line.
    const QString out =
        Driver({"draw", "--pdf", name, "100", "50", "40", "2", "甲乙丙", "30", "30", "75"}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("\"甲\""))) << out.toStdString();
    // Two glyphs fill the column at 100; the third would need one at 100 - 40 = 60, left of the
    // limit of 75, so it is left over.
    EXPECT_TRUE(out.contains(QStringLiteral("overflow=1\nremainder=丙\n"))) << out.toStdString();
  }
  // These take other arguments, so here only their listing is checked.
  for (const char* name :
       {"FlowVerticalTextFoldOptional", "FlowVerticalTextFixedFontPadded", "PdfPlacePhoto",
        "FlowVerticalTextShort"})
    EXPECT_TRUE(listed.contains(QString::fromUtf8(name) + u'\n')) << name;
}

TEST(DriverFlows, TheFoldOptionalFlowPrintsItsCodeAndThePaddedFlowItsOutputs) {
  QString out = Driver({"draw", "FlowVerticalTextFoldOptional", "100", "50", "40", "1", "甲乙丙丁",
                        "30", "30", "0", "1", "0", "1", "90"});
  // With one glyph a column the first fills x 100, and the flow stops at 100 - 40 = 60 with the
  // other three unread.
  EXPECT_TRUE(out.contains(QStringLiteral("result=60\noverflow=1\nremainder=乙丙丁\n")))
      << out.toStdString();
  out = Driver({"draw", "FlowVerticalTextFixedFontPadded", "100", "50", "40", "10", "甲", "30",
                "30", "0", "1", "2", "3", "4", "5", "6", "7", "8"});
  // The text stays in its first column, yet the result is 99: x 100 becomes 833 device units,
  // which are 99.96 points, cut to a whole number.
  EXPECT_TRUE(out.contains(QStringLiteral("result=99\noverflow=0\nremainder=\n")))
      << out.toStdString();
}

TEST(DriverFlows, TheEngineStateComesFromTheEnvironment) {
  const QString out =
      Driver({"draw", "FlowVerticalText", "100", "50", "40", "3", "甲乙丙丁", "30", "30", "0"},
             nullptr, QStringLiteral("printNameWord=1,bodySpacing=2"));
  // At three glyphs a column the fourth opens the second one, at 833 - 333 = 500. Its y of 356
  // lies 60 units above 416, where y 50 falls, so the output depends on the state passed in.
  EXPECT_TRUE(out.contains(QStringLiteral("500,356"))) << out.toStdString();
}

TEST(DriverFlows, APhotoIsPlacedFromTheWorkingFolder) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("bmp"));
  // Twice the size of the expected box: 90 by 116 pixels are placed as 45 by 58 points.
  QImage photo(90, 116, QImage::Format_RGB32);
  photo.fill(Qt::darkGray);
  ASSERT_TRUE(photo.save(dir.filePath(QStringLiteral("bmp/陈甲.jpg")), "JPG"));
  // The routine gets the bare name; the bmp folder and the .jpg ending are added on the driver's
  // side.
  const QString out =
      Driver({"--dir", dir.path(), "draw", "--pdf", "PdfPlacePhoto", "陈甲", "100", "200"});
  // Here y counts upward from the foot of an 842 point page: 842 - 200 = 642 is the lower edge and
  // 642 + 58 = 700 the upper.
  EXPECT_TRUE(out.contains(QStringLiteral("image @72up 100,642 145,700"))) << out.toStdString();
}

TEST(DriverFlows, AFolderPictureIsStretchedOverItsRectangle) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("bmp"));
  QImage picture(30, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkGray);
  ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("bmp/框.jpg")), "JPG"));
  // Unlike the photo, this picture is named with its ending, and the last four numbers are two
  // corners, not a position and a size.
  const QString out = Driver(
      {"--dir", dir.path(), "draw", "DrawBmpFolderPicture", "框.jpg", "100", "200", "600", "880"});
  // The corners come out unconverted, and the picture's 3 to 4 shape gives way to the 500 by 680
  // rectangle.
  EXPECT_TRUE(out.contains(QStringLiteral("image @600 100,200 600,880"))) << out.toStdString();
}

}  // namespace
