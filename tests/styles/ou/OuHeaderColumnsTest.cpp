// The generation header columns of the Ou-style pages: the rules, the black
// block and the label each draws on the recording device, on the page of
// OuColumnPage (front edges 30, 60, 530; back edges 40, 510, 540; rules from
// 100 - 63 = 37 down to 780 - 8 = 772).
#include <gtest/gtest.h>

#include "OuColumnPage.h"
#include "styles/ou/OuHeaderColumns.h"

namespace {

int Dev(int points) { return points * 600 / 72; }

// A line as "x1,y1-x2,y2 w<width> <colour>" in points (device units back to
// points, rounded to whole points).
QString LineText(const RecordedCall& call) {
  auto pt = [](double v) { return QString::number(qRound(v * 72 / 600)); };
  return QStringLiteral("%1,%2-%3,%4 w%5 %6")
      .arg(pt(call.points[0].x()), pt(call.points[0].y()), pt(call.points[1].x()), pt(call.points[1].y()))
      .arg(call.pen ? call.pen->width : -1)
      .arg(call.pen && call.pen->colour == Qt::white ? QStringLiteral("white") : QStringLiteral("black"));
}

class OuHeaderColumns : public OuColumnPage {
 protected:
  // Draws the header and gives its lines, in order.
  QStringList Lines(void (*draw)(const OuColumnContext&, OuColumnSlot&, int), int x, bool front, int generation = 3,
                    int style = 0) {
    rs.Clear();
    drawn.clear();
    OuColumnContext c = Context();
    c.style = style;
    slot = {x, front, false, {}};
    draw(c, slot, generation);
    QStringList lines;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("line"))) lines << LineText(call);
    return lines;
  }
  OuColumnSlot slot;
};

TEST_F(OuHeaderColumns, OpenAPageAtTheStartXWithTheTopBarCleared) {
  EXPECT_EQ(Lines(DrawGenerationHeaderColumn, 0, true),
            (QStringList{"497,110-520,110 w20 white", "496,37-496,772 w8 black"}));
  EXPECT_EQ(slot.x, 496 + 5);
  // A back page closes its fold band with a wide rule.
  EXPECT_EQ(Lines(DrawGenerationHeaderColumn, 0, false),
            (QStringList{"477,110-501,110 w20 white", "502,37-502,772 w25 black", "476,37-476,772 w8 black"}));
  EXPECT_EQ(slot.x, 476 + 5);
}

TEST_F(OuHeaderColumns, SeparateTheHeaderFromTheColumnsBeforeIt) {
  EXPECT_EQ(Lines(DrawGenerationHeaderColumn, 300, true),
            (QStringList{"271,110-294,110 w20 white", "295,37-295,772 w8 black", "270,37-270,772 w8 black"}));
  EXPECT_EQ(slot.x, 275);
}

// A header whose column lies in the left edge zone (its x + 10 at or left of
// the page-full threshold) also rules the page's inner left edge.
TEST_F(OuHeaderColumns, NearTheLeftEdgeAlsoRuleTheInnerEdge) {
  EXPECT_EQ(Lines(DrawGenerationHeaderColumn, 90, true),
            (QStringList{"69,110-84,110 w20 white", "85,37-85,772 w8 black", "68,37-68,772 w15 black",
                         "60,37-60,772 w8 black"}));
  EXPECT_EQ(Lines(DrawGenerationHeaderColumn, 80, false),
            (QStringList{"49,110-74,110 w20 white", "75,37-75,772 w8 black", "48,37-48,772 w15 black",
                         "50,37-50,772 w8 black"}));
}

TEST_F(OuHeaderColumns, SetTheLabelWhiteInABlackBlockUnlessPrintGeneIsOn) {
  for (const int printGene : {0, 1}) {
    family.tree.Config().m_nPrintGene = printGene;
    Lines(DrawGenerationHeaderColumn, 300, true);
    const auto rects = rs.Calls(QStringLiteral("rect"));
    ASSERT_EQ(drawn.size(), 1u);
    const OuDrawn& label = drawn[0];
    EXPECT_EQ(label.routine, QStringLiteral("cell"));
    EXPECT_EQ(label.text, QStringLiteral("三世"));
    EXPECT_EQ(label.x, 270);
    EXPECT_EQ(label.w, 50);
    EXPECT_EQ(label.limit, 25);  // the cell width
    const int h = rs.surface.GlyphHeight(60);
    EXPECT_EQ(label.y, 37 + (60 + 63 - 2 * h) / 2);
    if (printGene == 0) {
      ASSERT_EQ(rects.size(), 1u);
      EXPECT_EQ(rects[0].points[0], QPointF(Dev(270), Dev(37)));
      EXPECT_EQ(rects[0].points[1], QPointF(Dev(295), Dev(160)));
    } else {
      EXPECT_TRUE(rects.empty());
    }
    // The text colour is black again afterwards.
    EXPECT_EQ(rs.surface.GetDC()->textColor(), QColor(Qt::black));
  }
}

// The label fits its block, 25 points wide and 123 high here: a glyph the
// preset sets for PDF fold strips (145) is cut to what the width allows
// (3 x 52 dots inside 25 - 6 points), a long named label further to what
// the height allows (2.3 x size a character); a small glyph stays.
TEST_F(OuHeaderColumns, TheLabelGlyphFitsTheBlock) {
  const struct {
    const char* configured;
    int generation;
    const char* word;
    int style;
    int glyph;
  } cases[] = {
      {"50", 3, "", 0, 50},          // "三世": as configured
      {"145", 3, "", 0, 52},         // "三世": cut to the width
      // "十二" and an eight-character word, 10 characters: (123 - 10) x 600 / (72 x 2.3 x 10)
      {"145", 12, "代代代代代代代代", 0, 40},
  };
  for (const auto& c : cases) {
    family.tree.Config().m_strGeneFontWidth = QString::fromUtf8(c.configured);
    family.tree.Config().m_strGenerationWord = QString::fromUtf8(c.word);
    Lines(DrawGenerationHeaderColumn, 300, true, c.generation, c.style);
    ASSERT_EQ(drawn.size(), 1u) << c.configured;
    EXPECT_EQ(std::pair(drawn[0].w, drawn[0].h), std::pair(c.glyph, c.glyph)) << drawn[0].text.toStdString();
  }
}

TEST_F(OuHeaderColumns, LabelWithTheConfiguredGenerationWord) {
  family.tree.Config().m_strGenerationWord = QStringLiteral("代");
  Lines(DrawGenerationHeaderColumn, 300, true, 12);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, QStringLiteral("十二代"));
}

// The named header of the page-number styles: the opening header of the
// start generation stands at the start x itself, the next page's header 35
// right of it; its rules end 5 above the page height.
TEST_F(OuHeaderColumns, NamedPlaceTheOpeningHeaderByTheRunsState) {
  run.openingState = 1;
  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 0, true, 1),
            (QStringList{"465,37-465,775 w8 black", "490,37-490,775 w8 black"}));
  EXPECT_EQ(run.openingState, 2);
  EXPECT_EQ(slot.x, 470);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, QStringLiteral("一世 字辈"));

  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 0, true, 2),
            (QStringList{"501,110-520,110 w20 white", "500,37-500,775 w8 black"}));
  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 0, false, 2), (QStringList{"480,37-480,775 w8 black"}));
  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 300, true, 2),
            (QStringList{"271,110-294,110 w20 white", "295,37-295,775 w8 black", "270,37-270,775 w8 black"}));
  EXPECT_EQ(run.openingState, 2);
}

// Before the opening header (state 0) a header that starts a page stands
// at the page start as after it (start x + 35), not 30 points left of x = 0,
// off the page.
TEST_F(OuHeaderColumns, NamedStartAPageInsideItBeforeTheOpeningHeader) {
  run.openingState = 0;
  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 0, true, 2),
            (QStringList{"501,110-520,110 w20 white", "500,37-500,775 w8 black"}));
  EXPECT_EQ(Lines(DrawGenerationHeaderColumnNamed, 0, false, 2), (QStringList{"480,37-480,775 w8 black"}));
  EXPECT_EQ(run.openingState, 0);
}

TEST_F(OuHeaderColumns, OfThePageNumberStylesAreNamed) {
  for (const int style : {9, 10}) {
    run.openingState = 1;
    Lines(DrawGenerationHeaderColumn, 0, true, 2, style);
    EXPECT_EQ(run.openingState, 2) << style;
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].text.endsWith(QStringLiteral("字辈")));
  }
}

// In PDF output a line takes no pen: the stroke that clears the top bar must
// still be white, or it would draw a thick black bar where the gap belongs.
TEST_F(OuHeaderColumns, ClearTheTopBarInWhiteInPdfOutputToo) {
  OuColumnContext c = PdfContext();
  c.draws.cell = [](CPrintRX&, int, int, int, int, QString, int, int, int) {};
  OuColumnSlot s{300, true, false, {}};
  DrawGenerationHeaderColumn(c, s, 3);
  const auto lines = pdf.Calls(QStringLiteral("line"));
  ASSERT_EQ(lines.size(), 3u) << pdf.Dump().toStdString();
  EXPECT_EQ(lines[0].pen->colour, QColor(Qt::white));
  EXPECT_EQ(lines[1].pen->colour, QColor(Qt::black));
  EXPECT_EQ(lines[2].pen->colour, QColor(Qt::black));
}

TEST_F(OuHeaderColumns, PdfDrawTheLabelAsABox) {
  OuColumnContext c = PdfContext();
  OuColumnSlot s{300, true, false, {}};
  DrawGenerationHeaderColumnPdf(c, s, 3);
  const auto rects = pdf.Calls(QStringLiteral("rect"));
  ASSERT_EQ(rects.size(), 1u) << pdf.Dump().toStdString();
  EXPECT_EQ(rects[0].fill, std::optional<QColor>(QColor(Qt::black)));
  EXPECT_EQ(s.x, 275);
  const auto texts = pdf.Calls(QStringLiteral("text"));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].colour, QColor(Qt::white));
}

}  // namespace
