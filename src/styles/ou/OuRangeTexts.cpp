#include "styles/ou/OuRangeTexts.h"

#include "pages/BookFrame.h"
#include "styles/ou/OuFrameParts.h"

using namespace frame_element;

QString OuRangeText(const GenealogyData& tree, const PrintConfig& config, const OuFrameValues& v,
                    const OuRangeSpan& span) {
  const QString date = span.front ? v.frontDate : v.backDate;
  if (!v.rangeGenerations || (v.chineseDigits && v.noPageNumber)) return date;
  const QString lead = span.lastPage ? QStringLiteral(" ") : QString();
  const QString last = OuGenerationNumeral(tree, config, span.last) + OuGenerationWord(config);
  if (span.first == span.last) return QStringLiteral("%1%2 %3").arg(lead, last, date);
  return QStringLiteral("%1%2至%3 %4").arg(lead, OuGenerationNumeral(tree, config, span.first), last, date);
}

PageFrame OuRangeTexts(const OuFrameValues& v, const OuRangePage& page) {
  BookFrameValues strip = v;
  strip.frontDate = strip.backDate = page.rangeText;
  const PageFrame base = page.front ? BookFrontFrame(strip, page.pageNumber) : BookBackFrame(strip, page.pageNumber);
  PageFrame f;
  for (const FrameElement& e : base.Elements()) {
    if (e.name != kVolume && e.name != kDate && e.name != kFootPageNumber && e.name != kFoldPageNumber) continue;
    FrameShape shape = e.shape;
    // Written over a finished page: nothing below to stop above.
    if (auto* text = std::get_if<FrameText>(&shape)) text->limitY = 0;
    f.Add(e.name, shape);
  }
  if (v.pdf) {
    if (FrameText* volume = f.Get<FrameText>(kVolume)) volume->y += 25;
    if (FrameText* range = f.Get<FrameText>(kDate)) range->y += 40;
    if (FrameText* number = f.Get<FrameText>(kFoldPageNumber); number && v.doubleFish) number->y = v.hallNameY - 60;
    ou_frame::LowerForPdf(f, {kVolume, kDate});
  }
  return f;
}
