/*
 * Splits a text into glyph and mark tokens in one forward pass. ReadMarkup calls
 * MarkupTokenReader::Next until the end, and Next carries the open runs from token to token. At
 * each position the tests run in a fixed order: escaped data character, CR LF, single-unit mark,
 * plain glyph. LastRunMark walks by the same tests without building tokens, so a change to the
 * order or to a token's length has to be made in both. MarkupRemainder relies on the index and
 * runs that Next stored.
 */
#include "print/MarkupReader.h"

#include <utility>

#include "platform/MarkupData.h"

namespace {

struct MarkRule {
  char16_t character;
  Mark mark;
  MarkupKind kind;
};

// Single-unit marks; CR LF and the two readings of "＃" are handled apart.
constexpr MarkRule kRules[] = {
    {u'T', Mark::BreakLetter, MarkupKind::BreakLetter},
    {u'[', Mark::NameRun, MarkupKind::NameRunStart},
    {u']', Mark::NameRun, MarkupKind::NameRunEnd},
    {u'{', Mark::EmphasisRun, MarkupKind::EmphasisRunStart},
    {u'}', Mark::EmphasisRun, MarkupKind::EmphasisRunEnd},
    {u'＠', Mark::RedRun, MarkupKind::RedRunStart},
    {u'@', Mark::ReverseRun, MarkupKind::ReverseRunStart},
    {u'&', Mark::ReverseRun, MarkupKind::ReverseRunEnd},
    {u'#', Mark::BlockEnd, MarkupKind::BlockEnd},
    {u'$', Mark::ColumnTop, MarkupKind::ColumnTop},
    {u'<', Mark::SmallRun, MarkupKind::SmallRunStart},
    {u'>', Mark::SmallRun, MarkupKind::SmallRunEnd},
    {u'≤', Mark::SideRun, MarkupKind::SideRunStart},
    {u'≥', Mark::SideRun, MarkupKind::SideRunEnd},
    {u'▲', Mark::GenerationArrows, MarkupKind::ArrowUp},
    {u'▼', Mark::GenerationArrows, MarkupKind::ArrowDown},
    {u'(', Mark::SpouseRun, MarkupKind::SpouseRunStart},
    {u')', Mark::SpouseRun, MarkupKind::SpouseRunEnd},
};

// The mark kind of one unit under the honoured marks, or Glyph.
MarkupKind KindOf(char16_t unit, Marks honoured) {
  // Red runs win when both meanings are honoured: "＃" is then a RedRunEnd even with no red run
  // open, and only "#" ends the block.
  if (unit == u'＃') {
    if (honoured & Mark::RedRun) return MarkupKind::RedRunEnd;
    if (honoured & Mark::BlockEnd) return MarkupKind::BlockEnd;
    return MarkupKind::Glyph;
  }
  // Each character stands once in the table, so the first match settles it, and a mark that is not
  // honoured is a glyph.
  for (const MarkRule& rule : kRules)
    if (rule.character == unit) return (honoured & rule.mark) ? rule.kind : MarkupKind::Glyph;
  return MarkupKind::Glyph;
}

// Runs are flags, not a nesting depth: after "[[a" a single "]" ends the name run, and a closing
// mark with no open run changes nothing.
void Apply(MarkupKind kind, Runs& runs) {
  switch (kind) {
    case MarkupKind::NameRunStart: runs |= Run::Name; break;
    case MarkupKind::NameRunEnd: runs &= ~Runs(Run::Name); break;
    case MarkupKind::EmphasisRunStart: runs |= Run::Emphasis; break;
    case MarkupKind::EmphasisRunEnd: runs &= ~Runs(Run::Emphasis); break;
    case MarkupKind::RedRunStart: runs |= Run::Red; break;
    case MarkupKind::RedRunEnd: runs &= ~Runs(Run::Red); break;
    case MarkupKind::ReverseRunStart: runs |= Run::Reverse; break;
    case MarkupKind::ReverseRunEnd: runs &= ~Runs(Run::Reverse); break;
    case MarkupKind::SmallRunStart: runs |= Run::Small; break;
    case MarkupKind::SmallRunEnd: runs &= ~Runs(Run::Small); break;
    case MarkupKind::SideRunStart: runs |= Run::Side; break;
    case MarkupKind::SideRunEnd: runs &= ~Runs(Run::Side); break;
    case MarkupKind::SpouseRunStart: runs |= Run::Spouse; break;
    case MarkupKind::SpouseRunEnd: runs &= ~Runs(Run::Spouse); break;
    default: break;
  }
}

}  // namespace

QList<MarkupToken> ReadMarkup(const QString& text, Marks honoured) {
  QList<MarkupToken> tokens;
  // A token takes one UTF-16 unit at least: the list never grows (and
  // copies its tokens) on the way.
  tokens.reserve(text.size());
  MarkupTokenReader reader(text, honoured);
  while (!reader.AtEnd()) tokens.append(reader.Next());
  return tokens;
}

// Call only while AtEnd() is false, as the unit at i_ is read unchecked.
MarkupToken MarkupTokenReader::Next() {
  const QString& text = text_;
  const qsizetype i = i_;
  MarkupToken token;
  token.index = i;
  const QChar unit = text[i];
  // This test comes first so that a data value's own "[" or "T" is never taken for a mark.
  const QChar plain = EscapedMarkupCharacter(unit);
  if (!plain.isNull()) {
    token.text = QString(plain);
    token.length = 1;
    token.fullWidth = plain.unicode() >= 0x80;
  } else if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' && (honoured_ & Mark::LineEnd)) {
    token.kind = MarkupKind::LineEnd;
    token.text = QStringLiteral("\r\n");
    token.length = 2;
  } else {
    // A CR without its LF also lands here and, being in no rule, is read as a glyph.
    token.kind = KindOf(unit.unicode(), honoured_);
    if (token.kind == MarkupKind::Glyph) {
      Glyph glyph = GlyphAt(text, i);
      token.text = std::move(glyph.text);
      token.length = glyph.length;
      token.fullWidth = glyph.fullWidth();
    } else {
      token.text = QString(unit);
      token.length = 1;
    }
  }
  // The runs change before they are stored: in "[a]b" the tokens "[" and "a" carry Name, "]" and
  // "b" do not.
  Apply(token.kind, runs_);
  token.runs = runs_;
  i_ += token.length;
  return token;
}

qsizetype LastRunMark(const QString& text, qsizetype from, Marks honoured) {
  qsizetype last = -1;
  for (qsizetype i = from; i < text.size();) {
    const QChar unit = text[i];
    if (!EscapedMarkupCharacter(unit).isNull()) {
      ++i;
    } else if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' && (honoured & Mark::LineEnd)) {
      i += 2;
    } else if (const MarkupKind kind = KindOf(unit.unicode(), honoured); kind != MarkupKind::Glyph) {
      // Arrows, column tops and block ends count too, though they open no run: "a[b]T" with every
      // mark honoured gives 3, the place of "]".
      if (kind != MarkupKind::BreakLetter) last = i;
      ++i;
    } else {
      // A glyph: a surrogate pair is one (as GlyphAt reads it).
      i += unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    }
  }
  return last;
}

QString MarkupRemainder(const QString& text, const QList<MarkupToken>& tokens, qsizetype next) {
  if (next >= tokens.size()) return {};
  // A token's runs hold after it, so the state at the stop is that of the token before. For "[ab]"
  // stopped at next = 2, token "a" has Name and the result is "[b]".
  const Runs before = next > 0 ? tokens[next - 1].runs : Runs();
  QString prefix;
  if (before & Run::Name) prefix += u'[';
  if (before & Run::Small) prefix += u'<';
  // Cut from the source text, not joined from token texts, so escaped characters stay escaped for
  // the next reading.
  return prefix + text.mid(tokens[next].index);
}
