#include "styles/sujp/SuJiapuPlacementWork.h"

#include <algorithm>
#include <utility>

#include "booktext/BlockWalkers.h"
#include "vertical/SuLayoutPolicies.h"
#include "flows/RunFlow.h"
#include "platform/NumberParse.h"
#include "pages/ColumnRoom.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/sujp/HouseBodyPitch.h"
#include "vertical/SuColumnGeometry.h"

int SuJiapuPlacementWork::LeftDiffer() const { return WToI(c.config.m_strLeftDiffer); }

int SuJiapuPlacementWork::LeftHalfColumn() const {
  return v.geometry.frontMargin + sheet.HalfWidth() - v.fishWidth + (Compact() ? 8 : 5);
}

int SuJiapuPlacementWork::GlyphWidth() const { return c.rx.GlyphWidth(v.textFontSize); }

int SuJiapuPlacementWork::ColumnOffset() const {
  const int w = sheet.HalfWidth() - v.fishWidth;
  const int step = Step();
  const int n = step > 0 ? w / step : 0;
  const int r = (w - n * step) / 2;
  return (step + 2 * r - GlyphWidth()) / 2;
}

QString SuJiapuPlacementWork::Continuation(const QString& name, int b, int g) const {
  return CBlockWalkers(c.tree, c.config, c.run.visits)
      .FindBlockContinuation(name, b, g, CBlockWalkers::Scan::LastGeneration, v.endGene);
}

std::optional<int> SuJiapuPlacementWork::ContinuationGene(const QString& name, int b, int g) const {
  const QString found = Continuation(name, b, g);
  const int cg = found.isEmpty() ? 0 : c.tree.GetMemberGene(found);
  // A member continuing outside the block has no band here: it reads as none.
  if (cg < b || cg > b + 4) return std::nullopt;
  return cg;
}

std::optional<int> SuJiapuPlacementWork::ContinuationX(std::optional<int> cg, int b, SuBlockState& block) const {
  if (!cg) return std::nullopt;
  return sheet.ClampToBand(*cg - b, block.cursors);
}

void SuJiapuPlacementWork::SetBandStart(int g, int b, int x) {
  const int o = g - b;
  if (o < 0 || o > 4) return;
  c.run.page.bandPageStart[size_t(o)] = x != 0 ? x : v.rightLimit - s.links.headerWidth;
}

int SuJiapuPlacementWork::BandStart(int g, int b) const {
  const int o = g - b;
  return o < 0 || o > 4 ? 0 : c.run.page.bandPageStart[size_t(o)];
}

CPen SuJiapuPlacementWork::Pen() const {
  const bool red = c.config.m_strDifferColor == u"0";
  return CPen(WToI(c.config.m_strLineContent), red ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// A PDF page takes its stroke colour from the surface, not from the pen.
class SjPdfColour {
 public:
  SjPdfColour(CPrintRX& rx, bool red, bool pdf) : rx_(rx), on_(red && pdf) {
    if (on_) rx_.PdfSetColor(1, 0, 0, 0);
  }
  ~SjPdfColour() {
    if (on_) rx_.PdfSetColor(0, 0, 0, 0);
  }
  SjPdfColour(const SjPdfColour&) = delete;
  SjPdfColour& operator=(const SjPdfColour&) = delete;

 private:
  CPrintRX& rx_;
  bool on_;
};

void SuJiapuPlacementWork::Line(int x1, int y1, int x2, int y2, bool second) {
  const CPen pen = Pen();
  const SjPdfColour colour(c.rx, c.config.m_strDifferColor == u"0", c.config.m_nPrintPdf != 0);
  if (second) c.rx.DrawLine2(x1, y1, x2, y2, &pen);
  else c.rx.DrawLine(x1, y1, x2, y2, &pen);
}

void SuJiapuPlacementWork::Circle(int x, int top) {
  if (c.config.m_strEllipse != u"1") return;
  const CPen pen = Pen();
  const SjPdfColour colour(c.rx, c.config.m_strDifferColor == u"0", c.config.m_nPrintPdf != 0);
  c.rx.DrawEllipse(RECT{x - 3, top, x + 3, top + 6}, &pen, 0);
}

void SuJiapuPlacementWork::ConnectToFather(int g, SuBlockState& block) {
  if (LineageStyle()) return;
  const int b = block.blockStart;
  if (g == b) {
    const int x = ConnectorX(block.columnX);
    Line(x, v.geometry.topMargin - 10, x, v.geometry.topMargin - 5, false);
    Circle(x, v.geometry.topMargin - 5);
  }
  if (g == block.lastGeneration) return;
  std::optional<int> x;
  if (block.columnX == 0) x = v.rightLimit - s.links.headerWidth - 2 + Step() / 2 + v.linkPos;
  else if (g > block.lastGeneration) x = ConnectorX(block.columnX);
  if (!x) return;
  // The line runs down the father's column: it starts below the foot of
  // his name (its last glyph), clear of it by half the pen and a little,
  // never over the name's glyphs.
  int y1 = RowTop(block.lastGeneration, b) + 5 + v.vlinkPos;
  const int fatherBand = block.lastGeneration - b;
  if (fatherBand >= 0 && fatherBand < 5 && block.nameFeet[size_t(fatherBand)] > 0)
    y1 = std::max(y1, block.nameFeet[size_t(fatherBand)] + c.LineHalfWidth() + 2);
  const int y2 = RowTop(g, b) - 23;
  // A name that reaches the child's band leaves no line to draw.
  if (y1 < y2) Line(*x, y1, *x, y2, false);
  Circle(*x, y2);
}

void SuJiapuPlacementWork::ConnectBrother(const TreeItem* brother, int g, SuBlockState& block) {
  const int b = block.blockStart;
  if (LineageStyle() || c.tree.GetMemberGene(c.tree.GetItemMemberName(brother->text)) == b + 5) return;
  const int xs = BandStart(g, b);
  const bool fresh = xs == NewSheetStart() || xs == LeftHalfStart();
  const int yh = RowTop(g, b) - 31;
  const int x = ConnectorX(block.columnX);
  Line(fresh ? xs - 12 : ConnectorX(xs), yh, x, yh, true);
  Line(x, yh, x, RowTop(g, b) - 23, false);
  Circle(x, RowTop(g, b) - 23);
}

int SuJiapuPlacementWork::Flow(int x, int y, const QString& text, QString& rest, int& state) {
  state = 0;
  rest.clear();
  if (s.flow) return s.flow(x, y - 25, text, rest, state);
  const int limit = v.geometry.frontMargin + 8 + WToI(c.config.m_strLeftDiffer2);
  const int size = SuJiapuPrinterFormSize(v, v.textFontSize);
  FlowArgs a{.x = x, .y = y - 25, .columnStep = Step(), .perColumn = v.textCount, .text = text,
             .glyphWidth = size, .glyphStep = size, .limitX = limit,
             .foldWidth = v.geometry.frameWidth, .flag = 1, .pitch = HouseBodyPitch(c.rx, v), .limitMargin = Step(),
             .bandExtension = v.fishWidth};
  // The fold band widened over the fold strip the frame draws, and the stop
  // line kept right of the frame's inner rule, whatever LEFT_DIFFER_2 and the
  // column step.
  const int middle = v.geometry.frontMargin + 8 + (v.geometry.frameWidth + 4) / 2;
  a.foldBand = BoxedFoldBandOverStrip(c.rx, FlowId::BoxedMetrics, a, middle, v.fishWidth);
  a.limitX = FlowLimitInsideFrame(limit, v.geometry.frontMargin, Step());
  return WriteOutputs(RunFlow(c.rx, FlowId::BoxedMetrics, std::move(a)), &state, &rest);
}

int SuJiapuPlacementWork::ColumnY(int g, int b) const {
  return v.geometry.topMargin + c.config.m_nSuPos + (g - b) * RowHeight() + (LineageStyle() ? 30 : 35);
}

int SuJiapuPlacementWork::DrawCarried(const QString& text, int g, int b, int& x, QString& rest) {
  int columnX = 0;
  if (x != 0) {
    columnX = Compact() ? x - GlyphWidth() - ColumnOffset() : x - Step();
  } else {
    const int right = v.geometry.frontMargin + v.geometry.frameWidth + 20;
    if (text.startsWith(QStringLiteral("[][")))
      columnX = right - 2 * Step() - 8 - (Compact() ? ColumnOffset() : 0);
    else if (Compact())
      columnX = right - ColumnOffset() - GlyphWidth() - 8;
    else {
      // A column step from the frame's inner rule (8 points in), or more at
      // a small step: the column's glyphs, a body cell wide from its x, and
      // the pause marks in their cells end two points short of the rule.
      const int cell = (2 * SuJiapuPrinterFormSize(v, v.textFontSize) * 72 + CPrintRX::kPrinterResolution - 1) /
                       CPrintRX::kPrinterResolution;
      columnX = right - 8 - std::max(Step(), cell + 2);
    }
  }
  int state = 0;
  const int before = std::exchange(c.rx.columnFloor, s.bandFloor ? s.bandFloor(g - b) : 0);
  x = Flow(columnX, ColumnY(g, b), text, rest, state);
  c.rx.columnFloor = before;
  // The next part does not begin with an empty line.
  if (rest.size() > 1 && rest.startsWith(QStringLiteral("\r\n"))) rest.remove(0, 2);
  return state;
}

int SuJiapuPlacementWork::DrawMember(const SuColumnInput& in, SuColumnState& state) {
  if (s.drawMember) return s.drawMember(in, state);
  // The run's member columns; a column stopped by them stopped at the limit.
  c.columns.DrawMemberColumn(in, state);
  return state.overflow ? 2 : 0;
}

std::optional<QString> SuJiapuPlacementWork::Compose(const QString& name, int b, int& g, const QString& ref) const {
  if (s.compose) return s.compose(name, b, g, ref);
  if (!suText_) suText_ = SuLayoutPoliciesFor(c).placement.text;
  const std::optional<QString> composed = suText_(name, b, g);
  if (!composed) return std::nullopt;
  QString text = *composed;
  if (!ref.isEmpty()) {
    const qsizetype end = text.indexOf(u']');
    text.insert(end < 0 ? 0 : end + 1, ref);
  }
  return text;
}

void SuJiapuPlacementWork::Frame(SuJiapuFrame frame, const SuPageHead& head) {
  if (s.frame) {
    s.frame(frame, head);
    return;
  }
  // The run's page hook draws the frame kind and sets the header width.
  SuPageHead framed = head;
  framed.foldedFrame = frame;
  if (!c.hooks.renderPage) {
    const bool pdf = c.config.m_nPrintPdf != 0;
    s.links.headerWidth = SuJiapuStandInHeaderWidth(frame, sheet, pdf, s.links.headerWidth,
                                                    SuNameGlyphPoints(c.rx.nameFontSize, c.rx.dpi, pdf),
                                                    WToI(c.config.m_strTextPos));
  }
  c.RenderPage(framed);
}

void SetSuJiapuMemberHooks(SuPlacementPolicy& p, const std::shared_ptr<SuJiapuPlacementWork>& w) {
  p.text = [w](const QString& name, int b, int& g) { return w->Compose(name, b, g, QString()); };
  p.drawRow = [w](const SuColumnInput& in, SuColumnState& state) {
    w->st.flowState = w->DrawMember(in, state);
    state.overflow = w->st.flowState != 0;
  };
}
