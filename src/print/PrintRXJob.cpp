#include <QDir>
#include <cmath>

#include "platform/MarkupData.h"
#include "platform/MessageService.h"
#include "print/ColumnGlyphs.h"
#include "print/FontLibrary.h"
#include "print/PdfDevice.h"
#include "print/PipelinedDevice.h"
#include "print/PrintRX.h"
#include "print/PrinterDevice.h"
#include "print/RecordingDevice.h"
#include "print/ScopedSelection.h"
#include "platform/WorkingFolder.h"

namespace {

const char* const kOutputFailure = "无法创建输出文件，请关闭正在使用它的程序后重试！";

CPrintRX::OutputFactory& ProcessOutputFactory() {
  static CPrintRX::OutputFactory factory;
  return factory;
}

}  // namespace

void CPrintRX::SetProcessOutputFactory(OutputFactory factory) { ProcessOutputFactory() = std::move(factory); }

QSizeF CPrintRX::PaperOfIndex(int paperIndex) {
  switch (paperIndex) {
    case 0: return {595, 842};
    case 1: return {1190, 842};
    case kA4LandscapePaper: return {842, 595};
    default: return {1684, 1190};
  }
}

bool CPrintRX::TellWriteTrouble(const PageDevice* device) {
  const QString trouble = device ? device->WriteTrouble() : QString();
  if (trouble.isEmpty()) return false;
  if (!writeTroubleTold_) ShowMessage(trouble, AppTitle(), MessageIcon::Warning);
  writeTroubleTold_ = true;
  outputFailed_ = true;
  // Told already: a run that fails to open its output adds nothing.
  paperRefusal = trouble;
  return true;
}

void CPrintRX::ReportOutputFailure(const PageDevice* device) {
  if (TellWriteTrouble(device)) return;
  if (!outputFailed_) ShowMessage(QString::fromUtf8(kOutputFailure), AppTitle(), MessageIcon::Warning);
  outputFailed_ = true;
}

std::unique_ptr<PageDevice> CPrintRX::MakeDevice(OutputKind kind, const PrinterChoice& printer) {
  if (outputFactory_) return outputFactory_(kind, printer);
  if (ProcessOutputFactory()) return ProcessOutputFactory()(kind, printer);
  // The pages are written to the file while the next are laid out.
  if (kind == OutputKind::PdfFile)
    return WrittenAlongside(std::make_unique<PdfDevice>(ResolvePath(QStringLiteral(".\\file\\app.pdf"))));
  return WrittenAlongside(std::make_unique<PrinterDevice>(printer));
}

void CPrintRX::UseDevice(std::unique_ptr<PageDevice> device) {
  ownDevice_ = std::move(device);
  device_ = ownDevice_.get();
  printerDC.Attach(device_);
}

bool CPrintRX::AttachDC(PageDevice* device) {
  device_ = device;
  printerDC.Attach(device);
  return device != nullptr;
}

int CPrintRX::OpenPrinter(const QString& printerName, int copiesWanted) {
  paperRefusal.clear();
  printerPage_ = QSizeF();
  if (IsPdf()) return InitPdfDocument();

  const PrintSpooler& spooler = CurrentPrintSpooler();
  PrinterChoice choice;
  if (!printerName.isEmpty()) {
    const std::optional<QSizeF> paper = spooler.paperOf(printerName);
    if (!paper) {
      lastError = 8;
      return -1;
    }
    choice = PrinterChoice{printerName, copiesWanted, *paper};
  } else {
    // The print dialog offers the paper the form lays its pages out on.
    const std::optional<PrinterChoice> chosen = spooler.choose(PaperOfIndex(paperIndex));
    if (!chosen) return -1;
    if (!chosen->paperRefusal.isEmpty()) {
      paperRefusal = chosen->paperRefusal;
      return -1;
    }
    choice = *chosen;
  }
  std::unique_ptr<PageDevice> device = MakeDevice(OutputKind::Printer, choice);
  if (!device) return -1;
  UsePrinterDevice(std::move(device), choice);
  printerPage_ = PaperOfIndex(paperIndex);
  return 0;
}

void CPrintRX::OpenRehearsal(const QSizeF& paper) {
  paperRefusal.clear();
  outputMode = 0;
  auto device = std::make_unique<RecordingDevice>();
  device->BeginDocument({});
  device->BeginPage(paper);
  UsePrinterDevice(std::move(device), PrinterChoice{QString(), 1, paper});
}

void CPrintRX::UsePrinterDevice(std::unique_ptr<PageDevice> device, const PrinterChoice& choice) {
  UseDevice(std::move(device));
  writeTroubleTold_ = false;
  outputFailed_ = false;
  printer_ = choice;
  copies = choice.copies;
  pdfPageOpen = 0;

  dpi = dpiY = kPrinterResolution;
  deviceWidth = static_cast<int>(choice.paper.width() * dpi / 72);
  deviceHeight = static_cast<int>(choice.paper.height() * dpi / 72);

  LOGFONT slotFont;
  slotFont.lfHeight = -(dpi * 13 / 72);
  slotFont.lfWeight = 400;
  slotFont.lfCharSet = charset;
  slotFont.lfPitchAndFamily = 1;
  slotFont.lfFaceName = QStringLiteral("Arial");
  SetFontSlot(&slotFont);
  currentFontSlot = 0;

  LOGFONT wide;
  wide.lfHeight = 112;
  wide.lfWidth = 75;
  wide.lfWeight = 3000;
  wide.lfCharSet = charset;
  wide.lfFaceName = QStringLiteral("宋体");
  LOGFONT reference = wide;
  reference.lfHeight = 50;
  reference.lfWidth = 50;
  reference.lfWeight = 700;
  const ScopedSelection selectedFont(printerDC, wide);
  wideRefWidth = printerDC.GetTextExtent(QStringLiteral("孙")).width();
  printerDC.SelectFont(reference);
  refGlyphWidth = printerDC.GetTextExtent(QStringLiteral("孙")).width();
}

int CPrintRX::InitPdfDocument() { return OpenPdfFile(); }

int CPrintRX::OpenPdfFile() {
  dpi = dpiY = kPdfResolution;
  pdfPageOpen = 0;
  reportedFaces_.clear();
  writeTroubleTold_ = false;
  outputFailed_ = false;
  QDir().mkpath(ResolvePath(QStringLiteral(".\\file")));
  std::unique_ptr<PageDevice> device = MakeDevice(OutputKind::PdfFile, PrinterChoice());
  pdfFile_ = device ? device->OutputFile() : QString();
  const DocumentInfo info{QStringLiteral("app"), QStringLiteral("app")};
  if (!device || !device->BeginDocument(info)) {
    ReportOutputFailure(device.get());
    return -1;
  }
  UseDevice(std::move(device));
  return 0;
}

int CPrintRX::StartDoc() {
  if (IsPdf()) return 0;
  if (!device_ || !device_->BeginDocument(DocumentInfo{AppTitle(), QStringLiteral("app")})) {
    // A document whose file cannot be made is said once, with its cause;
    // the run then prints nothing and claims nothing.
    if (device_) ReportOutputFailure(device_);
    return -1;
  }
  docWidth = deviceWidth;
  docHeight = deviceHeight;
  return 0;
}

int CPrintRX::EndDoc() {
  if (IsPdf() || !device_ || !device_->IsDocumentOpen()) return outputFailed_ ? -1 : 0;
  if (!device_->EndDocument()) {
    if (!TellWriteTrouble(device_)) ShowMessage(QStringLiteral(" 打印机打开失败！ "), AppTitle(), MessageIcon::Warning);
    return -1;
  }
  return 0;
}

int CPrintRX::StartPage() {
  if (IsPdf()) {
    if (!device_ || !device_->IsDocumentOpen()) {
      if (OpenPdfFile() != 0) return -1;
    }
    const QSizeF paper = PaperOfIndex(paperIndex);
    return BeginPdfPage(int(paper.width()), int(paper.height()));
  }
  if (!device_ || !device_->BeginPage(printer_.paper)) {
    lastError = 7;
    return -1;
  }
  posY = margins.top * dpi / 72;
  posX = margins.left * dpi / 72;
  return 0;
}

int CPrintRX::BeginPdfPage(int width, int height) {
  // The size is taken only with a page that opens: the flips must match the open page.
  if (pdfPageOpen == 1) return 0;
  if (!device_ || !device_->BeginPage(QSizeF(width, height))) {
    // A disk that filled up is said as such, once, not as a window to close.
    if (!TellWriteTrouble(device_))
      ShowMessage(QStringLiteral("关闭打印窗口， 再打印！ "), AppTitle(), MessageIcon::Warning);
    return -1;
  }
  pdfPageWidth = width;
  pdfPageHeight = height;
  pdfPageOpen = 1;
  ResetPdfGraphics();
  pdfMatrix = {1, 0, 0, 1, 0, 0};
  PdfSetFont(mainFontName, 50);
  return 0;
}

int CPrintRX::EndPage() {
  if (IsPdf()) {
    EndPdfPage();
    return 0;
  }
  if (!device_) return -1;
  return device_->EndPage() ? 1 : -1;
}

void CPrintRX::EndPdfPage() {
  if (pdfPageOpen != 1) return;
  if (device_) device_->EndPage();
  pdfPageOpen = 0;
}

int CPrintRX::EndPdfDocument() {
  EndPdfPage();
  if (!device_ || !device_->IsDocumentOpen()) return -1;
  if (!device_->EndDocument()) {
    ReportOutputFailure(device_);
    return -1;
  }
  return 0;
}

void CPrintRX::DiscardOutput() {
  printerDC.Attach(nullptr);
  device_ = nullptr;
  ownDevice_.reset();
  pdfPageOpen = 0;
}

void CPrintRX::ResetPdfGraphics() {
  pdfFill_ = Qt::black;
  pdfStroke_ = Qt::black;
  pdfLineWidth_ = 1;
  pdfLineJoin_ = LineJoin::Miter;
}

bool CPrintRX::PdfReady() {
  if (pdfPageOpen != 1 || !device_) return false;
  const DeviceUnits units{72, true};
  if (!(device_->Units() == units)) device_->SetUnits(units);
  return true;
}

Pen CPrintRX::PdfPen(double width) const {
  return Pen{width, pdfStroke_, LineCap::Flat, pdfLineJoin_};
}

void CPrintRX::PdfSetFont(const QString& face, int size) {
  const int points = size / 5;
  // A font of no size is never made: the current one stays.
  if (points <= 0) return;
  const QString stripped = StripFontName(face);
  // A face that is not installed is drawn in fontconfig's substitute, so no
  // text is lost; the user hears of it once per document and face.
  if (!stripped.isEmpty() && !reportedFaces_.contains(stripped) &&
      !FontLibrary::Instance().IsInstalled(stripped)) {
    reportedFaces_.insert(stripped);
    ShowMessage(QStringLiteral("请选择其他字体文件！"), AppTitle(), MessageIcon::Warning);
  }
  pdfFont.face = stripped;
  pdfFont.emSize = points;
  pdfFont.horizontalScale = 1;
  pdfFont.weight = 400;
  pdfFont.charset = charset;
}

void CPrintRX::PdfShowText(double x, double y, const char* text, int) {
  if (!text || !PdfReady()) return;
  PdfShowRead(x, y, QString::fromUtf8(text));
}

void CPrintRX::PdfShowRead(double x, double y, const QString& text) {
  const auto& [a, b, c, d, e, f] = pdfMatrix;
  FontStyle font = pdfFont;
  font.rotation = std::atan2(b, a) * 180 / M_PI;
  // Drawn as it stands: an escaped data character is its own character.
  device_->DrawText(QPointF(a * x + c * y + e, b * x + d * y + f), TextAnchor::Baseline, font,
                    UnescapeMarkupData(text), pdfFill_);
}

void CPrintRX::PdfShowColumnGlyph(double x, double y, const QString& glyph) {
  // A glyph goes to the page as it is; one with a surrogate, a null or a
  // byte order mark goes through UTF-8 as any shown text does (which sets a
  // question mark for half a pair, ends the text at a null and drops a
  // leading mark).
  if (!PdfReady()) return;
  const bool whole = std::none_of(glyph.begin(), glyph.end(), [](QChar u) {
    return u.isSurrogate() || u.isNull() || u == QChar::ByteOrderMark;
  });
  const auto show = [&](double at, double baseline, const QString& text) {
    if (whole) PdfShowRead(at, baseline, text);
    else PdfShowText(at, baseline, text.toUtf8().constData());
  };
  const QString drawn = ColumnMarkGlyph(pdfFont.face, glyph);
  if (drawn != glyph || VerticalForm(glyph).isEmpty()) return show(x, y, drawn);
  // No vertical form in the face: the upright mark moves into place, half
  // a cell right and, but for ：；, half a cell up (y grows upwards here).
  const double half = pdfFont.emSize / 2;
  show(x + half, IsMiddleMark(glyph) ? y : y + half, glyph);
}

void CPrintRX::PdfShowTextTurned(double x, double y, const char* text, double degrees) {
  if (!text || !PdfReady()) return;
  FontStyle turned = pdfFont;
  turned.rotation = degrees;
  device_->DrawText(QPointF(x, y), TextAnchor::Baseline, turned,
                    UnescapeMarkupData(QString::fromUtf8(text)), pdfFill_);
}

void CPrintRX::PdfSetColor(int c1, int c2, int c3, int) {
  auto component = [](int c) { return c <= 0 ? 0.0 : 1.0; };
  pdfFill_ = pdfStroke_ = QColor::fromRgbF(component(c1), component(c2), component(c3));
}
