/*
 * Draws marked-up text in blocks by handing it to the shared engine, FlowBlock, with the rules of
 * a chosen variant. A public member packs its parameters into a BlockArgs and picks the printer or
 * the PDF route. The route prepares the text, fills a BlockFrame with start, steps and limits, and
 * gives the engine a painter that does the drawing. What did not fit goes back through the
 * caller's overflow and remainder pointers, and the return value is a measure in points.
 * Preparation must come first, since it may rewrite the text or refuse it.
 */
#include "platform/MessageService.h"
#include "print/BlockFlow.h"
#include "print/BlockVariants.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

// The horizontal text blocks: thin members over the block engine, each named
// by its variant, drawn by the printer face or the PDF face.

struct CPrintRX::BlockArgs {
  int x;
  int y;
  int w;
  int h;
  QString text;
  unsigned char* overflow;
  QString* remainder;
  int bottom;
  int perLine;
  int nw;
  int nh;

  // Lets a variant's font rule say which argument a glyph dimension comes from, so one rule table
  // serves calls of different sizes. The final return covers a value outside the four cases.
  int Size(GlyphArgument size) const {
    switch (size) {
      case GlyphArgument::Width: return w;
      case GlyphArgument::Height: return h;
      case GlyphArgument::NameWidth: return nw;
      case GlyphArgument::NameHeight: return nh;
    }
    return 0;
  }
};

namespace {

// The PDF forms keep y in units of the PDF face's resolution, as the printer
// forms keep it in theirs, so that lines step, meet the bottom limit and
// report their place alike.
constexpr int kPdfUnitsPerPoint = CPrintRX::kPdfResolution / 72;

class PrinterBlockPainter : public BlockPainter {
 public:
  // Keeps references only, so the device context and both fonts must outlive the painter.
  PrinterBlockPainter(CDC& dc, const LOGFONT& body, const LOGFONT& name)
      : dc_(dc), body_(body), name_(name) {}
  void Draw(const BlockGlyph& g) override { dc_.TextOut(g.x, g.y, g.text); }
  void NameRun(bool inside) override { dc_.SelectFont(inside ? name_ : body_); }
  // Measures in the font the glyph will be drawn in, whichever one is selected at that moment; the
  // selection here is scoped to this one measurement.
  int Advance(const QString& glyph, bool name) override {
    const ScopedSelection measured(dc_, name ? name_ : body_);
    return dc_.GetTextExtent(glyph).width();
  }

 private:
  CDC& dc_;
  const LOGFONT& body_;
  const LOGFONT& name_;
};

// A text that fitted clears the remainder, so a caller looping over pages does not see the rest of
// an earlier call. Either pointer may be null.
void HandBack(const BlockResult& result, unsigned char* overflow, QString* remainder) {
  if (overflow) *overflow = result.stopped ? 1 : 0;
  if (remainder) *remainder = result.stopped ? result.remainder : QString();
}

}  // namespace

// The pre-pass runs before the length check, so the limit applies to the text as it will be
// flowed. On false the user has been told, and both routes return 0 without touching overflow or
// remainder.
bool CPrintRX::PrepareBlockText(BlockMember member, BlockArgs& args) {
  const BlockVariant& variant = VariantOf(member);
  if (variant.prePass) args.text = ApplyPrePass(std::move(args.text), PrePass::HorizontalBlock);
  if (variant.lengthCheck && ExceedsMarkupLimit(args.text)) {
    ShowMessage(MarkupTooLongMessage(args.text), AppTitle());
    return false;
  }
  return true;
}

int CPrintRX::PrinterBlock(BlockMember member, BlockArgs& args) {
  if (!PrepareBlockText(member, args)) return 0;
  const BlockVariant& variant = VariantOf(member);
  // A rule's own values win and the main font's fill the gaps: a heightFactor of 0 or less takes
  // the font's ratio, and a negative weight takes its weight, so 0 counts as a weight given by the
  // rule. Sizes are cut to whole numbers: a factor of 1.5 on a height of 25 gives 37.
  auto font = [&](const BlockFontRule& rule, bool body) {
    const double ratio = rule.heightFactor > 0 ? rule.heightFactor
                         : body                ? GetBodyRatio(mainFontName)
                                               : GetNameRatio(mainFontName);
    const int weight = rule.weight >= 0 ? rule.weight
                       : body           ? static_cast<int>(GetBodyWeight(mainFontName))
                                        : static_cast<int>(GetNameWeight(mainFontName));
    LOGFONT lf = MakeFont(static_cast<int>(ratio * args.Size(rule.height)),
                          static_cast<int>(rule.widthFactor * args.Size(rule.width)), weight);
    if (rule.face) lf.lfFaceName = QString::fromUtf16(rule.face);
    return lf;
  };
  const LOGFONT body = font(variant.body, true);
  const LOGFONT name = font(variant.name, false);
  const bool title = variant.shape == BlockShape::Title;

  printerDC.SetBkMode(CDC::kTransparent);
  // A title starts in the second font; "]" turns to the body font.
  const ScopedSelection selected(printerDC, title ? name : body);
  PrinterBlockPainter painter(printerDC, body, name);
  BlockFrame frame;
  // The start point is converted to device units, while h, nh and bottom go into the frame as the
  // caller gave them.
  frame.x = ToDevice(args.x);
  frame.y = ToDevice(args.y);
  frame.bodyStep = variant.bodyStep.Of(args.h);
  frame.nameStep = args.nh;
  frame.direction = variant.direction;
  frame.perLine = args.perLine;
  frame.punctuationHangs = printWord2 == u"1";
  frame.resolution = kPrinterResolution;
  frame.bottom = args.bottom;
  if (blockRight > 0) frame.right = ToDevice(blockRight);
  // For a member row the bottom argument also serves as the largest number of lines.
  if (variant.shape == BlockShape::MemberRow) frame.maxLines = args.bottom;
  if (title) {
    // The glyphs spread evenly over the span: the first at one end, the last
    // at the other. A title of one character has no spacing to share.
    const int glyph = printerDC.GetTextExtent(QStringLiteral("孙")).width();
    const qsizetype n = args.text.size();
    // With a converted span of 1000, a glyph of 100 and four characters, the advance is 900 / 3 =
    // 300, so glyphs start at 0, 300, 600 and 900 and the last ends at 1000. The test on n also
    // keeps an empty text from dividing by -1.
    frame.fullAdvance = n > 1 ? static_cast<int>((ToDevice(args.nh - 160) - glyph) / (n - 1)) : 0;
    if (variant.direction < 0) frame.x -= glyph;  // the first glyph ends at x
  }
  const BlockResult result = FlowBlock(args.text, variant.rules, frame, painter);
  HandBack(result, args.overflow, args.remainder);
  // A member row reports how far it reached across, not down. At a resolution of 600, for example,
  // a widestX of 1200 would return 144 points.
  if (variant.shape == BlockShape::MemberRow) return result.widestX * 72 / kPrinterResolution;
  return result.YPoints(kPrinterResolution);
}

// Takes only the rules and the preparation flags from the variant; sizes come straight from the
// arguments. The direction matters for PdfSu alone.
int CPrintRX::PdfBlock(BlockMember member, BlockArgs& args, int direction) {
  if (!PrepareBlockText(member, args)) return 0;
  const BlockVariant& variant = VariantOf(member);
  const bool su = member == BlockMember::PdfSu;

  // Glyphs at their baselines in PDF points; the single-byte characters of
  // the bold form turned a quarter turn clockwise, reading down the line.
  class PdfBlockPainter : public BlockPainter {
   public:
    PdfBlockPainter(CPrintRX& rx, int w, int drop, bool turnSingleBytes)
        : rx_(rx), w_(w), drop_(drop), turn_(turnSingleBytes) {}
    void Draw(const BlockGlyph& g) override {
      // PDF y grows upwards, so the flow's downward y is subtracted from the page height. On a
      // page 842 points high, a y worth 100 points with a drop of 8 lands at 734. Dividing as
      // double keeps fractions of a point.
      const double y = rx_.pdfPageHeight - double(g.y) / kPdfUnitsPerPoint - drop_;
      if (g.fullWidth || !turn_) {
        const QByteArray utf8 = g.text.toUtf8();
        // This call takes no font, so the glyph appears in whichever one PdfSetFont set last.
        rx_.PdfShowText(g.x, y, utf8.constData());
      } else if (rx_.PdfReady()) {
        // The rotation is set on a copy, so pdfFont stays upright for the glyphs that follow.
        FontStyle turned = rx_.pdfFont;
        turned.rotation = 270;
        rx_.device_->DrawText(QPointF(g.x + 2, y + 5), TextAnchor::Baseline, turned, g.text,
                              rx_.pdfFill_);
      }
    }
    void NameRun(bool inside) override {
      // Names are set half as large again, cut to a whole size: a w of 11 gives 16. Leaving the
      // run restores w.
      rx_.PdfSetFont(rx_.mainFontName, inside ? static_cast<int>(1.5 * w_) : w_);
    }

   private:
    CPrintRX& rx_;
    int w_;
    int drop_;
    bool turn_;
  };

  PdfSetFont(mainFontName, args.w);
  PdfBlockPainter painter(*this, args.w, su ? 10 : 8, !su);
  BlockFrame frame;
  frame.x = args.x;
  // Only y is scaled up, and Draw divides it back down; x stays in points throughout. The steps
  // and bottom are used as passed, so they must already be in the finer units.
  frame.y = args.y * kPdfUnitsPerPoint;
  frame.bodyStep = args.h;
  frame.nameStep = args.nh;
  frame.perLine = args.perLine;
  frame.resolution = kPdfResolution;
  frame.bottom = args.bottom;
  if (su) {
    // Full and half width glyphs advance alike, by a third of h: 13 for an h of 40. Direction 0
    // runs with sign -1 and starts w / 5 further left; any other value runs with sign 1 from x
    // itself.
    frame.fullAdvance = frame.halfAdvance = args.h / 3;
    frame.direction = direction == 0 ? -1 : 1;
    if (direction == 0) frame.x -= args.w / 5;
  }
  const BlockResult result = FlowBlock(args.text, variant.rules, frame, painter);
  HandBack(result, args.overflow, args.remainder);
  return result.YPoints(kPdfResolution);
}

// ---- The members.

#define BLOCK_ARGS                                                                             \
  BlockArgs args {                                                                             \
    x, y, w, h, std::move(text), overflow, remainder, bottom, perLine, nw, nh                  \
  }

// BLOCK_ARGS picks up the parameters by name, so the members must keep these names. It also moves
// text away, so the parameter must not be read after it.
int CPrintRX::FlowTextBlock(int x, int y, int w, int h, QString text, unsigned char* overflow,
                            QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Block, args);
}

int CPrintRX::FlowTextBlockGua(int x, int y, int w, int h, QString text, unsigned char* overflow,
                               QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Gua, args);
}

// Takes the printer route whatever IsPdf() says; PdfFlowTextBlock is the member that draws through
// the PDF face.
int CPrintRX::FlowTextBlockPdf(int x, int y, int w, int h, QString text, unsigned char* overflow,
                               QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Pdf, args);
}

// The 0 passed as direction has no effect for PdfBold.
int CPrintRX::FlowTextBlockBold(int x, int y, int w, int h, QString text, unsigned char* overflow,
                                QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  if (IsPdf()) return PdfBlock(BlockMember::PdfBold, args, 0);
  return PrinterBlock(BlockMember::Bold, args);
}

int CPrintRX::FlowTextBlockSpaced(int x, int y, int w, int h, QString text,
                                  unsigned char* overflow, QString* remainder, int bottom,
                                  int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Spaced, args);
}

int CPrintRX::FlowTextBlockSu(int x, int y, int w, int h, QString text, unsigned char* overflow,
                              QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Su, args);
}

// The two routes space the glyphs differently: the PDF one advances by h / 3, while a printer
// title derives its advance from nh and the text length.
int CPrintRX::FlowTextBlockSu2(int x, int y, int w, int h, QString text, unsigned char* overflow,
                               QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  if (IsPdf()) return PdfBlock(BlockMember::PdfSu, args, 0);
  return PrinterBlock(BlockMember::SpreadTitleEndingAtX, args);
}

// The counterpart of FlowTextBlockSu2: direction 1 leaves x where the caller put it.
int CPrintRX::FlowTextBlockSu2B(int x, int y, int w, int h, QString text, unsigned char* overflow,
                                QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  if (IsPdf()) return PdfBlock(BlockMember::PdfSu, args, 1);
  return PrinterBlock(BlockMember::SpreadTitleFromX, args);
}

// This member and the four after it have no PDF branch, so they draw on printerDC in either mode.
int CPrintRX::FlowTextBlockPage(int x, int y, int w, int h, QString text, unsigned char* overflow,
                                QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Page, args);
}

int CPrintRX::FlowTextBlockPage2(int x, int y, int w, int h, QString text,
                                 unsigned char* overflow, QString* remainder, int bottom,
                                 int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Page2, args);
}

int CPrintRX::FlowTextBlockSuJp(int x, int y, int w, int h, QString text, unsigned char* overflow,
                                QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::SuJp, args);
}

int CPrintRX::FlowTextBlockEp2(int x, int y, int w, int h, QString text, unsigned char* overflow,
                               QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Ep2, args);
}

int CPrintRX::FlowTextBlockWide(int x, int y, int w, int h, QString text, unsigned char* overflow,
                                QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PrinterBlock(BlockMember::Wide, args);
}

// Goes to the PDF route without asking IsPdf(), with the same variant that FlowTextBlockBold uses
// there.
int CPrintRX::PdfFlowTextBlock(int x, int y, int w, int h, QString text, unsigned char* overflow,
                               QString* remainder, int bottom, int perLine, int nw, int nh) {
  BLOCK_ARGS;
  return PdfBlock(BlockMember::PdfBold, args, 0);
}

// Leaves the direction to the caller, where FlowTextBlockSu2 and FlowTextBlockSu2B fix it at 0 and
// 1.
int CPrintRX::PdfFlowTextBlockSu(int x, int y, int w, int h, QString text,
                                 unsigned char* overflow, QString* remainder, int bottom,
                                 int perLine, int nw, int nh, int direction) {
  BLOCK_ARGS;
  return PdfBlock(BlockMember::PdfSu, args, direction);
}

#undef BLOCK_ARGS
