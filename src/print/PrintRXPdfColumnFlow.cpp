#include "platform/MessageService.h"
#include "print/ColumnEngine.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"

// The PDF column flow the short columns hand a member text to in PDF mode.
// It sets the text in upright columns right to left from 8 points below y,
// turns half-width glyphs to read down the column, sets emphasis runs red,
// and stops at the limit, handing the rest back. The hanging punctuation of
// the member-text flows is theirs to add.

namespace {

constexpr Marks kFlowMarks =
    Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun;

class FlowPdfPainter : public ColumnPainter {
 public:
  FlowPdfPainter(CPrintRX& rx, int width) : rx_(rx), width_(width) {}
  int Draw(const ColumnGlyph& g) override {
    const bool red = g.runs.testFlag(Run::Emphasis);
    if (red != red_) {
      red_ = red;
      rx_.PdfSetColor(red ? 1 : 0, 0, 0, 0);
    }
    const QByteArray utf8 = g.text.toUtf8();
    if (g.fullWidth || red)
      rx_.PdfShowText(g.x, g.y, utf8.constData());
    else
      rx_.PdfShowTextTurned(g.x + 2, g.y + 5, utf8.constData(), -90);
    return 0;
  }
  void NameRun(bool inside) override {
    const int size = inside && rx_.nameFontSize > 0 ? rx_.nameFontSize : width_;
    rx_.PdfSetFont(rx_.mainFontName, size);
  }

 private:
  CPrintRX& rx_;
  int width_;
  bool red_ = false;
};

CPrintRX::PdfColumnFlow& InstalledPdfColumnFlow() {
  static CPrintRX::PdfColumnFlow flow;
  return flow;
}

}  // namespace

void CPrintRX::SetPdfColumnFlow(PdfColumnFlow flow) { InstalledPdfColumnFlow() = std::move(flow); }

int CPrintRX::FlowVerticalTextPdf3(int x, int y, int step, int count, QString text, int width,
                                   int height, bool* stopped, QString* remainder, bool*,
                                   int limit) {
  if (const PdfColumnFlow& installed = InstalledPdfColumnFlow())
    return installed(*this, x, y, step, count, std::move(text), width, height, stopped, remainder,
                     limit);
  text = ApplyPrePass(text, PrePass::VerticalMember);
  if (ExceedsMarkupLimit(text)) {
    ShowMessage(MarkupTooLongMessage(text), AppTitle());
    return 0;
  }
  PdfSetFont(mainFontName, width);
  FlowPdfPainter painter(*this, width);
  ColumnGeometry geometry;
  geometry.bodyStep = height / 5;
  geometry.nameStep = nameFontSize > 0 ? nameFontSize / 5 : height / 5;
  geometry.advance = -1;
  geometry.fixedShift = step;
  ColumnStart start;
  start.x = x;
  start.top = pdfPageHeight - y - 8;
  start.trackerX = x;
  start.columnStep = step;
  start.perColumn = count;
  start.honoured = kFlowMarks;
  start.stopAtOrLeftOf = limit + 5;
  const ColumnResult result = SetColumns(text, geometry, start, painter);
  if (stopped) *stopped = result.stopped;
  if (remainder) *remainder = result.remainder;
  return result.x;
}
