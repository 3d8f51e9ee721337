// A page of columns as a reader sees it: a title, a member's name column with
// turned brackets and corner marks, a member text with hanging punctuation, a
// cell label and the PDF twin's columns, rendered by pdftoppm and compared
// with its blessed picture.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "flows/FullColumnFlow.h"
#include "PrintTestSupport.h"
#include "VisualCompare.h"

TEST(Visual, ColumnPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("columns.pdf"));
  ASSERT_TRUE(WritePdfPage(pdf, [](CPrintRX& s) {
    s.SetMainFontName(QStringLiteral("宋体"));
    s.SetNameFontSize(40);
    s.SetBodySpacing(3.2);
    s.SetNameSpacing(3.2);
    s.SetPrintWord2(QStringLiteral("1"));
    s.DrawVerticalTitle(540, 40, 40, 8, QStringLiteral("孫氏家譜卷一"), 110, 110);
    s.DrawVerticalColumns(470, 60, 40, 8, QStringLiteral("[孫德明]（長子）字子安，號T江西吉安人"),
                          45, 45);
    DrawVerticalColumnsFull(s,
        380, 60, 40, 14,
        QStringLiteral("生於1900年“江西”吉安府,卒葬祖塋。娶李氏,生子三:長[孫甲],次[孫乙],"
                       "三[孫丙]。女一,適王。"),
        45, 45, QStringLiteral("宋体"));
    s.DrawCellColumnMarked(60, 60, 26, 12, QStringLiteral("（第二十世）"), 24, 24, 40);
    s.DrawVerticalColumnsFace(200, 420, 30, 6, QStringLiteral("[孫乙]公，字子和。T居吉安"), 60,
                              60, QStringLiteral("宋体"));
  }));
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QStringLiteral("column-page")));
}
