#pragma once
// The generation label boxes of a page's frame, as tests read them.
#include <algorithm>
#include <utility>
#include <vector>

#include "pages/BookFrame.h"

// The top and bottom of each of the frame's five label boxes ("label box 1"
// to 5), drawn as FrameLabelBox on a PDF page and FrameBox on paper; empty
// where a box is missing.
inline std::vector<std::pair<int, int>> LabelBoxSpans(const PageFrame& f, bool pdf) {
  using frame_element::kLabelBox;
  using frame_element::Numbered;
  std::vector<std::pair<int, int>> spans;
  for (int k = 1; k <= 5; ++k) {
    if (pdf) {
      const FrameLabelBox* box = f.Get<FrameLabelBox>(Numbered(kLabelBox, k));
      if (!box) return {};
      const auto [low, high] = std::minmax_element(box->points.begin(), box->points.end(),
                                                   [](const POINT& a, const POINT& b) { return a.y < b.y; });
      spans.emplace_back(low->y, high->y);
    } else {
      const FrameBox* box = f.Get<FrameBox>(Numbered(kLabelBox, k));
      if (!box) return {};
      spans.emplace_back(box->rect.top, box->rect.bottom);
    }
  }
  return spans;
}
