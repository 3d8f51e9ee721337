#include "print/MarkupRules.h"

#include <utility>

namespace {

// Every replacement is one character for one, and no replacement makes a
// character another one replaces: a single pass over the text gives what the
// replacements in their order give.
using Pair = std::pair<char16_t, char16_t>;

constexpr Pair kBlockPairs[] = {{u',', u'，'}, {u';', u'；'}, {u')', u'）'}, {u'(', u'（'},
                                {u':', u'：'}, {u'!', u'！'}, {u'?', u'？'}};
constexpr Pair kOuTwinPairs[] = {{u',', u'，'}, {u';', u'；'}, {u')', u'）'}, {u'(', u'（'},
                                 {u':', u'：'}};
constexpr Pair kVerticalPairs[] = {{u',', u'，'}, {u';', u'；'}, {u')', u'）'}, {u'(', u'（'},
                                   {u':', u'：'}, {u'!', u'！'}, {u'?', u'？'}, {u'“', u'『'},
                                   {u'”', u'』'}};
constexpr Pair kPageIndexPairs[] = {{u',', u'，'}, {u';', u'；'}, {u')', u'︶'}, {u'(', u'︵'},
                                    {u'）', u'︶'}, {u'（', u'︵'}, {u':', u'：'}, {u'!', u'！'},
                                    {u'?', u'？'}, {u'“', u'『'}, {u'”', u'』'}};

template <std::size_t N>
void ReplaceAll(QString& text, const Pair (&pairs)[N]) {
  // Read through the shared text; it is copied only at the first replacement.
  const QChar* read = text.constData();
  QChar* written = nullptr;
  for (qsizetype i = 0, n = text.size(); i < n; ++i) {
    const char16_t c = read[i].unicode();
    for (const Pair& p : pairs) {
      if (p.first != c) continue;
      if (!written) read = written = text.data();
      written[i] = QChar(p.second);
      break;
    }
  }
}

bool IsOneOf(const QString& glyph, const char16_t* set) {
  return glyph.size() == 1 && QStringView(set).contains(glyph[0]);
}

}  // namespace

QString ApplyPrePass(QString text, PrePass pass) {
  switch (pass) {
    case PrePass::HorizontalBlock: ReplaceAll(text, kBlockPairs); break;
    case PrePass::VerticalMember: ReplaceAll(text, kVerticalPairs); break;
    case PrePass::PageIndex: ReplaceAll(text, kPageIndexPairs); break;
    case PrePass::OuTwin: ReplaceAll(text, kOuTwinPairs); break;
  }
  return text;
}

bool IsNoColumnHead(const QString& glyph) {
  return IsOneOf(glyph, u"，。、；：？！…”’》〉」』】〕〗）］｝)]}>.,;:!?︶︸︺︼︾﹀﹂﹄﹈");
}
bool GlyphGoesOnWithItsMarks(double used, int marks, double room, int hanging) {
  int past = 0;  // the marks that would begin at or past the column's end
  for (int k = 0; k < marks; ++k)
    if (used + k >= room) ++past;
  return past > hanging;
}
bool IsNoLineStart(const QString& glyph) { return IsNoColumnHead(glyph) || IsOneOf(glyph, u"“《【『「"); }
bool IsNoLineStartOfBlock(const QString& glyph) { return IsNoColumnHead(glyph) || IsOneOf(glyph, u"【『「"); }
bool IsNoLineEnd(const QString& glyph) { return IsOneOf(glyph, u"《（“"); }
bool IsNoColumnEnd(const QString& glyph) {
  return IsOneOf(glyph, u"（《【『「“‘〔〈〖［｛([{<︵︷︹︻︽︿﹁﹃﹇");
}

bool ExceedsMarkupLimit(const QString& text) { return text.size() > kMarkupTextLimit; }

QString MarkupTooLongMessage(const QString& text) {
  return QStringLiteral("该族人信息资料超长,%1").arg(text);
}
