/*
 * Fills the form, the layout and the held key.ini values with the built-in preset, and leaves the
 * list of stored sets to one shared preset family. The built-in preset works in a fixed order:
 * form values first, because the heading lengths are read from the form, then the print values,
 * because the glyph step and height are read back from them. One commit at the end decides the
 * result.
 */
#include "styles/a3su/A3SuPresets.h"

#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

using S = PrintConfig;
// The A3 columns' offsets from their margins.
constexpr PresetPrintValue kColumnOffsets[] = {{"LEFT_DIFFER", "-5", &S::m_strLeftDiffer, "-14"},
                                               {"LEFT_DIFFER_2", "-10", &S::m_strLeftDiffer2, "-28"}};

QString WholeMillimetres(int points) { return QString::number(PointsToWholeMillimetres(points)); }

}  // namespace

const PrintPresetFamily& A3SuPresetFamily() {
  // Built on the first call and shared by every later one, so the returned reference stays valid
  // for callers that keep it.
  static const PrintPresetFamily family(A3SuFormTable());
  return family;
}

std::pair<QString, QString> A3SuPresetHeadingPlaces(const PrintSettingsForm& form) {
  const HeadingPlaces places = PlaceHeadingsA3(form.Text(kA3SuBookName), form.Text(kA3SuHallName),
                                               kA3SuPresetWordStep, kA3SuPresetHeadingHeight, kA3SuPresetFrameBottom);
  return {WholeMillimetres(places.fishTail), WholeMillimetres(places.hallName)};
}

bool ApplyBuiltInA3SuPreset(A3SuOutputSettings& s) {
  // The values gather here and can be read through `held->` before they are committed, which the
  // heading placement below relies on.
  PresetKeyWrite held(s.tree, A3SuKeyIni());
  A3SuPresetFamily().ApplyBuiltIn(0, s.form);
  WritePresetPrintValues(std::span(kColumnOffsets), held);
  WritePresetGeneFontWidth(held);
  WritePresetPrintValues(PresetHeadingPrintValues(), held);

  // The headings are placed with the glyph step and height just held.
  const HeadingPlaces places =
      PlaceHeadingsA3(s.form.Text(kA3SuBookName), s.form.Text(kA3SuHallName), WToI(held->m_strBenameWordDiffer),
                      WToI(held->m_strBenameHeight), kA3SuPresetFrameBottom);
  s.layout.geometry.frameBottom = kA3SuPresetFrameBottom;
  s.layout.fishTailPos = places.fishTail;
  s.layout.hallNamePos = places.hallName;
  // The layout takes the places in points, while the form and key.ini both get the same
  // whole-millimetre text.
  const QString fish = WholeMillimetres(places.fishTail);
  const QString hall = WholeMillimetres(places.hallName);
  s.form.SetText(kA3SuFishTailPos, fish);
  s.form.SetText(kA3SuHallNamePos, hall);
  held.Set(QStringLiteral("SPRINT2"), QStringLiteral("GENE_HIGHT"), fish);
  held.Set(QStringLiteral("SPRINT2"), QStringLiteral("TANGHIGHT"), hall);

  WritePresetSuPos(5, held);
  WritePresetTextSpacing(held);
  return held.Commit();
}

bool ApplyA3SuPresetEntry(int position, const QString& name, A3SuOutputSettings& s) {
  // The callback ignores the position it is given, since there is one built-in preset.
  return A3SuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInA3SuPreset(s); });
}

StoredPreset A3SuPresetOf(const A3SuOutputSettings& s) { return A3SuPresetFamily().PresetOf(s.form); }
