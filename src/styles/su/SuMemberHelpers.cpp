/*
 * Answers small questions about a member by name for the Su layouts: children, portrait, distance
 * to the parent, and how a long name or a glyph is measured. The lookups go through FindMember and
 * treat a name without a record as an ordinary case, either a plain negative answer or a spouse.
 */
#include "styles/su/SuMemberHelpers.h"

#include "flows/MemberPortraits.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

bool SuMemberHasChildren(const CTreeListData& tree, const QString& name) {
  const struInfo* record = tree.FindMember(name);
  if (!record) return false;
  const auto item = tree.theMemberNodeMap.find(WToI(record->id));
  return item != tree.theMemberNodeMap.end() && item->second && item->second->firstChild;
}

// A member counts as having a portrait when the record's portrait field equals the name itself; a
// name without a record is looked up among the spouse portraits.
bool SuMemberHasPortrait(const CTreeListData& tree, const QString& name) {
  if (const struInfo* record = tree.FindMember(name)) return record->portrait == name;
  return tree.m_spousePortraits.count(name) > 0;
}

// Generations 3 and 5 give 2. A missing member or parent gives 0, which looks the same as equal
// generations.
int SuGenerationGapToParent(const CTreeListData& tree, const QString& name) {
  const struInfo* record = tree.FindMember(name);
  const struInfo* parent = record ? tree.FindMember(record->up) : nullptr;
  if (!parent) return 0;
  return WToI(record->gene) - WToI(parent->gene);
}

bool SuLoadMemberPhoto(const CTreeListData& tree, const QString& name, CDC& dc, const RECT& box) {
  if (tree.FindMember(name)) return DrawMemberPortrait(tree, name, dc, box);
  return DrawSpousePortrait(tree, name, dc, box);
}

namespace {

// The bytes a character takes in the stored UTF-8 text, as the column
// layout counts them: three for every character beyond ASCII.
int CountedBytes(char32_t c) { return c < 0x80 ? 1 : 3; }

}  // namespace

QString SuWrapLongName(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(QStringLiteral("]T"));
  if (open < 0 || close < 0 || close < open) return text;
  const QList<uint> name = text.mid(open + 1, close - open - 1).toUcs4();
  int length = 0;
  for (const char32_t c : name) length += CountedBytes(c);
  if (length <= 12) return text;
  QString wrapped = QStringLiteral("[");
  QString piece;
  int count = 0;
  for (const char32_t c : name) {
    piece += QString::fromUcs4(&c, 1);
    count += CountedBytes(c);
    // Four Chinese characters make 12; three and one ASCII character make 10 and also end a piece.
    if (count == 12 || count == 10) {
      wrapped += piece + u'T';
      piece.clear();
      count = 0;
    }
  }
  wrapped += piece;
  // `wrapped` brings its own "[", so the text before it is taken without one; the rest from "]T"
  // on is kept.
  return text.left(open) + wrapped + text.mid(close);
}

// A reference width of 100 at size 25 and 600 dpi gives 100 * 0.5 * 72 / 600 = 6 points, with
// fractions cut off. PDF output, or a dpi that cannot be divided by, gets a flat 10.
int SuGlyphWidthPoints(int referenceWidth, int dpi, int size, bool pdf) {
  if (pdf || dpi <= 0) return 10;
  return int(referenceWidth * (size / 50.0) * 72.0 / dpi);
}
