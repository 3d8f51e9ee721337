#include "styles/a3ou/A3OuMemberColumns.h"
#include "oucolumns/OuTopBandRoom.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/MarkupData.h"
#include "pages/BookFrame.h"
#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlockContext.h"
#include "styles/a3ou/A3OuBlockTexts.h"
#include "styles/a3ou/A3OuBlocks.h"
#include "styles/a3ou/A3OuLayoutValues.h"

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
// above the name band's: four glyphs a column at most, its glyphs stepping
// 1.5 x 1.5 of the size (in 600-dpi units), the rest of the name in a
// second column, which stands 2.5 x 1.5 of the size left of the first.
constexpr int kMostNameGlyphs = 4;
constexpr int kNameTop = 5;
// The name's first column stands 10 left of the member's start, which is
// 35 left of where the member before him ended; the separator between them
// stands 10 left of that end: 35 points right of the name's left edge, the
// frame's inner right rule 37 right of a side's first name.
constexpr int kNameColumnInset = 10;
constexpr int kNameWidthRoom = 35 - 2;

double NameAdvance(int size) { return int(size * 1.5 * 1.5) * 72.0 / 600; }

int NameRoom(const A3OuBlockValues& v) {
  return v.geometry.topMargin + v.nameBandHeight - 1 - (v.topBandY + kNameTop);
}

int NameGlyphsPerColumn(const A3OuBlockValues& v, int size) {
  const double advance = NameAdvance(size);
  const int room = NameRoom(v);
  if (advance <= 0 || room < advance) return 0;
  return std::min(int(room / advance), kMostNameGlyphs);
}

// A name as the band sets it: its size, the glyphs of its first column and
// the name broken into its columns.
struct BandName {
  int size = 0;
  int perColumn = 0;
  QString broken;
};

// The name at the name size where the band holds it; else set smaller, so
// that it ends above the band's rule and its glyphs stand clear of the
// separator and the frame's right rule. A name of no more glyphs than a
// column takes stands in one column, a longer one in two: a short name
// split over two columns far apart would not read as one.
BandName NameInBand(const A3OuBlockContext& c, const QString& member) {
  const A3OuBlockValues& v = c.values;
  const QString plain = c.tree.GetPrintName(member.trimmed());
  const int glyphs = int(plain.toUcs4().size());
  const auto narrow = [&](int size) { return !GlyphWiderThanColumnStep(size, c.rx.dpi, kNameWidthRoom); };
  const auto inTwoColumns = [&](int size) {
    const int perColumn = NameGlyphsPerColumn(v, size);
    return perColumn > 0 && glyphs - perColumn <= NameRoom(v) / NameAdvance(size) && narrow(size);
  };
  const auto inOneColumn = [&](int size) { return glyphs * NameAdvance(size) <= NameRoom(v) && narrow(size); };
  const bool oneColumn = glyphs <= kMostNameGlyphs;
  BandName name;
  name.size = LargestLegibleSizeThatFits(v.nameSize, c.rx.dpi, oneColumn ? std::function<bool(int)>(inOneColumn)
                                                                          : std::function<bool(int)>(inTwoColumns));
  name.perColumn = oneColumn ? kMostNameGlyphs : std::max(NameGlyphsPerColumn(v, name.size), 1);
  name.broken = GenealogyData::InsertColumnBreak(EscapeMarkupData(plain), 3 * name.perColumn);
  return name;
}

// How far left of the first column the name's second column stands.
int SecondNameColumnShift(const A3OuBlockValues& v, int size) {
  return std::max(v.columnStep, int(int(2.5 * int(size * 1.5)) * 72.0 / 600 + 0.5));
}

}  // namespace

int A3OuMemberColumnsLeftEdge(const A3OuBlockContext& c, const QString& member, int x) {
  const A3OuBlockValues& v = c.values;
  const int start = ColumnStart(v, x);
  const BandName name = NameInBand(c, member);
  const int nameColumns = int(name.broken.count(u'T')) + 1;
  const int nameLeft = start - kNameColumnInset - (nameColumns - 1) * SecondNameColumnShift(v, name.size);
  // The heading runs to a second column for the rank word.
  const int headingLeft = start + v.topPos - v.columnStep / 2;
  return std::min(nameLeft, headingLeft);
}

void DrawA3OuMemberColumns(const A3OuBlockContext& c, const QString& member, const QString& text,
                           A3OuBlockFlow& flow) {
  const A3OuBlockValues& v = c.values;
  CPrintRX& rx = c.rx;
  const int start = ColumnStart(v, flow.x);
  const BandName band = NameInBand(c, member);
  const QString name = u'[' + c.DisplayForm(band.broken) + u']';
  int nameEnd = 0;
  {
    const FaceFor nameFace(rx, v.nameFace);
    nameEnd = rx.DrawVerticalColumnsEp2(start - kNameColumnInset, v.topBandY + kNameTop, v.columnStep,
                                        c.TextColumnCount(band.perColumn), name, band.size, int(band.size * 1.5));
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
  flow.x = band.broken.contains(u'T') && nameEnd < bodyEnd ? nameEnd : bodyEnd;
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

// The text at a glyph size (A3OuBlockContext::TopBandSizeFor) is set at the
// largest size its band holds it, a side's first column left of the
// frame's inner right rule as well.
void DrawTopBandColumn(const A3OuBlockContext& c, const std::function<QString(int)>& textAt, int startX,
                       const TopBandPlace& place) {
  if (textAt(0).isEmpty()) return;
  const A3OuBlockValues& v = c.values;
  const int start = startX == 0 ? v.TextRightLimit() + place.firstColumn : startX - 35;
  const int x = start + (place.topPos ? v.topPos : 0);
  const bool pdf = c.rx.outputMode == 1;
  const int s = c.TopBandSizeFor(
      textAt,
      [&](int size, const QString&) {
        constexpr int kRuleClear = 10;  // the inner rule 8 in from the right edge, and its pen
        return startX != 0 || x + A3OuTopBandGlyphAdvance(size, pdf) <= v.RightEdge() - kRuleClear;
      },
      place.below);
  std::optional<FaceFor> face;
  if (!place.face.isEmpty()) face.emplace(c.rx, place.face);
  c.rx.DrawVerticalColumnsBold(x, v.geometry.topMargin + v.suTitleHeight + place.below, v.columnStep / 2,
                               c.TextColumnCount(c.TopBandGlyphs(s)), book_frame::FullWidthColumnsText(textAt(s)), s, s);
}

// The parent-and-rank line of a member above the lowest generation. The
// plain form prints the parent as every heading does: a name as stored
// would carry its duplicate mark (*2) onto the page.
QString MemberHeading(const A3OuBlockContext& c, const QString& member, int glyphSize) {
  const struInfo* record = c.tree.FindMember(member.trimmed());
  if (!record || WToI(record->gene) == c.values.lowestGeneration) return {};
  return A3OuParentRankText(c, member.trimmed(), false, glyphSize);
}

}  // namespace

void DrawA3OuMemberColumnHeading(const A3OuBlockContext& c, const QString& member, int startX) {
  DrawTopBandColumn(c, [&](int s) { return MemberHeading(c, member, s); }, startX, {.face = c.values.headingFace});
}

void DrawMemberHeadingPlain(const A3OuBlockContext& c, const QString& member, int startX) {
  DrawTopBandColumn(c, [&](int s) { return MemberHeading(c, member, s); }, startX,
                    {.firstColumn = 35, .topPos = false, .below = -45, .face = QString()});
}

void DrawHeadingText(const A3OuBlockContext& c, const QString& text, int startX) {
  DrawTopBandColumn(c, [&](int) { return text; }, startX, {.below = -40, .face = c.values.dateFace});
}
