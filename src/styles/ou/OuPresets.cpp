/*
 * Applies the built-in preset of the output form and hands stored ones to the shared preset
 * family. The built-in one fills the form first, then gathers the key.ini values in one pending
 * write, places the two fold headings, and commits last. Form, layout and key values are thus set
 * from the same places.
 */
#include "styles/ou/OuPresets.h"

#include "pages/LengthUnits.h"
#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "styles/ou/OuFoldPlaces.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"

namespace {

using S = PrintConfig;
// The last text is the key's own times 72/25.4, cut to a whole number: -5 gives -14, and in the
// tables below 10 gives 28 and 20 gives 56.
constexpr PresetPrintValue kSharedPrintValues[] = {{"LEFT_DIFFER_2", "-5", &S::m_strLeftDiffer2, "-14"}};
// The classic book (style 0) indents its columns further and leaves room
// beside portraits.
constexpr PresetPrintValue kClassicPrintValues[] = {
    {"LEFT_DIFFER", "10", &S::m_strLeftDiffer, "28"},
    {"LEFT_DIFFER_PIC", "20", &S::m_strLeftDifferPic, "56"}};
constexpr PresetPrintValue kOtherPrintValues[] = {{"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"}};

constexpr int kFrameBottom = kOuPresetFrameBottom;

}  // namespace

const PrintPresetFamily& OuPresetFamily() {
  // Built from the form table on first call and shared from then on.
  static const PrintPresetFamily family(OuFormTable());
  return family;
}

bool ApplyBuiltInOuPreset(OuOutputSettings& s) {
  const OuStyleGroup group = s.StyleGroup();
  OuPresetFamily().ApplyBuiltIn(int(group), s.form);
  // Has to follow ApplyBuiltIn, so that 13 stands whatever body size the group's preset put in the
  // form.
  if (group == OuStyleGroup::Table && s.form.Checked(kOuModernLayout))
    s.form.SetText(kOuBodyFontSize, QStringLiteral("13"));

  PresetKeyWrite held(s.tree, OuKeyIni());
  if (s.style == 0) WritePresetPrintValues(kClassicPrintValues, held);
  else WritePresetPrintValues(kOtherPrintValues, held);
  WritePresetPrintValues(kSharedPrintValues, held);
  WritePresetPrintValues(PresetHeadingPrintValues(), held);
  WritePresetTextSpacing(held);
  WritePresetGeneFontWidth(held);

  const HeadingPlaces places = OuPresetHeadingPlaces(s);
  const QString placedFish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString placedHall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kOuFishTailPos, placedFish);
  s.form.SetText(kOuHallNamePos, placedHall);
  // Where the run would still move them (a face that sets the headings
  // longer), as far as it does: the form shows what the print uses.
  ShowOuRunFoldPlaces(s);
  // Read back because the step above may have moved them. An unchanged text keeps the exact
  // points, as whole millimetres lose some: 100 points show as 35, which would come back as about
  // 99. A changed text is converted instead.
  const QString fish = s.form.Text(kOuFishTailPos);
  const QString hall = s.form.Text(kOuHallNamePos);
  s.layout.fishTailPos = fish == placedFish ? places.fishTail : SuMillimetresToPoints(fish);
  s.layout.geometry.frameBottom = kFrameBottom;
  s.layout.hallNamePos = hall == placedHall ? places.hallName : SuMillimetresToPoints(hall);
  // The key gets the text the form shows, in millimetres, while the layout holds points.
  held.Set(QStringLiteral("EPRINT"), QStringLiteral("GENE_HIGHT"), fish);
  held.Set(QStringLiteral("EPRINT"), QStringLiteral("TANGHIGHT"), hall);
  return held.Commit();
}

bool ApplyOuPresetEntry(int position, const QString& name, OuOutputSettings& s) {
  // The callback replaces the family's plain form filling for the built-in entry, so that key
  // values and heading places are set too.
  return OuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInOuPreset(s); });
}

StoredPreset OuPresetOf(const OuOutputSettings& s) { return OuPresetFamily().PresetOf(s.form); }
