// A page of horizontal text blocks as a reader sees it: a member paragraph
// that runs over its block and goes on in the next, the bold block and the
// titles in their PDF forms, a right-to-left line; rendered by pdftoppm and
// compared with its blessed picture.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "VisualCompare.h"

namespace {

TEST(Visual, PdfTextBlocksPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("blocks.pdf"));
  ASSERT_TRUE(WritePdfPage(pdf, [](CPrintRX& rx) {
    unsigned char overflow = 0;
    QString rest;
    // The printer form on the PDF page: 12 glyphs a line, three lines a
    // block, a comma or stop allowed to hang past a full line.
    rx.SetPrintWord2(QStringLiteral("1"));
    const QString paragraph = QStringLiteral(
        "[陈甲]，字子明，号松溪，生于江西吉安，幼而好学，长于诗书，"
        "一生务农，善书法，乐善好施，乡里称之。配李氏，生子二：[陈乙]、[陈丙]。");
    rx.FlowTextBlock(72, 90, 44, 44, paragraph, &overflow, &rest, 126, 12, 50, 50);
    if (overflow) rx.FlowTextBlock(320, 90, 44, 44, rest, &overflow, &rest, 400, 12, 50, 50);
    // The PDF forms: the bold block with a turned Latin run, the titles.
    rx.FlowTextBlockBold(72, 200, 60, 60, QStringLiteral("世系图[陈氏]第12世T谱序"), &overflow,
                         &rest, 800, 10, 90, 90);
    rx.FlowTextBlockSu2B(72, 300, 60, 80, QStringLiteral("陈氏族谱"), &overflow, &rest, 800, 10,
                         60, 460);
    rx.FlowTextBlockSu2(520, 340, 60, 80, QStringLiteral("敦本堂"), &overflow, &rest, 800, 10,
                        60, 460);
    // A line from right to left (printer form).
    rx.FlowTextBlockEp2(500, 400, 44, 44, QStringLiteral("右起左行"), &overflow, &rest, 800, 10,
                        50, 50);
  }));
  EXPECT_TRUE(MatchesBlessedPicture(RenderPdfPage(pdf, 1, kVisualPageDpi), QStringLiteral("pdf-text-blocks")));
}

}  // namespace
