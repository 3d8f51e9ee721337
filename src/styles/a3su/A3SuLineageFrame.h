#pragma once
#include <QString>
#include <array>
#include <functional>

#include "print/PageFrame.h"
#include "styles/a3su/A3SuBiographyFrame.h"
#include "vertical/SuFrames.h"

// The two frames of the lineage style (世系苏式) of the A3 Su-style book: the
// full frame a block's first sheet gets, with the generation header columns
// at its right edge, and the continuation frame of every later sheet. Both
// are the A3 spread edited by name (its own border, two downward fish tails
// in the fold, the fold texts, the 地址 title over the heading rule) and
// both tell the member layout how wide their header columns are.

// What the lineage frames read beside the biography frame's values.
struct A3SuLineageFrameValues {
  A3SuFrameValues base;
  QString address;          // the 地址 heading as typed: the top title
  int startGeneration = 1;  // 起始世代 of the run
  int titleGlyph = 0;       // 边框文本字号: the title's name glyphs
};

// One sheet: which block it belongs to and what its texts are.
struct A3SuLineageSheet {
  bool full = true;       // the full frame (else the continuation frame)
  int generation = 1;     // the block's first generation
  QString nativePlace;    // the sheet's first member's 籍贯
  QString currentNativePlace;  // the one the fold shows (the last non-empty)
  bool generationNamed = false;  // the block's first generation has a generation name
  bool nativePlaceColumn = true;  // continuation: draw the native-place column
  std::array<QString, 5> labels;           // "第一世" ... (as formatted)
  std::array<QString, 5> generationNames;  // the stored names, bare
  QString pageText;                        // the fold's page text ("一頁" ...)
};

struct A3SuLineageFrame {
  PageFrame frame;
  int headerWidth = 0;    // what the member columns leave at the right edge
  int headerColumns = 0;  // 1 on a sheet with the generation header columns
  // Where the header columns start, the leftmost x they draw at (the inner
  // right rule on a sheet without them): texts beside a member end left of it.
  int headerLeft = 0;
};

A3SuLineageFrame A3SuLineageFrameOf(const A3SuLineageFrameValues& v, const A3SuLineageSheet& sheet);

// Where the full frame's generation label box of a band (0 to 4) stands,
// points: the box as filled on a PDF sheet; the printer outlines it 5
// points outside.
using A3SuLineageLabelBox = su_frame::LabelBoxSpan;
A3SuLineageLabelBox A3SuLineageLabelBoxOf(const SuFrameValues& su, int band);
// The lineage sheet's five bands, each a fifth of the frame's height from
// ten points above its top margin to eight above its foot; the line joining
// a band's brothers stands kA3SuLineageSiblingLineAbove points above the
// band's top. The y of that line for band 1 to 4.
inline constexpr int kA3SuLineageSiblingLineAbove = 8;
int A3SuLineageBandStep(const SuFrameValues& su);
int A3SuLineageSiblingLineY(const SuFrameValues& su, int band);
// Whether the bands are too low for their label boxes: a box (with its
// printer outline) reaching the next band's box or the frame's foot sets
// the boxes, their labels and the band rules on one another. The run
// refuses 页面高度 then, before anything is drawn.
bool A3SuLineageLabelBoxesOverrunBands(const SuFrameValues& su, bool pdf);

// The operation a frame is known by in the recorded page list: the printer
// or the PDF form of the full or the continuation frame.
QString A3SuLineageFrameOperation(bool full, bool pdf);

// The generation label of a box: "第" + numeral + "世" up to generation 10,
// numeral + "世" above.
QString A3SuLineageGenerationLabel(int generation, const QString& numeral);

namespace frame_element {
inline const FrameElementName kA3SuNativePlaceColumn{QStringLiteral("native place column")};
inline const FrameElementName kA3SuLabelInner{QStringLiteral("label box inner")};
inline const FrameElementName kA3SuGenerationLabel{QStringLiteral("generation label")};
inline const FrameElementName kA3SuGenerationName{QStringLiteral("generation name")};
inline const FrameElementName kA3SuFoldNativePlace{QStringLiteral("fold native place")};
inline const FrameElementName kA3SuFoldPageText{QStringLiteral("fold page text")};
inline const FrameElementName kA3SuTopTitle{QStringLiteral("top title")};
inline const FrameElementName kA3SuTopTitleLeft{QStringLiteral("top title left")};
inline const FrameElementName kA3SuFishTailStroke{QStringLiteral("fish tail stroke")};
}  // namespace frame_element

class A3SuOutputSettings;
class GenealogyData;

// The lineage frames' values of a run, from the form and the genealogy.
A3SuLineageFrameValues A3SuLineageFrameValuesOf(const A3SuOutputSettings& settings, const GenealogyData& tree);

// The sheet a lineage driver draws: the block starting at `generation`, its
// first member `member`, the fold's native place `currentNativePlace`, the
// run's page counter `counter` from the start page `startPage`.
A3SuLineageSheet A3SuLineageSheetOf(const GenealogyData& tree, bool full, int generation, const QString& member,
                                    const QString& currentNativePlace, int counter, int startPage);
// The same with the generation names from `generationName` (a run asks the
// genealogy once per generation, not once per sheet).
A3SuLineageSheet A3SuLineageSheetOf(const GenealogyData& tree, bool full, int generation, const QString& member,
                                    const QString& currentNativePlace, int counter, int startPage,
                                    const std::function<QString(int)>& generationName);
