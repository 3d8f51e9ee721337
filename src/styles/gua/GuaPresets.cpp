/*
 * Fills the Gua form from a preset chosen by list position and name. The shared preset family
 * handles the form's values; the built-in entry comes back through a callback, which also gathers
 * key.ini values in one held write and works out two heading places from the titles. The held
 * write is committed last, and its result is the result of the whole preset.
 */
#include "styles/gua/GuaPresets.h"

#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"

namespace {

using S = PrintConfig;
// The generation labels of the Gua frames are set larger than the other
// books' when the genealogy prints for Adobe.
constexpr PresetPrintValue kGeneFontWidth[] = {{"GENE_FONT_WIDTH", "18", &S::m_strGeneFontWidth, "75"},
                                               {"GENE_FONT_WIDTH", "22", &S::m_strGeneFontWidth, "91"}};

// The foot of the frame 普通设置 lays the hall name out against, in points.
constexpr int kFrameBottom = 773;

}  // namespace

const PrintPresetFamily& GuaPresetFamily() {
  static const PrintPresetFamily family(GuaFormTable());
  return family;
}

bool ApplyBuiltInGuaPreset(GuaOutputSettings& s) {
  PresetKeyWrite held(s.tree, GuaKeyIni());
  const bool adobe = held->m_nPrintAdobe != 0;
  GuaPresetFamily().ApplyBuiltIn(GuaBuiltInColumn(adobe), s.form);

  WritePresetPrintValues(std::span(&kGeneFontWidth[adobe ? 1 : 0], 1), held);
  WritePresetPrintValues(PresetHeadingPrintValues(), held);

  // Comes after the built-in form values and both writes into held, so a title or width they
  // change is the one measured here.
  const HeadingPlaces places = PlaceHeadingsByLength(s.form.Text(kGuaBookName), s.form.Text(kGuaHallName),
                                                     WToI(held->m_strBenameWidth), kFrameBottom);
  s.layout.geometry.frameBottom = kFrameBottom;
  s.layout.fishTailPos = places.fishTail;
  s.layout.hallNamePos = places.hallName;
  // The layout keeps both places in points; the form and key.ini share one whole-millimetre text,
  // so these two agree.
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kGuaFishTailPos, fish);
  s.form.SetText(kGuaHallNamePos, hall);
  held.Set(QStringLiteral("GUA"), QStringLiteral("GENE_HIGHT"), fish);
  held.Set(QStringLiteral("GUA"), QStringLiteral("TANGHIGHT"), hall);
  return held.Commit();
}

bool ApplyGuaPresetEntry(int position, const QString& name, GuaOutputSettings& s) {
  // The callback captures s because the built-in preset needs the tree and layout besides the
  // form.
  return GuaPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInGuaPreset(s); });
}

StoredPreset GuaPresetOf(const GuaOutputSettings& s) { return GuaPresetFamily().PresetOf(s.form); }
