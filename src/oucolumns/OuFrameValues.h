#pragma once
#include <QString>

#include "pages/BookFrame.h"

class CPrintRX;
class GenealogyData;
struct OuLayoutValues;
struct PrintConfig;

// Everything the page frames of an Ou-style book read, gathered from the
// run's layout values, the book's print configuration and the surface the
// pages are drawn on: the base frame's values and what the Ou frames add.
// Points, y down; rule widths device units; glyph sizes half device units.
struct OuFrameValues : BookFrameValues {
  int topBandY = 0;       // 顶部栏位置: y of the top-band rule, from the page top
  int nameBandDepth = 0;  // 名称栏位置: depth of the name-band rule below the top margin
  bool pdf = false;       // the surface writes the PDF file
  bool hideGenerations = false;  // the genealogy was opened with 隐藏世代
  // ---- The family pages ----
  // 边框世代: the texts a family page gets when it closes name the range of
  // generations it holds.
  bool rangeGenerations = false;
  // 起始世代: the register frame heads the print's first page of it.
  int startGeneration = 0;
  // The two pictures of the picture frames' fold strip, in the picture folder.
  QString upperPicture = QStringLiteral("fold_top.jpg");
  QString lowerPicture = QStringLiteral("fold_bottom.jpg");

  // The far edge of a page (E): margin + width + 20.
  int FarEdge(bool front) const { return geometry.Margin(front) + geometry.frameWidth + 20; }
};

// The run's values: headings in the book's script where the configuration
// asks for it, the volume's length counted as typed.
OuFrameValues OuFrameValuesOf(const OuLayoutValues& layout, const PrintConfig& config, bool hideGenerations,
                              const CPrintRX& rx);
// The same for a surface of `dpi` that writes a PDF file or not, before it
// is opened (a form showing what its run will do).
OuFrameValues OuFrameValuesOf(const OuLayoutValues& layout, const PrintConfig& config, bool hideGenerations, int dpi,
                              bool pdf);

// What one page's frame shows of the run's progress: its side, the page
// number as printed, and the generation-and-date column; the other side's
// column for the same generation, which the fold strip is fitted for too,
// so that both faces of a leaf set it alike.
struct OuFramePage {
  bool front = true;
  QString pageNumber;
  QString generationDate;
  QString otherSideDate;
};

// A generation as the fold strip writes it: the compact numeral, digit by
// digit outside the numeral table (generation 0, above 216).
QString OuGenerationNumeral(const GenealogyData& tree, const PrintConfig& config, int generation);
// The generation word of the book: 世 unless the print fields name another.
QString OuGenerationWord(const PrintConfig& config);

// The generation-and-date column: " 五世 甲子年续修" from the compact
// numeral (digit by digit outside the table), the generation word and the
// side's date; empty under 隐藏世代.
QString OuGenerationDateText(const GenealogyData& tree, const PrintConfig& config, const OuFrameValues& v,
                             int generation, bool front);
