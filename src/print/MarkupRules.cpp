#include "print/MarkupRules.h"

#include <utility>

namespace {

using Pair = std::pair<const char16_t*, const char16_t*>;

constexpr Pair kBlockPairs[] = {{u",", u"，"}, {u";", u"；"}, {u")", u"）"}, {u"(", u"（"},
                                {u":", u"："}, {u"!", u"！"}, {u"?", u"？"}};
constexpr Pair kOuTwinPairs[] = {{u",", u"，"}, {u";", u"；"}, {u")", u"）"}, {u"(", u"（"},
                                 {u":", u"："}};
constexpr Pair kQuotePairs[] = {{u"“", u"『"}, {u"”", u"』"}};
constexpr Pair kPageIndexPairs[] = {{u",", u"，"}, {u";", u"；"}, {u")", u"︶"}, {u"(", u"︵"},
                                    {u"）", u"︶"}, {u"（", u"︵"}, {u":", u"："}, {u"!", u"！"},
                                    {u"?", u"？"}, {u"“", u"『"}, {u"”", u"』"}};

template <std::size_t N>
void ReplaceAll(QString& text, const Pair (&pairs)[N]) {
  for (const Pair& p : pairs) text.replace(QString::fromUtf16(p.first), QString::fromUtf16(p.second));
}

bool IsOneOf(const QString& glyph, const char16_t* set) {
  return glyph.size() == 1 && QString::fromUtf16(set).contains(glyph[0]);
}

}  // namespace

QString ApplyPrePass(QString text, PrePass pass) {
  switch (pass) {
    case PrePass::HorizontalBlock: ReplaceAll(text, kBlockPairs); break;
    case PrePass::VerticalMember:
      ReplaceAll(text, kBlockPairs);
      ReplaceAll(text, kQuotePairs);
      break;
    case PrePass::PageIndex: ReplaceAll(text, kPageIndexPairs); break;
    case PrePass::OuTwin: ReplaceAll(text, kOuTwinPairs); break;
  }
  return text;
}

bool IsNoLineStart(const QString& glyph) { return IsOneOf(glyph, u"；：，。、“”《》【】『』）「」"); }
bool IsNoLineStartOfBlock(const QString& glyph) { return IsOneOf(glyph, u"；：，。、”》【】『』）「」"); }
bool IsNoLineEnd(const QString& glyph) { return IsOneOf(glyph, u"《（“"); }

bool ExceedsMarkupLimit(const QString& text) { return text.size() > kMarkupTextLimit; }

QString MarkupTooLongMessage(const QString& text) {
  return QStringLiteral("该族人信息资料超长,%1").arg(text);
}
