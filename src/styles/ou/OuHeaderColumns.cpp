#include "styles/ou/OuHeaderColumns.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"

namespace {

// The three vertical edges of the page's frame: its left edge, the inner
// edge of the fold band and its right edge.
struct PageEdges {
  int left;
  int band;
  int right;
  int inner;  // the inner left edge: the band's on a front page, the frame's on a back page
};

PageEdges EdgesOf(const OuLayoutValues& v, bool front) {
  if (front) {
    const int e1 = v.geometry.frontMargin, e3 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
    return {e1, e1 + 30, e3, e1 + 30};
  }
  const int e1 = v.geometry.backMargin, e3 = v.geometry.backMargin + v.geometry.frameWidth + 20;
  return {e1, e3 - 30, e3, e1};
}

enum class HeaderKind { Plain, Named, Pdf };

// Draws one header: its rules, its block and its label.
class HeaderColumn {
 public:
  HeaderColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation, HeaderKind kind)
      : c_(c),
        v_(c.values),
        slot_(slot),
        generation_(generation),
        kind_(kind),
        edges_(EdgesOf(v_, slot.front)),
        ruleTop_(v_.geometry.topMargin - 63),
        ruleFoot_(v_.geometry.frameBottom - (kind == HeaderKind::Named ? 5 : 8)) {}

  void Draw() {
    const int c = PlaceColumn();
    VerticalRule(c, kThin);
    if (kind_ == HeaderKind::Named && generation_ == v_.startGeneration) VerticalRule(c + 25, kThin);
    DrawBlockAndLabel(c);
    slot_.x = c + 5;
  }

 private:
  static constexpr int kThin = 8;
  static constexpr int kBlockWidth = 25;

  void VerticalRule(int x, int width) {
    const CPen pen(width, Qt::black);
    c_.rx.DrawLine(x, ruleTop_, x, ruleFoot_, &pen);
  }
  // Whitens the top bar's rule between two x. A PDF line takes no pen: it
  // would stroke the gap black, so the PDF colour turns white around it.
  void ClearTopBar(int from, int to) {
    CPrintRX& rx = c_.rx;
    if (rx.outputMode == 1) {
      rx.PdfSetColor(1, 1, 1, 0);
      rx.PdfLine(from, v_.topBarPos, to, v_.topBarPos, 20);
      rx.PdfSetColor(0, 0, 0, 0);
      return;
    }
    const CPen pen(20, Qt::white);
    rx.DrawLine2(from, v_.topBarPos, to, v_.topBarPos, &pen);
  }

  // The header's column x, with the rules that open its place.
  int PlaceColumn() {
    const int start = c_.StartX(slot_.front);
    if (kind_ == HeaderKind::Named) {
      int& state = c_.run.openingState;
      if (state == 1) {
        // The opening header of the start generation stands at the side's start x itself.
        state = 2;
        return start;
      }
      // A page start other than the opening header's stands 35 points
      // right of the start x, before the opening header too.
      if (slot_.x == 0) {
        const int c = start + 35;
        if (slot_.front) ClearTopBar(c + 1, edges_.right - 10);
        return c;
      }
    }
    if (slot_.x == 0) return PageStart(start + 31);
    return Running(slot_.x - 30);
  }

  int PageStart(int c) {
    if (slot_.front) {
      ClearTopBar(c + 1, edges_.right - 10);
    } else {
      ClearTopBar(c + 1, edges_.band - 9);
      VerticalRule(edges_.band - 8, 25);
    }
    return c;
  }

  int Running(int c) {
    const int x = slot_.x;
    if (c + 10 <= c_.PageFullThreshold(slot_.front)) {
      // Near the left edge the header also closes the page at its inner edge.
      ClearTopBar(edges_.inner + 9, x - 6);
      VerticalRule(x - 5, kThin);
      VerticalRule(edges_.inner + 8, 15);
    } else {
      ClearTopBar(c + 1, x - 6);
      VerticalRule(x - 5, kThin);
    }
    return c;
  }

  QString Label() const {
    const CBookText words(c_.tree, c_.config);
    const QString word =
        c_.config.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : c_.config.m_strGenerationWord;
    QString label = words.FormatNumeralCompact(generation_) + word;
    if (kind_ == HeaderKind::Named)
      label += u' ' + c_.tree.QueryGenerationName(generation_) + QStringLiteral("字辈");
    return c_.DisplayForm(label);
  }

  // The label's glyph size (printer half-dots, as GENE_FONT_WIDTH holds
  // it), made smaller where the label would not fit its block: a cell
  // column's glyph is 3 x size dots wide and each character moves the column
  // 2.3 x size dots down. The size a PDF preset sets for its own texts is
  // far too large for the block.
  static int FittedGlyph(int glyph, const QString& label, int blockHeight) {
    constexpr int kDotsPerPoint72 = CPrintRX::kPrinterResolution;  // dots per 72 points
    const int across = (kBlockWidth - 2 * 3) * kDotsPerPoint72 / (72 * 3);
    const int chars = std::max<int>(1, int(label.toUcs4().size()));
    const int down = int((blockHeight - 10) * kDotsPerPoint72 / (72 * 2.3 * chars));
    return std::max(1, std::min({glyph, across, down}));
  }

  void DrawBlockAndLabel(int c) {
    CPrintRX& rx = c_.rx;
    const QString label = Label();
    const int blockFoot = v_.geometry.topMargin + v_.nameBarPos;
    const int glyph = FittedGlyph(WToI(c_.config.m_strGeneFontWidth), label, blockFoot - ruleTop_);
    if (kind_ == HeaderKind::Pdf) {
      const POINT box[4] = {{c, ruleTop_}, {c + kBlockWidth, ruleTop_}, {c + kBlockWidth, blockFoot}, {c, blockFoot}};
      rx.PdfLabelRect(box, glyph, label, 4, MemberFlowServices());
      return;
    }
    const bool blocked = c_.config.m_nPrintGene != 1;
    if (blocked) {
      rx.GetDC()->SetTextColor(Qt::white);
      const RECT block{c, ruleTop_, c + kBlockWidth, blockFoot};
      rx.FillRect(&block, 0, 0);
    }
    const int h = rx.GlyphHeight(int(glyph * 1.2));
    const int labelY = ruleTop_ + (v_.nameBarPos + 63 - int(label.toUcs4().size()) * h) / 2;
    c_.draws.cell(rx, c, labelY, v_.columnSpacing, v_.columnChars, label, glyph, glyph, kBlockWidth);
    if (blocked) rx.GetDC()->SetTextColor(Qt::black);
  }

  const OuColumnContext& c_;
  const OuLayoutValues& v_;
  OuColumnSlot& slot_;
  int generation_;
  HeaderKind kind_;
  PageEdges edges_;
  int ruleTop_;
  int ruleFoot_;
};

}  // namespace

void DrawGenerationHeaderColumn(const OuColumnContext& c, OuColumnSlot& slot, int generation) {
  if (c.style == 9 || c.style == 10) return DrawGenerationHeaderColumnNamed(c, slot, generation);
  HeaderColumn(c, slot, generation, HeaderKind::Plain).Draw();
}

void DrawGenerationHeaderColumnNamed(const OuColumnContext& c, OuColumnSlot& slot, int generation) {
  HeaderColumn(c, slot, generation, HeaderKind::Named).Draw();
}

void DrawGenerationHeaderColumnPdf(const OuColumnContext& c, OuColumnSlot& slot, int generation) {
  HeaderColumn(c, slot, generation, HeaderKind::Pdf).Draw();
}
