// The PDF column flow the short columns hand a member text to in PDF mode:
// the flows' third PDF twin, given to the print routines as a flow service.
#include "ColumnPages.h"
#include "flows/MemberFlowServices.h"
#include "flows/MemberFlows.h"
#include "print/MarkupRules.h"

namespace {

// Width 50 (10 points), height 40 (8 points down a glyph), column step 30;
// the column top is 842 - 50 - 8 = 784. Name runs in a 40 name font: 8
// points down a glyph too.
class PdfColumnFlow : public PdfPage {
 protected:
  void SetUp() override {
    PdfPage::SetUp();
    rs.surface.SetNameFontSize(40);
  }
  int Flow(const QString& text, int count, int limit) {
    rs.Clear();
    stopped = true;
    remainder = QStringLiteral("unset");
    return FlowVerticalTextPdf3(rs.surface, 100, 50, 30, count, text, 50, 40, &stopped,
                                &remainder, nullptr, limit);
  }
  bool stopped = false;
  QString remainder;
};

}  // namespace

TEST_F(PdfColumnFlow, StopsAtTheLimitAndHandsTheRestBack) {
  struct Case {
    const char* what;
    QString text;
    int limit;
    std::vector<Placed> placed;
    int result;
    bool stopped;
    QString remainder;
  };
  const Case cases[] = {
      {"whole", QStringLiteral("孙文李"), 0,
       {{"孙", {100, 784}}, {"文", {100, 776}}, {"李", {70, 784}}}, 70, false, QString()},
      {"a new column at or left of limit + 5 stops", QStringLiteral("孙文李王赵"), 60,
       {{"孙", {100, 784}}, {"文", {100, 776}}, {"李", {70, 784}}, {"王", {70, 776}}}, 40, true,
       QStringLiteral("赵")},
      {"a stop inside a name run puts [ in front", QStringLiteral("孙文[李王赵]钱"), 60,
       {{"孙", {100, 784}}, {"文", {100, 776}}, {"李", {70, 784}}, {"王", {70, 776}}}, 40, true,
       QStringLiteral("[赵]钱")},
      {"T and CR LF break the column", QStringLiteral("孙T文\r\n李"), 0,
       {{"孙", {100, 784}}, {"文", {70, 784}}, {"李", {40, 784}}}, 40, false, QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Flow(c.text, 2, c.limit), c.result) << c.what;
    ExpectPlaced(Texts(), c.placed, c.what);
    EXPECT_EQ(stopped, c.stopped) << c.what;
    EXPECT_EQ(remainder, c.remainder) << c.what;
  }
}

TEST_F(PdfColumnFlow, HalfWidthGlyphsTurnAndEmphasisIsRed) {
  Flow(QStringLiteral("孙a{文b}"), 100, 0);
  const auto t = Texts();
  ExpectPlaced(t, {{"孙", {100, 784}}, {"a", {102, 781}}, {"文", {100, 768}}, {"b", {100, 760}}},
               "turned and red");
  EXPECT_EQ(t[1].font.rotation, -90);
  EXPECT_EQ(t[2].colour, QColor(255, 0, 0));
  EXPECT_EQ(t[3].font.rotation, 0);  // upright inside a red run
  EXPECT_EQ(t[0].colour, QColor(0, 0, 0));
}

// As every member flow: a refused text leaves nothing to continue with.
TEST_F(PdfColumnFlow, RefusesATextOverTheLimitAndLeavesNothingToContinueWith) {
  EXPECT_EQ(Flow(QString(kMarkupTextLimit + 1, QChar(u'孙')), 100, 0), 0);
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(remainder.isEmpty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("该族人信息资料超长,")));
}

// The surface's routines with a PDF form hand their text to the flow given.
TEST_F(PdfColumnFlow, TheCellAndPhotoMembersHandTheTextOn) {
  rs.Clear();
  rs.surface.DrawCellColumnPdf(100, 50, 20, 1, QStringLiteral("孙文"), 50, 40, 30,
                               MemberFlowServices());
  // The whole column, 10 points right of x, however many glyphs a column holds.
  ExpectPlaced(Texts(), {{"孙", {110, 784}}, {"文", {90, 784}}}, "pdf: the PDF flow");

  rs.Clear();
  const int result = rs.surface.DrawVerticalColumnsPhoto(100, 50, 40, 100, "孙a", 50, 40,
                                                         MemberFlowServices());
  // The flow's column top is 8 points below y; a half-width glyph turned.
  ExpectPlaced(Texts(), {{"孙", {100, 784}}, {"a", {102, 781}}}, "photo");
  EXPECT_EQ(Texts()[1].font.rotation, -90);
  EXPECT_EQ(result, 100);
}
