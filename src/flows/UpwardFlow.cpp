#include "flows/FoldFlowDescriptions.h"
#include "flows/FoldFlowRun.h"
#include "flows/FoldFlows.h"
#include "print/GlyphWalk.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"

namespace {

// The mark that closes (or opens) a run, as it reads from the other end.
QChar Mirrored(QChar c) {
  switch (c.unicode()) {
    case u'[':
      return u']';
    case u']':
      return u'[';
    case u'{':
      return u'}';
    case u'}':
      return u'{';
    default:
      return c;
  }
}

// The text from its last glyph to its first. A character outside the Basic
// Multilingual Plane stays one glyph, CR LF stays CR LF, and run marks swap
// so that a name or brace run reads as a run in either order; reversing twice
// gives the text back.
QString ReversedByGlyph(const QString& text) {
  QString reversed;
  reversed.reserve(text.size());
  qsizetype end = text.size();
  while (end > 0) {
    qsizetype start = GlyphBoundaryAtOrBefore(text, end - 1);
    if (text[start] == u'\n' && start > 0 && text[start - 1] == u'\r') --start;
    const QString glyph = text.mid(start, end - start);
    reversed += glyph.size() == 1 ? QString(Mirrored(glyph[0])) : glyph;
    end = start;
  }
  return reversed;
}

}  // namespace

FlowOutcome RunUpwardFlow(CPrintRX& rx, const FlowArgs& args) {
  // No length limit: the text is walked whatever its length.
  const QString prepared = ReversedByGlyph(ApplyPrePass(args.text, PrePass::VerticalMember));
  return RunPreparedOnPrinter(rx, fold_flows::Upward(args.foldWidth), args, prepared);
}
