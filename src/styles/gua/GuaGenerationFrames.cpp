// The frames of the two layouts the form keeps hidden: the generation-name
// strip over the name-only pages and the box of the five-generation pages.
#include <algorithm>

#include "styles/gua/GuaFrames.h"

using namespace book_frame;
using namespace frame_element;
using namespace gua_frame_element;
using namespace gua_frame;

namespace {

FrameLine PenLine(int width, const QColor& colour, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Pen, width, colour};
}

// The size of the five-generation labels: `wanted`, less when the longest
// label would run into the next column. A bold line has no PDF form: its
// full-width glyphs are twice its width on either output.
int BoldLabelSize(const GuaFramePage& page, int column, int wanted) {
  int longest = 0;
  for (const QString& label : page.headings) longest = std::max(longest, int(label.size()));
  if (longest == 0) return wanted;
  return std::max(1, std::min(wanted, (column - 6) / (2 * longest)));
}

}  // namespace

PageFrame GuaGenerationStripFrame(const GuaFrameInputs& in, const GuaFramePage& page) {
  PageFrame f;
  const int t = in.geometry.topMargin, xl = page.front ? in.geometry.frontMargin : in.geometry.backMargin,
            xr = xl + in.geometry.frameWidth + 20;
  // Fixed pens: the strip is always black, whatever the configuration's widths.
  const QColor black(0, 0, 0);
  f.Add(kTopOuterRule, PenLine(25, black, xl, t - 55, xr, t - 55));
  f.Add(kTopInnerRule, PenLine(15, black, xl, t - 50, xr, t - 50));
  // The address ends 10 points before the rules' right end, clear above them.
  const int size = in.topTextGlyph / 5;
  f.Add(kAddress,
        HeavyLineEndingAt(in, in.address, xr, 10, HeavyLineAbove(in, t - 80, RuleTop(t - 55, 25), size), size));
  const int column = (xr - xl) / 5, label = in.bodyGlyph;
  for (int k = 0; k < 5; ++k) {
    const int x = xl + column * k;
    f.Add(Numbered(kLabel, k + 1),
          OneLineText(FrameText::Form::LineHeavy, page.headings[size_t(k)], x, t - 45, label, label));
    f.Add(Numbered(kGenerationName, k + 1),
          OneLineText(FrameText::Form::LineHeavy, page.names[size_t(k)], x, t - 10, label, label));
  }
  if (!in.noPageNumber) {
    const QString number = QStringLiteral("-%1-").arg(page.printedPage);
    f.Add(kFootPageNumber, OneLineText(FrameText::Form::LineHeavy, number, (xr - xl) / 2 + xl - 4 * int(number.size()),
                                       in.geometry.frameBottom + 20, 8, 5));
  }
  return f;
}

PageFrame GuaFiveGenerationFrame(const GuaFrameInputs& in, const GuaFramePage& page) {
  PageFrame f;
  const bool front = page.front;
  const int t = in.geometry.topMargin, xl = front ? in.geometry.frontMargin : in.geometry.backMargin,
            xr = xl + in.geometry.frameWidth + 20, yb = in.geometry.frameBottom + 20;
  const QColor colour = in.colour ? in.lineColour : QColor(0, 0, 0);
  // Address and hall name over the box, clear of its outer rule.
  const int size = in.topTextGlyph / 5;
  const int headY = HeavyLineAbove(in, t - 85, RuleTop(t - 55, 35), size);
  f.Add(kAddress, OneLineText(FrameText::Form::LineHeavy, in.address, xl + 10, headY, size, size));
  f.Add(kHallName, HeavyLineEndingAt(in, in.hallNameTyped, xr, 20, headY, size));
  const int column = (xr - (xl + 20)) / 6;
  const int label = BoldLabelSize(page, column, in.bodyGlyph);
  for (int k = 0; k < 6; ++k) {
    const int x = xl + column * k + 20;
    f.Add(Numbered(kLabel, k + 1), OneLineText(FrameText::Form::LineBold, page.headings[size_t(k)], x, t - 35, label, label));
    if (in.generationNames)
      f.Add(Numbered(kGenerationName, k + 1),
            OneLineText(FrameText::Form::LineBold, page.names[size_t(k)], x, t - 15, label, label));
  }
  if (!in.noPageNumber) {
    // Away from the binding unless 左边页码: a back page's the other way round.
    const bool right = front != in.pageNumberLeft;
    f.Add(kFootPageNumber, OneLineText(right ? FrameText::Form::LineRight : FrameText::Form::Line,
                                    QString::number(page.printedPage), right ? xr : xl - 10, yb + 20, 8, 10));
  }
  f.Add(kOuterLeftLine, PenLine(35, colour, xl - 10, t - 55, xl - 10, yb));
  f.Add(kOuterRightLine, PenLine(35, colour, xr + 15, t - 55, xr + 15, yb));
  f.Add(kTopOuterRule, PenLine(35, colour, xl - 10, t - 55, xr + 15, t - 55));
  f.Add(kBottomOuterRule, PenLine(35, colour, xl - 10, yb, xr + 15, yb));
  f.Add(kInnerLeftLine, PenLine(15, colour, xl - 5, t - 50, xl - 5, yb - 5));
  f.Add(kInnerRightLine, PenLine(15, colour, xr + 10, t - 50, xr + 10, yb - 5));
  f.Add(kTopInnerRule, PenLine(15, colour, xl - 5, t - 50, xr + 10, t - 50));
  f.Add(kBottomInnerRule, PenLine(15, colour, xl - 5, yb - 5, xr + 10, yb - 5));
  return f;
}
