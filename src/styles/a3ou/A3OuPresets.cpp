/*
 * Applies the built-in and the stored presets to the A3 Ou form. The built-in one fills the form
 * first, then gathers its key.ini values in one held write, places the fold's headings from the
 * names in the form, and commits everything together at the end. Stored presets go through the
 * shared preset family, which calls back here for the built-in entry.
 */
#include "styles/a3ou/A3OuPresets.h"

#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"

namespace {

using S = PrintConfig;
// The columns start 10 mm in; short lines draw the second column further left.
constexpr PresetPrintValue kA3OuLeftDiffer[] = {{"LEFT_DIFFER", "10", &S::m_strLeftDiffer, "28"}};
// Picked by index in ApplyBuiltInA3OuPreset: the first row is for short lines, the second for full
// ones.
constexpr PresetPrintValue kA3OuLeftDiffer2[] = {{"LEFT_DIFFER_2", "-15", &S::m_strLeftDiffer2, "-42"},
                                                 {"LEFT_DIFFER_2", "-7", &S::m_strLeftDiffer2, "-19"}};
// The generation labels: larger for Adobe, else a little smaller with short lines.
constexpr PresetPrintValue kA3OuGeneFontWidth[] = {{"GENE_FONT_WIDTH", "35", &S::m_strGeneFontWidth, "145"},
                                                   {"GENE_FONT_WIDTH", "12", &S::m_strGeneFontWidth, "50"},
                                                   {"GENE_FONT_WIDTH", "14", &S::m_strGeneFontWidth, "58"}};
// The fold's headings are set larger for Adobe.
constexpr PresetPrintValue kA3OuAdobeHeadings[] = {{"BENAME_WIDTH", "45", &S::m_strBenameWidth, "187"},
                                                   {"DATE_WIDTH", "35", &S::m_strDateWidth, "145"},
                                                   {"TANG_WIDTH", "45", &S::m_strTangWidth, "187"}};

}  // namespace

// Built from the form table on the first call and shared by every later one.
const PrintPresetFamily& A3OuPresetFamily() {
  static const PrintPresetFamily family(A3OuFormTable());
  return family;
}

bool ApplyBuiltInA3OuPreset(A3OuOutputSettings& s) {
  // Read before the preset fills the form, so the box as it stood picks the preset column.
  const bool shortLine = s.form.Checked(kA3OuShortLine);
  A3OuPresetFamily().ApplyBuiltIn(A3OuBuiltInColumn(shortLine), s.form);

  PresetKeyWrite held(s.tree, A3OuKeyIni());
  const bool adobe = held->m_nPrintAdobe != 0;
  WritePresetPrintValues(kA3OuLeftDiffer, held);
  WritePresetPrintValues(std::span(&kA3OuLeftDiffer2[shortLine ? 0 : 1], 1), held);
  // Adobe outranks short lines: with both set the first row, 35, is used; short lines alone give
  // 12, neither gives 14.
  WritePresetPrintValues(std::span(&kA3OuGeneFontWidth[adobe ? 0 : shortLine ? 1 : 2], 1), held);
  WritePresetPrintValues(PresetHeadingPrintValues(), held);
  // Comes after the general heading values, so the Adobe sizes are the last ones written.
  if (adobe) WritePresetPrintValues(kA3OuAdobeHeadings, held);

  // Placed only now, since the heading step and height are read through `held` after the writes
  // above.
  const HeadingPlaces places =
      PlaceHeadingsA3(s.form.Text(kA3OuBookName), s.form.Text(kA3OuHallName), WToI(held->m_strBenameWordDiffer),
                      WToI(held->m_strBenameHeight), kA3OuPresetFrameBottom);
  s.layout.geometry.frameBottom = kA3OuPresetFrameBottom;
  s.layout.fishTailPos = places.fishTail;
  s.layout.hallNamePos = places.hallName;
  // The layout keeps the places in points, while the form and key.ini get whole millimetres. Both
  // take the same text, so the form shows what is stored.
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kA3OuFishTailPos, fish);
  s.form.SetText(kA3OuHallNamePos, hall);
  held.Set(QStringLiteral("EPRINT2"), QStringLiteral("GENE_HIGHT"), fish);
  held.Set(QStringLiteral("EPRINT2"), QStringLiteral("TANGHIGHT"), hall);
  WritePresetTextSpacing(held);
  return held.Commit();
}

bool ApplyA3OuPresetEntry(int position, const QString& name, A3OuOutputSettings& s) {
  // The callback ignores its argument, as there is just one built-in preset.
  return A3OuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInA3OuPreset(s); });
}

StoredPreset A3OuPresetOf(const A3OuOutputSettings& s) { return A3OuPresetFamily().PresetOf(s.form); }
