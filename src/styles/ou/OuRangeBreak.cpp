// The page break with the generation-range texts and the last page's texts.
#include "pages/PaperWatch.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuRangeTexts.h"

void OuPageRun::WriteRangeTexts(int generation, bool lastPage) {
  // The page's own side, whatever the caller's flag says.
  const bool front = FrontPage();
  const int last = pageLastGeneration != 0 ? pageLastGeneration : generation;
  const OuRangePage page{front, PageNumberText(),
                         OuRangeText(tree, config, frameValues, {frameGeneration, last, front, lastPage})};
  {
    const PaperWatch::FrameTexts frameTexts(rx);
    DrawPageFrame(rx, OuRangeTexts(frameValues, page), flows);
  }
  rangeLog.push_back({sequence.PageIndex(), page.rangeText, frameValues.noPageNumber ? QString() : page.pageNumber});
}

void OuPageRun::NextPageWithRange(int generation, bool* front) {
  if (style == 1) {
    NextPage(generation, front);
    return;
  }
  if (WritesRangeTexts()) WriteRangeTexts(generation, false);
  // The family frame whatever 配偶打印 says: it names the new page's first
  // generation.
  BreakPage({&decorations.family, generation, front});
}

void OuPageRun::DrawLastPageRange(int generation) {
  if (WritesRangeTexts()) WriteRangeTexts(generation, true);
}
