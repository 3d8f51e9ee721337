#include "styles/sujp/SuJiapuPresets.h"

#include "platform/IniFile.h"
#include "platform/NumberParse.h"
#include "store/PrintConfigKeys.h"
#include "store/PrintDefaults.h"
#include "settings/LayoutFormSteps.h"
#include "settings/PresetPrintValues.h"
#include "pages/LengthUnits.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

namespace {

using S = PrintConfig;

// The book-wide [PRINT] values 普通设置 writes for every style, and the
// texts the loaded settings hold for them.
constexpr PresetPrintValue kSjCommonValues[] = {{"JUAN_WIDTH", "24", &S::m_strJuanWidth, "116"},
                                                {"BENAME_WORD_DIFFER", "55", &S::m_strBenameWordDiffer, "175"},
                                                {"BENAME_HEIGHT", "40", &S::m_strBenameHeight, "191"},
                                                {"LINE_CONTENT", "1.6", &S::m_strLineContent, "13"},
                                                {"TEXT_POS", "5", &S::m_strTextPos, "5"}};
// The heading glyphs: on an ordinary printer, on the single PDF printer.
constexpr PresetPrintValue kSjHeadingGlyphs[] = {{"GENE_FONT_WIDTH", "14", &S::m_strGeneFontWidth, "50"},
                                                 {"BENAME_WIDTH", "24", &S::m_strBenameWidth, "100"},
                                                 {"DATE_WIDTH", "10", &S::m_strDateWidth, "41"},
                                                 {"TANG_WIDTH", "24", &S::m_strTangWidth, "100"}};
constexpr PresetPrintValue kSjHeadingGlyphsPdf[] = {{"GENE_FONT_WIDTH", "35", &S::m_strGeneFontWidth, "145"},
                                                    {"BENAME_WIDTH", "45", &S::m_strBenameWidth, "187"},
                                                    {"DATE_WIDTH", "35", &S::m_strDateWidth, "145"},
                                                    {"TANG_WIDTH", "45", &S::m_strTangWidth, "187"}};
// The columns' offsets: 欧式资料, the other styles.
constexpr PresetPrintValue kSjOuDataOffsets[] = {{"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"},
                                                 {"LEFT_DIFFER_2", "0", &S::m_strLeftDiffer2, "0"}};
constexpr PresetPrintValue kSjSuOffsets[] = {{"LEFT_DIFFER", "10", &S::m_strLeftDiffer, "-14"},
                                             {"LEFT_DIFFER_2", "-8", &S::m_strLeftDiffer2, "-14"}};

// Where 苏式带资料 and 苏式带世系 set the name in its column; the other
// styles leave SU_POS alone.
constexpr int kSjDataSuPos = -5;
constexpr int kSjLineageSuPos = -2;
const QString kSjTopPos = QStringLiteral("-2");

// Every book-wide [PRINT] key 普通设置 writes for a style, with its value.
std::vector<std::pair<QString, QString>> SjBookWideKeys(int style, bool singlePdf) {
  std::vector<std::pair<QString, QString>> keys;
  const auto add = [&keys](std::span<const PresetPrintValue> values) {
    for (const PresetPrintValue& v : values) keys.emplace_back(QLatin1String(v.key), QLatin1String(v.value));
  };
  add(style == kSjStyleOuData ? std::span(kSjOuDataOffsets) : std::span(kSjSuOffsets));
  add(singlePdf ? std::span(kSjHeadingGlyphsPdf) : std::span(kSjHeadingGlyphs));
  add(kSjCommonValues);
  if (style == kSjStyleData || style == kSjStyleLineage)
    keys.emplace_back(QStringLiteral("SU_POS"), QString::number(style == kSjStyleData ? kSjDataSuPos : kSjLineageSuPos));
  for (const PresetPrintValue& v : PresetTextSpacingValues()) keys.emplace_back(QLatin1String(v.key), QLatin1String(v.value));
  keys.emplace_back(QStringLiteral("TOP_POS"), kSjTopPos);
  return keys;
}

const PrintConfigKey* PrintKeyNamed(const QString& key) {
  for (const PrintConfigKey& k : PrintConfigKeys())
    if (QLatin1String(k.section) == u"PRINT" && key == QLatin1String(k.key)) return &k;
  return nullptr;
}

QString SjWholeMillimetres(int points) { return QString::number(PointsToWholeMillimetres(points)); }

bool IsNumber(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

const PrintPresetFamily& SuJiapuPresetFamily() {
  static const PrintPresetFamily family(SuJiapuFormTable());
  return family;
}

int SuJiapuPresetFrameBottom(int style) { return style == kSjStyleOuData ? 788 : 793; }

bool ApplyBuiltInSuJiapuPreset(SuJiapuOutputSettings& s) {
  PresetKeyWrite held(s.tree, SuJiapuKeyIni());
  const bool ouData = s.styleChoice == kSjStyleOuData;
  const bool singlePdf = held->m_nPrintAdobe == 1;
  SuJiapuPresetFamily().ApplyBuiltIn(SuJiapuBuiltInColumn(s.styleChoice), s.form);
  s.form.SetText(kSjBranchFontSize, singlePdf ? QStringLiteral("36") : ouData ? QStringLiteral("25")
                                                                              : QStringLiteral("20"));

  WritePresetPrintValues(ouData ? std::span(kSjOuDataOffsets) : std::span(kSjSuOffsets), held);
  WritePresetPrintValues(singlePdf ? std::span(kSjHeadingGlyphsPdf) : std::span(kSjHeadingGlyphs), held);
  WritePresetPrintValues(kSjCommonValues, held);
  if (s.styleChoice == kSjStyleData || s.styleChoice == kSjStyleLineage)
    WritePresetSuPos(s.styleChoice == kSjStyleData ? kSjDataSuPos : kSjLineageSuPos, held);
  WritePresetTextSpacing(held);
  held.Set(QStringLiteral("PRINT"), QStringLiteral("TOP_POS"), kSjTopPos);
  held->m_strTopPos = kSjTopPos;
  held->m_nTopPos = WToI(kSjTopPos);

  // The headings are placed with the glyph step and height just held, by
  // the A3 sheets' rule; a run whose book name would still reach the fish
  // tail moves it (the printer sets the name smaller to fit instead).
  const int frameBottom = SuJiapuPresetFrameBottom(s.styleChoice);
  const HeadingPlaces places =
      PlaceHeadingsA3(s.form.Text(kSjBookName), s.form.Text(kSjHallName), WToI(held->m_strBenameWordDiffer),
                      WToI(held->m_strBenameHeight), frameBottom);
  s.layout.geometry.frameBottom = frameBottom;
  s.layout.fishPos = places.fishTail;
  s.layout.hallPos = places.hallName;
  const QString fish = SjWholeMillimetres(places.fishTail);
  const QString hall = SjWholeMillimetres(places.hallName);
  s.form.SetText(kSjFishPos, fish);
  s.form.SetText(kSjHallPos, hall);
  const QString section = SuJiapuFormTable().section;
  held.Set(section, QStringLiteral("GENE_HIGHT"), fish);
  held.Set(section, QStringLiteral("TANGHIGHT"), hall);
  return held.Commit();
}

bool ApplySuJiapuPresetEntry(int position, const QString& name, SuJiapuOutputSettings& s) {
  return SuJiapuPresetFamily().ApplyEntry(position, name, s.form, [&](int) { return ApplyBuiltInSuJiapuPreset(s); });
}

StoredPreset SuJiapuPresetOf(const SuJiapuOutputSettings& s) { return SuJiapuPresetFamily().PresetOf(s.form); }

QString SuJiapuPresetRefusal(const PrintSettingsForm& form) {
  const FormTable& table = SuJiapuFormTable();
  for (const FormPresetRow& row : table.presetRows) {
    const FormField* field = table.FindId(row.control);
    if (!field || field->kind != FormFieldKind::Edit) continue;
    if (!IsNumber(form.Text(row.control))) return LayoutRefusalOf(field->Name());
  }
  return {};
}

HousePresetPrintValues::HousePresetPrintValues(const PrintConfig& config, int style) : values_(config) {
  const std::vector<std::pair<QString, QString>> keys = SjBookWideKeys(style, config.m_nPrintAdobe == 1);
  // A key nobody wrote (absent) counts as the folder's start too: the
  // print configuration's preset fills it at the next start.
  static const QString kAbsent = QStringLiteral("\x01absent\x01");
  for (const auto& [key, value] : keys) {
    const QString start = PresetKeyValue(QStringLiteral("PRINT"), key);
    const QString stored = IniFile::GetString(QStringLiteral("PRINT"), key, kAbsent, SuJiapuKeyIni());
    if (stored != kAbsent && stored.trimmed() != start) return;
    // What the genealogy holds is what that start value loads as: a value
    // put into the held settings alone (by a caller of the run) stands too.
    const PrintConfigKey* k = PrintKeyNamed(key);
    if (!k) return;
    PrintConfig loaded = config;
    HoldPrintKey(loaded, *k, start);
    if (HeldValue(loaded, *k) != HeldValue(config, *k)) return;
  }
  for (const auto& [key, value] : keys)
    if (const PrintConfigKey* k = PrintKeyNamed(key)) {
      HoldPrintKey(values_, *k, value);
      taken_ = true;
    }
}
