#include "styles/a3ou/A3OuMemberColumns.h"

#include <algorithm>
#include <optional>

#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlockContext.h"
#include "styles/a3ou/A3OuBlockTexts.h"
#include "styles/a3ou/A3OuBlocks.h"

namespace {

int ColumnStart(const A3OuBlockValues& v, int x) { return x == 0 ? v.TextRightLimit() + 30 : x - 35; }

// The surface draws in `face` for the life of the object.
class FaceFor {
 public:
  FaceFor(CPrintRX& rx, const QString& face) : rx_(rx), previous_(rx.SetFontName(face)) {}
  ~FaceFor() { rx_.SetFontName(previous_); }
  FaceFor(const FaceFor&) = delete;
  FaceFor& operator=(const FaceFor&) = delete;

 private:
  CPrintRX& rx_;
  QString previous_;
};

// The name column starts 5 points under the top band's rule and must end
// above the name band's: four glyphs a column, fewer where a large name
// size would cross that rule (its glyphs step 1.5 x 1.5 of the size, in
// 600-dpi units).
int NameGlyphsPerColumn(const A3OuBlockValues& v) {
  constexpr int kMostGlyphs = 4;
  const double advance = int(v.nameSize * 1.5 * 1.5) * 72.0 / 600;
  const int room = v.geometry.topMargin + v.nameBandHeight - 1 - (v.topBandY + 5);
  if (advance <= 0 || room < advance) return kMostGlyphs;
  return std::min(int(room / advance), kMostGlyphs);
}

// The printed name broken into its columns.
QString BrokenName(const A3OuBlockContext& c, const QString& member) {
  return GenealogyData::InsertColumnBreak(EscapeMarkupData(c.tree.GetPrintName(member.trimmed())),
                                          3 * NameGlyphsPerColumn(c.values));
}

}  // namespace

int A3OuMemberColumnsLeftEdge(const A3OuBlockContext& c, const QString& member, int x) {
  const A3OuBlockValues& v = c.values;
  const int start = ColumnStart(v, x);
  const int nameColumns = int(BrokenName(c, member).count(u'T')) + 1;
  const int nameLeft = start - 10 - (nameColumns - 1) * v.columnStep;
  // The heading runs to a second column for the rank word.
  const int headingLeft = start + v.topPos - v.columnStep / 2;
  return std::min(nameLeft, headingLeft);
}

void DrawA3OuMemberColumns(const A3OuBlockContext& c, const QString& member, const QString& text,
                           A3OuBlockFlow& flow) {
  const A3OuBlockValues& v = c.values;
  CPrintRX& rx = c.rx;
  const int start = ColumnStart(v, flow.x);
  const QString broken = BrokenName(c, member);
  const QString name = u'[' + c.DisplayForm(broken) + u']';
  int nameEnd = 0;
  {
    const FaceFor nameFace(rx, v.nameFace);
    nameEnd = rx.DrawVerticalColumnsEp2(start - 10, v.topBandY + 5, v.columnStep,
                                        c.TextColumnCount(NameGlyphsPerColumn(v)), name, v.nameSize,
                                        int(v.nameSize * 1.5));
  }
  flow.overflow = 0;
  flow.remainder.clear();
  const int bodyEnd = OutputsUnlessRefused(
      c.draws.body(rx, {.x = start - 10, .y = v.geometry.topMargin + v.nameBandHeight + 5, .columnStep = v.columnStep,
                        .perColumn = v.columnChars, .text = text, .glyphWidth = v.bodySize, .glyphStep = v.bodySize,
                        .limitX = c.InsideFrame(v.geometry.frontMargin + v.leftDiffer2),
                        .floor = c.BodyFloor(), .foldBand = c.BodyFoldBand()}),
      &flow.overflow, &flow.remainder);
  // A name in two columns beside a short text.
  flow.x = name.toUcs4().size() > 6 && nameEnd < bodyEnd ? nameEnd : bodyEnd;
}

namespace {

// Where a top-band column stands and in which face: the first column of a
// side `firstColumn` right of the text's right limit (else 35 left of the
// member's start), TOP_POS to the right or not, `below` under the frame's
// top + SU_TITLE_HEIGHT; an empty face keeps the face in force.
struct TopBandPlace {
  int firstColumn = 30;
  bool topPos = true;
  int below = -58;
  QString face;
};

void DrawTopBandColumn(const A3OuBlockContext& c, const QString& text, int startX, const TopBandPlace& place) {
  if (text.isEmpty()) return;
  const A3OuBlockValues& v = c.values;
  const int start = startX == 0 ? v.TextRightLimit() + place.firstColumn : startX - 35;
  std::optional<FaceFor> face;
  if (!place.face.isEmpty()) face.emplace(c.rx, place.face);
  const int s = int(v.topTextSize * 0.86);
  c.rx.DrawVerticalColumnsBold(start + (place.topPos ? v.topPos : 0), v.geometry.topMargin + v.suTitleHeight + place.below,
                               v.columnStep / 2, c.TextColumnCount(c.TopBandGlyphs()), text, s, s);
}

// The parent-and-rank line of a member above the lowest generation. The
// plain form prints the parent as every heading does: a name as stored
// would carry its duplicate mark (*2) onto the page.
QString MemberHeading(const A3OuBlockContext& c, const QString& member) {
  const struInfo* record = c.tree.FindMember(member.trimmed());
  if (!record || WToI(record->gene) == c.values.lowestGeneration) return {};
  return A3OuParentRankText(c, member.trimmed(), false);
}

}  // namespace

void DrawA3OuMemberColumnHeading(const A3OuBlockContext& c, const QString& member, int startX) {
  DrawTopBandColumn(c, MemberHeading(c, member), startX, {.face = c.values.headingFace});
}

void DrawMemberHeadingPlain(const A3OuBlockContext& c, const QString& member, int startX) {
  DrawTopBandColumn(c, MemberHeading(c, member), startX, {.firstColumn = 35, .topPos = false, .below = -45, .face = QString()});
}

void DrawHeadingText(const A3OuBlockContext& c, const QString& text, int startX) {
  DrawTopBandColumn(c, text, startX, {.below = -40, .face = c.values.dateFace});
}
