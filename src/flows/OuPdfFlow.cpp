// The Ou-style PDF flow: points, y up from the page bottom; every column
// begins at the same top; full-width glyphs upright, half-width glyphs turned
// a quarter turn by the text matrix.
#include "flows/FlowRunners.h"
#include "flows/OuFlows.h"
#include "flows/RunFlow.h"
#include "flows/PrinterFlowFace.h"
#include "platform/MessageService.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"

namespace {

void ShowOuGlyph(CPrintRX& rx, double x, double y, const QString& glyph) {
  const QByteArray utf8 = glyph.toUtf8();
  rx.PdfShowText(x, y, utf8.constData());
}

bool IsOuAsciiToken(const MarkupToken& token) { return !token.text.isEmpty() && token.text[0] < u'\x80'; }

}  // namespace

FlowOutcome RunOuPdfFlow(CPrintRX& rx, const FlowArgs& args) {
  FlowOutcome out;
  const QString prepared = ApplyPrePass(args.text, PrePass::OuTwin);
  if (ExceedsMarkupLimit(prepared)) {
    ShowMessage(MarkupTooLongMessage(prepared), AppTitle());
    out.refused = true;
    return out;
  }
  const int x = args.x, columnStep = args.columnStep, perColumn = args.perColumn;
  const int glyphWidth = args.glyphWidth, glyphStep = args.glyphStep;
  const QString face = CPrintRX::StripFontName(rx.mainFontName);
  const int top = rx.pdfPageHeight - args.y - 10;
  const int stopLine = args.limitX + 5;
  int X = x, Y = top, rows = 0;
  bool stopped = false, inName = false;
  qsizetype consumed = 0;
  rx.PdfSetFont(face, glyphWidth);
  const QList<MarkupToken> tokens =
      ReadMarkup(prepared, Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun);
  const auto newColumn = [&] {
    X -= columnStep;
    Y = top;
    rows = 0;
    stopped = X <= stopLine;
  };
  for (qsizetype i = 0; i < tokens.size() && !stopped; ++i) {
    const MarkupToken& t = tokens[i];
    const MarkupToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
    consumed = t.index + t.length;
    switch (t.kind) {
      case MarkupKind::NameRunStart:
      case MarkupKind::NameRunEnd:
        inName = t.kind == MarkupKind::NameRunStart;
        rx.PdfSetFont(face, inName ? static_cast<int>(1.5 * glyphWidth) : glyphWidth);
        continue;
      case MarkupKind::BreakLetter:
      case MarkupKind::LineEnd:
        newColumn();
        continue;
      default:
        break;
    }
    if (t.fullWidth) {
      ShowOuGlyph(rx, X, ClassOfGlyph(t.text) == GlyphClass::Opening ? Y - glyphStep : Y, t.text);
    } else {
      rx.PdfSetMatrix(0, -1, 1, 0, 0, 0);
      ShowOuGlyph(rx, -Y - 5, X + 2, t.text);
      rx.PdfSetMatrix(1, 0, 0, 1, 0, 0);
    }
    Y -= glyphStep / 4;
    ++rows;
    if (rows < perColumn || !next || next->kind == MarkupKind::BreakLetter) continue;
    bool breaks;
    if (t.fullWidth) {
      breaks = IsOuAsciiToken(*next) || !IsNoLineStart(next->text) || rows >= perColumn + 1;
      if (rx.printWord2 == u"0") breaks = true;
    } else {
      breaks = !IsNoLineStart(next->text);
    }
    if (breaks) newColumn();
  }
  out.code = stopped ? 2 : 0;
  out.consumed = consumed;
  if (stopped) out.remainder = prepared.mid(consumed);
  out.result = X - 10;
  return out;
}

int FlowVerticalTextOuPdf(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OutputsUnlessRefused(
      RunFlow(rx, FlowId::OuPdf,
              FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX}),
      overflow, remainder);
}

void OuLabelColumn(CPrintRX& rx, int x, int baselineFromTop, int size, const QString& text) {
  bool overflow = false;
  QString remainder;
  FlowVerticalTextOuPdf(rx, x, baselineFromTop - 10, 0, 10, text, size, size, &overflow,
                        &remainder, nullptr, 0, 0);
}
