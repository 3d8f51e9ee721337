/*
 * Prepares the texts a member block sets: the printed name cut at "T" marks with a woman's mark
 * added, and the spouse field with its commas turned into the same marks.
 */
#include "styles/gua/GuaNameLines.h"

#include "store/GenealogyData.h"
#include "pages/NameWrap.h"

namespace {

constexpr int kLineBytes = 9;

int CountedLength(const QString& name) {
  int bytes = 0;
  // Three Chinese characters count 9 and stay on one line; four count 12 and are cut.
  for (const char32_t c : name.toUcs4()) bytes += c < 0x80 ? 1 : 3;
  return bytes;
}

}  // namespace

QString GuaTrimmedRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

QString SplitNameIntoLines(const QString& name) {
  if (CountedLength(name) <= kLineBytes) return name;
  return BreakByCountedBytes(name, kLineBytes, 7, true);
}

QString GuaMemberNameText(const GenealogyData& tree, const QString& name) {
  const QString text = SplitNameIntoLines(tree.GetPrintName(GuaTrimmedRight(name)));
  const QString sex = tree.GetMemberSex(name);
  if (sex != u"女") return text;
  const bool longName = tree.GetPrintName(name).toUcs4().size() >= 4;
  // Both values go into one arg call, so a percent sign in the name is not read as a place marker.
  return longName ? QStringLiteral("%1（%2）").arg(text, sex) : QStringLiteral("%1T（%2）").arg(text, sex);
}

QString GuaSpouseLines(const GenealogyData& tree, const QString& name) {
  const struInfo* member = tree.FindMember(name);
  if (!member) return {};
  QString lines = member->wife;
  lines.replace(u',', u'T');
  lines.replace(u'，', u'T');
  return lines;
}
