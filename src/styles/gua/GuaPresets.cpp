#include "styles/gua/GuaPresets.h"

#include "platform/IniFile.h"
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

void WriteGua(const char* key, const QString& value) {
  IniFile::WriteString(QStringLiteral("GUA"), QLatin1String(key), value, GuaKeyIni());
}

}  // namespace

const PrintPresetFamily& GuaPresetFamily() {
  static const PrintPresetFamily family(GuaFormTable());
  return family;
}

void ApplyBuiltInGuaPreset(GuaOutputSettings& s) {
  HeldPrintSettings held(s.tree);
  const bool adobe = held->m_nPrintAdobe != 0;
  GuaPresetFamily().ApplyBuiltIn(GuaBuiltInColumn(adobe), s.form);

  WritePresetPrintValues(std::span(&kGeneFontWidth[adobe ? 1 : 0], 1), *held, GuaKeyIni());
  WritePresetPrintValues(PresetHeadingPrintValues(), *held, GuaKeyIni());

  const HeadingPlaces places = PlaceHeadingsByLength(s.form.Text(kGuaBookName), s.form.Text(kGuaHallName),
                                                     WToI(held->m_strBenameWidth), kFrameBottom);
  s.layout.height = kFrameBottom;
  s.layout.fishTailPos = places.fishTail;
  s.layout.hallNamePos = places.hallName;
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kGuaFishTailPos, fish);
  s.form.SetText(kGuaHallNamePos, hall);
  WriteGua("GENE_HIGHT", fish);
  WriteGua("TANGHIGHT", hall);
}

bool ApplyGuaPresetEntry(int position, const QString& name, GuaOutputSettings& s) {
  return GuaPresetFamily().ApplyEntry(position, name, s.form, [&](int) { ApplyBuiltInGuaPreset(s); });
}

StoredPreset GuaPresetOf(const GuaOutputSettings& s) { return GuaPresetFamily().PresetOf(s.form); }
