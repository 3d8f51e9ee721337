// How a vertical column sets the marks ，。 and their kind and the Arabic
// digits of a date: the marks in the upper right of their cell, a number
// (the signs inside it too) or a Latin word never split between two
// columns, on both faces.
#include <algorithm>
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "print/ColumnGlyphs.h"
#include "print/FontLibrary.h"

namespace {

// The glyphs drawn, column by column: a column goes on down the page (y
// grows on the printer face, falls in a PDF) and a new one starts at its top.
QStringList Columns(const std::vector<RecordedCall>& texts, bool yUp) {
  QStringList columns;
  double y = 0;
  for (const RecordedCall& t : texts) {
    const double down = yUp ? -t.points[0].y() : t.points[0].y();
    if (columns.isEmpty() || down <= y) columns << QString();
    y = down;
    columns.last() += t.text;
  }
  return columns;
}

struct NumberCase {
  const char* what;
  const char16_t* text;
  int perColumn;
  QStringList columns;  // the glyphs by column
};

const NumberCase kNumberCases[] = {
    {"a number that fits the column stays in it", u"殁于1952年", 10, {"殁于1952年"}},
    {"a number that would cross the column's end starts the next one", u"甲乙丙丁1952", 6, {"甲乙丙丁", "1952"}},
    {"a number at a column's start is set as it comes", u"甲乙丙丁1952年", 4, {"甲乙丙丁", "1952", "年"}},
    {"a single digit is a glyph like any other", u"甲乙丙丁戊1", 6, {"甲乙丙丁戊1"}},
    {"a number longer than a column breaks where the column ends", u"甲12345678", 4, {"甲123", "4567", "8"}},
    {"a short decimal goes on whole", u"村道3.5公里", 4, {"村道", "3.5公", "里"}},
    {"a telephone number keeps its hyphen", u"电话0594-2681357", 13, {"电话", "0594-2681357"}},
    {"an eleven-digit mobile number takes one column", u"手机13906001234", 12, {"手机", "13906001234"}},
    {"a Latin word goes on whole with its apostrophe", u"甲乙John's", 6, {"甲乙", "John's"}},
    {"an e-mail address goes on whole", u"邮箱chen@example.com", 16, {"邮箱", "chen@example.com"}},
    {"a number longer than a column is cut after its sign, never before", u"电话0594-2681357", 8,
     {"电话0594-", "2681357"}},
    {"an address longer than a column is cut after its signs", u"邮chen@example.com", 8, {"邮chen@", "example.", "com"}},
};

TEST_F(FlowPage, ANumberIsNeverSplitBetweenTwoColumns) {
  for (const NumberCase& c : kNumberCases) {
    Run(&FlowVerticalText, QString::fromUtf16(c.text), c.perColumn);
    EXPECT_EQ(Columns(Texts(), false), c.columns) << c.what << ": " << Placed().toStdString();
  }
}

TEST_F(PdfFlowPage, ANumberIsNeverSplitBetweenTwoColumnsInAPdfEither) {
  for (const NumberCase& c : kNumberCases) {
    rs.Clear();
    // Glyph width and step 52: a 10-point font, rows 10 points apart.
    FlowVerticalTextPdf(rx(), 100, 50, 40, c.perColumn, QString::fromUtf16(c.text), 52, 52, &overflow, &remainder,
                        nullptr, 0);
    EXPECT_EQ(Columns(Texts(), true), c.columns) << c.what << ": " << Placed().toStdString();
  }
}

// The point of a decimal or of an address is a sign inside the run: set in
// the run's line as its digits or letters are, never raised over the glyph
// before it as a full stop at a sentence's end is.
TEST_F(FlowPage, APointInsideANumberStandsInItsLine) {
  for (const char16_t* text : {u"村道3.5公里", u"邮chen@example.com"}) {
    Run(&FlowVerticalText, QString::fromUtf16(text), 20);
    const auto texts = Texts();
    const auto point = std::find_if(texts.begin(), texts.end(), [](const RecordedCall& t) { return t.text == u"."; });
    ASSERT_NE(point, texts.end()) << Placed().toStdString();
    ASSERT_NE(point, texts.begin());
    const RecordedCall& before = *(point - 1);
    EXPECT_EQ(point->font.rotation, before.font.rotation) << Placed().toStdString();
    EXPECT_EQ(point->points[0].x(), before.points[0].x()) << Placed().toStdString();
    EXPECT_GT(point->points[0].y(), before.points[0].y()) << Placed().toStdString();
  }
}

TEST_F(PdfFlowPage, PauseMarksTakeTheirVerticalPlace) {
  Run(&FlowVerticalText, QStringLiteral("甲，乙。丙、"), 10);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 6u) << Placed().toStdString();
  const bool forms = FontLibrary::Instance().Covers(texts[0].font.face, 0xFE10);
  for (int i : {1, 3, 5}) {
    const QString mark = QStringList{"，", "。", "、"}.at(i / 2);
    const RecordedCall& glyph = texts[size_t(i - 1)];
    const RecordedCall& placed = texts[size_t(i)];
    if (forms) {
      // The vertical form, upright in its own cell under the glyph before it.
      EXPECT_EQ(placed.text, VerticalForm(mark)) << i;
      EXPECT_EQ(placed.points[0].x(), glyph.points[0].x()) << i;
    } else {
      // The horizontal mark moved half a cell right and up.
      EXPECT_EQ(placed.text, mark) << i;
      EXPECT_EQ(placed.points[0].x(), glyph.points[0].x() + glyph.font.emSize / 2) << i;
    }
    EXPECT_EQ(placed.font.rotation, 0) << i;
  }
  EXPECT_EQ(VerticalForm(QStringLiteral("，")), QStringLiteral("\uFE10"));
  EXPECT_EQ(VerticalForm(QStringLiteral("？")), QStringLiteral("\uFE16"));
  EXPECT_EQ(VerticalForm(QStringLiteral("甲")), QString());
}

}  // namespace
