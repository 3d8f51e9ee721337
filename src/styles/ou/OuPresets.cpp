#include "styles/ou/OuPresets.h"

#include "platform/IniFile.h"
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

void WriteEprint(const char* key, const QString& value) {
  IniFile::WriteString(QStringLiteral("EPRINT"), QLatin1String(key), value, OuKeyIni());
}

}  // namespace

const PrintPresetFamily& OuPresetFamily() {
  static const PrintPresetFamily family(OuFormTable());
  return family;
}

void ApplyBuiltInOuPreset(OuOutputSettings& s) {
  const OuStyleGroup group = s.StyleGroup();
  OuPresetFamily().ApplyBuiltIn(int(group), s.form);
  if (group == OuStyleGroup::Table && s.form.Checked(kOuModernLayout))
    s.form.SetText(kOuBodyFontSize, QStringLiteral("13"));

  HeldPrintSettings held(s.tree);
  if (s.style == 0) WritePresetPrintValues(kClassicPrintValues, *held, OuKeyIni());
  else WritePresetPrintValues(kOtherPrintValues, *held, OuKeyIni());
  WritePresetPrintValues(kSharedPrintValues, *held, OuKeyIni());
  WritePresetPrintValues(PresetHeadingPrintValues(), *held, OuKeyIni());
  WritePresetTextSpacing(*held, OuKeyIni());
  WritePresetGeneFontWidth(*held, OuKeyIni());

  const HeadingPlaces places = PlaceHeadingsByLength(s.form.Text(kOuBookName), s.form.Text(kOuHallName),
                                                     WToI(held->m_strBenameWidth), kFrameBottom);
  s.layout.fishTailPos = places.fishTail;
  s.layout.pageHeight = kFrameBottom;
  s.layout.hallNamePos = places.hallName;
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kOuFishTailPos, fish);
  s.form.SetText(kOuHallNamePos, hall);
  WriteEprint("GENE_HIGHT", fish);
  WriteEprint("TANGHIGHT", hall);
}

bool ApplyOuPresetEntry(int position, const QString& name, OuOutputSettings& s) {
  return OuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { ApplyBuiltInOuPreset(s); });
}

StoredPreset OuPresetOf(const OuOutputSettings& s) { return OuPresetFamily().PresetOf(s.form); }
