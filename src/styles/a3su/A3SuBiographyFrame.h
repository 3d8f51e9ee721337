#pragma once
#include <QString>

#include "pages/SpreadFrame.h"
#include "print/PageFrame.h"
#include "vertical/SuFrames.h"

class A3SuOutputSettings;
class GenealogyData;

// What the biography frame of an A3 Su-style sheet reads, gathered once per
// run: the spread sheet's values (the frame on the sheet, fold texts,
// rules) and the Su pages' values its heading and generation labels read.
struct A3SuFrameValues {
  spread_frame::SheetValues sheet;
  SuFrameValues su;
  bool pagesBothSides = true;  // 页码正反面显示
  bool pdf = false;
  // The book title the fold shows: the 家谱名称 heading, the genealogy's
  // name when it is empty.
  QString bookTitle;
};

A3SuFrameValues A3SuFrameValuesOf(const A3SuOutputSettings& settings, const GenealogyData& tree);

// The book page numbers of sheet `sheet` (counted from 1) as the frame
// prints them, right half first; empty when no page numbers are printed.
struct A3SuSheetNumbers {
  QString right;
  QString left;
};
A3SuSheetNumbers A3SuSheetNumbersOf(const A3SuFrameValues& v, int sheet);

// The biography frame of sheet `sheet`: the spread sheet with the heading
// over its first column (unless the page says none), the heading rule and
// the five generation label boxes at its right edge; the printer form or,
// in PDF output, the PDF form (the border as two polylines, reverse-video
// label boxes, the PDF fish tail).
PageFrame A3SuBiographyFrame(const A3SuFrameValues& v, const SuFramePage& page, int sheet);

// Where the biography frame's generation label box of a band (0 to 4)
// stands, points: the box as filled on a PDF sheet; the printer outlines it
// 3 points outside.
using A3SuBiographyLabelBox = su_frame::LabelBoxSpan;
A3SuBiographyLabelBox A3SuBiographyLabelBoxOf(const SuFrameValues& su, int band);
// Whether the bands are too low for their label boxes: a box (with its
// printer outline) reaching the next band's box or the frame's inner foot
// rule sets the boxes, their labels and the rules on one another. The run
// refuses 页面高度 then, before anything is drawn.
bool A3SuBiographyLabelBoxesOverrunBands(const SuFrameValues& su, bool pdf);

namespace frame_element {
inline const FrameElementName kA3SuHeadingRule{QStringLiteral("heading rule")};
}  // namespace frame_element
