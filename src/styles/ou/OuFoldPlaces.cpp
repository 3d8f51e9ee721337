#include "styles/ou/OuFoldPlaces.h"

#include "pages/BookFrame.h"
#include "pages/LengthUnits.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "settings/PresetPrintValues.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableFrames.h"

FoldPlaces OuRunFoldPlaces(const OuOutputSettings& s) {
  const bool pdf = s.tree && s.tree->Config().m_nPrintPdf != 0;
  const PrintConfig config = s.tree ? s.tree->Config() : PrintConfig();
  const int dpi = pdf ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution;
  const OuLayoutValues layout = OuLayoutFromForm(s.form, s.SurfaceDpi());
  const OuFrameValues v = OuFrameValuesOf(layout, config, false, dpi, pdf);
  // The family layout's and the 配偶打印 styles' pages take the family frame,
  // whose PDF strip also makes room for the texts under the fish tail (the
  // page number aside: it changes from page to page).
  if (pdf && (layout.familyLayout || layout.spousePages)) {
    const OuPdfFamilyStrip strip = OuPdfFamilyStripOf(v, OuStyleWritesRangeTexts(s.style), QString());
    return {strip.values.fishTailY, strip.values.hallNameY};
  }
  // 表格世代's pages take the table frame, whose foot lies lower; the other
  // styles with a fold strip take the classic strip's rule.
  return book_frame::FoldPlacesForHeadings(s.style == 13 ? OuTableFrameValues(v) : v);
}

HeadingPlaces OuPresetHeadingPlaces(const OuOutputSettings& s) {
  const PrintConfig config = s.tree ? s.tree->Config() : PrintConfig();
  return PlaceHeadingsByLength(s.form.Text(kOuBookName), s.form.Text(kOuHallName), WToI(config.m_strBenameWidth),
                               kOuPresetFrameBottom);
}

void ShowOuRunFoldPlaces(OuOutputSettings& s) {
  if (!s.Refusal(s.SurfaceDpi()).isEmpty()) return;
  // A field that still shows what this routine made of it for earlier
  // headings starts again from the place it was set to; one changed since
  // is the place set.
  constexpr int kPlaces[] = {kOuFishTailPos, kOuHallNamePos};
  for (size_t k = 0; k < 2; ++k) {
    const QString shown = s.form.Text(kPlaces[k]);
    if (shown != s.foldPlacesShown[k] || s.foldPlacesSet[k].isEmpty()) s.foldPlacesSet[k] = shown;
    else s.form.SetText(kPlaces[k], s.foldPlacesSet[k]);
  }
  const auto remember = [&s, &kPlaces] {
    for (size_t k = 0; k < 2; ++k) s.foldPlacesShown[k] = s.form.Text(kPlaces[k]);
  };
  // Positions placed for other headings (a new folder's, for none at all)
  // go where 普通设置 places these; then as far as the run moves them.
  KeepHeadingsClear(s.form, kOuFishTailPos, kOuHallNamePos, OuPresetHeadingPlaces(s));
  const FoldPlaces places = OuRunFoldPlaces(s);
  // A place moved is shown in the whole millimetres that keep the room it
  // was moved for: the fish tail rounded down the page, the hall name up
  // it, so that the print, reading them back, keeps them as shown.
  const auto show = [&s](int id, int points, int step) {
    if (SuMillimetresToPoints(s.form.Text(id)) == points) return;
    int mm = PointsToWholeMillimetres(points);
    while (step > 0 && SuMillimetresToPoints(QString::number(mm)) < points) mm += step;
    s.form.SetText(id, QString::number(mm));
  };
  show(kOuFishTailPos, places.fishTailY, 1);
  show(kOuHallNamePos, places.hallNameY, 0);
  remember();
}
