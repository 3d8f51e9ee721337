/*
 * Draws one fixed sample page of frames, typefaces, rules, marks and boxes through CPrintRX and
 * writes it to the path given on the command line. The command installs an output factory that
 * makes a LayoutDumpPdf, then opens the printer, starts the page, draws, ends the page and ends
 * the document, in that order. The drawing code knows nothing of the output file: it only calls
 * the surface it is handed, and that surface must already have a page started.
 */
#include <QDir>
#include <QFileInfo>

#include "DriverCommand.h"
#include "LayoutDumpPdf.h"
#include "flows/MemberFlowServices.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"

namespace {

// The faces the layouts name, each drawn once on the sample page.
const char* const kSampleFaces[] = {"宋体",   "宋体_GB2312",   "黑体",   "楷体",
                                    "楷体_GB2312", "隶书", "华文中宋", "方正小标宋_GBK",
                                    "字典宋", "Arial",  "MS Shell Dlg", "宋体*1"};

// The main font stays in force until it is set again, so a block that needs another face sets it
// first and 宋体 is put back afterwards.
void DrawSamplePage(CPrintRX& surface) {
  const CPen pen(0, QColor(0, 0, 0));
  // Page frame: a thick outer rule and a thin inner one.
  surface.DrawThickLine(40, 40, 555, 40, 18);
  surface.DrawThickLine(555, 40, 555, 802, 18);
  surface.DrawThickLine(555, 802, 40, 802, 18);
  surface.DrawThickLine(40, 802, 40, 40, 18);
  // The inner frame lies 8 units inside the outer one on each side: 40+8=48, 555-8=547, 802-8=794.
  surface.DrawLine(48, 48, 547, 48, &pen);
  surface.DrawLine(547, 48, 547, 794, &pen);
  surface.DrawLine(547, 794, 48, 794, &pen);
  surface.DrawLine(48, 794, 48, 48, &pen);

  surface.SetMainFontName(QStringLiteral("方正小标宋_GBK"));
  surface.DrawTextLineHeavy(200, 70, 24, 24, QStringLiteral("孙氏宗谱·样张"));
  surface.SetMainFontName(QStringLiteral("宋体"));
  surface.DrawTextRight(530, 70, 10, 10, QStringLiteral("12"));

  // One line in each face.
  int y = 130;
  // Twelve faces, 30 apart from y=130, put the last line at 460, clear of the rules that begin at
  // 510. One more would fit at 490; a second, at 520, would run into the rules.
  for (const char* face : kSampleFaces) {
    const QString name = QString::fromUtf8(face);
    surface.SetMainFontName(name);
    surface.DrawTextLine(70, y, 14, 14, name + QStringLiteral("：孙氏第一世 始祖 公元1368年 ABC abc"));
    y += 30;
  }

  // Rules: hairline, 1 point, 2 points, and a thick rule with a white gap.
  surface.SetMainFontName(QStringLiteral("宋体"));
  surface.DrawLineCurrentPen(70, 510, 300, 510, 0);
  surface.DrawLine(70, 525, 300, 525, &pen);
  surface.DrawThickLine(70, 540, 300, 540, 12);
  surface.DrawThickLine(70, 560, 300, 560, 30);
  // Must follow the thick line at the same y and width, since it clears what is already drawn: 70
  // to 150 and 220 to 300 remain, with the gap between.
  surface.EraseThickLine(150, 560, 220, 560, 30);

  // Member mark, filled marks and a label box.
  surface.DrawEllipse(RECT{340, 500, 352, 512}, &pen, 1);
  surface.DrawTextLine(360, 500, 12, 12, QStringLiteral("← 族人标记"));
  const POINT quad[4] = {{340, 540}, {380, 540}, {370, 560}, {330, 560}};
  surface.FillQuad(quad);
  // The fifth point repeats the first to close the outline, while the quad above has only its four
  // corners.
  const POINT box[5] = {{480, 110}, {520, 110}, {520, 200}, {480, 200}, {480, 110}};
  surface.SetMainFontName(QStringLiteral("黑体"));
  surface.PdfLabelBox(box, 80, QStringLiteral("世系"), 5, MemberFlowServices());
  surface.SetMainFontName(QStringLiteral("宋体"));

  // Printer-face frames drawn on the PDF page, scaled from device units.
  const RECT round{70, 600, 270, 660};
  surface.FrameRoundRect(&round, 120, 120);
  surface.DrawTextLineMetric(84, 617, 8, 8, QStringLiteral("圆角框（打印机形式）"));
  const RECT octagon{300, 600, 420, 660};
  surface.DrawOctagon(&octagon, 0, 0, 0);
  surface.DrawTextLineRed(440, 610, 6, 6, QStringLiteral("红字"));
  surface.DrawTextLine(70, 700, 10, 10, QStringLiteral("第一行正文：根深叶茂，源远流长。"));
  surface.DrawTextLine(70, 720, 10, 10, QStringLiteral("Liberation Sans 与中文混排 0123456789"));
}

int PdfSample(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const QString out = QFileInfo(context.args.first()).absoluteFilePath();
  CPrintRX surface;
  surface.outputMode = 1;
  // The factory holds its own copy of the path and ignores the output kind and printer it is asked
  // for, so whatever the surface requests, the page goes to this file.
  surface.SetOutputFactory([out](CPrintRX::OutputKind, const PrinterChoice&) {
    return std::make_unique<LayoutDumpPdf>(out);
  });
  surface.SetMainFontName(QStringLiteral("宋体"));
  // StartPage is tried only when OpenPrinter has returned 0.
  if (surface.OpenPrinter() != 0 || surface.StartPage() != 0) return kDriverFailed;
  DrawSamplePage(surface);
  surface.EndPage();
  // The "wrote" line is printed only after the document has ended without an error.
  if (surface.EndPdfDocument() != 0) return kDriverFailed;
  PrintLine(QStringLiteral("wrote ") + out);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("pdf-sample", "pdf-sample OUT", PdfSample);
