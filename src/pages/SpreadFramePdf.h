#pragma once
#include <optional>

#include "pages/SpreadFrame.h"
#include "print/PageFrame.h"

// The PDF form of an A3 spread sheet's frame: the printer form's element
// list turned into what a PDF page draws. The A3 books differ in what their
// PDF pages change, so each says which of these changes it takes; the
// elements keep their names and order.

namespace spread_frame {

struct PdfForm {
  // The double border as two closed polylines in place of its eight lines
  // and rules, drawn before everything else: the outer one 20 wide from
  // (left, top - 71) to (right, bottom), the inner one 10 wide 8 points in
  // from top - 63.
  struct Border {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  std::optional<Border> border;

  // Deeper fish tails in place of the printer's (the lower one only where
  // the frame has one), and the volume and the fold dates moved down by
  // `textDrop` so that they clear the upper one.
  struct FishTails {
    Fold fold;
    int upperY = 0;
    int lowerY = 0;
    FishTailShape shape;
    int textDrop = 0;
  };
  std::optional<FishTails> fishTails;

  // Pen lines keep their printer width (the PDF line operation would set
  // every one a point wide) and white strokes stay white (the PDF line
  // colour is black).
  bool keepStrokes = false;

  // A vertical text column set from its baseline moves down by the part of
  // its first glyph that would stand above it.
  bool columnsFromTop = false;
};

// Turns the printer form `f` into its PDF form.
void ApplyPdfForm(PageFrame& f, const PdfForm& form);

// A width in device units of the 600-dpi printer as the PDF line operation
// takes it (a sixth of a point a unit): the same width in points.
int PdfLineWidth(int deviceWidth);

}  // namespace spread_frame
