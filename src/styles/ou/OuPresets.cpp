#include "styles/ou/OuPresets.h"

#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"

namespace {

using S = PrintConfig;
constexpr PresetPrintValue kSharedPrintValues[] = {{"LEFT_DIFFER_2", "-5", &S::m_strLeftDiffer2, "-14"}};
// The classic book (style 0) indents its columns further and leaves room
// beside portraits.
constexpr PresetPrintValue kClassicPrintValues[] = {
    {"LEFT_DIFFER", "10", &S::m_strLeftDiffer, "28"},
    {"LEFT_DIFFER_PIC", "20", &S::m_strLeftDifferPic, "56"}};
constexpr PresetPrintValue kOtherPrintValues[] = {{"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"}};

// The foot of the frame 普通设置 lays the hall name out against, in points.
constexpr int kFrameBottom = 765;

}  // namespace

const PrintPresetFamily& OuPresetFamily() {
  static const PrintPresetFamily family(OuFormTable());
  return family;
}

bool ApplyBuiltInOuPreset(OuOutputSettings& s) {
  const OuStyleGroup group = s.StyleGroup();
  OuPresetFamily().ApplyBuiltIn(int(group), s.form);
  if (group == OuStyleGroup::Table && s.form.Checked(kOuModernLayout))
    s.form.SetText(kOuBodyFontSize, QStringLiteral("13"));

  PresetKeyWrite held(s.tree, OuKeyIni());
  if (s.style == 0) WritePresetPrintValues(kClassicPrintValues, held);
  else WritePresetPrintValues(kOtherPrintValues, held);
  WritePresetPrintValues(kSharedPrintValues, held);
  WritePresetPrintValues(PresetHeadingPrintValues(), held);
  WritePresetTextSpacing(held);
  WritePresetGeneFontWidth(held);

  const HeadingPlaces places = PlaceHeadingsByLength(s.form.Text(kOuBookName), s.form.Text(kOuHallName),
                                                     WToI(held->m_strBenameWidth), kFrameBottom);
  s.layout.fishTailPos = places.fishTail;
  s.layout.geometry.frameBottom = kFrameBottom;
  s.layout.hallNamePos = places.hallName;
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kOuFishTailPos, fish);
  s.form.SetText(kOuHallNamePos, hall);
  held.Set(QStringLiteral("EPRINT"), QStringLiteral("GENE_HIGHT"), fish);
  held.Set(QStringLiteral("EPRINT"), QStringLiteral("TANGHIGHT"), hall);
  return held.Commit();
}

bool ApplyOuPresetEntry(int position, const QString& name, OuOutputSettings& s) {
  return OuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInOuPreset(s); });
}

StoredPreset OuPresetOf(const OuOutputSettings& s) { return OuPresetFamily().PresetOf(s.form); }
