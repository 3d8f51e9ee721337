// A page of the fold-shape, boxed and counted flows written to a real PDF,
// in the printer face and in the PDF face, and read back with poppler.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FlowTestSupport.h"
#include "flows/CountedFlows.h"
#include "flows/FoldFlows.h"
#include "print/PdfDevice.h"

namespace {

const QString kText = QStringLiteral("[陈文远]生于1608年，“号”松坡{承3页}＠葬＃祖山𠀀");

using FoldFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, void*,
                         int, int, int);

const FoldFlow kFoldFlows[] = {
    &FlowVerticalTextFoldMetrics,   &FlowVerticalTextFoldUpward,   &FlowVerticalTextFoldMember,
    &FlowVerticalTextFoldFixedFont, &FlowVerticalTextFoldWideStep, &FlowVerticalTextFoldRedBold,
    &FlowVerticalTextFoldCrossRef,
};

// Each flow in a band of its own, right to left, clear of the limit and the
// fold band (limit x 0, fold width 30); then a boxed and a counted column.
int DrawFlows(CPrintRX& rx, int glyph) {
  rx.SetNameFontName(QStringLiteral("黑体"));
  rx.SetExtraFontName(QStringLiteral("黑体"));
  rx.SetNameFontSize(glyph * 3 / 2);
  rx.SetBodySpacing(2);
  rx.SetNameSpacing(2);
  rx.SetPrintWord2(QStringLiteral("1"));
  int x = 550;
  int drawn = 0;
  for (FoldFlow flow : kFoldFlows) {
    int code = -1;
    QString remainder;
    // The upward flow ends its text at y.
    const int y = flow == &FlowVerticalTextFoldUpward ? 400 : 100;
    flow(rx, x, y, 22, 40, kText, glyph, glyph, &code, &remainder, nullptr, 0, 30, 1);
    EXPECT_EQ(code, 0);
    x -= 50;
    ++drawn;
  }
  int code = -1;
  QString remainder;
  FlowVerticalTextBoxed(rx, x, 100, 22, 40, QStringLiteral("@松坡&") + kText, glyph, glyph, &code,
                        &remainder, nullptr, 0, 30, 0, 140, 22, 30);
  EXPECT_EQ(code, 0);
  int counter = 0;
  FlowVerticalTextCounted(rx, x - 50, 100, 22, 40, kText, glyph, glyph, &code, &remainder, 0,
                          &counter, 0, 60);
  EXPECT_EQ(code, 0);
  return drawn + 2;
}

void ExpectEveryFlowOnThePage(const QString& pdf, int flows) {
  ASSERT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
  const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  for (const QString& glyph : {QStringLiteral("松"), QStringLiteral("葬"), QStringLiteral("承"),
                               QStringLiteral("号"), QStringLiteral("年")})
    EXPECT_GE(text.count(glyph), flows) << glyph.toStdString() << "\n" << text.toStdString();
}

TEST(FoldFlowPages, ThePrinterFaceOfEveryFlowReachesThePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("fold-printer.pdf"));
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) {
    return std::make_unique<PdfDevice>(pdf);
  });
  rx.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(rx.OpenPrinter(QStringLiteral("Office")), 0);
  ASSERT_EQ(rx.StartDoc(), 0);
  ASSERT_EQ(rx.StartPage(), 0);
  const int flows = DrawFlows(rx, 41);
  ASSERT_GE(rx.EndPage(), 0);
  ASSERT_EQ(rx.EndDoc(), 0);
  ExpectEveryFlowOnThePage(pdf, flows);
}

TEST(FoldFlowPages, ThePdfFaceOfEveryFlowReachesThePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("fold-pdf.pdf"));
  int flows = 0;
  ASSERT_TRUE(WritePdfPage(pdf, [&flows](CPrintRX& rx) { flows = DrawFlows(rx, 50); }));
  ExpectEveryFlowOnThePage(pdf, flows);
}

}  // namespace
