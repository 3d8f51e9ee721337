#include "styles/a3ou/A3OuMemberColumns.h"

#include "flows/OuFlows.h"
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

}  // namespace

void DrawA3OuMemberColumns(const A3OuBlockContext& c, const QString& member, const QString& text,
                           A3OuBlockFlow& flow) {
  const A3OuBlockValues& v = c.values;
  CPrintRX& rx = c.rx;
  const int start = ColumnStart(v, flow.x);
  const QString broken = GenealogyData::InsertColumnBreak(EscapeMarkupData(c.tree.GetPrintName(member.trimmed())), 12);
  const QString name = u'[' + c.DisplayForm(broken) + u']';
  int nameEnd = 0;
  {
    const FaceFor nameFace(rx, v.nameFace);
    nameEnd = rx.DrawVerticalColumnsEp2(start - 10, v.topBandY + 5, v.columnStep, v.columnChars, name, v.nameSize,
                                        int(v.nameSize * 1.5));
  }
  flow.overflow = 0;
  flow.remainder.clear();
  const int bodyEnd = c.draws.body(rx, start - 10, v.top + v.nameBandHeight + 5, v.columnStep, v.columnChars, text,
                                   v.bodySize, v.bodySize, &flow.overflow, &flow.remainder, v.left + v.leftDiffer2,
                                   c.BodyFoldBand());
  // A name in two columns beside a short text.
  flow.x = name.toUcs4().size() > 6 && nameEnd < bodyEnd ? nameEnd : bodyEnd;
}

void DrawA3OuMemberColumnHeading(const A3OuBlockContext& c, const QString& member, int startX) {
  const A3OuBlockValues& v = c.values;
  const struInfo* record = c.tree.FindMember(member.trimmed());
  if (!record || WToI(record->gene) == v.lowestGeneration) return;
  const QString heading = A3OuParentRankText(c, member.trimmed(), false);
  if (heading.isEmpty()) return;
  const FaceFor headingFace(c.rx, v.headingFace);
  const int s = int(v.topTextSize * 0.86);
  c.rx.DrawVerticalColumnsBold(ColumnStart(v, startX) + v.topPos, v.top + v.suTitleHeight - 58, v.columnStep / 2,
                               v.columnChars, heading, s, s);
}
