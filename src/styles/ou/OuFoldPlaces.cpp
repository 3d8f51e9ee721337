#include "styles/ou/OuFoldPlaces.h"

#include "pages/BookFrame.h"
#include "pages/LengthUnits.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "settings/PresetPrintValues.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuTableFrames.h"

FoldPlaces OuRunFoldPlaces(const OuOutputSettings& s) {
  const bool pdf = s.tree && s.tree->Config().m_nPrintPdf != 0;
  const PrintConfig config = s.tree ? s.tree->Config() : PrintConfig();
  const int dpi = pdf ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution;
  const OuFrameValues v = OuFrameValuesOf(OuLayoutFromForm(s.form, s.SurfaceDpi()), config, false, dpi, pdf);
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
  // Positions placed for other headings (a new folder's, for none at all)
  // go where 普通设置 places these; then as far as the run moves them.
  KeepHeadingsClear(s.form, kOuFishTailPos, kOuHallNamePos, OuPresetHeadingPlaces(s));
  const FoldPlaces places = OuRunFoldPlaces(s);
  const auto show = [&s](int id, int points) {
    if (SuMillimetresToPoints(s.form.Text(id)) != points)
      s.form.SetText(id, QString::number(PointsToWholeMillimetres(points)));
  };
  show(kOuFishTailPos, places.fishTailY);
  show(kOuHallNamePos, places.hallNameY);
}
