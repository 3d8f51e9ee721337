// The coloured list's rules: colour precedence, header bands and heights,
// alignment codes.
#include <gtest/gtest.h>

#include "shell/ListColourRules.h"

namespace {

// Checks the list's drawing rules as plain calculations, without a window. For colours, a cell
// entry beats a column entry, which beats the default passed in by the caller.
TEST(ColouredList, CellColoursOverColumnColoursOverTheListsAndFirstEntryWins) {
  ListColourRules rules;
  const QColor list(246, 246, 246), text(Qt::black);
  EXPECT_EQ(rules.Background(0, 0, list), list);
  rules.AddColumnBackground(1, Qt::yellow);
  rules.AddColumnBackground(1, Qt::green);  // a second entry for the column never counts
  // Entries are added as column, row but looked up as row, column: this one is found by
  // Background(2, 1).
  rules.AddCellBackground(1, 2, Qt::red);
  rules.AddColumnText(0, Qt::blue);
  rules.AddCellText(0, 3, Qt::darkRed);
  EXPECT_EQ(rules.Background(0, 1, list), QColor(Qt::yellow));
  EXPECT_EQ(rules.Background(2, 1, list), QColor(Qt::red));
  EXPECT_EQ(rules.Background(2, 0, list), list);
  EXPECT_EQ(rules.Text(0, 0, text), QColor(Qt::blue));
  EXPECT_EQ(rules.Text(3, 0, text), QColor(Qt::darkRed));
  EXPECT_EQ(rules.Text(3, 1, text), text);
}

TEST(ColouredList, HeaderBandsFallByTheStepAndStopAtZero) {
  const QColor base(171, 199, 235);
  EXPECT_EQ(HeaderBandColour(base, 0, 20), base);
  EXPECT_EQ(HeaderBandColour(base, 8, 0), base);
  EXPECT_EQ(HeaderBandColour(base, 8, 1), QColor(163, 191, 227));
  // Each channel stops at zero by itself: 22 bands of 8 take off 176, so 171 becomes 0 while 199
  // and 235 become 23 and 59.
  EXPECT_EQ(HeaderBandColour(base, 8, 22), QColor(0, 23, 59));
  EXPECT_EQ(HeaderBandColour(base, 8, 40), QColor(0, 0, 0));
}

TEST(ColouredList, HeightsAlignmentsAndLongTexts) {
  EXPECT_EQ(HeaderHeight(20, 1.1f), 22);
  // 17 * 1.1 is 18.7; the fraction is dropped, not rounded.
  EXPECT_EQ(HeaderHeight(17, 1.1f), 18);
  EXPECT_EQ(AlignmentCode(LVCFMT_LEFT), u'0');
  EXPECT_EQ(AlignmentCode(LVCFMT_CENTER), u'1');
  EXPECT_EQ(AlignmentCode(LVCFMT_RIGHT), u'2');
  // A format that is none of the three counts as centred.
  EXPECT_EQ(AlignmentCode(7), u'1');
  EXPECT_EQ(AlignmentOfCode(u'2'), Qt::AlignRight);
  EXPECT_EQ(AlignmentOfCode(u'x'), Qt::AlignHCenter);
  // Long texts are cut to 511 characters.
  EXPECT_EQ(DrawnCellText(QString(600, u'族')).size(), 511);
  EXPECT_EQ(DrawnCellText(QStringLiteral("张三")), QStringLiteral("张三"));
}

}  // namespace
