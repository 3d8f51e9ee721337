#include "print/PageFrame.h"

#include <algorithm>
#include <utility>

#include "platform/MarkupData.h"
#include "print/BlockVariants.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"

namespace {

const QColor kWhite(255, 255, 255);

// A Vertical frame text's glyphs step their height (size x 1.5) times 1.5,
// in the surface's dots.
int GlyphStepDots(int size) { return int(size * 1.5 * 1.5); }

void DrawLine(CPrintRX& rx, const FrameLine& l) {
  switch (l.stroke) {
    case FrameLine::Stroke::Thick:
      rx.DrawThickLine(l.from.x, l.from.y, l.to.x, l.to.y, l.width);
      break;
    case FrameLine::Stroke::Pen: {
      const CPen pen(l.width, l.colour);
      rx.DrawLine(l.from.x, l.from.y, l.to.x, l.to.y, &pen);
      break;
    }
    case FrameLine::Stroke::White: {
      const CPen pen(l.width, kWhite);
      rx.DrawLine(l.from.x, l.from.y, l.to.x, l.to.y, &pen);
      break;
    }
    case FrameLine::Stroke::Erase:
      rx.EraseThickLine(l.from.x, l.from.y, l.to.x, l.to.y, l.width);
      break;
  }
}

// The colour of the texts that follow: the printer's text colour, and in a
// PDF the PDF colour the PDF text operations fill with (white text on a
// black box would come out black on black otherwise).
void SetTextColour(CPrintRX& rx, const QColor& colour) {
  rx.GetDC()->SetTextColor(colour);
  if (rx.outputMode == 1) rx.PdfSetColor(colour.red() > 127, colour.green() > 127, colour.blue() > 127, 0);
}

void DrawFill(CPrintRX& rx, const FrameFill& f) {
  if (f.points.size() == 4) rx.FillQuad(f.points.data());
  else if (f.points.size() > 2) rx.FillPolygon(f.points.data(), int(f.points.size()));
}

void DrawBox(CPrintRX& rx, const FrameBox& b) {
  switch (b.form) {
    case FrameBox::Form::RoundFilled: rx.FillRoundRect(&b.rect, b.corner, b.corner); break;
    case FrameBox::Form::RoundOutline: rx.FrameRoundRect(&b.rect, b.corner, b.corner); break;
    case FrameBox::Form::OctagonWhite: rx.DrawOctagon(&b.rect, 0, 0, 1); break;
    case FrameBox::Form::OctagonBlack: rx.DrawOctagon(&b.rect, 0, 0, 0); break;
    case FrameBox::Form::Outline: rx.FrameRect(&b.rect, b.width); break;
    case FrameBox::Form::Filled:
      rx.FillRect(&b.rect, 0, 0);
      break;
  }
}

// The width (points) of a glyph of a text set in its printer form, in
// printer device units on a PDF page too: measured at the PDF surface's finer
// resolution the glyph would come out narrower than it is drawn.
int PrinterFormGlyphWidth(CPrintRX& rx, int size) { return PrinterFormWidth(rx.GlyphWidth(size), rx.outputMode == 1); }

// How far across its column, points, the fold-shape flow's widest glyph of
// `t` reaches: a digit or letter is turned along the column in a font 1.8
// glyph steps tall, its cell ending that far across plus the word position;
// a column spaced wider than its glyphs (a fold date) so takes more than a
// glyph width, and set back by a glyph width alone it runs onto the rule.
int FoldFlowReach(const CPrintRX& rx, const FrameText& t, int glyphWidth) {
  if (t.form != FrameText::Form::FoldFlow || rx.dpi <= 0) return glyphWidth;
  // An escaped data character is turned as its plain character is.
  const QString plain = UnescapeMarkupData(t.text);
  const bool turned =
      std::any_of(plain.begin(), plain.end(), [](QChar c) { return c != u' ' && c.unicode() < 0x2000; });
  if (!turned) return glyphWidth;
  const int dots = static_cast<int>(1.8 * t.h);
  return std::max(glyphWidth, (dots * 72 + rx.dpi - 1) / rx.dpi + rx.wordPos);
}

// Where a text with a measured offset starts. The upward flow sets its page
// numbers in their printer form in either output.
int TextX(CPrintRX& rx, const FrameText& t) {
  if (t.glyphsBack == 0 && t.centreSpan == 0) return t.x;
  const int g = t.form == FrameText::Form::Upward ? PrinterFormGlyphWidth(rx, t.measureSize)
                                                  : FoldFlowReach(rx, t, rx.GlyphWidth(t.measureSize));
  if (t.centreSpan != 0) return t.x + (t.centreSpan - g) / 2;
  return t.x - t.glyphsBack * g;
}

// What stands of a whole-or-none text `kept` glyphs of which fit: its end
// that stands on its own (a page number after a date) where that fits,
// else nothing.
QString LeftOutWhole(const FrameText& t, qsizetype kept) {
  const QString tail = t.keptWhenLeftOut.trimmed();
  return !tail.isEmpty() && t.text.endsWith(tail) && GlyphCount(tail) <= kept ? tail : QString();
}

// The text cut so that a vertical text stops above its limit.
QString FittedText(const CPrintRX& rx, const FrameText& t) {
  // A limit above the text's start is a layout that has placed the strip's
  // pieces out of order: the text is drawn whole rather than lost.
  // A turned page's column runs along x, stepping as an upright one does.
  const bool sideways = t.form == FrameText::Form::Sideways;
  const int start = sideways ? t.x : t.y;
  if (t.limitY <= start ||
      (!sideways && t.form != FrameText::Form::Vertical && t.form != FrameText::Form::VerticalGdi))
    return t.text;
  if (rx.outputMode == 1) {
    // The PDF face steps less than this whole-point measure, and a blank
    // down by a glyph height (PdfVerticalText), further than a glyph: a date
    // of spaced parts would otherwise run past its limit.
    const int advance = FrameGlyphAdvance(rx, t.w);
    if (advance <= 0) return t.text;
    const int blank = std::max(advance, t.h / 5);
    int room = t.limitY - start, kept = 0;
    for (const Glyph& g : GlyphWalk(t.text)) {
      const int step = g.text == QLatin1String(" ") ? blank : advance;
      if (step > room) break;
      room -= step;
      ++kept;
    }
    return t.wholeOrNone && kept < GlyphCount(t.text) ? LeftOutWhole(t, kept) : FirstGlyphs(t.text, kept);
  }
  // A printer steps whole dots, seldom whole points: counted in dots, as a
  // step rounded down to points would let a long text run past its limit.
  const int dots = GlyphStepDots(t.w);
  if (dots <= 0 || rx.dpi <= 0) return t.text;
  const int kept = std::max(0, (t.limitY - start) * rx.dpi / (72 * dots));
  return t.wholeOrNone && kept < GlyphCount(t.text) ? LeftOutWhole(t, kept) : FirstGlyphs(t.text, kept);
}

namespace {

// The text's glyph sizes scaled from `from` to `size`: a size equal to
// `from` becomes `size`, the others in proportion.
void ScaleGlyphs(FrameText& t, int from, int size) {
  if (size == from || from <= 0) return;
  const auto scaled = [&](int v) { return v == from ? size : v * size / from; };
  t.w = scaled(t.w);
  t.h = scaled(t.h);
  t.cellWidth = scaled(t.cellWidth);
}

// The text as it is set when raised by its glyph height: smaller where its
// glyphs would stand above the sheet (FrameText::raiseSmallest), measured
// in the face in force. Its y is where it starts.
FrameText RaisedOnTheSheet(CPrintRX& rx, const FrameText& given) {
  FrameText t = given;
  if (t.raiseByGlyphHeight == 0) return t;
  // A block is drawn in its printer form on either face, its glyphs sized
  // in printer dots: on a PDF page, measured at the PDF face's finer
  // resolution, a glyph comes out shorter than the block draws it, and the
  // raised date stood on the rule below it.
  const auto height = [&](int s) {
    const int measured = rx.GlyphHeight(s);
    if (t.form != FrameText::Form::Block || rx.outputMode != 1) return measured;
    return measured * CPrintRX::kPdfResolution / CPrintRX::kPrinterResolution;
  };
  int size = t.raiseByGlyphHeight;
  if (t.raiseSmallest > 0)
    while (size > t.raiseSmallest && height(size) > t.y) --size;
  ScaleGlyphs(t, t.raiseByGlyphHeight, size);
  t.y -= height(size);
  if (t.raiseSmallest > 0) t.y = std::max(t.y, 0);
  return t;
}

// A block set smaller where its glyphs, measured in the face in force,
// stand taller than the room under its y (FrameText::roomHeight).
FrameText FittedInItsRoom(const CPrintRX& rx, const FrameText& given) {
  FrameText t = given;
  if (t.form != FrameText::Form::Block || t.roomHeight <= 0 || t.h <= 0) return t;
  int size = t.h;
  while (size > t.roomSmallest && size > 1 && rx.BlockGlyphHeight(size) > t.roomHeight) --size;
  ScaleGlyphs(t, t.h, size);
  return t;
}

}  // namespace

void DrawTextShape(CPrintRX& rx, const FrameText& given, const FlowServices& flows) {
  FrameText t = given;
  const QString text = FittedText(rx, t);
  if (!t.cutBy.isEmpty() && (t.cutBefore || text.size() < t.text.size()) && !rx.cutTexts.contains(t.cutBy))
    rx.cutTexts << t.cutBy;
  if (text.isEmpty()) return;
  const bool ownFace = !t.face.isEmpty();
  int x = t.measureBeforeFace ? TextX(rx, t) : 0;
  const QString previous = ownFace ? rx.SetFontName(t.face) : QString();
  if (!t.measureBeforeFace) x = TextX(rx, t);
  t = FittedInItsRoom(rx, RaisedOnTheSheet(rx, t));
  const int y = t.y;
  switch (t.form) {
    case FrameText::Form::Vertical: rx.DrawVerticalText(x, y, t.step, t.count, text, t.w, t.h); break;
    case FrameText::Form::VerticalGdi: rx.DrawVerticalTextGdi(x, y, t.step, t.count, text, t.w, t.h); break;
    case FrameText::Form::CellNameSize: {
      const int nameSize = std::exchange(rx.nameFontSize, t.nameSize > 0 ? t.nameSize : rx.nameFontSize);
      rx.DrawCellColumnNameSize(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      rx.nameFontSize = nameSize;
      break;
    }
    case FrameText::Form::Columns: rx.DrawVerticalColumns(x, y, t.step, t.count, text, t.w, t.h); break;
    case FrameText::Form::ColumnsPhoto:
      rx.DrawVerticalColumnsPhoto(x, y, t.step, t.count, text, t.w, t.h, flows);
      break;
    case FrameText::Form::ColumnsSimple:
      rx.DrawVerticalColumnsSimple(x, y, t.step, t.count, text, t.w, t.h);
      break;
    case FrameText::Form::LinePlain: rx.DrawTextLinePlain(x, y, t.w, t.h, text); break;
    case FrameText::Form::Cell: rx.DrawCellColumn(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth); break;
    case FrameText::Form::Line: rx.DrawTextLine(x, y, t.w, t.h, text); break;
    case FrameText::Form::LineHeavy: rx.DrawTextLineHeavy(x, y, t.w, t.h, text); break;
    case FrameText::Form::LineMetric: rx.DrawTextLineMetric(x, y, t.w, t.h, text); break;
    case FrameText::Form::Block:
    case FrameText::Form::BlockPage: {
      unsigned char overflow = 0;
      QString remainder;
      if (t.form == FrameText::Form::Block)
        rx.FlowTextBlock(x, y, t.w, t.h, text, &overflow, &remainder, t.bottom, t.count, t.cellWidth, t.cellWidth);
      else
        rx.FlowTextBlockPage(x, y, t.w, t.h, text, &overflow, &remainder, t.bottom, t.count, t.cellWidth,
                             t.cellWidth);
      break;
    }
    case FrameText::Form::TitleLeftwards:
    case FrameText::Form::TitleRightwards: {
      unsigned char overflow = 0;
      QString remainder;
      if (t.form == FrameText::Form::TitleLeftwards)
        rx.FlowTextBlockSu2(x, y, t.w, t.h, text, &overflow, &remainder, t.bottom, t.count, t.cellWidth, t.spread);
      else
        rx.FlowTextBlockSu2B(x, y, t.w, t.h, text, &overflow, &remainder, t.bottom, t.count, t.cellWidth, t.spread);
      break;
    }
    case FrameText::Form::LineRight: rx.DrawTextRight(x, y, t.w, t.h, text); break;
    case FrameText::Form::LineFixed: rx.DrawTextLineFixed(x, y, t.w, t.h, text); break;
    case FrameText::Form::LineBold: rx.DrawTextLineBold(x, y, t.w, t.h, text); break;
    case FrameText::Form::CellMedium:
      rx.DrawCellColumnMedium(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellMediumApart:
      rx.DrawCellColumnMediumApart(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellMarked:
      rx.DrawCellColumnMarked(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellBlack:
      rx.DrawCellColumnBlack(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellHei: rx.DrawCellColumnHei(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth); break;
    case FrameText::Form::CellCompact:
      rx.DrawCellColumnCompact(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellLight:
      rx.DrawCellColumnLight(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::CellStep:
      rx.DrawCellColumnStep(x, y, t.step, t.count, text, t.w, t.h, t.cellWidth);
      break;
    case FrameText::Form::Sideways: rx.DrawVerticalTextTree(x, y, t.step, t.count, text, t.w, t.h); break;
    case FrameText::Form::Upward:
      if (flows.upward) {
        int overflow = 0;
        QString remainder;
        flows.upward(rx, x, y, t.step, t.count, text, t.w, t.h, &overflow, &remainder, nullptr, 0, t.bottom, 0);
      }
      break;
    case FrameText::Form::FoldFlow:
      if (flows.foldMetrics) {
        int overflow = 0;
        QString remainder;
        flows.foldMetrics(rx, x, y, t.step, t.count, text, t.w, t.h, &overflow, &remainder, nullptr, 0, t.bottom,
                          0);
      } else {
        rx.DrawVerticalText(x, y, t.step, t.count, text, t.w, t.h);
      }
      break;
    case FrameText::Form::SpacedRow: {
      unsigned char overflow = 0;
      QString remainder;
      rx.FlowTextBlockSpaced(x, y, t.w, t.h, text, &overflow, &remainder, t.bottom, t.count, t.cellWidth,
                             t.cellWidth);
      break;
    }
  }
  if (ownFace) rx.SetFontName(previous);
}

void DrawWave(CPrintRX& rx, const FrameWave& w, const FlowServices& flows) {
  // The row is set in its printer form: measured otherwise it would run past
  // the frame on a PDF page.
  const int glyphWidth = PrinterFormGlyphWidth(rx, w.glyph);
  // The count goes by the glyph's measure, the row by its own step: a body
  // whose measure rounds down (9.2 points on a PDF page) would run the row
  // past the frame's edge, onto the page number beside it.
  const int signs = std::min(WaveSignCount(w.span, glyphWidth), WaveSignsInSpan(w.span, w.glyph));
  if (signs <= 0) return;
  FrameText row;
  row.form = FrameText::Form::SpacedRow;
  row.text = QString(signs, QChar(0x2248));
  row.x = w.x;
  row.y = w.y;
  row.w = w.glyph;
  row.h = w.glyph;
  row.count = 100;
  row.cellWidth = w.nameGlyph;
  row.bottom = w.bottom;
  DrawTextShape(rx, row, flows);
}

}  // namespace

FrameText OneLineText(FrameText::Form form, const QString& text, int x, int y, int w, int h) {
  FrameText t;
  t.form = form;
  t.text = text;
  t.x = x;
  t.y = y;
  t.w = w;
  t.h = h;
  return t;
}

namespace {
thread_local FrameEditRecord* currentEditRecord = nullptr;
}  // namespace

FrameEditRecord::FrameEditRecord() : previous_(currentEditRecord) { currentEditRecord = this; }

FrameEditRecord::~FrameEditRecord() { currentEditRecord = previous_; }

void FrameEditRecord::Note(const FrameElementName& name, bool found) {
  if (!currentEditRecord || name.IsEmpty()) return;
  bool& any = currentEditRecord->found_[name.Text()];
  any = any || found;
}

PageFrame& PageFrame::Add(FrameElementName name, FrameShape shape) {
  elements_.push_back({std::move(name), std::move(shape)});
  return *this;
}

FrameElement* PageFrame::Find(const FrameElementName& name) {
  for (FrameElement& e : elements_)
    if (e.name == name) return &e;
  return nullptr;
}

const FrameElement* PageFrame::Find(const FrameElementName& name) const {
  for (const FrameElement& e : elements_)
    if (e.name == name) return &e;
  return nullptr;
}

bool PageFrame::Remove(const FrameElementName& name) {
  const auto gone = std::remove_if(elements_.begin(), elements_.end(),
                                   [&](const FrameElement& e) { return e.name == name; });
  const bool any = gone != elements_.end();
  FrameEditRecord::Note(name, any);
  elements_.erase(gone, elements_.end());
  return any;
}

int PageFrame::RemoveGroup(const FrameElementName& prefix) {
  const auto gone = std::remove_if(elements_.begin(), elements_.end(),
                                   [&](const FrameElement& e) { return e.name.StartsWith(prefix); });
  const int count = int(elements_.end() - gone);
  FrameEditRecord::Note(prefix, count > 0);
  elements_.erase(gone, elements_.end());
  return count;
}

bool PageFrame::Replace(const FrameElementName& name, FrameShape shape) {
  FrameElement* e = Find(name);
  FrameEditRecord::Note(name, e != nullptr);
  if (!e) return false;
  e->shape = std::move(shape);
  return true;
}

std::vector<FrameElement>::iterator PageFrame::FirstNamed(const FrameElementName& name) {
  const auto at =
      std::find_if(elements_.begin(), elements_.end(), [&](const FrameElement& e) { return e.name == name; });
  FrameEditRecord::Note(name, at != elements_.end());
  return at;
}

void PageFrame::InsertBefore(const FrameElementName& before, FrameElementName name, FrameShape shape) {
  elements_.insert(FirstNamed(before), {std::move(name), std::move(shape)});
}

void PageFrame::InsertBefore(const FrameElementName& before, const PageFrame& group) {
  elements_.insert(FirstNamed(before), group.elements_.begin(), group.elements_.end());
}

void PageFrame::Append(const PageFrame& group) {
  elements_.insert(elements_.end(), group.elements_.begin(), group.elements_.end());
}

QStringList PageFrame::Names() const {
  QStringList names;
  for (const FrameElement& e : elements_) names << e.name.Text();
  return names;
}

void DrawPageFrame(CPrintRX& rx, const PageFrame& frame, const FlowServices& flows) {
  for (const FrameElement& e : frame.Elements()) {
    std::visit(
        [&rx, &flows](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, FrameLine>) DrawLine(rx, s);
          else if constexpr (std::is_same_v<T, FrameFill>) DrawFill(rx, s);
          else if constexpr (std::is_same_v<T, FrameBox>) DrawBox(rx, s);
          else if constexpr (std::is_same_v<T, FrameText>) DrawTextShape(rx, s, flows);
          else if constexpr (std::is_same_v<T, FrameWave>) DrawWave(rx, s, flows);
          else if constexpr (std::is_same_v<T, FrameTextColour>) SetTextColour(rx, s.colour);
          else if constexpr (std::is_same_v<T, FrameFace>) rx.SetFontName(s.face);
          else if constexpr (std::is_same_v<T, FramePolyline>) rx.PdfPolyline(s.points.data(), s.width, int(s.points.size()));
          else if constexpr (std::is_same_v<T, FrameLabelBox>)
            rx.PdfLabelBox(s.points.data(), s.size, s.text, int(s.points.size()), flows,
                           s.textAt ? &*s.textAt : nullptr);
          else if constexpr (std::is_same_v<T, FramePdfColour>)
            s.white ? rx.PdfSetColor(1, 1, 1, 0) : rx.PdfSetColor(0, 0, 0, 0);
        },
        e.shape);
  }
}

QString FirstGlyphs(const QString& text, int glyphs) {
  int taken = 0;
  for (const Glyph& g : GlyphWalk(text)) {
    if (taken == glyphs) return text.left(g.index);
    ++taken;
  }
  return text;
}

int WaveSignCount(int span, int glyphWidth) {
  if (glyphWidth <= 0 || span <= 0) return 0;
  const int n = span / glyphWidth + (span % glyphWidth != 0 ? 1 : 0);
  return std::max(0, int(n * 1.5 - 4 - 8));
}

int WaveSignsInSpan(int span, int glyph) {
  const BlockVariant& row = VariantOf(BlockMember::Spaced);
  // The row's step, device units at the printer's resolution on either face.
  const int advance = row.rules.fullAdvance.Of(row.bodyStep.Of(glyph));
  if (advance <= 0 || span <= 0) return 0;
  return span * CPrintRX::kPrinterResolution / (72 * advance);
}

int FrameGlyphAdvance(const CPrintRX& rx, int size) { return rx.DeviceToPoints(GlyphStepDots(size)); }

int PrinterFormWidth(int surfaceWidth, bool pdf) {
  return pdf ? surfaceWidth * CPrintRX::kPdfResolution / CPrintRX::kPrinterResolution : surfaceWidth;
}
