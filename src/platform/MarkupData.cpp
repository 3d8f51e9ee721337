#include "platform/MarkupData.h"

#include <algorithm>
#include <string_view>

#include "platform/StoredText.h"

namespace {

constexpr std::u16string_view kMarks(kMarkupDataCharacters);
static_assert(kMarks.size() <= kLastEscapedMarkupUnit - kFirstEscapedMarkupUnit + 1);

}  // namespace

QString EscapeMarkupData(const QString& value) {
  QString out = WithoutNul(value);
  for (QChar& c : out) {
    const char16_t unit = c.unicode();
    if (unit >= kFirstEscapedMarkupUnit && unit <= kLastEscapedMarkupUnit) {
      c = QChar(QChar::ReplacementCharacter);
      continue;
    }
    const auto at = kMarks.find(unit);
    if (at != std::u16string_view::npos) c = QChar(char16_t(kFirstEscapedMarkupUnit + at));
  }
  return out;
}

QChar EscapedMarkupCharacter(QChar unit) {
  const char16_t u = unit.unicode();
  if (u < kFirstEscapedMarkupUnit || u >= kFirstEscapedMarkupUnit + kMarks.size()) return {};
  return QChar(kMarks[u - kFirstEscapedMarkupUnit]);
}

QString UnescapeMarkupData(const QString& text) {
  // Most texts hold no escaped unit: they go back as they are, uncopied.
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return !EscapedMarkupCharacter(c).isNull(); })) return text;
  QString out = text;
  for (QChar& c : out) {
    const QChar plain = EscapedMarkupCharacter(c);
    if (!plain.isNull()) c = plain;
  }
  return out;
}
