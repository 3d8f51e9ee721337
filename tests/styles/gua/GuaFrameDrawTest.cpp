// The Gua-style page frames drawn through the one entry a run calls, on
// recording printer and PDF pages: the body the settings choose, the page
// number as each body draws it, the generation headings and the strip's
// date under 隐藏世代, the faces and colours the surface is left with.
#include <gtest/gtest.h>

#include "GuaFrameFixture.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"

namespace {

class GuaFrameDraw : public ::testing::Test {
 protected:
  // Draws one page's frame on a fresh page of the recording surface of the
  // inputs' output and returns what the entry reports.
  GuaFrameDrawn Draw(const GuaFrameInputs& in, bool front = true, int printedPage = 7) {
    RecordedSurface& rs = in.pdf ? pdf : printer;
    if (!opened_[in.pdf]) {
      rs.surface.SetMainFontName(QStringLiteral("宋体"));
      EXPECT_EQ(rs.surface.OpenPrinter(), 0);
      if (!in.pdf) {
        EXPECT_EQ(rs.surface.StartDoc(), 0);
      }
      opened_[in.pdf] = true;
    } else {
      rs.surface.EndPage();
    }
    EXPECT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
    return DrawGuaPageFrame(rs.surface, in, front, 21, printedPage);
  }
  // Every text the last page drew, one after the other.
  QString Drawn(const GuaFrameInputs& in) const {
    QString all;
    for (const RecordedCall& c : (in.pdf ? pdf : printer).Calls(QStringLiteral("text"))) all += c.text + u'|';
    return all;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  RecordedSurface printer{0};
  RecordedSurface pdf{1};

 private:
  bool opened_[2] = {false, false};
};

enum class Layout { Printer, Pdf, Simple, Strip, Five };

GuaFrameInputs InputsFor(Layout layout) {
  GuaFrameInputs in = RoundGuaFrameInputs();
  in.pdf = layout == Layout::Pdf;
  in.simpleFrame = layout == Layout::Simple;
  in.generationNames = layout == Layout::Strip;
  in.fiveGenerations = layout == Layout::Five;
  return in;
}

TEST_F(GuaFrameDraw, EachBodyDrawsAndReportsItsPageNumber) {
  struct Case {
    Layout layout;
    bool chinese, deleted;
    const char* routine;
    const char* pageText;
  };
  const Case cases[] = {
      {Layout::Printer, false, false, "DrawFrontPageFrame", "7"},
      // Chinese digits go up the fold strip.
      {Layout::Printer, true, false, "DrawFrontPageFrame", "七"},
      {Layout::Printer, false, true, "DrawFrontPageFrame", ""},
      {Layout::Pdf, false, false, "DrawFrontPageFramePdf", "7"},
      // After the date, in the date's column.
      {Layout::Pdf, true, false, "DrawFrontPageFramePdf", "七"},
      {Layout::Pdf, true, true, "DrawFrontPageFramePdf", ""},
      // The simple frame numbers its pages whatever PRINT_DELETE_PAGE says.
      {Layout::Simple, false, true, "DrawFrontPageFrameSimple", "7"},
      {Layout::Strip, false, false, "DrawFrontGenerationStrip", "-7-"},
      {Layout::Strip, false, true, "DrawFrontGenerationStrip", ""},
      {Layout::Five, false, false, "DrawFrontFiveGenerationFrame", "7"},
      {Layout::Five, false, true, "DrawFrontFiveGenerationFrame", ""},
  };
  for (const Case& c : cases) {
    GuaFrameInputs in = InputsFor(c.layout);
    in.chineseDigits = c.chinese;
    in.noPageNumber = c.deleted;
    const GuaFrameDrawn drawn = Draw(in);
    const std::string what = std::string(c.routine) + (c.chinese ? " chinese" : "") + (c.deleted ? " deleted" : "");
    EXPECT_EQ(drawn.routine, c.routine) << what;
    EXPECT_EQ(drawn.pageText, c.pageText) << what;
    const QString texts = Drawn(in);
    if (*c.pageText) {
      EXPECT_TRUE(texts.contains(QString::fromUtf8(c.pageText))) << what << "\n" << texts.toStdString();
    } else {
      EXPECT_FALSE(texts.contains(u'7') || texts.contains(QStringLiteral("七"))) << what << "\n" << texts.toStdString();
    }
  }
}

TEST_F(GuaFrameDraw, TheFirstPageOfABookBegunOnABackPageCarriesTheStartNumber) {
  // The run hands the entry the printed number: counter 2 of a run begun
  // under 反面 with 起始页码 1 prints 1 on a back frame.
  const GuaFrameDrawn drawn = Draw(InputsFor(Layout::Printer), false, 1);
  EXPECT_EQ(drawn.routine, "DrawBackPageFrame");
  EXPECT_EQ(drawn.pageText, "1");
}

TEST_F(GuaFrameDraw, HiddenGenerationsDropTheHeadingsAndTheStripDate) {
  struct Case {
    Layout layout;
    bool memberPages;
    bool dateStays;  // under 隐藏世代
  };
  const Case cases[] = {
      {Layout::Printer, false, false},
      {Layout::Pdf, false, false},
      // The simple frame's date over the box (族人页码) is not the strip's.
      {Layout::Simple, true, true},
  };
  for (const Case& c : cases) {
    for (const bool hidden : {false, true}) {
      GuaFrameInputs in = InputsFor(c.layout);
      in.memberPages = c.memberPages;
      in.hideGenerations = hidden;
      const GuaFrameDrawn drawn = Draw(in);
      const QString texts = Drawn(in);
      const std::string what = drawn.routine.toStdString() + (hidden ? " hidden" : "") + "\n" + texts.toStdString();
      EXPECT_EQ(texts.contains(QStringLiteral("第二一世")), !hidden) << what;
      EXPECT_EQ(texts.contains(QStringLiteral("第二五世")), !hidden) << what;
      EXPECT_FALSE(texts.contains(QStringLiteral("第二六世"))) << what;
      EXPECT_EQ(texts.contains(QStringLiteral("甲")), !hidden || c.dateStays) << what;
    }
  }
}

TEST_F(GuaFrameDraw, TheFrameLeavesTheMainFaceAndDrawsTheStripInItsOwnFaces) {
  const GuaFrameInputs in = InputsFor(Layout::Printer);
  Draw(in);
  EXPECT_EQ(printer.surface.mainFontName, "宋体");
  bool titleFace = false;
  for (const RecordedCall& c : printer.Calls(QStringLiteral("text")))
    titleFace |= c.text == u"陈" && c.font.face == in.bookNameFont;
  EXPECT_TRUE(titleFace) << printer.Dump().toStdString();
}

TEST_F(GuaFrameDraw, OnlyTheFiveGenerationBoxTakesTheColourOfItsLines) {
  for (const Layout layout : {Layout::Strip, Layout::Five}) {
    GuaFrameInputs in = InputsFor(layout);
    in.colour = true;
    in.lineColour = QColor(0, 0, 255);
    Draw(in);
    const std::vector<RecordedCall> lines = printer.Calls(QStringLiteral("line"));
    ASSERT_FALSE(lines.empty());
    const QColor expected = layout == Layout::Five ? QColor(0, 0, 255) : QColor(0, 0, 0);
    for (const RecordedCall& l : lines) EXPECT_EQ(l.pen->colour, expected) << l.Describe().toStdString();
  }
}

}  // namespace
