#pragma once
#include <QString>
#include <array>

#include "print/PageFrame.h"
#include "styles/sujp/HouseFrameValues.h"

// The frames of the printing-house book's sheets. A sheet is a spread of
// two book pages read right to left around a centre fold; the header
// columns (branch name, generation labels) stand at its right edge. The
// first sheet's frame is the base; the others change it by element name.

enum class HouseFrameKind {
  First,            // the sheet that opens the run's start generation
  FirstPdf,
  FirstTotal,       // with the total-generation column
  Generation,       // a sheet that opens a later generation
  GenerationPdf,
  GenerationTotal,
};

// Which frame a sheet gets: the PDF switch first, then 打印总世代, then the
// printer frame.
HouseFrameKind HouseFrameKindOf(const HouseFrameValues& v, bool firstSheet);

// The frame of that kind for the sheet whose first band is `generation`.
PageFrame HouseFrameOf(HouseFrameKind kind, const HouseFrameValues& v, int generation);
// The width the header columns take from the member area.
int HouseHeaderWidth(HouseFrameKind kind, const HouseFrameValues& v);

// The frames by name.
PageFrame HouseFirstFrame(const HouseFrameValues& v, int generation);
PageFrame HouseFirstFramePdf(const HouseFrameValues& v, int generation);
PageFrame HouseFirstFrameTotal(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFrame(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFramePdf(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFrameTotal(const HouseFrameValues& v, int generation);

// The elements the variants edit.
namespace house_frame {
inline const QString kBranchColumnLine = QStringLiteral("branch column line");
inline const QString kGenerationColumnLine = QStringLiteral("generation column line");
inline const QString kTotalColumnLine = QStringLiteral("total column line");
inline const QString kTopStripLeft = QStringLiteral("top strip left");
inline const QString kTopStripRight = QStringLiteral("top strip right");
inline const QString kBandRuleLeft = QStringLiteral("band rule left");
inline const QString kBandRuleRight = QStringLiteral("band rule right");
inline const QString kBranchName = QStringLiteral("branch name");
inline const QString kBranchNameRight = QStringLiteral("branch name right");
inline const QString kBranchNameLeft = QStringLiteral("branch name left");
inline const QString kTotalColour = QStringLiteral("total label colour");
inline const QString kTotalLabelBoxFill = QStringLiteral("total label box fill");
inline const QString kTotalLabelBox = QStringLiteral("total label box");
inline const QString kTotalLabel = QStringLiteral("total label");
inline const QString kFoldText = QStringLiteral("fold text");
inline const QString kLineageText = QStringLiteral("lineage text");
inline const QString kFoldLinesAgain = QStringLiteral("fold lines again");
inline const QString kUpperFoldLinesAgain = QStringLiteral("upper fold lines again");

// The page numbers of the sheet's right and left halves (the left empty
// when only the right is numbered); `twoPerSheet`: a sheet counts two pages
// whenever both halves are numbered.
struct HalfNumbers {
  QString right;
  QString left;
};
HalfNumbers PageNumbers(const HouseFrameValues& v, bool twoPerSheet);

// The five label boxes of a header column whose boxes' left edge is x:
// filled (white labels) or outlined (black labels), each in a rounded
// outline, the labels centred in the boxes; `glyph` the labels' size.
void AddLabelColumn(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int x, bool filled,
                    const QString& boxFill, const QString& box, const QString& label,
                    const std::array<QString, 5>& labels, int glyph, int corner = 100, int centreHeight = 87, int cellWidth = 30);
// The y offset that centres a column of `length` glyphs of size `glyph` in a
// box of `height` points, on a surface of `dpi`.
int CentredLabelOffset(int height, int glyph, int length, int dpi);
}  // namespace house_frame
