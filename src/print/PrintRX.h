#pragma once
#include <QColor>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "print/DeviceContext.h"
#include "print/FontMetrics.h"
#include "print/PageDevice.h"
#include "print/PrintSpooler.h"
#include "print/PrintTypes.h"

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
  int paperIndex = 0;  // PDF page: 0 = 595 x 842, 1 = 1190 x 842, other = 1684 x 1190 points
  int pdfPageOpen = 0;
  int pdfPageWidth = 0;
  int pdfPageHeight = 0;  // points; every PDF operation flips y against it
  FontSpec pdfFont;       // the PDF font last set (size in points)
  int copies = 1;
  int dpi = 0;  // 600 after a printer opens, 720 after a PDF opens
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
  int halfStepMode = 0;
  static constexpr int kFontSlots = 10;
  static constexpr int kFontVariants = 4;
  std::array<std::array<LOGFONT, kFontVariants>, kFontSlots> fontSlots{};
  int fontSlotCount = 0;
  int currentFontSlot = 0;
  std::array<int, kFontSlots> slotVariants{};

  // ---- Output, documents and pages.
  void SetOutputFactory(OutputFactory factory) { outputFactory_ = std::move(factory); }
  // PDF mode: starts a new PDF document (a failure is reported and gives -1).
  // Printer: the named printer, or the one the print dialog gives; -1 when
  // there is none or the dialog is cancelled.
  int OpenPrinter(const QString& printerName = QString(), int copies = 1);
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
  void PdfLabelBox(const POINT* points, int size, const QString& text, int n);
  void PdfLabelFrame(const POINT* points, int size, const QString& text, int n);
  void PdfLabelRect(const POINT* points, int size, const QString& text, int n);
  void DrawEllipse(RECT rect, const CPen* pen, int fillKind);
  void PdfCircleA4(RECT rect, const CPen* pen, int fillKind);
  void PdfCircleA3(RECT rect, const CPen* pen, int fillKind);
  void DrawEllipseGdi(RECT rect, const CPen* pen, int fillKind);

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
  // The printer form: columns 2.5 x step device units apart; brackets and
  // parentheses turned.
  int DrawVerticalTextGdi(int x, int y, int columnStep, int count, QString text, int w, int h);
  // The printer form in fixed bold fonts, without a metrics look-up.
  int DrawVerticalTextBold(int x, int y, int columnStep, int count, QString text, int w, int h);
  // The PDF form: columns one column step apart, every glyph upright.
  int PdfVerticalText(int x, int y, int columnStep, int count, QString text, int w, int h);

  // ---- Services of the member-text flows.
  // The PDF text matrix (a b c d e f, as the PDF library takes it): text
  // positions given to PdfShowText are mapped through it and the text turns
  // with it. (0, -1, 1, 0, 0, 0) turns text a quarter turn clockwise;
  // (1, 0, 0, 1, 0, 0) is the identity, in force at every new page.
  std::array<double, 6> pdfMatrix{1, 0, 0, 1, 0, 0};
  void PdfSetMatrix(double a, double b, double c, double d, double e, double f);
  // Places ".\bmp\<member>.jpg" into the PDF page, scaled to fit a box 45
  // points wide and 58 high (proportions kept) whose lower-left corner is
  // (x, page height - y). A picture that cannot be read, or a name that
  // would leave the folder, places nothing. Always 0.
  int PdfPlacePhoto(QString memberName, int x, int y);

  // The column a PDF label box's text is set in: x, the y of its first
  // baseline from the page top, the glyph size and the text. The flows
  // library installs the Ou-style PDF flow (the surface cannot reach it);
  // until then the labels set a plain upright column.
  using LabelFlow = void (*)(CPrintRX& rx, int x, int baselineFromTop, int size,
                             const QString& text);
  static void SetLabelFlow(LabelFlow flow) { labelFlow_ = flow; }

  // PDF colour and line state, as the PDF operations leave it.
  const QColor& PdfFillColor() const { return pdfFill_; }
  const QColor& PdfStrokeColor() const { return pdfStroke_; }
  int PdfLineWidth() const { return pdfLineWidth_; }

 private:
  static inline LabelFlow labelFlow_ = nullptr;
  bool IsPdf() const { return outputMode == 1; }
  // A point value in printer device units.
  static int ToDevice(int v) { return v * kPrinterResolution / 72; }
  LOGFONT MakeFont(int height, int width, int weight, int escapement = 0) const;
  // Draws a text with the printer face at device position (x, y) in `font`.
  void PrinterText(int x, int y, const LOGFONT& font, const QString& text);
  // Prepares a PDF drawing: false when no PDF page is open.
  bool PdfReady();
  Pen PdfPen(double width) const;
  QPointF PdfPoint(double x, double y) const { return {x, pdfPageHeight - y}; }
  std::vector<QPointF> PdfPoints(const POINT* points, int n) const;
  // The label text of the PDF label boxes: one upright column whose first
  // cell has its top-left corner at (x, cellTop), points from the page top.
  void PdfLabelText(int x, int cellTop, int size, const QString& text);
  void PrinterLine(int x1, int y1, int x2, int y2, const CPen* pen);
  void PrinterPolygon(const POINT* points, int n, const CPen& pen, const CBrush& brush);
  void PrinterEllipse(const RECT& rect, const CPen* pen, int fillKind, bool whiteForZero);
  void ResetPdfGraphics();
  void UseDevice(std::unique_ptr<PageDevice> device);
  std::unique_ptr<PageDevice> MakeDevice(OutputKind kind, const PrinterChoice& printer);
  void ReportOutputFailure() const;
  struct ColumnFonts;
  int PrinterColumns(int x, int y, int columnStep, int count, const QString& text, int w, int h,
                     const ColumnFonts& fonts);

  CDC printerDC{kPrinterResolution};
  OutputFactory outputFactory_;
  std::unique_ptr<PageDevice> ownDevice_;
  PageDevice* device_ = nullptr;
  PrinterChoice printer_;
  QColor pdfFill_ = Qt::black;
  QColor pdfStroke_ = Qt::black;
  int pdfLineWidth_ = 1;
  LineJoin pdfLineJoin_ = LineJoin::Miter;
  QSet<QString> reportedFaces_;  // faces found missing in the open PDF document
};
