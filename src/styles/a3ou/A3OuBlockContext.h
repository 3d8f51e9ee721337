#pragma once
#include <QString>
#include <functional>

#include "pages/BookGeometry.h"
#include "styles/a3ou/A3OuBlockDraws.h"
#include "styles/a3ou/A3OuShortLine.h"

class CPrintRX;
class GenealogyData;
struct PrintConfig;

// The numbers an A3 Ou-style member block is laid out by: the spread's frame,
// the bands, the column measures and glyph sizes, the faces and the few
// switches. Plain values, so a settings object, a test or the driver fills
// them alike. Points unless said otherwise; glyph sizes in half device units.
struct A3OuBlockValues {
  BookGeometry geometry;   // the spread's frame: the column style's horizontal lines stop above its foot
  int nameBandHeight = 0;  // 名称栏位置: the body text starts below top + it
  int topBandY = 0;        // 顶部栏位置, an absolute y: the name column starts 10 below it
  int columnChars = 0;     // 竖行显示字数: characters a column holds
  int columnStep = 0;      // 竖行文字间距: the step of the body, name and top-band columns
  int bodySize = 0;        // 正文字号
  int nameSize = 0;        // 名称字号
  int topTextSize = 0;     // 顶部文本字号
  int frameTextSize = 0;   // the frame's text size: the column style's group and parent lines
  bool shortLine = false;  // 短线: the member block takes its short-line form
  int topPos = 0;          // [PRINT] TOP_POS: the name and top-band columns shifted right
  int suTitleHeight = 0;   // [PRINT] SU_TITLE_HEIGHT: the top-band column shifted down
  int leftDiffer2 = 0;     // [PRINT] LEFT_DIFFER_2, points: room kept at the left limit
  bool traditional = false;  // [CONTENT] FAN: names and top-band texts in traditional script
  QString headingFace;     // 题头字体2: the top-band column
  QString nameFace;        // 名称字体2: the name column
  QString dateFace;        // 日期字体2: a given text in the top band
  int lowestGeneration = 0;  // members of it have no parent in the book
  QString genealogyName;     // a top member's father text equal to it is not printed

  // ---- Derived measures.
  int RightEdge() const { return geometry.frontMargin + geometry.frameWidth + 20; }
  int HalfWidth() const { return (geometry.frameWidth + 4) / 2; }
  int FoldCentre() const { return geometry.frontMargin + HalfWidth() + 8; }
  // The rightmost column of a side starts from it.
  int TextRightLimit() const { return geometry.frontMargin + geometry.frameWidth - 45; }
  // A short-line slot: the short-line blocks take their column step from it.
  int ShortLineSlot() const { return A3OuShortLineSlot(geometry.frameWidth); }
};

// The values the print configuration holds: TOP_POS, SU_TITLE_HEIGHT,
// LEFT_DIFFER_2 (millimetres to points), FAN and the three faces. The frame's
// and the dialog's numbers stay as they are.
void A3OuBlockValuesFromConfig(A3OuBlockValues& values, const PrintConfig& config);

// What a block draws with: the print surface, the open genealogy, the run's
// print configuration (its words), the layout values and the surface routines.
// The surface, the genealogy and the configuration are held by reference
// and outlive the context.
struct A3OuBlockContext {
  A3OuBlockContext(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config, A3OuBlockValues values)
      : rx(rx), tree(tree), config(config), values(std::move(values)) {}
  // The configuration is held by reference: a temporary would not outlive it.
  A3OuBlockContext(CPrintRX&, const GenealogyData&, PrintConfig&&, A3OuBlockValues) = delete;

  CPrintRX& rx;
  const GenealogyData& tree;
  const PrintConfig& config;
  A3OuBlockValues values;
  A3OuBlockDraws draws = A3OuBlockDraws::Standard();

  // The reference glyph's width at a glyph size, points; 0 on a PDF page,
  // where no printer measures it.
  int GlyphWidth(int size) const;
  // The left limit of the body flow: left + the body glyph + LEFT_DIFFER_2 + 13.
  int BodyLimit() const;
  // A flow's left limit kept inside the frame: LEFT_DIFFER_2 gives room at
  // the left edge, and a negative one (the Su book's preset holds -15 mm)
  // would let the last columns run over the double border and off the
  // sheet. The columns stop right of the inner rule whatever it says.
  int InsideFrame(int limit) const;
  // The lowest y, points, a body column's glyph cell or hanging pause mark
  // may reach: two points above the frame's inner foot rule (8 above its
  // foot), so that a mark hanging below a full column never stands on it;
  // the glyph goes on with its mark to the next column instead.
  int BodyFloor() const;
  // The fold band of the body flows: a column starting in it would stand on
  // the fold (its centre +/- 30): from 40 left of the centre to 35 right of
  // it, moved right by the body glyph the printer measures. It is the
  // spread's, not the limit's: LEFT_DIFFER_2 gives room at the left edge and
  // leaves the fold where the frame draws it.
  FoldBand BodyFoldBand() const;
  // How many glyphs of `glyphSize` (half device units; 0: 0.86 of the top
  // text size, as the band sets its texts) a top-band column holds between
  // its first glyph's cell (A3OuTopBandCellTop) and the top band's rule: a
  // longer parent's name would cross the rule.
  int TopBandGlyphs(int glyphSize = 0) const;
  // The largest glyph size, at most the band's (0.86 of the top text size)
  // and not below the smallest legible one, at which a top-band text, broken
  // into the columns `textAt` gives at a size, keeps its first glyph's cell
  // under the frame's inner top rule and takes no more columns than its own
  // breaks give or than reach half a column step left of its first (where
  // the next member's title may stand), and at which `alsoFits` holds
  // (none: nothing else asked). A text too large for its band is set smaller
  // rather than over the frame's rules or the next member's title. The
  // column starts `below` points under 页面顶边距 + SU_TITLE_HEIGHT (a
  // negative: above it; the top band's -58).
  int TopBandSizeFor(const std::function<QString(int)>& textAt,
                     const std::function<bool(int size, const QString& columns)>& alsoFits = {},
                     int below = -58) const;
  // The count a name or top-band column is drawn with: such a text holds
  // its own column breaks, at most `ownColumn` glyphs apart, and a smaller
  // 竖行显示字数 (the body's count) would spread it glyph by glyph, a column
  // step apart, over the next members' columns and the frame's rules.
  int TextColumnCount(int ownColumn) const;
  // The text in the book's script.
  QString DisplayForm(const QString& text) const;
};
