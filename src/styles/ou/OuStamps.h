#pragma once
#include <QColor>
#include <QString>

#include "print/PageFrame.h"
#include "styles/ou/OuDecorations.h"
#include "oucolumns/OuFrameValues.h"

struct OuLayoutValues;
struct PrintConfig;

// The page-number stamps of the Ou-style layouts that print without a fold
// strip (现代版式, 表格版式, 表格配偶 and the horizontal tables, 世系版式):
// the page number, a few heading texts and, for the tables, the table's
// border and column rules, as element lists drawn by DrawPageFrame. A stamp
// works from the page side's margin M (LEFT on a front page, RIGHT on a back
// page) to M2 = M + W + 20; the tables' bottom rule lies at Bt = HIGHT + 20.

// What the stamps read besides the frame values.
struct OuStampSettings {
  int headingSize = 0;  // 顶部文本字号 / 5: the heading texts' size
  int lineGlyphs = 0;   // 竖行显示字数: glyphs a line of the lineage labels
  bool coloured = false;  // 彩色: the table rules in `colour`
  QColor colour;          // 红, 绿, 蓝
  bool outerBorder = false;       // 表格外框
  bool middlePageNumber = false;  // 中间页码
  QString hallName;        // 堂号 as typed: the stamps draw it unconverted
  QString generationWord;  // of the lineage labels; "世" when none is set
};
OuStampSettings OuStampSettingsOf(const OuLayoutValues& layout, const PrintConfig& config);

// One stamped page: its side and the number it prints (counter + 起始页码 -
// 1 on either side: the number the layouts record for its members).
struct OuStampPage {
  bool front = true;
  int pageNumber = 0;
};

// The element names the stamps add to the shared ones.
namespace frame_element {
inline const FrameElementName kStampHeading{QStringLiteral("heading")};           // 世系
inline const FrameElementName kGenerationLabel{QStringLiteral("generation label")};  // Numbered 0-27
inline const FrameElementName kColumnRule{QStringLiteral("column rule")};          // Numbered 1, 2
}  // namespace frame_element

// 现代版式: two rules above the page, the address at their right end, "-%d-"
// centred under the page.
// The rules run on this many points right of the frame's right edge
// (M + W + 20) on either face.
inline constexpr int kModernRulesPastFrame = 20;
PageFrame OuModernStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page);
// 表格版式: the table's inner border (and with 表格外框 an outer one 5 points
// outside), column rules at M + 55 and M + 110, the address and hall name
// in the book title's face, "%d" at the outer edge or near the middle.
PageFrame OuTableStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page);
// 表格配偶 and the horizontal tables: both borders, column rules at M + 55
// and M + 125 always in the colour, "%d" at the outer edge.
PageFrame OuTable2Stamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page);
// 世系版式: the hall name, "-%d-" under the page, the heading 世系 and 28
// generation labels down the margin from `firstGeneration`.
PageFrame OuLineageStamp(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page,
                         int firstGeneration);

// The stamps' kinds, for what they reach past the frame.
enum class OuStampKind { Modern, Table, Table2, Lineage };
// How far under the frame's foot (HIGHT) a stamp's page number reaches,
// points: the tables' bottom rule 20 under the foot and the number under it
// (表格版式 5, 表格配偶 20, 世系版式 10; 现代版式's 10 under the foot itself),
// its heavy digits' cells 2.5 x 5 points high on paper; on a PDF page their
// baseline 5 points under the number's y, their 12 points reaching 0.12 of
// their size under it.
int OuStampNumberBelowFoot(OuStampKind kind, bool pdf);
// How far a PDF page's one-line text of `size` points reaches under its y:
// its baseline 5 points under it, its glyphs 0.12 of their size under that.
int OuPdfLineBelowY(int size);

// The number a stamp prints on the run's current page.
int OuStampPageNumber(const OuPageRun& run);

// The decoration pairs: each member draws its stamp on the run's current
// page and logs it with the number it printed. The lineage pair takes the
// generation of its first label as its generation.
OuDecoration OuModernStampPair();
OuDecoration OuTableStampPair();
OuDecoration OuTable2StampPair();
OuDecoration OuLineageStampPair();
