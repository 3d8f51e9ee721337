#pragma once
#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "print/DeviceContext.h"
#include "print/FlowServices.h"
#include "print/FontMetrics.h"
#include "print/PageDevice.h"
#include "print/PrintSpooler.h"
#include "print/PrintTypes.h"

enum class BlockMember : int;  // print/BlockVariants.h

// The print surface every clan-book style draws through. One object stands
// for one output job: a printer or the PDF file ".\file\app.pdf". Callers pass
// points; each operation decides from `outputMode` which face it draws with:
//  - the printer face works in device units of 600 to the inch (a point v is
//    v * 600 / 72, truncated), y down, text placed by the top-left corner of
//    its first glyph cell, through the device context GetDC();
//  - the PDF face works in points with y upwards (y becomes page height - y),
//    text at its baseline, font sizes given as 5 x points.
// Both faces draw on the same PageDevice: a PDF file, a printer (a PDF handed
// to CUPS), an image, or a recording device in tests. An operation without a
// PDF form draws its printer form onto the PDF page, so nothing is lost.
class CPrintRX {
 public:
  static constexpr int kPrinterResolution = 600;
  // The resolution the layouts see in PDF mode: glyph sizes they compute in
  // device units and hand to the PDF routines (which divide by 5) come out in points.
  static constexpr int kPdfResolution = 720;
  // The width, points, of a line DrawLine draws on a PDF page, whatever its pen.
  static constexpr int kPdfLineWidth = 10 / 6;

  enum class OutputKind { PdfFile, Printer };
  // Makes the device of a new document; tests hand in recording devices.
  using OutputFactory =
      std::function<std::unique_ptr<PageDevice>(OutputKind kind, const PrinterChoice& printer)>;

  CPrintRX();
  virtual ~CPrintRX();
  CPrintRX(const CPrintRX&) = delete;
  CPrintRX& operator=(const CPrintRX&) = delete;

  // ---- Fields. The print dialogs write outputMode and paperIndex directly and
  // read dpi; the rest change through the operations below.
  int outputMode = 0;  // 1 = PDF file, any other value = printer
  // The page the form lays out: 0 = 595 x 842, 1 = 1190 x 842, 3 = 842 x 595
  // (A4 turned), other = 1684 x 1190 points. A PDF page has that size; a
  // printer's dialog offers it.
  int paperIndex = 0;
  static constexpr int kA4LandscapePaper = 3;
  int pdfPageOpen = 0;
  int pdfPageWidth = 0;
  int pdfPageHeight = 0;  // points; every PDF operation flips y against it
  FontStyle pdfFont;       // the PDF font last set (size in points)
  int copies = 1;
  int dpi = 0;  // 600 after a printer opens, 720 after a PDF opens
  // The fields (by label) whose settings cut a frame text short since the
  // run last took them (FrameText::cutBy), each once.
  QStringList cutTexts;
  int dpiY = 0;
  int deviceWidth = 0;  // printable page, device units
  int deviceHeight = 0;
  int docWidth = 0;
  int docHeight = 0;
  int wideRefWidth = 0;   // width of 孙 in 宋体 112 x 75, weight 3000, device units
  int refGlyphWidth = 0;  // width of 孙 in 宋体 50 x 50, weight 700, device units
  RECT margins;           // added to the device x and y of the lines; never changed
  int posX = 0;
  int posY = 0;
  int lastError = 0;  // 8: a named printer is unknown; 7: a printer page could not start
  int charset = DEFAULT_CHARSET;
  QString mainFontName;  // may carry "*N": fonts are made without it, metrics looked up with it
  QString extraFontName;
  QString secondFontName;
  QString nameFontName;
  QString printWord2 = QStringLiteral("0");
  FontMetricsMap fontMetrics;
  int nameFontSize = 0;
  int memberSpacing = 0;
  double bodySpacing = 0;
  double nameSpacing = 0;
  int printNameWord = 0;
  int wordPos = 0;
  // The lowest y, points, a glyph of a printer member-text column may reach
  // (the bottom of the band it stands in); a column breaks before a glyph
  // that would pass it. 0: no such floor.
  int columnFloor = 0;
  // The furthest x, points, a glyph of a printer text block's line may reach
  // (the rule of the table cell it stands in), lines running rightwards: a
  // glyph whose pause mark would hang past it goes on with the mark to the
  // next line. 0: no such edge.
  int blockRight = 0;
  int halfStepMode = 0;
  static constexpr int kFontSlots = 10;
  static constexpr int kFontVariants = 4;
  std::array<std::array<LOGFONT, kFontVariants>, kFontSlots> fontSlots{};
  int fontSlotCount = 0;
  int currentFontSlot = 0;
  std::array<int, kFontSlots> slotVariants{};

  // ---- Output, documents and pages.
  // The page of a paper index, points, as it lies.
  static QSizeF PaperOfIndex(int paperIndex);
  void SetOutputFactory(OutputFactory factory) { outputFactory_ = std::move(factory); }
  // The factory of every surface without one of its own, for the runs a
  // window starts (a headless caller records what they draw); an empty one
  // gives the usual devices again.
  static void SetProcessOutputFactory(OutputFactory factory);
  // PDF mode: starts a new PDF document (a failure is reported and gives -1).
  // Printer: the named printer, or the one the print dialog gives; -1 when
  // there is none, the dialog is cancelled or it refused the paper chosen
  // (then `paperRefusal` holds what the user was told, and a caller adds no
  // message of its own).
  int OpenPrinter(const QString& printerName = QString(), int copies = 1);
  QString paperRefusal;
  // A printer page of `paper` points that keeps what is drawn to itself and
  // sends nothing: a run rehearsed on it finds what it would refuse before
  // the print dialog asks for a printer.
  void OpenRehearsal(const QSizeF& paper);
  // Whether the printer open now was asked for pages other than `page`
  // points: a run on another paper asks for its printer and paper again.
  bool PrinterOpenedForOtherPages(const QSizeF& page) const {
    return !printerPage_.isEmpty() && printerPage_ != page;
  }
  int InitPdfDocument();
  // Starts the document ".\file\app.pdf", creating the folder; -1 when the
  // file cannot be created.
  int OpenPdfFile();
  int StartDoc();
  int EndDoc();
  // In PDF mode a page started while no document is open (after the last one
  // ended) begins a new document, so every print command writes a new file.
  int StartPage();
  int BeginPdfPage(int width, int height);
  int EndPage();
  void EndPdfPage();
  // Closes an open page and finishes the PDF; -1, after a message, when the
  // file could not be written.
  int EndPdfDocument();
  // Drops the document being made, unfinished: no file is written and no
  // job is queued. The next run opens its printer or file again.
  void DiscardOutput();
  // Whether the open printer's or file's document could not be begun, ended
  // or written (which the user was told): the run made no output.
  bool OutputFailed() const { return outputFailed_; }
  // The file the PDF opened last is written to, as its device names it
  // (empty for a device that names none).
  const QString& PdfFile() const { return pdfFile_; }
  // Draws on `device` from now on (a preview image, say); the surface's own
  // device, if any, is kept until the next open.
  bool AttachDC(PageDevice* device);
  CDC* GetDC() { return &printerDC; }
  PageDevice* device() const { return device_; }

  // ---- PDF primitives.
  // Font `face` (without its "*N") at size / 5 points; a size under 5 keeps
  // the current font. A face that is not installed is reported, once per
  // document, and drawn in a substitute.
  void PdfSetFont(const QString& face, int size);
  // UTF-8 text with its baseline starting at (x, y), PDF coordinates.
  void PdfShowText(double x, double y, const char* text, int ignored = 0);
  // One glyph of a vertical column whose cell's baseline starts at (x, y):
  // the marks ，、。：；！？ take their vertical form where the face has it,
  // else they move half a cell right and up, into the cell's upper right, as
  // a vertical column sets them.
  void PdfShowColumnGlyph(double x, double y, const QString& glyph);
  void PdfSetColor(int c1, int c2, int c3, int c4);
  static std::u16string AnsiRoundTrip(const QString& text);

  // ---- Font table.
  int SetFontSlot(LOGFONT* lf);
  int SelectFontSlot(int slot, int variant);

  // ---- Setters.
  void SetMainFontName(const QString& face) { mainFontName = face; }
  QString SetFontName(const QString& face);
  void SetExtraFontName(const QString& face) { extraFontName = face; }
  void SetSecondFontName(const QString& face) { secondFontName = face; }
  void SetNameFontName(const QString& face) { nameFontName = face; }
  void SetPrintWord2(const QString& flag) { printWord2 = flag; }
  void SetNameFontSize(int size) { nameFontSize = size; }
  void SetMemberSpacing(int spacing) { memberSpacing = spacing; }
  void SetWordPos(int pos) { wordPos = pos; }
  void SetPrintNameWord(int factor) { printNameWord = factor; }
  void SetBodySpacing(double factor) { bodySpacing = factor; }
  void SetNameSpacing(double factor) { nameSpacing = factor; }
  void SetHalfStepMode(int mode) { halfStepMode = mode; }
  void SetCharsetByName(const QString& name) { charset = CharsetFromName(name); }
  void SetFontMetrics(const FontMetricsMap& source) { fontMetrics = source; }

  // ---- Font metrics (looked up under the whole face name, "*N" included).
  static QString StripFontName(QString face);
  float GetBodyRatio(const QString& face) const;
  float GetBodyWeight(const QString& face) const;
  float GetNameRatio(const QString& face) const;
  float GetNameWeight(const QString& face) const;
  int GlyphSize(int size) const;

  // ---- Lines (points; each returns 0).
  int DrawLine(int x1, int y1, int x2, int y2, const CPen* pen);
  // DrawLine under the second name the sibling connectors and fish tails
  // are drawn with; likewise DrawThickLine2 and GlyphWidth2.
  int DrawLine2(int x1, int y1, int x2, int y2, const CPen* pen);
  int DrawThickLine(int x1, int y1, int x2, int y2, int width);
  int DrawThickLine2(int x1, int y1, int x2, int y2, int width);
  int EraseThickLine(int x1, int y1, int x2, int y2, int width);
  int DrawLineCurrentPen(int x1, int y1, int x2, int y2, int width);
  int DrawLinePlain(int x1, int y1, int x2, int y2);
  int DrawLineCurrentPenWide(int x1, int y1, int x2, int y2);
  int PdfLine(int x1, int y1, int x2, int y2, int width);

  // ---- Filled shapes, label boxes and ellipses.
  void FillQuad(const POINT* points);
  void PdfFillQuad(const POINT* points);
  void FillPolygon(const POINT* points, int n);
  void PdfFillPolygon(const POINT* points, int n);
  void PdfPolyline(const POINT* points, int width, int n);
  void PdfClosedPolyline(const POINT* points, int width, int n);
  // The label text goes through the flows' label column; without one, one
  // plain upright column, its first glyph cell at `textAt` when given,
  // else 5 points in from the first point.
  void PdfLabelBox(const POINT* points, int size, const QString& text, int n,
                   const FlowServices& flows, const POINT* textAt = nullptr);
  void PdfLabelFrame(const POINT* points, int size, const QString& text, int n,
                     const FlowServices& flows);
  void PdfLabelRect(const POINT* points, int size, const QString& text, int n,
                    const FlowServices& flows);
  void DrawEllipse(RECT rect, const CPen* pen, int fillKind);
  void PdfCircleA4(RECT rect, const CPen* pen, int fillKind);
  void PdfCircleA3(RECT rect, const CPen* pen, int fillKind);
  void DrawEllipseGdi(RECT rect, const CPen* pen, int fillKind);
  // The circle of a rectangle given by any two opposite corners: its longer
  // side shrunk to the shorter about the same centre, drawn unfilled.
  void DrawCircleInRect(RECT rect);
  // A check of the printer: one document of one page holding a red
  // triangle (0,0), (0,100), (100,0) and the circle in (0,0,100,100). The
  // surface must be open; 0 when the page and document were finished.
  int PrintTestPage();

  // ---- Frames and glyph measures of the printer face.
  void FillRoundRect(const RECT* r, int cornerWidth, int cornerHeight);
  void FrameRoundRect(const RECT* r, int cornerWidth, int cornerHeight);
  void FrameRoundRectAlt(const RECT* r, int cornerWidth, int cornerHeight, int ignored);
  void DrawRoundRectPen(const RECT* r, int cornerWidth, int cornerHeight, const CPen* pen);
  void FillRect(const RECT* r, int ignored1, int ignored2);
  void FrameRect(const RECT* r, int penWidth);
  void FillRectNoOutline(int left, int top, int right, int bottom);
  void DrawOctagon(const RECT* r, int ignored1, int ignored2, int white);
  int GlyphWidth(int size);
  int GlyphWidth2(int size);
  int GlyphHeight(int size);
  // The height, points rounded up, of a body glyph the horizontal text
  // block (FlowTextBlock) sets at `size` half units in the main face: its
  // font is the face's body ratio times the size, in printer dots, on
  // either face.
  int BlockGlyphHeight(int size) const;
  // The height, points rounded up, of `lines` lines that block sets at
  // `size`, broken at "T": from the top of the first line down its line
  // steps to the foot of the last line's body glyph (BlockGlyphHeight for
  // one line).
  int BlockLinesHeight(int size, int lines) const;
  int DeviceToPoints(int v) const;
  int GlyphAdvancePoints(int width, int height);

  // ---- Single-line texts (x, y the top-left corner in points; w, h the sizes
  // the fonts are made from).
  void DrawTextLine(int x, int y, int w, int h, QString text);
  void DrawTextLineHeavy(int x, int y, int w, int h, QString text);
  void DrawTextLineMetric(int x, int y, int w, int h, QString text);
  void DrawTextLineRed(int x, int y, int w, int h, QString text);
  void DrawTextLineBold(int x, int y, int w, int h, QString text);
  void DrawTextRight(int x, int y, int w, int h, QString text);
  void DrawTextLineLarge(int x, int y, int w, int h, QString text);
  void DrawTextLineFixed(int x, int y, int w, int h, QString text);
  void DrawTextLinePlain(int x, int y, int w, int h, QString text);
  void DrawTextLineLight(int x, int y, int w, int h, QString text);
  void DrawTextSide(int x, int y, int w, int h, QString text, int side);
  int DrawTextAtPosition(QString text, int ignored1, int ignored2, int ignored3);
  int DrawTextInRect(QString text, const RECT& rect, int ignored1, int ignored2, int flags);
  void PdfTextLine(int x, int y, int w, int h, const QString& text);
  void PdfTextRight(int x, int y, int w, int h, const QString& text);

  // ---- Vertical text columns (x, y the top-left of the first, rightmost
  // column in points; count glyphs per column, a half-width glyph counting
  // 0.5; w, h the glyph sizes). Read of the markup: "T" starts a column,
  // "[" ... "]" is a name run. Each returns the tracker: x moved left by one
  // column step per column started, then - w + 20.
  int DrawVerticalText(int x, int y, int columnStep, int count, QString text, int w, int h);
  // The columns DrawVerticalText sets a glyph of the text in at count
  // glyphs a column (0 for a text without glyphs); nothing is drawn.
  static int VerticalTextColumns(const QString& text, int count);
  // The printer form: columns 2.5 x step device units apart; brackets and
  // parentheses turned.
  int DrawVerticalTextGdi(int x, int y, int columnStep, int count, QString text, int w, int h);
  // The printer form in fixed bold fonts, without a metrics look-up.
  int DrawVerticalTextBold(int x, int y, int columnStep, int count, QString text, int w, int h);
  // The printer form in the second face: body w x h, names 1.5w x 1.5h,
  // weight 700; only the half-width parentheses are turned.
  int DrawVerticalTextSecondFace(int x, int y, int columnStep, int count, QString text, int w,
                                 int h);
  // The PDF form: columns one column step apart, every glyph upright.
  int PdfVerticalText(int x, int y, int columnStep, int count, QString text, int w, int h);

  // ---- Services of the member-text flows.
  // The PDF text matrix (a b c d e f, as the PDF library takes it): text
  // positions given to PdfShowText are mapped through it and the text turns
  // with it. (0, -1, 1, 0, 0, 0) turns text a quarter turn clockwise;
  // (1, 0, 0, 1, 0, 0) is the identity, in force at every new page.
  std::array<double, 6> pdfMatrix{1, 0, 0, 1, 0, 0};
  void PdfSetMatrix(double a, double b, double c, double d, double e, double f);

  // ---- Horizontal text blocks. x, y: the top-left of the first line, points
  // from the top-left of the printable area; w, h: the body glyph width and
  // height, nw, nh: the name glyph width and height, device units; bottom: no
  // line starts at or below it (points from the top); perLine: full-width
  // glyphs a line holds. Read of the markup: "T" (and, where the member
  // honours it, CR LF) ends the line, "[" ... "]" is a name run. Each sets
  // *overflow to 1 and *remainder to what did not fit when the block is full,
  // else to 0 and the empty text, and returns the y, in points, of the top
  // of the last line (of the next one when it stopped). The members that
  // check the length refuse a text over 6000 characters with a message and
  // return 0, leaving *overflow and *remainder as they were.
  int FlowTextBlock(int x, int y, int w, int h, QString text, unsigned char* overflow,
                    QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockGua(int x, int y, int w, int h, QString text, unsigned char* overflow,
                       QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockPdf(int x, int y, int w, int h, QString text, unsigned char* overflow,
                       QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockBold(int x, int y, int w, int h, QString text, unsigned char* overflow,
                        QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockSpaced(int x, int y, int w, int h, QString text, unsigned char* overflow,
                          QString* remainder, int bottom, int perLine, int nw, int nh);
  // bottom is the most lines to set; returns the right end, in points, of
  // the widest line.
  int FlowTextBlockSu(int x, int y, int w, int h, QString text, unsigned char* overflow,
                      QString* remainder, int bottom, int perLine, int nw, int nh);
  // A title spread evenly over nh - 160 points, ending at x (Su2) or
  // starting there (Su2B); nh is also the step inside a name run.
  int FlowTextBlockSu2(int x, int y, int w, int h, QString text, unsigned char* overflow,
                       QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockSu2B(int x, int y, int w, int h, QString text, unsigned char* overflow,
                        QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockPage(int x, int y, int w, int h, QString text, unsigned char* overflow,
                        QString* remainder, int bottom, int perLine, int nw, int nh);
  // Each "T"-separated piece one line, however long (perLine is not used).
  int FlowTextBlockPage2(int x, int y, int w, int h, QString text, unsigned char* overflow,
                         QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockSuJp(int x, int y, int w, int h, QString text, unsigned char* overflow,
                        QString* remainder, int bottom, int perLine, int nw, int nh);
  // Lines run from x to the left.
  int FlowTextBlockEp2(int x, int y, int w, int h, QString text, unsigned char* overflow,
                       QString* remainder, int bottom, int perLine, int nw, int nh);
  int FlowTextBlockWide(int x, int y, int w, int h, QString text, unsigned char* overflow,
                        QString* remainder, int bottom, int perLine, int nw, int nh);
  // The PDF forms of FlowTextBlockBold and of FlowTextBlockSu2 (direction 0,
  // right to left) and FlowTextBlockSu2B (direction 1): glyphs placed in
  // points, lines stepped, bottom tested and y returned as the printer forms
  // do at the PDF resolution.
  int PdfFlowTextBlock(int x, int y, int w, int h, QString text, unsigned char* overflow,
                       QString* remainder, int bottom, int perLine, int nw, int nh);
  int PdfFlowTextBlockSu(int x, int y, int w, int h, QString text, unsigned char* overflow,
                         QString* remainder, int bottom, int perLine, int nw, int nh,
                         int direction);

 private:
  struct BlockArgs;
  int PrinterBlock(BlockMember member, BlockArgs& args);
  int PdfBlock(BlockMember member, BlockArgs& args, int direction);
  // The text after the member's pre-pass; false, after the message, when it
  // is over the length limit of a member that checks.
  bool PrepareBlockText(BlockMember member, BlockArgs& args);

 public:
  // ---- Short vertical columns of the second family: x, y the top-left of
  // the first, rightmost column in points; step moves only the result; count
  // glyphs per column (a half-width glyph 0.5); width and height in half
  // device units (a glyph cell is 2 x height high). Read of the markup: "T"
  // and "[" ... "]". Each returns the x of the next element in points.
  int DrawVerticalColumns(int x, int y, int step, int count, QString text, int width, int height);
  int DrawVerticalColumnsSimple(int x, int y, int step, int count, QString text, int width,
                                int height);
  // In PDF mode the text goes to the flows' PDF column flow (12 points a
  // column); without one, the printer form on the PDF page.
  int DrawVerticalColumnsPhoto(int x, int y, int step, int count, QString text, int width,
                               int height, const FlowServices& flows);
  int DrawVerticalColumnsPdf(int x, int y, int step, int count, QString text, int width,
                             int height);
  int DrawVerticalColumnsEp2(int x, int y, int step, int count, QString text, int width,
                             int height);
  int DrawVerticalColumnsNameSpacing(int x, int y, int step, int count, QString text, int width,
                                     int height);
  int DrawVerticalColumnsBold(int x, int y, int step, int count, QString text, int width,
                              int height);
  // The members in a face of their own (fonts and metrics).
  int DrawVerticalColumnsFace(int x, int y, int step, int count, QString text, int width,
                              int height, QString face);
  int DrawVerticalColumnsFaceSpaced(int x, int y, int step, int count, QString text, int width,
                                    int height, QString face);
  int DrawVerticalColumnsFacePdf(int x, int y, int step, int count, QString text, int width,
                                 int height, QString face);
  int DrawVerticalColumnsFaceOu(int x, int y, int step, int count, QString text, int width,
                                int height, QString face);
  // The PDF twins (face not used: the main face at width / 5 points).
  int PdfVerticalColumns(int x, int y, int step, int count, QString text, int width, int height,
                         QString face);
  int PdfVerticalColumnsB(int x, int y, int step, int count, QString text, int width, int height,
                          QString face);
  // The plain twin at x, y in device units (x * dpi / 72), y not turned
  // over against the page height, name runs at 1.5 x width / 5 points.
  int PdfVerticalColumnsDevice(int x, int y, int step, int count, QString text, int width,
                               int height);
  // The lineage chart's sideways text: glyphs turned a quarter turn
  // counter-clockwise follow each other to the right, lines go up the page.
  int DrawVerticalTextTree(int x, int y, int step, int count, QString text, int width,
                           int height);
  // A title in the vertical face "@" + main face, weight 700.
  int DrawVerticalTitle(int x, int y, int columnStep, int count, QString text, int w, int h);

  // ---- Cell columns: one column centred in a cell (x its left edge, y the
  // column top, cellWidth its width, points; w, h device units). Only the
  // space of the single-byte characters is kept; no markup is read.
  void DrawCellColumn(int x, int y, int step, int count, QString text, int w, int h,
                      int cellWidth);
  void DrawCellColumnNameSize(int x, int y, int step, int count, QString text, int w, int h,
                              int cellWidth);
  void DrawCellColumnStep(int x, int y, int step, int count, QString text, int w, int h,
                          int cellWidth);
  // A cell column in the fixed face 黑体, heavy, whatever the main face.
  void DrawCellColumnHei(int x, int y, int step, int count, QString text, int w, int h,
                         int cellWidth);
  void DrawCellColumnSpace2(int x, int y, int step, int count, QString text, int w, int h,
                            int cellWidth);
  // In PDF mode the whole text goes to the flows' PDF column flow, 10 points
  // right of x; without one, the printer form on the PDF page.
  void DrawCellColumnPdf(int x, int y, int step, int count, QString text, int w, int h,
                         int cellWidth, const FlowServices& flows);
  void DrawCellColumnMedium(int x, int y, int step, int count, QString text, int w, int h,
                            int cellWidth);
  // The medium cells' steps with glyphs no taller than a step.
  void DrawCellColumnMediumApart(int x, int y, int step, int count, QString text, int w, int h,
                                 int cellWidth);
  void DrawCellColumnCompact(int x, int y, int step, int count, QString text, int w, int h,
                             int cellWidth);
  void DrawCellColumnBlack(int x, int y, int step, int count, QString text, int w, int h,
                           int cellWidth);
  void DrawCellColumnMarked(int x, int y, int step, int count, QString text, int w, int h,
                            int cellWidth);
  void DrawCellColumnLight(int x, int y, int step, int count, QString text, int w, int h,
                           int cellWidth);
  // align 1: the column starts 2 points right of x; 2: it ends 2 points left of x.
  void DrawCellColumnAligned(int x, int y, int step, int count, QString text, int w, int h,
                             int cellWidth, int align);
  // A second DrawCellColumnSpace2.
  void DrawCellColumnSpace2B(int x, int y, int step, int count, QString text, int w, int h,
                             int cellWidth);
  // A 2.25w x 2.25h font of weight 700; 2.5h after a character, 2h after a space.
  void DrawCellColumnWide(int x, int y, int step, int count, QString text, int w, int h,
                          int cellWidth);
  // Two columns side by side in one cell, three equal gaps g = (W - 2cx) / 3
  // around them: align 1 sets the left one (at X + g), align 2 the right one
  // (at X + cx + 2g). The two members are the same.
  void DrawCellColumnPair(int x, int y, int step, int count, QString text, int w, int h,
                          int cellWidth, int align);
  void DrawCellColumnPairB(int x, int y, int step, int count, QString text, int w, int h,
                           int cellWidth, int align);

  // ---- Turned glyphs and pictures in PDF.
  // As PdfShowText, the text turned `degrees` counter-clockwise about (x, y)
  // (-90: a quarter turn clockwise, reading down the page).
  void PdfShowTextTurned(double x, double y, const char* text, double degrees);
  // Places the portrait ".\bmp\<name>.jpg" fitted whole into a box of 45 x 58
  // points whose lower-left corner is (x, page height - y); nothing when the
  // file cannot be read or the name would leave the folder. Returns 0.
  int PdfPlacePhoto(QString name, int x, int y);

  // The data of one short-column or cell-column routine, defined with them.
  struct FamilyVariant;
  struct CellStyle;

  // PDF colour and line state, as the PDF operations leave it.
  const QColor& PdfFillColor() const { return pdfFill_; }
  const QColor& PdfStrokeColor() const { return pdfStroke_; }
  int PdfLineWidth() const { return pdfLineWidth_; }

 private:
  bool IsPdf() const { return outputMode == 1; }
  // A point value in printer device units.
  static int ToDevice(int v) { return v * kPrinterResolution / 72; }
  LOGFONT MakeFont(int height, int width, int weight, int escapement = 0) const;
  // A font of `face` (cut at its "*").
  LOGFONT MakeFaceFont(const QString& face, int height, int width, int weight,
                       int escapement = 0) const;
  int FamilyColumns(const FamilyVariant& variant, int x, int y, int step, int count,
                    const QString& text, int width, int height, const QString& face);
  // The plain twin, the twin whose name runs double U, and the device form.
  enum class PdfTwinForm { Plain, DoubledNameRuns, DeviceUnits };
  int PdfFamilyColumns(PdfTwinForm form, int x, int y, int step, int count, const QString& text,
                       int width, int height);
  enum class CellPlacement { Centred, RightOfX, LeftOfX, PairFirst, PairSecond };
  void CellColumn(const CellStyle& style, int x, int y, int step, const QString& text, int w,
                  int h, int cellWidth, CellPlacement place = CellPlacement::Centred);
  // Draws a text with the printer face at device position (x, y) in `font`.
  void PrinterText(int x, int y, const LOGFONT& font, const QString& text);
  // Prepares a PDF drawing: false when no PDF page is open.
  bool PdfReady();
  // PdfShowText for a text read already, the PDF page ready.
  void PdfShowRead(double x, double y, const QString& text);
  Pen PdfPen(double width) const;
  QPointF PdfPoint(double x, double y) const { return {x, pdfPageHeight - y}; }
  std::vector<QPointF> PdfPoints(const POINT* points, int n) const;
  // The label text of the PDF label boxes: one upright column whose first
  // cell has its top-left corner at (x, cellTop), points from the page top.
  void PdfLabelText(int x, int cellTop, int size, const QString& text, const FlowServices& flows);
  void PrinterLine(int x1, int y1, int x2, int y2, const CPen* pen);
  void PrinterPolygon(const POINT* points, int n, const CPen& pen, const CBrush& brush);
  void PrinterEllipse(const RECT& rect, const CPen* pen, int fillKind, bool whiteForZero);
  void ResetPdfGraphics();
  void UseDevice(std::unique_ptr<PageDevice> device);
  // The printer's device in use for `choice`: its units, page and fonts.
  void UsePrinterDevice(std::unique_ptr<PageDevice> device, const PrinterChoice& choice);
  std::unique_ptr<PageDevice> MakeDevice(OutputKind kind, const PrinterChoice& printer);
  // Says why an output failed: the trouble of its folder (the disk full, the
  // folder read-only), once a document, else the message of the call.
  void ReportOutputFailure(const PageDevice* device);
  bool TellWriteTrouble(const PageDevice* device);
  struct ColumnFonts;
  int PrinterColumns(int x, int y, int columnStep, int count, const QString& text, int w, int h,
                     const ColumnFonts& fonts, bool turnsBrackets = true);

  CDC printerDC{kPrinterResolution};
  OutputFactory outputFactory_;
  std::unique_ptr<PageDevice> ownDevice_;
  PageDevice* device_ = nullptr;
  PrinterChoice printer_;
  QSizeF printerPage_;  // the pages the open printer was asked for
  QColor pdfFill_ = Qt::black;
  QColor pdfStroke_ = Qt::black;
  int pdfLineWidth_ = 1;
  LineJoin pdfLineJoin_ = LineJoin::Miter;
  QSet<QString> reportedFaces_;  // faces found missing in the open PDF document
  bool writeTroubleTold_ = false;  // the output's trouble was said for this document
  bool outputFailed_ = false;      // the output failed, said for this document
  QString pdfFile_;
};
