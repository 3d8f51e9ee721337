#pragma once
#include <QString>

#include "pages/BookFrame.h"
#include "print/PageFrame.h"

// The frames of the five-generation pages, as element lists drawn by
// DrawPageFrame: the printed frame in its two mirror forms (fold column on
// the right of odd pages, on the left of even ones) and the smaller frame
// of the on-screen preview. Each carries five black boxes, one per
// generation band of the block, with the generation's label in white.

// The names of their own elements (the label boxes, the labels, the address
// and the fold column's headings are the book frames' names).
namespace frame_element {
inline const FrameElementName kFiveGenBottomRule{QStringLiteral("bottom rule")};
inline const FrameElementName kFiveGenFishTail{QStringLiteral("fish tail")};
inline const FrameElementName kFiveGenFishTailStroke{QStringLiteral("fish tail stroke")};
inline const FrameElementName kFiveGenFoldEdge{QStringLiteral("fold edge")};
// The short rules across the fold column, numbered by their y.
inline const FrameElementName kFiveGenFoldLine{QStringLiteral("fold line")};
inline const FrameElementName kFiveGenGenealogyName{QStringLiteral("genealogy name")};
inline const FrameElementName kFiveGenHeadingColour{QStringLiteral("heading colour")};
inline const FrameElementName kFiveGenInner{QStringLiteral("inner")};
inline const FrameElementName kFiveGenInnerBottom{QStringLiteral("inner bottom")};
inline const FrameElementName kFiveGenInnerSide{QStringLiteral("inner side")};
inline const FrameElementName kFiveGenInnerTop{QStringLiteral("inner top")};
inline const FrameElementName kFiveGenLeftRule{QStringLiteral("left rule")};
inline const FrameElementName kFiveGenOuter{QStringLiteral("outer")};
inline const FrameElementName kFiveGenRightRule{QStringLiteral("right rule")};
inline const FrameElementName kFiveGenTopRule{QStringLiteral("top rule")};
}  // namespace frame_element

struct FiveGenerationHeadings {
  QString genealogy;
  QString hallName;
  QString address;
  QString date;
  int titleSize = 30;
  int bodySize = 30;
};

// "第 一 世" ... ; a generation outside 1 ... 216 keeps only "第  世".
QString FiveGenerationLabel(int generation);

// These pages give one glyph size s per text, and the column routine moves a
// glyph 1.5 s device units down its column. Set s wide, the body face (an em
// 2.25 times the width) would stand taller than that advance and the glyphs
// of a column would run into each other; so a glyph is set s high and 2/3 s
// wide, its em filling its advance and no more.
int FiveGenerationGlyphWidth(int size);
// What a column of `glyphs` advances of glyph size `size` covers, in points.
double FiveGenerationColumnLength(int glyphs, int size);
// How wide a glyph of size `size` is set, in points.
double FiveGenerationGlyphPoints(int size);
// The largest glyph size, at most `size` and no smaller than the legible
// size, at which a column of `glyphs` is no longer than `length` points and
// its glyphs no wider than `width` points; the legible size when none is.
int FiveGenerationFittedSize(int glyphs, int size, double length, double width);
// The printed glyph sizes (printer device units) the typed 正文大小 and
// 标题大小 give the members' texts and the headings.
int FiveGenerationBodyGlyph(int bodySize);
int FiveGenerationTitleGlyph(int titleSize);
// "<field>设置不正确，请修改！" for a typed size whose printed glyphs fall
// below the smallest legible text size (the flows then break a column
// before a pause mark and set glyphs on one another); empty when both can
// be set.
QString FiveGenerationSizeRefusal(const FiveGenerationHeadings& headings);

PageFrame FiveGenerationPrintedFrame(bool oddPage, int firstGeneration, const FiveGenerationHeadings& headings);
// The preview's glyph sizes are pixels of a window of `windowDpi` dots per
// inch; the surface sets glyphs in printer units (600 dpi), so they are
// scaled to those.
int FiveGenerationPreviewGlyph(int windowPixels, int windowDpi);
PageFrame FiveGenerationPreviewFrame(int firstGeneration, const FiveGenerationHeadings& headings,
                                     int windowDpi = 96);

// The frame of the block print: the even-page frame's border with the fold
// column on the left, five boxes spread over the page, the genealogy's name
// in the fold column.
// The fold column's texts (the genealogy's name, the lineage heading) stand
// at x 45, right of its inner rule (x 40), their glyphs at most 19 points
// wide: a point clear of its fold edge (x 65).
inline constexpr int kFiveGenerationFoldTextX = 45;
inline constexpr double kFiveGenerationFoldTextRoom = 19;
PageFrame FiveGenerationLineageFrame(int firstGeneration, const FiveGenerationHeadings& headings);
